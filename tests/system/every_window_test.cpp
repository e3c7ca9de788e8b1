// Every window of the component, opened as its user reaches it: by the host's entry procedures and hooks, from the
// panel, the console and the other windows, and by the developers' launchers. Each window is looked over filled, when
// the user is done with it: a button that leads nowhere, a control that the keyboard cannot reach, two default buttons
// at once, a value cut off by its box, or a grid column that lies beyond the grid's edge with no scroll bar to reach it
// is a fault of the window.
//
// It is also watched as its reply arrives and as each of its buttons is clicked: a window that reaches beyond the
// screen, or moves under the user's mouse, is at fault.
//
// Reached once more under a large serif default font, each window has the size, and its widgets the sizes and places,
// that they have under the usual one: they take them from the window's own font.
//
// With ZUR_SHOTS naming a folder, as for the other window tests, a picture of each window and of each of its pages is
// saved there: the one that a test is about under the test's name.

#include "customer/detail_viewer.h"
#include "devtools/developer_run.h"
#include "entry/zur.h"
#include "platform/core/files.h"
#include "platform/core/scoped.h"
#include "platform/ui/boxes.h"
#include "platform/ui/message_box.h"
#include "standin/host/component.h"
#include "standin/host/dunel.h"
#include "standin/host/installation.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"
#include "standin/service/service.h"
#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"
#include "tests/support/printing.h"
#include "tests/support/sample_origin.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QWindow>

#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <set>

namespace zur {
namespace {

namespace sample = standin::sample;
namespace samples = standin::samples;

/// Qt tells how many receivers a signal has only to the object itself and its kind. A pointer to the member, formed
/// here, is one to `QObject`'s, and may be called on any object.
struct Receivers : QObject {
    static int of(const QObject& object, const char* signal)
    {
        constexpr auto count = &Receivers::receivers;
        return (object.*count)(signal);
    }
};

bool connected(const QObject& object, std::initializer_list<const char*> signals)
{
    return std::ranges::any_of(signals, [&](const char* signal) { return Receivers::of(object, signal) > 0; });
}

/// A button that the code acts on when it is clicked, or a tick or option whose state it reads.
bool leads_somewhere(const QAbstractButton& button)
{
    if (connected(button, {SIGNAL(clicked()), SIGNAL(clicked(bool)), SIGNAL(toggled(bool)), SIGNAL(pressed()),
                           SIGNAL(released())}))
        return true;
    if (const QButtonGroup* group = button.group())
        return connected(*group, {SIGNAL(idClicked(int)), SIGNAL(buttonClicked(QAbstractButton*)),
                                  SIGNAL(idToggled(int, bool)), SIGNAL(buttonToggled(QAbstractButton*, bool))});
    return false;
}

/// The kinds of widget that the user types into, chooses in or presses.
bool is_control(const QWidget& widget)
{
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}

/// A part of a compound control, which the control itself serves: the box of a spin box, the buttons of a tab bar,
/// the editors and corner button of a grid.
bool is_part_of_control(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* above = widget.parentWidget(); above && above != &window; above = above->parentWidget())
        if (is_control(*above) || qobject_cast<const QTabBar*>(above))
            return true;
    return false;
}

/// A tick that shows a value and ignores the mouse: nothing for the keyboard to do.
bool only_shows(const QWidget& widget)
{
    return qobject_cast<const QCheckBox*>(&widget) && widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

bool takes_tab(const QWidget& widget, const QWidget& window)
{
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(&window) &&
           !widget.focusProxy();
}

/// The widget that takes the focus for this one.
const QWidget& focus_taker(const QWidget& widget)
{
    const QWidget* taker = &widget;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return *taker;
}

/// The options that one choice is made among. The keyboard reaches the chosen one by Tab, and the others from it by
/// the arrow keys.
std::vector<const QWidget*> exclusive_with(const QAbstractButton& button)
{
    if (const QButtonGroup* group = button.group(); group && group->exclusive()) {
        const QList<QAbstractButton*> options = group->buttons();
        return {options.begin(), options.end()};
    }
    std::vector<const QWidget*> options{&button};
    if (button.autoExclusive() && button.parentWidget())
        for (const QAbstractButton* sibling :
             button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (sibling != &button && sibling->autoExclusive())
                options.push_back(sibling);
    return options;
}

/// What Tab and Shift+Tab go through, starting from the first control that takes the focus.
std::set<const QWidget*> tab_chain(const QWidget& window)
{
    std::set<const QWidget*> reached;
    const QWidget* first = window.nextInFocusChain();
    while (first != &window && !takes_tab(*first, window))
        first = first->nextInFocusChain();
    if (first == &window)
        return reached;
    for (const QWidget* next = first; reached.insert(next).second;) {
        do
            next = next->nextInFocusChain();
        while (next != first && !takes_tab(*next, window));
    }
    return reached;
}

/// A box that shows a value, which the user cannot scroll through, too narrow for its text.
bool clips(const QLineEdit& line)
{
    if (line.text().isEmpty() || (line.isEnabled() && !line.isReadOnly()))
        return false;
    // The frame on both sides, and the line edit's own margin of two pixels within it.
    const int frame = line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &line);
    const int room = line.width() - 2 * frame - 4;
    return line.fontMetrics().horizontalAdvance(line.text()) > room;
}

QString describe(const QWidget& widget)
{
    QString text = widget.metaObject()->className();
    if (!widget.objectName().isEmpty())
        text += " " + widget.objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
        text += " \"" + button->text() + '"';
    return text;
}

/// Enter does what the one send button of a query does. A sender window's sends a record of the host's, which Enter
/// must not do unasked.
void enter_sends(const QWidget& window, std::set<QString>& faults)
{
    static const std::set<QString> senders{"_insertupdatecustomer", "_insertupdatecar", "_assigncartocustomer"};
    std::vector<const QPushButton*> sends;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisibleTo(&window) && button->text().startsWith("Odeslat"))
            sends.push_back(button);
    if (sends.size() == 1 && !sends.front()->isDefault() && !senders.contains(window.objectName()))
        faults.insert(describe(*sends.front()) + " is the one send button, and not the default");
}

/// A grid of the window whose last columns lie beyond its right edge, with no scroll bar that brings them into view.
void look_over_grids(const QWidget& window, std::set<QString>& faults)
{
    for (QTableView* grid : window.findChildren<QTableView*>()) {
        const QHeaderView& header = *grid->horizontalHeader();
        if (!grid->isVisibleTo(&window) || header.count() == header.hiddenSectionCount() ||
            header.length() <= grid->viewport()->width())
            continue;
        int last = header.count() - 1;
        while (header.isSectionHidden(header.logicalIndex(last)))
            --last;
        const int column = header.logicalIndex(last);
        QScrollBar& across = *grid->horizontalScrollBar();
        bool reached = false;
        if (across.isVisibleTo(grid)) {
            const int was = across.value();
            across.setValue(across.maximum());
            reached = header.sectionViewportPosition(column) + header.sectionSize(column) <= grid->viewport()->width();
            across.setValue(was);
        }
        if (!reached)
            faults.insert(QString{"%1 cannot bring its column \"%2\" into view: its columns take %3 px of %4"}
                              .arg(describe(*grid), grid->model()->headerData(column, Qt::Horizontal).toString())
                              .arg(header.length())
                              .arg(grid->viewport()->width()));
    }
}

/// The faults of what the window shows now, on its current pages.
void look_over_shown(const QWidget& window, std::set<QString>& faults)
{
    const std::set<const QWidget*> chain = tab_chain(window);
    int defaults = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!is_control(*widget) || !widget->isVisibleTo(&window) || is_part_of_control(*widget, window))
            continue;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget); line && clips(*line))
            faults.insert(QString{"%1 clips \"%2\""}.arg(describe(*widget), line->text()));
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (button && !leads_somewhere(*button))
            faults.insert(describe(*widget) + " leads nowhere");
        if (const auto* push = qobject_cast<const QPushButton*>(widget); push && push->isDefault())
            ++defaults;
        if (!widget->isEnabled() || only_shows(*widget))
            continue;
        const std::vector<const QWidget*> stops = button ? exclusive_with(*button) : std::vector{widget};
        const auto takes_focus = [](const QWidget* stop) { return focus_taker(*stop).focusPolicy() & Qt::TabFocus; };
        if (std::ranges::none_of(stops, takes_focus))
            faults.insert(describe(*widget) + " takes no keyboard focus");
        else if (std::ranges::none_of(stops, [&](const QWidget* stop) { return chain.contains(&focus_taker(*stop)); }))
            faults.insert(describe(*widget) + " is not in the tab chain");
    }
    if (defaults > 1)
        faults.insert(QString{"%1 default buttons at once"}.arg(defaults));
    enter_sends(window, faults);
    look_over_grids(window, faults);
}

