#pragma once

#include <QMainWindow>

#include <functional>

class QLabel;
class QStackedWidget;
class QStatusBar;
class QTableWidget;

namespace zur {
class SystemObject;
}

namespace zur::standin {

/// One of the host's agendas as the main screen lists it: a table of the data root and the columns shown.
struct Agenda {
    QString caption;
    const char* table;
    std::vector<std::pair<const char*, QString>> columns;
};

/// The host's main screen: the dealer's name, a menu of its agendas, each shown as a list of its table, and at the
/// bottom edge its status bar, on which the component mounts its panels, left of the host's own container
/// `goAutoDunel`.
class MainScreen final : public QMainWindow {
public:
    explicit MainScreen(const SystemObject& gokh);

    /// The host's own container at the right end of the status bar.
    QWidget* goAutoDunel() const { return auto_dunel_; }
    /// Shows the agenda with that caption, read anew; false when there is none.
    bool show_agenda(const QString& caption);
    /// The list of the agenda last shown.
    const QTableWidget& agenda_list() const { return *list_; }
    /// The first column of the line chosen in the agenda on show: what a call of the component is most likely about.
    /// Empty on the home page or without a chosen line.
    QString chosen_key() const;

    /// What a double click on a line of an agenda opens: the caption of the agenda and the id in the line's first
    /// column. The list is read anew afterwards.
    std::function<void(const QString& agenda, qint64 id)> open_line;

private:
    QWidget* make_band();
    QWidget* make_home(const SystemObject& gokh);
    QStatusBar* make_edge(const SystemObject& gokh);
    void fill_list(const Agenda& agenda);

    const SystemObject& gokh_;
    QStackedWidget* pages_;
    QLabel* agenda_caption_;
    QTableWidget* list_;
    QStatusBar* edge_;
    QWidget* auto_dunel_;
};

/// The agendas of the main screen's menu.
const std::vector<Agenda>& agendas();

} // namespace zur::standin
