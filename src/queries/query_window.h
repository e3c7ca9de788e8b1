#pragma once

// The frame of the windows that look something up in ZUR: they take who is asking from a panel, send through `ask`,
// show the result pair in their message line and close the tables of their calls when they go.
//
//     if (const Answer answer = query(car_detail(context(), VIN)); answer.made("x_GetCarDetail"))
//         ...

#include "helpers/busy_cover.h"
#include "helpers/used_cursor.h"
#include "transport/ask.h"

namespace zur {

/// The identity of the panel that a window takes its connection values from: the host panel, else the fleet panel.
/// None without a panel, and the window is then not made.
std::optional<Identity> panel_identity(const Workstation& workstation);

class QueryWindow : public Window {
public:
    Workstation& workstation() const { return workstation_; }
    /// The host's shared default workspace, in which the results of this window's calls lie.
    Workspace& tables() const { return workstation_.workspace(); }

    /// `Country`, `BID`, `Language`, `OrgId` and `ClientId` of the requests, as the panel had them.
    Identity identity;
    /// The code and the message of the last call.
    QString rcval;
    QString rcmsg;
    /// `UsedCursor`: the tables that this window's calls made. They are closed with the window.
    UsedCursor used_tables;
    /// The busy cover and the message line, `lblVal` and `lblMessage`.
    BusyCover cover;

    /// Who asks, now.
    RequestContext context() const;
    /// Sends the request, shows its result pair in the message line and takes over the tables that it made. When the
    /// transport refuses, nothing is sent and the message line keeps its texts.
    Answer query(const Request& request, const Asking& asking = {});

protected:
    QueryWindow(Workstation& workstation, Identity identity, const QString& name, const QString& caption);

    /// "Odeslat", the button that sends the window's request: the default button, which Enter in a box presses.
    static Button send_button(const QString& name, Action send);

    /// Makes a window of type `W` with the identity of a panel, or none when no panel is mounted. `W` makes
    /// `QueryWindow` its friend.
    template <typename W, typename... Arguments>
    static std::unique_ptr<W> make(Workstation& workstation, Arguments&&... arguments)
    {
        std::optional<Identity> identity = panel_identity(workstation);
        if (!identity)
            return nullptr;
        return std::unique_ptr<W>{new W{workstation, std::move(*identity), std::forward<Arguments>(arguments)...}};
    }

private:
    Workstation& workstation_;
};

/// Shows the tables of one call, and nothing once a later call has made none: boxes and grids bound to `source` show
/// only what the newest call made, never a table that an earlier call left behind.
class ShownTables {
public:
    /// The tables under these names.
    RecordSource source(const QString& alias) const { return {shown_, alias}; }
    /// Shows each of `aliases` that the answer made, from `workspace`, and nothing under the others.
    void take(const Answer& answer, const Workspace& workspace, const QStringList& aliases);
    bool shows(const QString& alias) const { return shown_.is_open(alias); }

private:
    Workspace shown_;
};

} // namespace zur