/// Looks over every page of the window, and of the pages within pages.
void look_over_pages(QWidget& window, const std::vector<QTabWidget*>& pages, std::set<QString>& faults)
{
    if (pages.empty())
        return look_over_shown(window, faults);
    QTabWidget& first = *pages.front();
    const std::vector<QTabWidget*> rest{pages.begin() + 1, pages.end()};
    const QSignalBlocker unnoticed{first};
    const int current = first.currentIndex();
    for (int page = 0; page < first.count(); ++page) {
        first.setCurrentIndex(page);
        look_over_pages(window, rest, faults);
    }
    first.setCurrentIndex(current);
}

/// What is wrong with the window, on any of its pages.
std::set<QString> faults_of(QWidget& window)
{
    std::set<QString> faults;
    std::vector<QTabWidget*> pages;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        if (tabs->isVisibleTo(&window))
            pages.push_back(tabs);
    look_over_pages(window, pages, faults);
    if (window.size().boundedTo(largest_window) != window.size())
        faults.insert(QString{"too large for a small screen: %1 x %2"}.arg(window.width()).arg(window.height()));
    return faults;
}

QString describe(const QRect& frame)
{
    return QString{"%1,%2 %3 x %4"}.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

QString describe(QSize size)
{
    return QString{"%1 x %2"}.arg(size.width()).arg(size.height());
}

/// The window's size, the sizes that each of its widgets asks for, shown or not, and where each one that it shows lies.
QStringList layout_of(const QWidget& window)
{
    QStringList layout{window.objectName() + ' ' + describe(window.size())};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString line = QString{"%1 asks for %2, at least %3"}.arg(describe(*widget), describe(widget->sizeHint()),
                                                                  describe(widget->minimumSize()));
        if (widget->isVisibleTo(&window))
            line += ", at " + describe(QRect{widget->mapTo(&window, QPoint{}), widget->size()});
        layout.push_back(line);
    }
    // In the order of the lines, not in that of the widgets, which Qt changes as it raises one of them.
    std::sort(layout.begin() + 1, layout.end());
    return layout;
}

