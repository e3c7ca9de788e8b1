#include "transport/replies/reply.h"

#include "platform/xml/document.h"
#include "transport/archive.h"

namespace zur {

void StageStore::operator()(const QString& text, char kind) const
{
    if (archive_)
        archive_->savearch(text, kind);
    else
        whole_(text, kind);
}

void StageStore::operator()(const XmlDocument& document, char kind) const
{
    if (archive_)
        archive_->savearch(document, kind);
    else
        whole_(document.to_text(), kind);
}

} // namespace zur
