/*
 * Turns failure texts into what the user and the logs get, recognises schema rejections by their
 * opening words, and appends log entries.
 */
#include "transport/error_log.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/http/failures.h"

namespace zur {

QString report_text(const QString& lcchyba)
{
    // Our client tells an unknown name in its own words; it means the same.
    if (lcchyba.contains("host not found", Qt::CaseInsensitive) || lcchyba.contains(describe(HttpFailure::unresolved)))
        return "Server ZUR neodpovídá.\n\nZkontrolujte Vaše internetové připojení.\n..";
    return lcchyba;
}

bool is_validation_failure(const QString& report)
{
    return trim(report).startsWith("Chyba validace XML");
}

void log_failure(const QString& system_root, const QString& operation, const QString& report, DateTime now)
{
    QString text = trim(report);
    // Keeps a validation report on one line of the log. Each character is replaced by itself, so a
    // CR LF pair becomes "||".
    if (is_validation_failure(text))
        text.replace('\r', '|').replace('\n', '|');
    const QString entry = "\r\n### " + operation + "\r\n" + text + display(now);
    // The folder is not made here, and a failed append must not disturb the caller.
    guarded([&] { append_text_file(join_path(system_root, "Service\\ErrZUR.log"), entry); });
}

} // namespace zur