/// What is wrong with where the window lies, when it lay at `before` until `event`. The window lies within the usable
/// part of the screen. It stays where it was, except that a change of size keeps its horizontal centre, as far as the
/// screen allows, and a change of height may move it up or down.
std::set<QString> misplacements(const QWidget& window, const QRect& before, const QString& event)
{
    std::set<QString> faults;
    const QRect now = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    if (!screen.contains(now))
        faults.insert(QString{"reaches beyond the screen %1 %2: %3"}.arg(describe(screen), event, describe(now)));
    const bool at_side = now.left() == screen.left() || now.right() == screen.right();
    const bool horizontally_kept = now.width() == before.width()
                                       ? now.left() == before.left()
                                       : std::abs(2 * now.center().x() - 2 * before.center().x()) <= 2 || at_side;
    const bool vertically_kept = now.height() != before.height() || now.top() == before.top();
    if (!horizontally_kept || !vertically_kept)
        faults.insert(QString{"moved %1 from %2 to %3"}.arg(event, describe(before), describe(now)));
    return faults;
}

/// The X server that shows the windows, when it is one, with a window manager that frames them.
xcb_connection_t* x_server()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return QGuiApplication::platformName() == "xcb" && x11 ? x11->connection() : nullptr;
}

/// A reply of the X server, which its receiver frees.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

/// Where the X server shows the inside of the window.
QRect shown_inside(xcb_connection_t* x, const QWidget& window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto size = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
    const auto at = owned(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, id, root, 0, 0), nullptr));
    return size && at ? QRect{at->dst_x, at->dst_y, size->width, size->height} : QRect{};
}

xcb_atom_t atom(xcb_connection_t* x, std::string_view name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, false, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// Returns once the window manager has done all that it was asked before: it answers in turn, and a request for the
/// frame of a window of our own, which it sets on that window, is answered after the others.
void wait_for_window_manager(xcb_connection_t* qt_connection)
{
    xcb_flush(qt_connection);
    static xcb_connection_t* const x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return;
    static const xcb_atom_t request = atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = atom(x, "_NET_FRAME_EXTENTS");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    static const xcb_window_t asking = [&] {
        const xcb_window_t window = xcb_generate_id(x);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_EVENT_MASK, &events);
        return window;
    }();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = asking;
    message.type = request;
    xcb_send_event(x, false, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
    // A bound, not a measure, for a window manager that does not answer.
    QElapsedTimer bound;
    bound.start();
    while (bound.elapsed() < 2000) {
        if (const auto event = owned(xcb_poll_for_event(x))) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom == extents)
                return;
        } else {
            QThread::msleep(1);
        }
    }
}

/// Under a window manager, what a window's code asks for reaches the screen and comes back to Qt a little later, one
/// step after the other. Waits until the window manager has done what it was asked and Qt knows the window's frame
/// and the place and size that the screen shows; for a window that has just been shown, until it is on the screen. A
/// window on its way off the screen is left as it is. Meanwhile no timer fires and the user does nothing, so that the
/// window does not go on with its work.
void settle(standin::User& user, const QWidget& window, bool appearing = false)
{
    xcb_connection_t* x = x_server();
    if (!x || !window.isVisible())
        return;
    const ScopedValue looking_on{user.looking_on, true};
    QElapsedTimer bound;
    bound.start();
    while (bound.elapsed() < 2000 && window.isVisible()) {
        wait_for_window_manager(x);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        if (!window.windowHandle()->isExposed()) {
            if (!appearing)
                return;
        } else if (window.frameGeometry() != window.geometry() && shown_inside(x, window) == window.geometry()) {
            return;
        }
    }
}

/// The windows that have a close box; none has a minimise or a maximise button.
const std::set<QString> with_close_box{"frm_free_getcustomerset",
                                       "_infozakaznikadunel",
                                       "frm_free_getcustomerdetail",
                                       "frm_free_getagreement",
                                       "frm_getconfigorcommissionset",
                                       "frm_getcarorderinfoset",
                                       "frm_free_getcarservicepacketcatalogset",
                                       "frm_free_getcarsforcustomer",
                                       "frm_test_getconfigorcommissiondetail",
                                       "frm_test_getcarsonroad",
                                       "frm_test_getcarservicepacketset",
                                       "frm_test_getcarservicepacketcatalogversionsset",
                                       "frm_test_getcarpricedetail",
                                       "frm_test_getcarset",
                                       "frm_test_getconfigorcommissionset",
                                       "VIN_picker",
                                       "Form1",
                                       "Browse",
                                       "frm_ukazseznam",
                                       "frm_ukaz20",
                                       "messagebox",
                                       "certificate_dialog"};

/// What is wrong with the buttons that the window asks the window manager to draw on its frame, as the X server
/// holds the request.
std::set<QString> misoffered_buttons(const QWidget& window)
{
    xcb_connection_t* x = x_server();
    if (!x)
        return {};
    const xcb_atom_t hints_atom = atom(x, "_MOTIF_WM_HINTS");
    const auto property = owned(xcb_get_property_reply(
        x, xcb_get_property(x, false, static_cast<xcb_window_t>(window.winId()), hints_atom, hints_atom, 0, 5),
        nullptr));
    std::vector<std::uint32_t> hints(5, 0);
    if (property && property->format == 32 && xcb_get_property_value_length(property.get()) >= 12)
        std::copy_n(static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())),
                    std::min(5, xcb_get_property_value_length(property.get()) / 4), hints.begin());

    // Both lists are given; the functions move and resize, and close only with a close box; the decorations a border,
    // resize handles and a title, and the window menu only with a close box; neither minimises nor maximises.
    const bool close_box = with_close_box.contains(window.objectName());
    const std::uint32_t functions = 0x2 | 0x4 | (close_box ? 0x20 : 0);
    const std::uint32_t decorations = 0x2 | 0x4 | 0x8 | (close_box ? 0x10 : 0);
    if (hints[0] != 3 || hints[1] != functions || hints[2] != decorations)
        return {QString{"asks the window manager for %1, %2, %3 and not for %4, %5, %6"}
                    .arg(hints[0])
                    .arg(hints[1], 0, 16)
                    .arg(hints[2], 0, 16)
                    .arg(3)
                    .arg(functions, 0, 16)
                    .arg(decorations, 0, 16)};
    return {};
}

