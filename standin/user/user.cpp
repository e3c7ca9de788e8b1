/*
 * Plays the person at the screen. An event filter on the whole application notes windows as they
 * show and hide, and the dispatcher's signal before it sleeps queues attend(), which handles the
 * widget in front. There a fitting plan is taken from scripts_, answers_ or entries_ and used up;
 * without one the widget is simply left. Plans that remain, and mishaps on the way, come out of
 * unmet(). The application must exist before a User is made, since the constructor hooks into it.
 */
#include "standin/user/user.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace zur::standin {
namespace {

/// Removes the first plan whose cue `fits`, and hands back what it holds.
template <typename Plan, typename Fits>
auto take(std::list<Plan>& plans, Fits fits) -> std::optional<decltype(Plan::what)>
{
    const auto found = std::ranges::find_if(plans, fits, &Plan::cue);
    if (found == plans.end())
        return std::nullopt;
    auto what = std::move(found->what);
    plans.erase(found);
    return what;
}

} // namespace

void save_pages(QWidget& window, const QString& stem)
{
    window.grab().save(stem + ".png");
    int number = 0;
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        // Asked relative to the window, so a folder still counts while the window itself is being
        // hidden, which is when window_left wants its pictures.
        if (!pages->isVisibleTo(&window))
            continue;
        const QSignalBlocker unnoticed{pages};
        const int current = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            // The page on show is counted but not saved again: with the second of three in front,
            // the files are page1 and page3.
            ++number;
            pages->setCurrentIndex(page);
            if (page != current)
                window.grab().save(QString{"%1-page%2.png"}.arg(stem).arg(number));
        }
        pages->setCurrentIndex(current);
    }
}

User::User()
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // Queued, so that attend() runs from the event loop and not inside the dispatcher's
        // signal; the posted call also keeps the loop from sleeping.
        if (waiting())
            QMetaObject::invokeMethod(this, &User::attend, Qt::QueuedConnection);
    });
}

User::~User()
{
    qApp->removeEventFilter(this);
}

void User::on(const QString& window, Script script)
{
    scripts_.push_back({window, std::move(script)});
}

void User::answer(const QString& text, Choice choice)
{
    answers_.push_back({text, choice});
}

void User::choose(const QString& entry)
{
    entries_ << entry;
}

void User::save_shots(const QString& folder, const QString& prefix)
{
    if (!make_folder(folder))
        throw Error{errors::cannot_write_file, "Cannot make the folder " + folder};
    shot_stem_ = native_path(folder) + '/' + prefix;
}

QStringList User::box_texts() const
{
    QStringList texts;
    for (const Message& box : boxes_)
        texts << box.text;
    return texts;
}

QStringList User::unmet() const
{
    QStringList unmet = mishaps_;
    for (const auto& script : scripts_)
        unmet << "this window never waited for the user: " + script.cue;
    for (const auto& answer : answers_)
        unmet << "this question was never asked: " + answer.cue;
    for (const QString& entry : entries_)
        unmet << "no menu offered: " + entry;
    return unmet;
}

void User::window_left(Window& window)
{
    if (!shot_stem_.isEmpty())
        save_pages(window, shot_stem_ + QString{"%1-%2"}.arg(++shots_, 2, 10, QChar{'0'}).arg(window.objectName()));
}

bool User::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        note_shown(*target);
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        if (auto* window = dynamic_cast<Window*>(target); window && !dynamic_cast<MessageBox*>(window))
            window_left(*window);
    }
    return false;
}

void User::note_shown(QObject& shown)
{
    const auto* box = dynamic_cast<const MessageBox*>(&shown);
    const auto* notice = dynamic_cast<const Notice*>(&shown);
    if (box || notice) {
        boxes_.push_back(box ? box->message() : Message{notice->text()});
        if (on_box)
            on_box(boxes_.back());
    } else if (const auto* window = dynamic_cast<const Window*>(&shown)) {
        windows_ << window->objectName();
        if (on_window)
            on_window(*window);
    }
}

QWidget* User::waiting() const
{
    QWidget* front = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!front)
        front = QApplication::activeModalWidget();
    // A widget already in hand is passed over, so a script that runs an event loop is not started
    // again on its own window.
    if (!front || std::ranges::count(attended_, front, &QPointer<QWidget>::data) > 0)
        return nullptr;
    const auto* window = dynamic_cast<const Window*>(front);
    return !window || window->waits_for_user() ? front : nullptr;
}

void User::attend()
{
    if (looking_on)
        return;
    // Looked up again, since the front may have changed while the call was queued. The QPointer
    // turns null if the widget is deleted meanwhile.
    const QPointer<QWidget> front = waiting();
    if (!front)
        return;
    attended_.push_back(front);
    // A box is attended to once only, because it may be left to its time-out.
    if (auto* box = dynamic_cast<MessageBox*>(front.data()))
        return attend_box(*box);

    if (auto* menu = qobject_cast<QMenu*>(front))
        attend_menu(*menu);
    else if (auto* window = dynamic_cast<Window*>(front.data()))
        attend_window(*window);
    else
        front->close();
    // Dropping the widget lets it be attended again with its next script. Boxes return earlier and
    // stay listed until they are deleted.
    std::erase_if(attended_, [&](const QWidget* widget) { return !widget || widget == front; });
}

void User::attend_menu(QMenu& menu)
{
    for (QAction* entry : menu.actions()) {
        if (entries_.removeOne(entry->text())) {
            menu.setActiveAction(entry);
            QKeyEvent enter{QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier};
            QCoreApplication::sendEvent(&menu, &enter);
            return;
        }
    }
    menu.close();
}

void User::attend_box(MessageBox& box)
{
    auto* yes = box.findChild<QAbstractButton*>("cmdYes");
    const auto is_asked = [&](const QString& cue) { return yes && box.message().text.contains(cue); };
    // A box without cmdYes uses up no answer and counts as a no.
    const Choice choice = take(answers_, is_asked).value_or(Choice::no);
    // The button is not null here, as an answer is taken only if it exists. With `none`, a box
    // whose timeout is zero is still clicked away, so that it does not stay open.
    if (choice == Choice::yes)
        yes->click();
    else if (choice == Choice::no || box.message().timeout == 0ms)
        box.way_out()->click();
}

void User::attend_window(Window& window)
{
    const QString name = window.objectName();
    const auto is_meant = [&](const QString& cue) { return same_name(cue, name) || cue == window.windowTitle(); };
    // The plan leaves the list before it runs, so another window of the same name that the script
    // opens meets the next one.
    if (const auto script = take(scripts_, is_meant)) {
        if (const auto error = guarded([&] { (*script)(window); }))
            mishaps_ << QString{"the script for %1 raised: %2"}.arg(name, error->message);
        return;
    }

    leaving(window);
    if (QAbstractButton* exit = window.way_out(); exit && exit->isVisible() && exit->isEnabled())
        exit->click();
    else
        window.close();
    // Still waiting after its exit was tried: it is noted and hidden by force, so that the run can
    // go on.
    if (window.waits_for_user()) {
        mishaps_ << "there was no way out of " + name;
        window.hide();
    }
}

} // namespace zur::standin
