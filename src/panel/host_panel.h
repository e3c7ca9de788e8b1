#pragma once

// `zur_info`, the host panel `_screen.goZUR`: the panel base with the queue runner, the viewers' menu and the console.

#include "panel/panel_base.h"
#include "platform/ui/labels.h"

namespace zur {

/// The host panel. The host calls `_refresh` periodically; every 31st call at which the user is in no window counts
/// the open queue rows and, when there are any, sends them again (`_zpracuj_auto`).
class zur_info final : public PanelBase {
public:
    /// Resolves the settings and mounts the panel as `workstation.goZUR`, on the host's main screen; null when the
    /// establishment cannot be served. Its parent, the main screen, owns it.
    static zur_info* create(Workstation& workstation);

    /// The host's periodic call.
    void _refresh();
    /// The queue runner, with the queue table open: every open row in table order, one second apart. False when
    /// sending is disabled.
    bool _zpracuj_auto();
    /// The runner's ordering guard for the row in the context: false, after telling the user, while an earlier open
    /// row of the same case stands before it in the snapshot.
    bool kontrola_idbc(int kind);

    /// The shortcut menu of the queue viewers.
    void Click();
    /// "Dosud nezpracované": the open rows, which can be sent by hand.
    void show_unsent();
    /// "Nikdy neodeslané": the rows tried 20 times.
    void show_never_sent();
    /// Opens the console, on its page 2 when `plPages` is 2.
    void Image1_Click(int plPages = 1);

    /// Opens the administration console on a page. The start-up object hands it over (`zur::start` gives it the
    /// console); without it the picture opens nothing.
    std::function<void(int page)> open_console;

    /// Open queue rows found at the last check.
    int _celkem = 0;

    Label lblZUR;
    Label Image1;
    Label lblPocet;

protected:
    /// A click on the panel opens its shortcut menu, as one on its caption does.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    explicit zur_info(Workstation& workstation);

    /// Makes `c_ZUR` of the rows that pass `wanted`, with their display labels, and shows it in a viewer.
    template <typename Viewer>
    void show_viewer(const RowTest& wanted);
    /// Whether the current user may learn of a sending block.
    bool sees_block() const;
    /// Whether a run may start now, by the sending block and the run-time stamp; when it may, the stamp is rewritten,
    /// so that the next one starts 18 minutes or more later on any workstation.
    bool may_run();

    /// A run is going on; ticks meanwhile start nothing.
    bool running_ = false;
};

} // namespace zur