/// The person at the screen, who looks over each window when done with it.
class Inspector final : public standin::User {
public:
    explicit Inspector(bool pictures) : looks_{pictures ? qEnvironmentVariable("ZUR_SHOTS") : QString{}}
    {
        if (!looks_.isEmpty())
            make_folder(looks_);
        // Once the window has appeared, as it is placed when it does.
        on_window = [this](const Window& window) {
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer{&window}] { watch(shown); }, Qt::QueuedConnection);
        };
    }

    ~Inspector() override
    {
        for (const QString& complaint : unmet())
            ADD_FAILURE() << complaint.toStdString();
    }

    /// The window that the test is about, and the name of its picture.
    QString subject;
    QString subject_shot;

    /// The class names of the windows looked over, with the faults of each.
    const std::map<QString, std::set<QString>>& inspected() const { return inspected_; }
    /// The layout of each window at each look, in turn.
    const std::vector<QStringList>& layouts() const { return layouts_; }

private:
    /// A window is looked at as the user is done with it, filled; one that never waits for the user, as it goes.
    void leaving(Window& window) override
    {
        check_place(window, "before the user left it");
        look_at(window);
        looked_at_.emplace_back(&window);
        leave_by_escape(window);
    }

    /// The user leaves the window by Escape, which does what its exit button does.
    void leave_by_escape(Window& window)
    {
        QAbstractButton* exit = window.way_out();
        if (!exit || !exit->isVisible() || !exit->isEnabled())
            return;
        bool clicked = false;
        const QMetaObject::Connection noticed =
            connect(exit, &QAbstractButton::clicked, this, [&clicked] { clicked = true; });
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        disconnect(noticed);
        if (!clicked)
            inspected_[window.objectName()].insert("Escape does not do what " + describe(*exit) + " does");
    }
    void window_left(Window& window) override
    {
        // A window that the user does not attend to, as the transport's, changes by itself.
        check_place(window, "before it was hidden", false);
        if (std::ranges::find(looked_at_, &window) == looked_at_.end())
            look_at(window);
        std::erase(looked_at_, &window);
        User::window_left(window);
    }

    void look_at(Window& window)
    {
        settle(*this, window);
        inspected_[window.objectName()].merge(faults_of(window));
        inspected_[window.objectName()].merge(misoffered_buttons(window));
        layouts_.push_back(layout_of(window));
        if (looks_.isEmpty())
            return;
        // The window that the test is about under the test's name; any other once, whichever test shows it first.
        const QString stem = looks_ + '/' + (window.objectName() == subject ? subject_shot : window.objectName());
        if (window.objectName() == subject || !file_exists(stem + ".png"))
            standin::save_pages(window, stem);
    }

    /// Notes where the window lies, and watches it at each press of its buttons: before the button's work, so that a
    /// reply that has arrived since is told apart, and after it.
    void watch(const QPointer<const Window>& window)
    {
        if (!window || !window->isVisible() || placed_.contains(window))
            return;
        settle(*this, *window, true);
        placed_[window] = window->frameGeometry();
        connect(window, &QObject::destroyed, this, [this, window = window.data()] { placed_.erase(window); });
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const auto check = [this, window](const QString& event) {
                if (window && window->isVisible())
                    check_place(*window, event);
            };
            connect(button, &QAbstractButton::pressed, this,
                    [check, before = "before " + describe(*button)] { check(before); });
            // The options of a group are handled once the group has told of the click.
            const QString after = "after " + describe(*button);
            if (const QButtonGroup* group = button->group())
                connect(group, &QButtonGroup::buttonClicked, this, [check, button, after](QAbstractButton* clicked) {
                    if (clicked == button)
                        check(after);
                });
            else
                connect(button, &QAbstractButton::clicked, this, [check, after] { check(after); });
        }
    }

    /// Under a window manager, first waits for the window to be on the screen, unless it is leaving it.
    void check_place(const Window& window, const QString& event, bool on_screen = true)
    {
        const auto placed = placed_.find(&window);
        if (placed == placed_.end())
            return;
        settle(*this, window, on_screen);
        inspected_[window.objectName()].merge(misplacements(window, placed->second, event));
        placed->second = window.frameGeometry();
    }

    QString looks_;
    std::map<QString, std::set<QString>> inspected_;
    std::vector<QStringList> layouts_;
    std::map<const QWidget*, QRect> placed_;
    std::vector<const Window*> looked_at_;
};

using Script = standin::User::Script;

struct Call {
    QString name;
    QStringList arguments = {};
};

/// One window, and the way its user reaches it: the host's calls or the launchers, and what the user does in the
/// windows on the way, the window itself included.
struct Reached {
    QString window;
    std::vector<Call> calls;
    std::vector<std::pair<QString, Script>> scripts = {};
    /// The entries that the user chooses in the menus on the way.
    QStringList menus = {};
    /// The establishment reports business cases in interface version 1.
    bool version_1 = false;
};

std::ostream& operator<<(std::ostream& out, const Reached& reached)
{
    return out << reached.window.toStdString();
}

QAbstractButton& button_of(const QWidget& window, const QString& name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    if (!button)
        throw Error{errors::invalid_argument, "no button " + name + " in " + window.objectName()};
    return *button;
}

/// Clicks the button, on whatever page it stands.
void press(const QWidget& window, const QString& name)
{
    QAbstractButton& button = button_of(window, name);
    if (!button.isEnabled())
        throw Error{errors::invalid_argument, name + " is disabled in " + window.objectName()};
    button.click();
}

Script pressing(std::initializer_list<const char*> names)
{
    return [names = QStringList{names.begin(), names.end()}](Window& window) {
        for (const QString& name : names)
            press(window, name);
    };
}

