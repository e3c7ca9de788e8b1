#include "queries/query_window.h"

namespace zur {

std::optional<Identity> panel_identity(const Workstation& workstation)
{
    if (const Connection* panel = workstation.panel())
        return panel->identity();
    return std::nullopt;
}

QueryWindow::QueryWindow(Workstation& workstation, Identity identity, const QString& name, const QString& caption)
    : Window{workstation.desktop, name, caption},
      identity{std::move(identity)},
      used_tables{workstation.workspace()},
      cover{*this},
      workstation_{workstation}
{
}

Button QueryWindow::send_button(const QString& name, Action send)
{
    return button(name, "Odeslat", std::move(send)).as_default();
}

RequestContext QueryWindow::context() const
{
    return {workstation_.settings, identity, workstation_.clock.now()};
}

Answer QueryWindow::query(const Request& request, const Asking& asking)
{
    Answer answer = ask(workstation_, request, asking);
    if (!answer.asked)
        return answer;
    rcval = answer.rcval;
    rcmsg = answer.rcmsg;
    cover.show_result(rcval, rcmsg);
    used_tables.add(answer.UsedCursor);
    return answer;
}

void ShownTables::take(const Answer& answer, const Workspace& workspace, const QStringList& aliases)
{
    for (const QString& alias : aliases) {
        if (answer.made(alias))
            shown_.put(alias, workspace.table(alias));
        else
            shown_.close(alias);
    }
}

} // namespace zur
