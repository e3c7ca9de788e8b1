/*
 * Keeps the message in UTF-8 as well, so that `what` can return a lasting pointer.
 */
#include "platform/core/error.h"

namespace zur {

Error::Error(int number, QString message, std::source_location where)
    : number{number}, message{std::move(message)}, utf8_{this->message.toUtf8()}, where_{where}
{
}

QString Error::procedure() const
{
    const QString signature = where_.function_name();
    // "void zur::addcdb::DO()" becomes "addcdb::DO".
    return signature.section('(', 0, 0).section(' ', -1).remove("zur::").remove("{anonymous}::");
}

} // namespace zur