/// Types the text into the box, as the first thing in the window, and then presses the buttons.
Script typing(const char* box, const char* text, std::same_as<const char*> auto... buttons)
{
    return [box = QString{box}, text = QString{text}, buttons = QStringList{buttons...}](Window& window) {
        auto* line = window.findChild<QLineEdit*>(box);
        if (!line)
            throw Error{errors::invalid_argument, "no box " + box + " in " + window.objectName()};
        // The box must hold the focus for leaving it to write what was typed.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        line->setFocus();
        line->selectAll();
        // Key by key, as keyClicks would, but for letters beyond ASCII too.
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString{letter}, Qt::NoModifier);
        QTest::keyClick(line, Qt::Key_Tab);
        for (const QString& name : buttons)
            press(window, name);
    };
}

const QString vin = samples::persons_car.vin;
const QString zur_customer = QString::number(samples::person.id);
const QString host_customer = QString::number(sample::customer);
const QString host_car = QString::number(sample::car);
const Call console{"vytvor_frm_zur", {vin, host_customer}};
/// Not calls of the host's: the user clicks the host panel; the service goes down for the calls after it; every open
/// row of the queue has been tried as often as the runner tries one.
constexpr auto panel_click = "(a click on the panel)";
constexpr auto outage = "(an outage)";
constexpr auto given_up = "(the rows given up)";
/// Nor this: the consent viewer is made by name, by whoever has asked for the consents of a customer.
constexpr auto consents = "(the consents of a customer)";

// clang-format off
const Reached windows[] = {
    // The host's entry procedures.
    {"frm_all_zur", {console}},
    {"_insertupdatecar", {{"vytvor_frm_cdbcar", {vin, host_car}}}, {{"_insertupdatecar", pressing({"cmdSend"})}}},
    {"frm_zur_cust", {{"vytvor_frm_cdbcust", {zur_customer, host_customer}}}},
    {"frm_getconfigorcommissionset", {{"vytvor_frm_cdbgetconfig"}},
     {{"frm_getconfigorcommissionset", typing("txtInput", samples::configuration_id, "cmdGetConOrCSet")}}},
    {"_insert_customer_from_zur", {{"vytvor_frm_zur_get_z_id", {'"' + zur_customer + '"'}}}},
    {"frm_test_getfleetseznam", {{"_get_fleet_smlouva", {"0"}}}, {{"frm_test_getfleetseznam", pressing({"cmd_Akt"})}}},
    // The detail shows the local mirror, which the list's "Aktualizace" fills.
    {"frm_test_getfleetdetail", {{"_get_fleet_smlouva", {"0"}}}, {{"frm_test_getfleetseznam", pressing({"cmd_Akt", "cmdDetail"})}}},

    // The console's buttons, and the windows that theirs open.
    {"frm_free_getcustomerset", {console},
     {{"frm_all_zur", pressing({"cmdGetCustomerSet"})},
      {"frm_free_getcustomerset", typing("txtPrijmeni", samples::person.last_name, "cmdSend")}}},
    {"frm_free_getcustomerdetail", {console},
     {{"frm_all_zur", pressing({"cmdGetCustomerSet"})},
      {"frm_free_getcustomerset", typing("txtPrijmeni", samples::person.last_name, "cmdSend", "cmdInfo")}}},
    {"frm_free_getcarsforcustomer", {console},
     {{"frm_all_zur", pressing({"cmdGetCustomerSet"})},
      {"frm_free_getcustomerset", typing("txtPrijmeni", samples::person.last_name, "cmdSend", "cmdCars")},
      {"frm_free_getcarsforcustomer", pressing({"cmdGetCarDetail"})}}},
    {"_insertupdatecustomer", {console}, {{"frm_all_zur", pressing({"cmdPorovnat"})}}},
    {"frm_free_getcarset", {console}, {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1"})}}},
    {"frm_getcardetail", {console},
     {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1", "cmdGetCarDetail"})}}},
    {"frm_getcarpricedetail", {console},
     {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1", "cmdCarPriceDetail"})}}},
    {"frm_getcardescriptionset", {console},
     {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1", "cmdCarDescriptionSet"})}}},
    {"frm_getcarorderinfoset", {console},
     {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1", "cmdCarOrderInfoSet"})}}},
    {"frm_getcustomertocar", {console},
     {{"frm_all_zur", pressing({"cmdGetCarSet"})}, {"frm_free_getcarset", pressing({"Command1", "cmdGetCustomerToCar"})}}},
    {"frm_getprepaidservicebusinesscase", {console},
     {{"frm_all_zur", pressing({"Command1"})}, {"frm_getprepaidservicebusinesscase", pressing({"cmdOdeslat"})}}},
    {"frm_test_getconfigorcommissiondetail", {console},
     {{"frm_all_zur", pressing({"cmdConfig"})},
      {"frm_test_getconfigorcommissiondetail", typing("txtIDConfiguration", samples::configuration_id, "cmdSend")}}},
    {"frm_free_dealers", {console}, {{"frm_all_zur", pressing({"cmdGetDealers"})}, {"frm_free_dealers", pressing({"cmdSend"})}}},
    {"frm_free_getcarservicepacketcatalogversionsset", {console},
     {{"frm_all_zur", pressing({"cmdGetPakets"})}, {"frm_free_getcarservicepacketcatalogversionsset", pressing({"cmdSend"})}}},
    {"frm_free_getcarservicepacketcatalogset", {console},
     {{"frm_all_zur", pressing({"cmdGetPakets"})},
      {"frm_free_getcarservicepacketcatalogversionsset", pressing({"cmdSend", "cmdInfo"})}}},
    {"frm_test_getversioninfo", {console},
     {{"frm_all_zur", pressing({"cmdGetVersionInfo"})}, {"frm_test_getversioninfo", pressing({"cmdSend"})}}},
    // The imports from the sample's deliveries, whose progress the console shows in itself.
    {"frm_all_zur", {console}, {{"frm_all_zur", pressing({"cmdKmenDat", "cmdAkce"})}}},
    {"frm_free_certifikat", {console}, {{"frm_all_zur", pressing({"cmdCertificate"})}}},
    {"certificate_dialog", {console},
     {{"frm_all_zur", pressing({"cmdCertificate"})}, {"frm_free_certifikat", pressing({"cmdShow"})}}},
    {"frm_free_getagreement", {{consents}}},

    // The panel's hooks, and its menu.
    {"_insertupdatecustomer", {{"_after_edit_custcards", {host_customer}}}},
    // Once sent, the customer is linked, and the console's comparison shows the link beside the card.
    {"_insertupdatecustomer", {{"_after_edit_custcards", {host_customer}}, console},
     {{"frm_all_zur", pressing({"cmdPorovnat"})}}},
    {"_insertupdatecar", {{"_after_edit_car", {host_car}}}},
    // A new car without a plate is stored with a warning, which the window lists.
    {"_insertupdatecar", {{"_after_edit_car", {QString::number(sample::new_car)}}}},
    {"_assigncartocustomer",
     {{"_after_edit_custcards", {host_customer}}, {"_after_edit_car", {host_car}}, {"_assigncartocustomer", {host_car}}}},
    {"_updatecarlocation", {{"_after_change_location", {host_car, vin, "", "260", "SVK", "", "1"}}}},
    {"_cancelupdatecarlocation", {{"_after_cancel_change_location", {host_car, vin, "", "260", "SVK", "", "1"}}}},
    {"_insertbussinescase2", {{"_after_close_order", {sample::order}}}},
    {"_deletebussinescase2", {{"_after_delete_order", {sample::order}}}},
    {"_insertbussinescase",
     {{"_after_edit_custcards", {host_customer}}, {"_after_edit_car", {host_car}}, {"_after_close_order", {sample::order}}},
     {},
     {},
     true},
    {"_deletebussinescase", {{"_after_delete_order", {sample::order}}}, {}, {}, true},
    {"frm_ukazseznam", {{outage}, {"_after_edit_car", {host_car}}, {panel_click}},
     {{"frm_ukazseznam", pressing({"cmdZpracuj"})}}, {"Dosud nezpracované"}},
    {"frm_ukaz20", {{outage}, {"_after_edit_car", {host_car}}, {given_up}, {panel_click}},
     {{"frm_ukaz20", pressing({"Option15", "Option1"})}}, {"Nikdy neodeslané"}},

    // The developers' launchers.
    {"frm_set_certifikat", {{"test_certifikat"}}},
    {"_infozakaznikadunel", {{"_infozakaznikdunel"}}, {{"Zakaznik_evidence", pressing({"cmdVybrat"})}}},
    {"frm_free_getcodebook", {{"test_getcodebook"}}, {{"frm_free_getcodebook", pressing({"cmdSend"})}}},
    {"frm_test_getcarset", {{"frm_test_getcarset"}}, {{"frm_test_getcarset", typing("txtIVIN", samples::persons_car.vin, "cmdSend")}}},
    {"frm_test_getcardetail", {{"test_getcardetail"}}, {{"frm_test_getcardetail", typing("txtIVIN", samples::persons_car.vin, "cmdSend")}}},
    {"frm_test_getcarpricedetail", {{"test_getcarpricedetail"}}, {{"frm_test_getcarpricedetail", typing("txtIVIN", samples::persons_car.vin, "cmdSend")}}},
    // The packets are grouped by the local catalogue, which the console's update fills.
    {"frm_test_getcarservicepacketset", {console, {"test_getcarservicepacketset"}},
     {{"frm_all_zur", pressing({"cmdGetPakets"})},
      {"frm_free_getcarservicepacketcatalogversionsset", pressing({"cmdSend"})},
      {"frm_test_getcarservicepacketset", typing("txtIVIN", samples::persons_car.vin, "cmdSend")}}},
    {"frm_test_getcarsonroad", {{"test_getcarsonroad"}}, {{"frm_test_getcarsonroad", pressing({"Command3"})}}},
    {"Browse", {{"test_getcarsonroad2"}}},
    {"frm_test_getconfigorcommissionset", {{"frm_test_getconfigorcommissionset"}},
     {{"frm_test_getconfigorcommissionset", typing("txtInput", samples::configuration_id, "cmdById")}}},
    {"frm_test_getcarservicepacketcatalogversionsset", {{"frm_test_getcarservicepacketcatalogversionsset"}},
     {{"frm_test_getcarservicepacketcatalogversionsset", pressing({"cmdSend"})}}},
    {"Form1", {{"_insert_customer_from_cdbx"}}},
    {"VIN_picker", {{"frm_test_getcarset"}}, {{"frm_test_getcarset", pressing({"cmdPick"})}}},
    {"frm_getconfigorcommissionset", {{"mek_test.frm_getconfigorcommissionset"}},
     {{"frm_getconfigorcommissionset", typing("txtInput", samples::configuration_id, "cmdById")}}},
};
// clang-format on

TEST(WindowLook, FindsButtonsThatLeadNowhereControlsOutOfKeyboardReachAndTwoDefaults)
{
    standin::SimulatedClock clock;
    Desktop desktop{clock};
    Window window{desktop, "frm_chybne", "Chybné okno"};
    QString text;
    bool ticked = false;
    int chosen = 1;
    auto* nowhere = new QPushButton{"Nikam"};
    const TextBox unreachable = box("txtBez", "Bez fokusu", text);
    unreachable->setFocusPolicy(Qt::ClickFocus);
    auto* first = new QRadioButton{"První"};
    auto* second = new QRadioButton{"Druhá"};
    auto* options = new QButtonGroup{&window};
    options->addButton(first, 1);
    options->addButton(second, 2);
    first->setChecked(true);
    QObject::connect(options, &QButtonGroup::idClicked, [&chosen](int id) { chosen = id; });
    auto* page = new QTabWidget;
    auto* hidden_page = new QWidget;
    auto* on_hidden_page = new QLineEdit{hidden_page};
    on_hidden_page->setObjectName("txtSkryta");
    on_hidden_page->setFocusPolicy(Qt::NoFocus);
    QString model = "Ferok Lipan 1.5 Komfort";
    const TextBox narrow = box("txtModel", "Model", model).read_only().width(12);
    const TextBox wide = box("txtModel2", "Model", model).read_only().width(30);
    page->addTab(new QWidget, "První");
    page->addTab(hidden_page, "Druhá");
    window.set_body(Column{
        Row{box("txtText", "Text", text), unreachable, box("txtVypnuty", "Vypnutý", text).disabled()},
        Row{check_box("chkUkaz", "Jen ukazuje", ticked).read_only(), LayoutItem{first}, LayoutItem{second}},
        Row{narrow, wide},
        LayoutItem{page},
        Row{LayoutItem{nowhere}, button("cmdOk", "OK", [] {}).as_default(),
            button("cmdDalsi", "Další", [] {}).as_default(), window.exit_button()},
    });
    nowhere->setObjectName("cmdNikam");
    window.show();

    // Unchecked options are reached by the arrow keys, a tick that only shows needs no focus, a disabled box none.
    EXPECT_THAT(faults_of(window),
                testing::ElementsAre("2 default buttons at once", "QLineEdit txtBez takes no keyboard focus",
                                     "QLineEdit txtModel clips \"Ferok Lipan 1.5 Komfort\"",
                                     "QLineEdit txtSkryta takes no keyboard focus",
                                     "QPushButton cmdNikam \"Nikam\" leads nowhere"));
}

TEST(WindowLook, FindsGridColumnsThatNoScrollBarBringsIntoView)
{
    standin::SimulatedClock clock;
    Desktop desktop{clock};
    Window window{desktop, "frm_chybne", "Chybné okno"};
    const auto wide_grid = [](const QString& name, Qt::ScrollBarPolicy across) {
        auto* grid = new QTableWidget{3, 19};
        grid->setObjectName(name);
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setHorizontalHeaderItem(column, new QTableWidgetItem{QString{"Sloupec%1"}.arg(column + 1)});
        grid->setHorizontalScrollBarPolicy(across);
        grid->setFixedWidth(400);
        return grid;
    };
    auto* fitting = new QTableWidget{3, 2};
    fitting->setObjectName("grdMaly");
    fitting->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitting->setFixedWidth(400);
    window.set_body(Column{LayoutItem{wide_grid("grdBez", Qt::ScrollBarAlwaysOff)},
                           LayoutItem{wide_grid("grdPosuvnik", Qt::ScrollBarAsNeeded)}, LayoutItem{fitting},
                           window.exit_button()});
    window.show();

    const std::set<QString> faults = faults_of(window);
    const auto of = [&faults](const char* grid) {
        return std::ranges::count_if(faults, [grid](const QString& fault) { return fault.contains(grid); });
    };
    // Its last column, beyond its edge.
    EXPECT_TRUE(std::ranges::any_of(faults, [](const QString& fault) {
        return fault.startsWith("QTableWidget grdBez cannot bring its column \"Sloupec19\" into view: its columns take "
                                "1900 px of ");
    })) << QStringList{faults.begin(), faults.end()}.join("; ").toStdString();
    EXPECT_EQ(of("grdBez"), 1);
    EXPECT_EQ(of("grdPosuvnik"), 0);
    EXPECT_EQ(of("grdMaly"), 0);
}

/// Where the sample's settings have the service; its test port is the next one.
constexpr int origin_port = sample::default_port;

/// One way through to the window: a fresh copy of the sample installation, the stand-in service over HTTPS, the
/// stand-in host and the component started on it as the host starts it, and the user who takes that way.
class Visit {
public:
    Visit(const SampleOrigin& origin, Reached reached, bool pictures = true)
        : reached_{std::move(reached)}, installation{origin.copy_into(folder)}, user{pictures}
    {
        desktop.set_main_screen(dunel.main_screen());
    }

    /// The user, who has looked over each window on the way.
    const Inspector& inspector() const { return user; }

    /// Calls what the host calls, and does what the user does, on the way to the window and in it.
    void take()
    {
        if (reached_.version_1) {
            const Table establishments =
                open_table(join_path(installation.data_root(), standin::table_paths::connection_settings));
            establishments.update(1, {{"p_flags", sample::flags & ~1}});
        }
        host.start(workstation);
        ASSERT_TRUE(host_panel(workstation));
        ASSERT_TRUE(fleet_panel(workstation));
        user.subject = reached_.window;
        user.subject_shot =
            QString::fromStdString(testing::UnitTest::GetInstance()->current_test_info()->name()).section('/', -1);
        for (const auto& [window, script] : reached_.scripts)
            user.on(window, script);
        for (const QString& entry : reached_.menus)
            user.choose(entry);
        for (const Call& call : reached_.calls)
            perform(call);
        ASSERT_TRUE(user.inspected().contains(reached_.window))
            << "windows seen: " << user.windows().join(", ").toStdString();
    }

private:
    /// The installation's, with this visit's service in them. The developers run the launchers in development mode.
    Settings settings() const
    {
        const auto at = [](int port) { return "localhost:" + QByteArray::number(port); };
        QByteArray text = read_file(installation.settings_file());
        text.replace(at(origin_port), at(service.production_port()))
            .replace(at(origin_port + 1), at(service.test_port()));
        write_file(installation.settings_file(), text);
        Settings loaded = Settings::load(installation.settings_file());
        loaded.development_mode = std::ranges::any_of(reached_.calls, [&](const Call& call) {
            return !call.name.startsWith('(') && !host.steps.find(call.name);
        });
        return loaded;
    }

    /// A call of the host's, else a launcher.
    void perform(const Call& call)
    {
        const standin::Step* step = host.steps.find(call.name);
        if (!step)
            step = launchers.steps.find(call.name);
        if (call.name == outage)
            return service.stop();
        if (call.name == given_up) {
            const Table queue = open_table(join_path(installation.data_root(), standin::table_paths::queue));
            for (int row = 1; row <= queue.count(); ++row)
                queue.update(row, {{"Poradi", 20}});
            return;
        }
        if (call.name == consents) {
            const auto query = getagreement::create(workstation);
            ASSERT_TRUE(query);
            query->DO(samples::person.id);
            const auto viewer = frm_free_getagreement::create(workstation);
            ASSERT_TRUE(viewer);
            return viewer->show_modal();
        }
        if (call.name == panel_click) {
            zur_info* panel = host_panel(workstation);
            ASSERT_TRUE(panel);
            QTest::mouseClick(panel, Qt::LeftButton);
            return;
        }
        ASSERT_TRUE(step) << call.name.toStdString();
        (*step)(workstation, call.arguments);
    }

    const Reached reached_;
    QTemporaryDir folder;
    standin::Installation installation;
    standin::SimulatedClock clock;
    Desktop desktop{clock};
    Inspector user;
    standin::Dunel dunel{installation, desktop};
    standin::Service service{installation.pki_folder()};
    standin::Component host = standin::component();
    standin::Component launchers = launcher_component();
    Workstation workstation{dunel, settings(), clock, desktop};
};

/// The application's default font until the end of the scope.
class DefaultFont {
public:
    explicit DefaultFont(const QFont& font) : before_{QApplication::font()} { QApplication::setFont(font); }
    ~DefaultFont() { QApplication::setFont(before_); }
    DefaultFont(const DefaultFont&) = delete;
    DefaultFont& operator=(const DefaultFont&) = delete;

private:
    QFont before_;
};

class EveryWindow : public testing::TestWithParam<Reached> {
protected:
    static void SetUpTestSuite() { origin = new SampleOrigin{origin_port}; }
    static void TearDownTestSuite() { delete origin; }

    static inline SampleOrigin* origin = nullptr;
};

TEST_P(EveryWindow, LeadsSomewhereAndIsReachedByTheKeyboard)
{
    Visit visit{*origin, GetParam()};
    visit.take();
    for (const auto& [window, faults] : visit.inspector().inspected())
        for (const QString& fault : faults)
            ADD_FAILURE() << window.toStdString() << ": " << fault.toStdString();
}

/// Every measure of a window comes from the window's own font, whatever the application's default font is: a host may
/// set any, and a machine may have any for its sans-serif. A large serif has other measures than any of them.
TEST_P(EveryWindow, IsLaidOutAlikeWhateverTheDefaultFont)
{
    std::vector<QStringList> usual;
    std::vector<QStringList> in_serif;
    {
        Visit visit{*origin, GetParam(), false};
        visit.take();
        usual = visit.inspector().layouts();
    }
    {
        const DefaultFont serif{QFont{"Liberation Serif", 14}};
        Visit visit{*origin, GetParam(), false};
        visit.take();
        in_serif = visit.inspector().layouts();
    }
    ASSERT_EQ(in_serif.size(), usual.size());
    for (std::size_t look = 0; look < usual.size(); ++look) {
        const QStringList& was = usual[look];
        const QStringList& is = in_serif[look];
        const auto [usual_line, serif_line] = std::ranges::mismatch(was, is);
        const auto text = [](auto line, const QStringList& lines) {
            return line == lines.end() ? std::string{"nothing"} : line->toStdString();
        };
        if (usual_line != was.end() || serif_line != is.end())
            ADD_FAILURE() << was.front().toStdString() << ": under a large serif default font, " << text(serif_line, is)
                          << " where the usual font gives " << text(usual_line, was);
    }
}

/// Qt learns a little after a window appears that the window manager has framed it. A window that grows in between, as
/// the transport's does when its request fails at once, lands where it lands when it grows later. Without a window
/// manager (tests/system/under_window_manager runs it with one) nothing frames a window, and both land alike.
TEST(UnderAWindowManager, AWindowThatGrowsJustAsItAppearsLandsWhereItWouldLater)
{
    standin::SimulatedClock clock;
    Desktop desktop{clock};
    standin::User user;
    const auto landing = [&](bool at_once) {
        Window window{desktop, "frmRoste", "Roste"};
        window.set_body(Column{label("Požadavek se odesílá")});
        window.show();
        if (!at_once)
            settle(user, window, true);
        window.set_height(300);
        settle(user, window, true);
        return window.frameGeometry();
    };
    // The first window teaches the others how the window manager frames them.
    static_cast<void>(landing(false));
    EXPECT_EQ(landing(true), landing(false));
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, testing::ValuesIn(windows),
                         [](const testing::TestParamInfo<Reached>& info) {
                             QString name = info.param.window;
                             return name.remove(QRegularExpression{"[^A-Za-z0-9_]"}).toStdString() +
                                    std::to_string(info.index);
                         });

} // namespace
} // namespace zur
