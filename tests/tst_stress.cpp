// Random use of the whole program, as a person uses it with the mouse and the keyboard: clicks
// anywhere on the open windows, the front screen's buttons (the minimise step among them), keys
// and typed text in whatever holds the focus, choices in the sort boxes, close boxes, and windows
// shown again after they were closed. After every action the windows are held against a model of
// what they must show: each window exists at most once, and exactly when it should; a closed
// window is destroyed; every catalogue text shows its opening content, the exact catalogue text
// of what was chosen last, or what the user typed into it since; nothing that must stay hidden is
// visible; the rune planner's list (in the order its header shows), text, bases and "together"
// line are what the catalogue makes of the counts, search, filters, edition and checks it shows,
// and a fresh or cleared planner owns no runes and checks no word.
//
//   STRESS_ACTIONS  actions per seed (20000 when not set)
//   STRESS_SEED     a seed, or seeds separated by commas (1 when not set)
//
// Every action is drawn from the seed alone: a failure names the seed and the action and lists
// the actions before it, and the same two variables replay the run.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "cube/modCube.h"
#include "gems/modGems.h"
#include "mercs/modMercs.h"
#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modPlanner.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"
#include "upgrade/modUp.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

const QString kFront = u"frmFront"_s;
const QString kRunes = u"frmMain"_s;
const QString kWords = u"frmRuneWord"_s;
const QString kGems = u"frmGemz"_s;
const QString kMercs = u"frmMerc"_s;
const QString kHelp = u"frmHelp"_s;
const QString kNotes = u"frmNotes"_s;
const QString kRules = u"frmBuild"_s;
const QString kUpgrade = u"frmUp"_s;
const QString kBank = u"frmPics"_s;
const QString kCube = u"frmCube"_s;
const QString kPlanner = u"frmPlanner"_s;
const QString kSaves = u"frmSaves"_s;

// Whether a window is only ever loaded hidden (the picture bank): the user never sees it.
bool NeverShown(const QString &name)
{
    return Windows::ReachOf(name) == Windows::Reach::LoadedOnly;
}

// The window each front screen button shows.
const QHash<QString, QString> kFrontButtons{
    {u"Command1"_s, kRunes}, {u"Command2"_s, kWords}, {u"Command3"_s, kGems},
    {u"Command5"_s, kMercs}, {u"Command6"_s, kNotes}, {u"Command9"_s, kHelp},
};
const QString kMinimiseButton = u"Command7"_s;
const QString kExitButton = u"Command8"_s;

// The controls whose content the model follows. Typable ones may also hold what the user typed.
struct Watched {
    const QString &window;
    const char *control;
    bool typable;
};
const Watched kWatched[] = {
    {kRunes, "txtInfo", true},       {kRunes, "lblName", false},
    {kRunes, "txtRecipie", false},   {kWords, "txtInfo", true},
    {kWords, "cmbSorted", true},     {kGems, "lblName", false},
    {kGems, "lblSell", false},       {kGems, "txtArmor", true},
    {kGems, "txtShield", true},      {kGems, "txtWeapon", true},
    {kMercs, "lblMercName", false},  {kMercs, "lblInfo", true},
    {kCube, "txtRecipie", true},     {kCube, "cmbSort", true},
    {kUpgrade, "lblNamePre", false}, {kUpgrade, "lblNamePost", false},
    {kUpgrade, "lblPre", false},     {kUpgrade, "lblPost", false},
    {kFront, "lblName", false},
};

QString Key(const QString &window, const char *control)
{
    return window + QLatin1Char('.') + QLatin1String(control);
}

int ActionsPerSeed()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("STRESS_ACTIONS", &ok);
    return ok && count > 0 ? count : 20000;
}

// The seeds to run, or nothing when one of them is no number.
QList<quint32> Seeds()
{
    QList<quint32> seeds;
    const QString text = qEnvironmentVariable("STRESS_SEED", u"1"_s);
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        seeds << part.trimmed().toUInt(&ok);
        if (!ok)
            return {};
    }
    return seeds;
}

// What a control shows, as the user reads it (a text box with LF line ends only).
QString Shown(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (const auto *box = qobject_cast<const QTextEdit *>(control))
        return box->toPlainText();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

bool IsTextBox(const QWidget *control)
{
    return qobject_cast<const QPlainTextEdit *>(control) ||
           qobject_cast<const QTextEdit *>(control);
}

// A text for the log: quoted, line ends visible, long texts cut.
QString Quoted(QString text)
{
    text.replace(QLatin1String("\r"), QLatin1String("\\r"));
    text.replace(QLatin1String("\n"), QLatin1String("\\n"));
    text.replace(QLatin1String("\t"), QLatin1String("\\t"));
    if (text.size() > 90)
        text = text.left(90) + u"..."_s;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString NameOf(const QWidget *widget)
{
    if (!widget)
        return u"nothing"_s;
    const QString name = widget->objectName();
    return name.isEmpty() ? QLatin1String(widget->metaObject()->className()) : name;
}

QString KeyName(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return u"Up"_s;
    case Qt::Key_Down:
        return u"Down"_s;
    case Qt::Key_Left:
        return u"Left"_s;
    case Qt::Key_Right:
        return u"Right"_s;
    case Qt::Key_Tab:
        return u"Tab"_s;
    case Qt::Key_Backtab:
        return u"Shift+Tab"_s;
    case Qt::Key_Return:
        return u"Return"_s;
    case Qt::Key_Enter:
        return u"Enter"_s;
    case Qt::Key_Escape:
        return u"Escape"_s;
    case Qt::Key_Backspace:
        return u"Backspace"_s;
    case Qt::Key_PageUp:
        return u"Page Up"_s;
    case Qt::Key_PageDown:
        return u"Page Down"_s;
    case Qt::Key_Home:
        return u"Home"_s;
    case Qt::Key_End:
        return u"End"_s;
    default:
        return u"key %1"_s.arg(key);
    }
}

QString RectText(const QRect &rect)
{
    return u"(%1, %2) %3 by %4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Runs the event and tells whether it pressed the button.
template <class Event> bool Presses(QAbstractButton *button, Event &&event)
{
    if (!button) {
        event();
        return false;
    }
    bool pressed = false;
    const QMetaObject::Connection connection =
        QObject::connect(button, &QAbstractButton::clicked, button, [&pressed] { pressed = true; });
    event();
    QObject::disconnect(connection);
    return pressed;
}

// One run of random use from one seed.
class Session {
public:
    explicit Session(quint32 seed) : seed_(seed), random_(seed) {}

    // Opens the front screen and waits for its navigation panel, as a user does.
    bool start(QString *failure);
    // One random action followed by the check of every invariant; false with the reason on the
    // first fault.
    bool step(int index, QString *failure);
    QString replay(int index, const QString &fault) const;
    // How often each kind of thing happened, for the test log.
    QString summary() const;

private:
    // The actions.
    bool clickSomewhere();
    bool clickFrontButton();
    bool exitProgram();
    bool pressKey();
    bool typeText();
    bool chooseInSortBox();
    bool clickListEntry();
    bool closeBox();
    bool showByName();
    bool restoreFront();
    bool activateWindow();
    bool usePlanner();

    // A left click at a point of a window, as the desktop delivers it, with what the model
    // expects of whatever the point hits.
    void clickAt(QWidget *window, QPoint point, const QString &what, bool mustPress = false);
    // A key typed into a window: it reaches the window's focus control.
    void keyInto(QWidget *window, int key, Qt::KeyboardModifiers modifiers, char ascii);

    // The model's side of the program.
    void shown(const QString &name);
    void unloaded(const QString &name);
    void minimiseStep();
    void buttonClicked(const QWidget *window, const QAbstractButton *button);
    void hit(const QWidget *window, const QWidget *control);
    void resetWindow(const QString &name);
    void observeLists();
    void sortChoice(const QString &window, const QString &entry);

    bool check(QString *failure);
    bool checkText(const QString &window, const char *control, QString *failure);
    bool checkPlanner(QString *failure);
    void countedFromSaves();

    // The windows a user can reach: shown, not minimised, not the hidden picture bank.
    QList<QWidget *> reachable() const;
    QWidget *randomReachable();
    int pick(int count) { return static_cast<int>(random_.bounded(count)); }
    void note(const QString &text);

    Windows::Registry windows_; // the session's own windows
    quint32 seed_;
    QRandomGenerator random_;
    int index_ = 0;
    std::deque<QString> log_;
    QString fault_; // found while acting, reported with the check
    QMap<QString, int> counts_;

    // The model.
    QSet<QString> loaded_;
    QHash<QString, QPointer<QWidget>> instances_;     // the object each loaded window must stay
    QSet<QString> fresh_;                             // loaded by this action: object not known yet
    QList<QPair<QString, QPointer<QWidget>>> closed_; // unloaded: must be destroyed
    bool frontMinimised_ = false;
    QHash<QString, QString> expected_;      // "window.control": the content it must show
    QString wordList_;                      // the sort entry whose list the word list must hold
    int wordListFills_ = 0;                 // how often the word list was filled
    QPair<int, int> wordSelection_{-1, -1}; // (fill, row) of the selected word entry
    QPair<int, int> recipeSelection_{-1, -1};
    // What the planner shows and saves: its counts, its checked words and its filters. When it
    // opens again it must show what it saved; after Clear, no count and no check.
    struct PlannerShown {
        RuneCounts Owned{};
        QStringList Checked;
        QString Search; // as saved: without blanks at either end
        QString Kind = u"All"_s;
        QString Sockets = u"Any"_s;
        int Level = 0;
        bool operator==(const PlannerShown &) const = default;
    };
    std::optional<PlannerShown> plannerExpected_; // at the next check, when it is known
    bool plannerCleared_ = false;                 // at the next check: nothing owned or checked
    PlannerShown plannerShown_;                   // at the last check
};

void Session::note(const QString &text)
{
    log_.push_back(u"#%1 %2"_s.arg(index_).arg(text));
    while (log_.size() > 30)
        log_.pop_front();
}

QString Session::summary() const
{
    QStringList parts;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
        parts << u"%1 %2"_s.arg(it.value()).arg(it.key());
    return parts.join(u", "_s);
}

QString Session::replay(int index, const QString &fault) const
{
    QString text = u"seed %1, action %2: %3\nreplay: STRESS_SEED=%1 STRESS_ACTIONS=%4 "
                   "tests/tst_stress\nthe last actions:"_s.arg(seed_)
                       .arg(index)
                       .arg(fault)
                       .arg(index);
    for (const QString &line : log_)
        text += u"\n  "_s + line;
    return text;
}

bool Session::start(QString *failure)
{
    windows_.UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *front = qobject_cast<frmFront *>(ShowWindow(windows_, kFront));
    if (!front) {
        *failure = u"the front screen did not open"_s;
        return false;
    }
    auto *panel = Control<QWidget>(front, "frmRemote");
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); })) {
        *failure = u"the navigation panel did not appear"_s;
        return false;
    }
    shown(kFront);
    instances_[kFront] = front;
    fresh_.clear();
    return check(failure);
}

QList<QWidget *> Session::reachable() const
{
    QList<QWidget *> windows;
    for (const QString &name : Windows::Names()) {
        QWidget *window = windows_.Find(name);
        if (window && !NeverShown(name) && window->isVisible() && !window->isMinimized())
            windows << window;
    }
    return windows;
}

QWidget *Session::randomReachable()
{
    const QList<QWidget *> windows = reachable();
    if (windows.isEmpty())
        return nullptr;
    QWidget *window = windows.at(pick(int(windows.size())));
    // A person clicks on a window before using it, which makes it the active one.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    return window;
}

bool Session::step(int index, QString *failure)
{
    index_ = index;
    // The weights: mostly clicks, then keys, typing and the front screen's buttons; now and then
    // a choice in a sort box, a close box, a window shown again or the front screen restored.
    struct Action {
        int weight;
        bool (Session::*run)();
    };
    static const Action actions[] = {
        {36, &Session::clickSomewhere}, {12, &Session::clickFrontButton},
        {20, &Session::pressKey},       {10, &Session::typeText},
        {7, &Session::chooseInSortBox}, {8, &Session::clickListEntry},
        {6, &Session::closeBox},        {3, &Session::showByName},
        {3, &Session::restoreFront},    {3, &Session::activateWindow},
        {8, &Session::usePlanner},
    };
    int total = 0;
    for (const Action &action : actions)
        total += action.weight;
    // An action that does not apply now (no window for it) gives way to another draw.
    bool done = false;
    for (int attempt = 0; attempt < 20 && !done; ++attempt) {
        int draw = pick(total);
        for (const Action &action : actions) {
            if (draw < action.weight) {
                done = (this->*action.run)();
                break;
            }
            draw -= action.weight;
        }
    }
    if (!done)
        done = restoreFront() || showByName();

    // A click may have opened a drop-down list; the user clicks elsewhere and it closes.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        note(u"  (closes the open %1)"_s.arg(NameOf(popup)));
        popup->close();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    observeLists();
    for (const QString &name : std::as_const(fresh_))
        instances_[name] = windows_.Find(name);
    fresh_.clear();

    if (!fault_.isEmpty()) {
        *failure = fault_;
        return false;
    }
    if (QTest::currentTestFailed()) {
        *failure = u"a message of the toolkit (above) failed the test"_s;
        return false;
    }
    return check(failure);
}

// ---- Actions ---------------------------------------------------------------------------------

bool Session::clickSomewhere()
{
    QWidget *window = randomReachable();
    if (!window)
        return false;
    QList<QWidget *> targets{window};
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isWindow() && child->isVisible())
            targets << child;
    }
    QWidget *target = targets.at(pick(int(targets.size())));
    const QPoint local(pick(qMax(1, target->width())), pick(qMax(1, target->height())));
    const QPoint point = target->mapTo(window, local);
    if (!window->rect().contains(point))
        return false;
    QWidget *control = window->childAt(point);
    // The exit button would end the program.
    if (control && control->objectName() == kExitButton && window->objectName() == kFront)
        return false;
    clickAt(window, point, u"at (%1,%2)"_s.arg(point.x()).arg(point.y()));
    return true;
}

bool Session::clickFrontButton()
{
    auto *front = windows_.Find<frmFront>();
    if (!front || !reachable().contains(front))
        return false;
    // Now and then the exit button, which ends the program (and a new one starts).
    if (pick(300) == 0)
        return exitProgram();
    // The minimise step closes most windows: it comes up less often than the others.
    static const char *const names[] = {"Command1", "Command2", "Command3", "Command5",
                                        "Command6", "Command9", "Command1", "Command2",
                                        "Command3", "Command5", "Command6", "Command7"};
    const char *name = names[pick(int(std::size(names)))];
    auto *button = front->findChild<QPushButton *>(QLatin1String(name));
    if (!button || !button->isVisible())
        return false;
    if (QApplication::activeWindow() != front) {
        front->activateWindow();
        QCoreApplication::processEvents();
    }
    clickAt(front, button->mapTo(front, button->rect().center()),
            u"on the button %1"_s.arg(QLatin1String(name)), true);
    return true;
}

bool Session::exitProgram()
{
    auto *front = windows_.Find<frmFront>();
    QPushButton *exit = Button(front, "Command8");
    const QPoint point = exit->mapTo(front, exit->rect().center());
    note(u"click frmFront on the button Command8: the program ends"_s);
    ++counts_[u"program ends"_s];
    // The click comes inside the program's event loop, which the exit button ends. A loop still
    // running after a few seconds was not ended.
    QPointer<QWindow> window = front->windowHandle();
    QTimer::singleShot(0, front, [window, point] {
        if (window)
            QTest::mouseClick(window, Qt::LeftButton, {}, point);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [] { QCoreApplication::exit(1); });
    deadline.start(5000);
    const int status = QCoreApplication::exec();
    deadline.stop();
    if (status != 0) {
        fault_ = u"the exit button did not end the program"_s;
        return true;
    }
    // It ended at once: no window was unloaded or closed on the way.
    for (const QString &name : std::as_const(loaded_)) {
        if (!windows_.IsLoaded(name) || (!NeverShown(name) && !windows_.Find(name)->isVisible())) {
            fault_ = u"%1 was closed when the program ended"_s.arg(name);
            return true;
        }
    }
    // What the program does after its event loop; then the user starts it again.
    const QStringList names = loaded_.values();
    for (const QString &name : names)
        unloaded(name);
    windows_.UnloadAll();
    QString failure;
    if (!start(&failure))
        fault_ = failure;
    return true;
}

void Session::clickAt(QWidget *window, QPoint point, const QString &what, bool mustPress)
{
    QWidget *control = window->childAt(point);
    note(u"click %1 %2: %3"_s.arg(window->objectName(), what, NameOf(control)));
    // A button is pressed by a click inside its face, not on the margin around it: the button
    // itself tells whether it was.
    auto *button = qobject_cast<QAbstractButton *>(control);
    QPointer<QWidget> guard(window);
    const bool pressed = Presses(
        button, [&] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point); });
    if (mustPress && !pressed)
        fault_ = u"a click on the middle of %1 did not press it"_s.arg(NameOf(button));
    if (pressed)
        buttonClicked(window, button);
    else if (guard)
        hit(window, control);
}

bool Session::pressKey()
{
    QWidget *window = randomReachable();
    if (!window)
        return false;
    static const int keys[] = {Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
                               Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Tab,    Qt::Key_Backtab,
                               Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace};
    const int key = keys[pick(int(std::size(keys)))];
    keyInto(window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, 0);
    return true;
}

bool Session::typeText()
{
    QWidget *window = randomReachable();
    if (!window)
        return false;
    static const char characters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ "
                                     "0123456789 ()+-.,:'%";
    const int length = 1 + pick(8);
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text += characters[pick(int(sizeof characters) - 1)];
    note(u"type %1 into %2 (focus: %3)"_s.arg(Quoted(QString::fromLatin1(text)),
                                              window->objectName(), NameOf(window->focusWidget())));
    for (const char c : std::as_const(text)) {
        // A blank presses a focused button; once something opened or closed, the user looks up.
        const bool button = qobject_cast<QAbstractButton *>(window->focusWidget());
        keyInto(window, 0, Qt::NoModifier, c);
        if (c == ' ' && button)
            break;
        if (!reachable().contains(window))
            break;
    }
    return true;
}

void Session::keyInto(QWidget *window, int key, Qt::KeyboardModifiers modifiers, char ascii)
{
    QWidget *focus = window->focusWidget();
    QWidget *receiver = focus ? focus : window;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool blank = ascii == ' ';
    if (!ascii)
        note(u"key %1 in %2 (focus: %3)"_s.arg(KeyName(key), window->objectName(), NameOf(focus)));

    // Which button the key presses: a focused button takes the blank, and Enter when it is an
    // automatic default button; on the front screen Enter anywhere else is the default button's.
    const QAbstractButton *pressed = nullptr;
    if (auto *button = qobject_cast<QPushButton *>(receiver)) {
        if (button->isEnabled() &&
            (blank || (enter && (button->autoDefault() || button->isDefault()))))
            pressed = button;
    } else if (auto *box = qobject_cast<QCheckBox *>(receiver); box && blank && box->isEnabled()) {
        pressed = box; // a check box takes the blank too
    } else if (enter && window->objectName() == kFront) {
        auto *front = static_cast<frmFront *>(window);
        QPushButton *gems = Button(front, "Command3");
        if (gems->isVisible() && gems->isEnabled())
            pressed = gems;
    }
    if (pressed && pressed->objectName() == kExitButton) {
        note(u"  (leaves out the key: it would press the exit button)"_s);
        return;
    }

    // The typable controls the key reaches, and what they held before it.
    QHash<QString, QPair<QPointer<QWidget>, QString>> before;
    for (const Watched &watched : kWatched) {
        if (watched.typable && watched.window == window->objectName()) {
            QWidget *control = window->findChild<QWidget *>(QLatin1String(watched.control));
            if (control && (control == receiver || control->isAncestorOf(receiver)))
                before.insert(Key(watched.window, watched.control), {control, Shown(control)});
        }
    }
    auto *combo = qobject_cast<QComboBox *>(receiver);
    if (!combo && receiver->parentWidget())
        combo = qobject_cast<QComboBox *>(receiver->parentWidget());
    const int comboIndex = combo ? combo->currentIndex() : -1;

    QPointer<QWidget> guard(window);
    const bool clicked = Presses(const_cast<QAbstractButton *>(pressed), [&] {
        if (ascii)
            QTest::keyClick(window->windowHandle(), ascii);
        else
            QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    });
    if (pressed) {
        note(u"  (presses %1)"_s.arg(NameOf(pressed)));
        if (!clicked)
            fault_ = u"the key did not press %1"_s.arg(NameOf(pressed));
        buttonClicked(window, pressed);
        return;
    }
    if (!guard)
        return;
    // Up and Down in a sort box choose the entry above or below.
    if (combo && (key == Qt::Key_Up || key == Qt::Key_Down) &&
        combo->currentIndex() != comboIndex && combo->currentIndex() >= 0)
        sortChoice(window->objectName(), combo->itemText(combo->currentIndex()));
    // Anything else changed in a text box the key reached is what the user typed.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QPointer<QWidget> &control = it.value().first;
        if (control && Shown(control) != it.value().second) {
            expected_[it.key()] = Shown(control);
            ++counts_[u"keys typed into text boxes"_s];
        }
    }
    observeLists();
}

bool Session::chooseInSortBox()
{
    QList<QComboBox *> boxes;
    for (QWidget *window : reachable()) {
        if (window->objectName() == kWords || window->objectName() == kCube)
            boxes << window->findChild<QComboBox *>();
    }
    boxes.removeAll(nullptr);
    if (boxes.isEmpty())
        return false;
    QComboBox *combo = boxes.at(pick(int(boxes.size())));
    QWidget *window = combo->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    // The arrow at the right end of the box opens its drop-down list.
    const QPoint arrow = combo->mapTo(window, QPoint(combo->width() - 5, combo->height() / 2));
    note(u"open the drop-down list of %1.%2"_s.arg(window->objectName(), combo->objectName()));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, arrow);
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup || combo->count() == 0)
        return true;
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitForWindowExposed(popup))
        return true;
    const int row = pick(combo->count());
    const QModelIndex index = view->model()->index(row, combo->modelColumn());
    view->scrollTo(index);
    const QPoint point = view->viewport()->mapTo(popup, view->visualRect(index).center());
    note(u"  choose %1"_s.arg(Quoted(combo->itemText(row))));
    // The pointer moves onto the entry, then clicks it.
    QTest::mouseMove(popup->windowHandle(), point);
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, point);
    if (!popup->isVisible())
        sortChoice(window->objectName(), combo->itemText(row));
    return true;
}

bool Session::clickListEntry()
{
    QList<QListWidget *> lists;
    for (QWidget *window : reachable()) {
        for (QListWidget *list : window->findChildren<QListWidget *>()) {
            if (list->isVisible() && list->count() > 0)
                lists << list;
        }
    }
    if (lists.isEmpty())
        return false;
    QListWidget *list = lists.at(pick(int(lists.size())));
    QWidget *window = list->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    // The user scrolls to the entry, then clicks it.
    const int row = pick(list->count());
    list->scrollToItem(list->item(row));
    const QRect entry = list->visualItemRect(list->item(row)) & list->viewport()->rect();
    if (entry.isEmpty())
        return false;
    clickAt(window, list->viewport()->mapTo(window, entry.center()),
            u"on the entry %1 of %2"_s.arg(row).arg(list->objectName()));
    return true;
}

bool Session::closeBox()
{
    QList<QWidget *> windows = reachable();
    windows.removeIf([](const QWidget *window) { return window->objectName() == kFront; });
    if (windows.isEmpty())
        return false;
    QWidget *window = windows.at(pick(int(windows.size())));
    note(u"close box of %1"_s.arg(window->objectName()));
    const QString name = window->objectName();
    // The desktop's close box asks the window to close, as this event does.
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
    unloaded(name);
    return true;
}

bool Session::showByName()
{
    // The program's own way to show a window: the only way to the cube recipes and the upgrading
    // guide, and a user's way back to any window (the picture bank is never shown).
    QStringList names = Windows::Names();
    names.removeIf(NeverShown);
    names.sort();
    const QString name = names.at(pick(int(names.size())));
    note(u"show %1"_s.arg(name));
    windows_.Show(name);
    QCoreApplication::processEvents();
    shown(name);
    return true;
}

bool Session::restoreFront()
{
    QWidget *front = windows_.Find(kFront);
    if (!front || !front->isMinimized())
        return false;
    // The desktop restores the minimised front screen.
    note(u"restore the front screen"_s);
    TestSupport::RestoreFromTaskbar(front);
    frontMinimised_ = false;
    return true;
}

bool Session::activateWindow()
{
    QWidget *window = randomReachable();
    if (!window)
        return false;
    note(u"activate %1"_s.arg(window->objectName()));
    return true;
}

bool Session::usePlanner()
{
    QWidget *planner = windows_.Find(kPlanner);
    if (!planner || !reachable().contains(planner) || pick(12) == 0) {
        // Ctrl+F in any window shows the planner.
        QWidget *window = randomReachable();
        if (!window)
            return false;
        note(u"Ctrl+F in %1"_s.arg(window->objectName()));
        QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::processEvents();
        shown(kPlanner);
        ++counts_[u"planners asked for"_s];
        return true;
    }
    if (QApplication::activeWindow() != planner) {
        planner->activateWindow();
        QCoreApplication::processEvents();
    }
    auto *list = Control<QTreeView>(planner, "lstResults");
    const auto chosen = [list] {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    };
    switch (pick(13)) {
    case 0:
    case 1: {
        // A count typed over: digits mostly, now and then a letter or a number past 99. The
        // chosen word stays chosen, and the keyboard stays in the count.
        auto *count =
            Control<QSpinBox>(planner, u"spnRune"_s + QString::number(1 + pick(RuneCount)));
        static const char *const typed[] = {"0", "1",  "2",  "3",   "1", "2",  "5",
                                            "9", "12", "99", "150", "x", "4a", "-3"};
        const QString text = QString::fromLatin1(typed[pick(int(std::size(typed)))]);
        note(u"type %1 over the count %2"_s.arg(Quoted(text), count->objectName()));
        count->setFocus(Qt::MouseFocusReason);
        count->selectAll();
        const QString before = chosen();
        QTest::keyClicks(count, text);
        if (chosen() != before)
            fault_ = u"a count typed changed the chosen word from %1 to %2"_s.arg(Quoted(before),
                                                                                  Quoted(chosen()));
        else if (QApplication::focusWidget() == nullptr ||
                 !count->isAncestorOf(QApplication::focusWidget()))
            fault_ =
                u"a count typed took the keyboard to %1"_s.arg(NameOf(QApplication::focusWidget()));
        ++counts_[u"rune counts typed"_s];
        return true;
    }
    case 2: {
        // A search typed over: words of names, runes, effects and bases, or anything.
        static const char *const words[] = {"",       "ber",  "jah",     "ber jah",    "teleport",
                                            "enigma", "LIFE", "ist mal", "zzz",        "(4)",
                                            "resist", "el",   "monarch", "phase blade"};
        const QString text = QString::fromLatin1(words[pick(int(std::size(words)))]);
        auto *search = Control<QLineEdit>(planner, "txtSearch");
        note(u"type %1 over the planner's search"_s.arg(Quoted(text)));
        search->setFocus(Qt::MouseFocusReason);
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Delete);
        QTest::keyClicks(search, text);
        return true;
    }
    case 3: {
        // Up or Down in one of the drop-down boxes: the kind, the sockets or the edition.
        static const char *const boxes[] = {"cmbKind", "cmbSockets", "cmbEdition"};
        auto *box = Control<QComboBox>(planner, boxes[pick(int(std::size(boxes)))]);
        const int key = pick(2) ? Qt::Key_Down : Qt::Key_Up;
        note(u"key %1 in %2"_s.arg(KeyName(key), box->objectName()));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key(key));
        return true;
    }
    case 4: {
        // A level typed over: any, or a level.
        static const char *const typed[] = {"0", "9", "25", "30", "47", "65", "99", "x"};
        const QString text = QString::fromLatin1(typed[pick(int(std::size(typed)))]);
        auto *level = Control<QSpinBox>(planner, "spnLevel");
        note(u"type %1 over spnLevel"_s.arg(Quoted(text)));
        level->setFocus(Qt::MouseFocusReason);
        level->selectAll();
        QTest::keyClicks(level, text);
        ++counts_[u"planner levels typed"_s];
        return true;
    }
    case 5: {
        auto *clear = Button(planner, "cmdClear");
        clickAt(planner, clear->mapTo(planner, clear->rect().center()), u"on the button cmdClear"_s,
                true);
        return true;
    }
    case 6: {
        // A word's check box, scrolled to and clicked: that word alone changes, and the chosen
        // word stays chosen.
        const int rows = list->model()->rowCount();
        if (rows == 0)
            return false;
        const QModelIndex index = list->model()->index(pick(rows), 0);
        list->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list->iconSize();
        option.text = index.data().toString();
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        if (!list->viewport()->rect().contains(box.center()))
            return false;
        QStringList checkedBefore;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex at = list->model()->index(row, 0);
            if (at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                checkedBefore << at.data().toString();
        }
        const QString word = index.data().toString();
        const QString before = chosen();
        note(u"click the check box of %1"_s.arg(Quoted(word)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QStringList checkedAfter;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex at = list->model()->index(row, 0);
            if (at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                checkedAfter << at.data().toString();
        }
        if (checkedBefore.contains(word))
            checkedBefore.removeAll(word);
        else
            checkedBefore << word;
        checkedBefore.sort();
        checkedAfter.sort();
        if (checkedAfter != checkedBefore)
            fault_ = u"checking %1 left %2 checked"_s.arg(Quoted(word),
                                                          Quoted(checkedAfter.join(u", "_s)));
        else if (chosen() != before)
            fault_ = u"checking %1 changed the chosen word"_s.arg(Quoted(word));
        ++counts_[u"planner words checked"_s];
        return true;
    }
    case 7: {
        // A column's header clicked: the list sorts by it.
        QHeaderView *header = list->header();
        const int column = pick(header->count());
        const QPoint point(header->sectionViewportPosition(column) +
                               header->sectionSize(column) / 2,
                           header->height() / 2);
        if (!header->viewport()->rect().contains(point))
            return false;
        note(u"click the planner's header %1"_s.arg(
            Quoted(list->model()->headerData(column, Qt::Horizontal).toString())));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
        ++counts_[u"planner headers clicked"_s];
        return true;
    }
    case 8: {
        // A tab of the details.
        QTabBar *bar = Control<QTabWidget>(planner, "tabDetail")->tabBar();
        const int tab = pick(bar->count());
        note(u"click the planner's tab %1"_s.arg(Quoted(bar->tabText(tab))));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ++counts_[u"planner tabs clicked"_s];
        return true;
    }
    case 9: {
        // The other edition chosen in its box with the keyboard.
        auto *box = Control<QComboBox>(planner, "cmbEdition");
        const int key = box->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up;
        note(u"key %1 in cmbEdition"_s.arg(KeyName(key)));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key(key));
        ++counts_[u"planner editions switched"_s];
        return true;
    }
    case 10: {
        // The window sized as a window manager would, or the divider between the list and the
        // tabs moved from the keyboard. (Not maximised: the offscreen platform's window and
        // widget part ways when a maximised window is made normal again; the tests of the
        // planner on several screens maximise it.)
        if (pick(2) == 0) {
            const QSize size(planner->minimumWidth() + pick(700),
                             planner->minimumHeight() + pick(500));
            note(u"size the planner to %1 by %2"_s.arg(size.width()).arg(size.height()));
            planner->resize(size);
        } else {
            QWidget *handle = Control<QSplitter>(planner, "splWords")->handle(1);
            const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            note(u"key %1 on the planner's divider"_s.arg(KeyName(key)));
            handle->setFocus(Qt::TabFocusReason);
            QTest::keyClick(handle, key);
        }
        ++counts_[u"planner sizes changed"_s];
        return true;
    }
    default: {
        // A word of the list, scrolled to and clicked.
        const int rows = list->model()->rowCount();
        if (rows == 0)
            return false;
        const QModelIndex index = list->model()->index(pick(rows), 2);
        list->scrollTo(index);
        const QRect row = list->visualRect(index) & list->viewport()->rect();
        if (row.isEmpty())
            return false;
        note(u"click the planner's word %1"_s.arg(
            Quoted(index.siblingAtColumn(0).data().toString())));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        ++counts_[u"planner words chosen"_s];
        return true;
    }
    }
}

// ---- Model -----------------------------------------------------------------------------------

void Session::resetWindow(const QString &name)
{
    // What a freshly loaded window shows.
    if (name == kRunes) {
        const RuneEntry &el = Rune(1);
        expected_[Key(name, "txtInfo")] = CrlfToLf(RuneInfoText(el));
        expected_[Key(name, "lblName")] = el.Name;
        expected_[Key(name, "txtRecipie")] = RuneRecipeText(el);
    } else if (name == kWords) {
        expected_[Key(name, "txtInfo")] = QString();
        expected_[Key(name, "cmbSorted")] = u"Sort List By: All"_s;
        wordList_ = SortEntries().value(0);
        ++wordListFills_;
        wordSelection_ = {-1, -1};
    } else if (name == kGems) {
        expected_[Key(name, "lblName")] = u"NO GEM SELECTED"_s;
        expected_[Key(name, "lblSell")] = u"0"_s;
        for (const char *box : {"txtArmor", "txtShield", "txtWeapon"})
            expected_[Key(name, box)] = QString();
    } else if (name == kMercs) {
        expected_[Key(name, "lblMercName")] = u"Select a Picture"_s;
        expected_[Key(name, "lblInfo")] = QString();
    } else if (name == kCube) {
        expected_[Key(name, "txtRecipie")] = QString();
        expected_[Key(name, "cmbSort")] = u"Sort By:"_s;
        recipeSelection_ = {-1, -1};
    } else if (name == kUpgrade) {
        const UpgradeExample &example = ExamplePair();
        expected_[Key(name, "lblNamePre")] = example.NamePre;
        expected_[Key(name, "lblNamePost")] = example.NamePost;
        expected_[Key(name, "lblPre")] = example.StatsPre;
        expected_[Key(name, "lblPost")] = example.StatsPost;
    } else if (name == kFront) {
        expected_[Key(name, "lblName")] = u"Tervalo's Encyclopedia"_s;
    } else if (name == kPlanner) {
        plannerExpected_ = plannerShown_; // opened again: what it saved
    }
}

void Session::shown(const QString &name)
{
    if (name == kFront)
        frontMinimised_ = false;
    if (loaded_.contains(name))
        return; // brought to the front as it is
    loaded_.insert(name);
    fresh_.insert(name);
    resetWindow(name);
    ++counts_[u"windows loaded"_s];
    // The upgrading guide's load step loads the picture bank, hidden, when it is not loaded.
    if (name == kUpgrade && !loaded_.contains(kBank)) {
        loaded_.insert(kBank);
        fresh_.insert(kBank);
    }
}

void Session::unloaded(const QString &name)
{
    if (!loaded_.remove(name))
        return;
    fresh_.remove(name);
    closed_ << qMakePair(name, instances_.take(name));
    ++counts_[u"windows unloaded"_s];
}

void Session::minimiseStep()
{
    frontMinimised_ = true;
    ++counts_[u"minimise steps"_s];
    for (const QString &name : Windows::MinimiseStepUnloads())
        unloaded(name);
}

void Session::buttonClicked(const QWidget *window, const QAbstractButton *button)
{
    const QString name = button->objectName();
    if (window->objectName() == kFront) {
        if (kFrontButtons.contains(name))
            shown(kFrontButtons.value(name));
        else if (name == kMinimiseButton)
            minimiseStep();
    } else if (window->objectName() == kWords && name == QLatin1String("cmdBuild")) {
        shown(kRules);
    } else if (window->objectName() == kPlanner && name == QLatin1String("cmdClear")) {
        note(u"  (clears every count and check)"_s);
        plannerCleared_ = true;
        ++counts_[u"planners cleared"_s];
    } else if (window->objectName() == kPlanner && name == QLatin1String("cmdSaves")) {
        shown(kSaves);
    } else if (window->objectName() == kSaves && name == QLatin1String("cmdUse")) {
        countedFromSaves();
    } else if (window->objectName() == kSaves && name == QLatin1String("chkFollow")) {
        // Keep in Step turned on or off: the planner, shown first when it was closed, counts
        // (or stops counting) from the save files.
        if (!loaded_.contains(kPlanner))
            countedFromSaves();
    } else if (window->objectName() == kSaves && name == QLatin1String("cmdAddFolder")) {
        // The folder dialog keeps the window from the user until it is answered: cancelled.
        if (auto *dialog = window->findChild<QFileDialog *>(); dialog && dialog->isVisible()) {
            note(u"  (cancels the folder dialog)"_s);
            dialog->reject();
            QCoreApplication::processEvents();
            ++counts_[u"folder dialogs cancelled"_s];
        }
    }
}

void Session::countedFromSaves()
{
    // The planner shows the save files' runes (none in the test's empty home folder), shown
    // first when it was closed.
    note(u"  (the planner counts from the save files)"_s);
    shown(kPlanner);
    plannerExpected_.reset();
    ++counts_[u"counts from save files"_s];
}

void Session::hit(const QWidget *window, const QWidget *control)
{
    // What a click chose, told by the control it hit.
    if (!control)
        return;
    const QString name = control->objectName();

    if (window->objectName() == kRunes) {
        for (const RuneEntry &rune : AllRunes()) {
            if (name == QLatin1String("img") + rune.Name) {
                expected_[Key(kRunes, "txtInfo")] = CrlfToLf(RuneInfoText(rune));
                expected_[Key(kRunes, "lblName")] = rune.Name;
                expected_[Key(kRunes, "txtRecipie")] = RuneRecipeText(rune);
                note(u"  (chooses the rune %1)"_s.arg(rune.Name));
                ++counts_[u"runes chosen"_s];
            }
        }
    } else if (window->objectName() == kGems && name.startsWith(QLatin1String("Label"))) {
        bool number = false;
        const int cell = name.mid(5).toInt(&number);
        if (const GemEntry *gem = number ? GemAt(cell) : nullptr) {
            expected_[Key(kGems, "lblName")] = gem->Name;
            expected_[Key(kGems, "lblSell")] = gem->Sell;
            expected_[Key(kGems, "txtArmor")] = gem->Armor;
            expected_[Key(kGems, "txtShield")] = gem->Shield;
            expected_[Key(kGems, "txtWeapon")] = gem->Weapon;
            note(u"  (chooses the gem %1)"_s.arg(gem->Name));
            ++counts_[u"gems chosen"_s];
        }
    } else if (window->objectName() == kMercs && control->parentWidget() &&
               control->parentWidget()->objectName() == QLatin1String("Frame1")) {
        static const QStringList portraits{u"Image1"_s, u"Image2"_s, u"Image3"_s, u"Image4"_s};
        const int index = int(portraits.indexOf(name));
        if (index >= 0) {
            const MercEntry &merc = AllMercs().at(std::size_t(index));
            expected_[Key(kMercs, "lblMercName")] = merc.Name;
            expected_[Key(kMercs, "lblInfo")] = CrlfToLf(merc.Info);
            note(u"  (chooses the mercenary %1)"_s.arg(merc.Name));
            ++counts_[u"mercenaries chosen"_s];
        }
    }
    observeLists();
}

void Session::sortChoice(const QString &window, const QString &entry)
{
    note(u"  (chooses the sort entry %1)"_s.arg(Quoted(entry)));
    ++counts_[u"sort entries chosen"_s];
    if (window == kWords) {
        expected_[Key(kWords, "cmbSorted")] = entry;
        // The list is filled again from the chosen entry's list, with nothing selected.
        if (WordListFor(entry)) {
            wordList_ = entry;
            ++wordListFills_;
            wordSelection_ = {-1, -1};
        }
    } else if (window == kCube) {
        expected_[Key(kCube, "cmbSort")] = entry;
    }
}

void Session::observeLists()
{
    // A word becomes chosen when the selection moves onto its entry, by mouse or by keyboard;
    // the selected entry itself says which word it is.
    if (loaded_.contains(kWords)) {
        if (auto *list = windows_.Find(kWords)
                             ? windows_.Find(kWords)->findChild<QListWidget *>(u"lstWordList"_s)
                             : nullptr) {
            const QList<QListWidgetItem *> selected = list->selectedItems();
            const QPair<int, int> now{wordListFills_,
                                      selected.isEmpty() ? -1 : list->row(selected.first())};
            if (selected.isEmpty()) {
                wordSelection_ = {-1, -1};
            } else if (now != wordSelection_) {
                wordSelection_ = now;
                if (const RuneWordRecord *word = FindByLabel(selected.first()->text())) {
                    expected_[Key(kWords, "txtInfo")] = CrlfToLf(InfoText(*word));
                    note(u"  (chooses the word %1)"_s.arg(Quoted(word->Label)));
                    ++counts_[u"words chosen"_s];
                }
            }
        }
    }
    if (loaded_.contains(kCube)) {
        if (auto *list = windows_.Find(kCube)
                             ? windows_.Find(kCube)->findChild<QListWidget *>(u"lstRecipies"_s)
                             : nullptr) {
            const QList<QListWidgetItem *> selected = list->selectedItems();
            const QPair<int, int> now{0, selected.isEmpty() ? -1 : list->row(selected.first())};
            if (now != recipeSelection_) {
                recipeSelection_ = now;
                if (const CubeRecipe *recipe =
                        selected.isEmpty() ? nullptr : FindRecipe(selected.first()->text()))
                    expected_[Key(kCube, "txtRecipie")] = CrlfToLf(recipe->Text);
            }
        }
    }
}

// ---- Invariants ------------------------------------------------------------------------------

bool Session::checkText(const QString &window, const char *control, QString *failure)
{
    QWidget *widget = windows_.Find(window)->findChild<QWidget *>(QLatin1String(control));
    const QString key = Key(window, control);
    if (!widget) {
        *failure = u"%1 is missing"_s.arg(key);
        return false;
    }
    const QString shown = Shown(widget);
    const QString expected = expected_.value(key);
    if (shown != expected) {
        *failure = u"%1 shows %2 where %3 belongs%4"_s.arg(
            key, Quoted(shown), Quoted(expected),
            IsTextBox(widget) ? u" (line ends as LF)"_s : QString());
        return false;
    }
    return true;
}

bool Session::check(QString *failure)
{
    // Each window exists at most once, and exactly while it is loaded; a window unloaded since
    // the last check is destroyed, not merely hidden.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (const QString &name : Windows::Names()) {
        const auto count =
            std::count_if(topLevels.cbegin(), topLevels.cend(),
                          [&name](const QWidget *w) { return w->objectName() == name; });
        const bool wanted = loaded_.contains(name);
        if (count != (wanted ? 1 : 0)) {
            *failure = u"%1 exists %2 times; it should %3"_s.arg(name).arg(count).arg(
                wanted ? u"exist once"_s : u"not exist"_s);
            return false;
        }
        if (windows_.IsLoaded(name) != wanted) {
            *failure =
                u"the registry says %1 is %2loaded"_s.arg(name, wanted ? u"not "_s : QString());
            return false;
        }
        if (!wanted)
            continue;
        QWidget *window = windows_.Find(name);
        if (window != instances_.value(name)) {
            *failure = u"%1 was replaced by a new window while it stayed loaded"_s.arg(name);
            return false;
        }
        // Nothing that should be hidden is visible, and every other window stays shown.
        if (window->isVisible() == NeverShown(name)) {
            *failure = u"%1 is %2visible"_s.arg(name, window->isVisible() ? QString() : u"not "_s);
            return false;
        }
    }
    for (const auto &[name, window] : std::as_const(closed_)) {
        if (window) {
            *failure = u"%1 was closed but still exists"_s.arg(name);
            return false;
        }
    }
    closed_.clear();

    auto *front = windows_.Find<frmFront>();
    if (!front) {
        *failure = u"the front screen is gone"_s;
        return false;
    }
    if (front->isMinimized() != frontMinimised_) {
        *failure =
            u"the front screen is %1minimised"_s.arg(front->isMinimized() ? QString() : u"not "_s);
        return false;
    }
    QPushButton *upgrade = Button(front, "Command4");
    if (!upgrade || upgrade->isVisible() || upgrade->isEnabled()) {
        *failure = u"the upgrading guide's button can be seen or used"_s;
        return false;
    }
    if (!Control<QWidget>(front, "frmRemote")->isVisible()) {
        *failure = u"the navigation panel disappeared"_s;
        return false;
    }
    if (QWidget *popup = QApplication::activePopupWidget()) {
        *failure = u"a drop-down list stayed open: %1"_s.arg(NameOf(popup));
        return false;
    }

    // Every followed control shows what the model expects.
    for (const Watched &watched : kWatched) {
        if (loaded_.contains(watched.window) &&
            !checkText(watched.window, watched.control, failure))
            return false;
    }

    // The lists hold what their windows filled them with, and no entry more.
    if (loaded_.contains(kWords)) {
        QWidget *window = windows_.Find(kWords);
        const auto *list = window->findChild<QListWidget *>(u"lstWordList"_s);
        const auto *sort = window->findChild<QComboBox *>(u"cmbSorted"_s);
        const QStringList *words = WordListFor(wordList_);
        if (!list || !words || Entries(list) != *words) {
            *failure =
                u"the word list does not hold the list of %1 (%2 entries)"_s.arg(Quoted(wordList_))
                    .arg(list ? list->count() : -1);
            return false;
        }
        if (!sort || Entries(sort) != SortEntries()) {
            *failure = u"the sort box does not hold the six sort entries"_s;
            return false;
        }
    }
    if (loaded_.contains(kCube)) {
        QWidget *window = windows_.Find(kCube);
        const auto *list = window->findChild<QListWidget *>(u"lstRecipies"_s);
        const auto *sort = window->findChild<QComboBox *>(u"cmbSort"_s);
        if (!list || list->count() != 0 || !sort || Entries(sort) != RecipeCategories()) {
            *failure = u"the cube window's lists changed"_s;
            return false;
        }
    }
    if (loaded_.contains(kUpgrade)) {
        const auto *list = windows_.Find(kUpgrade)->findChild<QListWidget *>(u"cmbList"_s);
        if (!list || Entries(list) != UpgradeList()) {
            *failure =
                u"the upgrading guide's list changed (%1 entries)"_s.arg(list ? list->count() : -1);
            return false;
        }
    }
    return !loaded_.contains(kPlanner) || checkPlanner(failure);
}

bool Session::checkPlanner(QString *failure)
{
    QWidget *planner = windows_.Find(kPlanner);
    auto *search = Control<QLineEdit>(planner, "txtSearch");
    auto *kind = Control<QComboBox>(planner, "cmbKind");
    auto *sockets = Control<QComboBox>(planner, "cmbSockets");
    auto *level = Control<QSpinBox>(planner, "spnLevel");
    auto *list = Control<QTreeView>(planner, "lstResults");
    auto *tabs = Control<QTabWidget>(planner, "tabDetail");
    auto *info = Control<QTextEdit>(planner, "txtInfo");
    auto *bases = Control<QTreeView>(planner, "lstBases");
    auto *together = Control<QLabel>(planner, "lblTogether");
    auto *editionBox = Control<QComboBox>(planner, "cmbEdition");
    if (!search || !kind || !sockets || !level || !list || !tabs || !info || !bases || !together ||
        !editionBox) {
        *failure = u"a control of the planner is missing"_s;
        return false;
    }

    // Whatever its size: the list below its filters and the tabs beside it fill the room below
    // the runes, the line of the checked words below both, each within the window.
    if (planner->width() < planner->minimumWidth() ||
        planner->height() < planner->minimumHeight()) {
        *failure = u"the planner is smaller than its smallest size"_s;
        return false;
    }
    const auto place = [planner](QWidget *part) {
        return QRect(part->mapTo(planner, QPoint()), part->size());
    };
    const QRect listPlace = place(list), tabsPlace = place(tabs), togetherPlace = place(together);
    const QRect room = place(Control<QWidget>(planner, "splWords"));
    if (!planner->rect().contains(room) || !planner->rect().contains(togetherPlace) ||
        listPlace.bottom() != room.bottom() || tabsPlace.bottom() != room.bottom() ||
        listPlace.left() != room.left() || tabsPlace.right() != room.right() ||
        listPlace.right() >= tabsPlace.left() || togetherPlace.top() <= room.bottom() ||
        planner->height() - room.bottom() != Twips(8160 - 7500) + 1) {
        *failure = u"the planner at %1 by %2 has its list at %3, its tabs at %4, its checked "
                   u"words at %5"_s.arg(planner->width())
                       .arg(planner->height())
                       .arg(RectText(listPlace), RectText(tabsPlace), RectText(togetherPlace));
        return false;
    }

    // What the user owns: every count a number from 0 to 99, shown as that number in digits (or,
    // while being typed, as nothing for none).
    RuneCounts owned{};
    for (int rune = 1; rune <= RuneCount; ++rune) {
        auto *count = Control<QSpinBox>(planner, u"spnRune"_s + QString::number(rune));
        const QString text = count ? count->text() : QString();
        const bool digits =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (!count || count->value() < 0 || count->value() > 99 || !digits ||
            (text.isEmpty() ? 0 : text.toInt()) != count->value()) {
            *failure = u"the count of rune %1 shows %2"_s.arg(rune).arg(
                count ? Quoted(count->text()) : u"nothing"_s);
            return false;
        }
        owned[std::size_t(rune - 1)] = count->value();
    }

    // The rows as the list shows them, and the words checked, shown or filtered out: the list's
    // own rows under its search and filters.
    QAbstractItemModel *model = list->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << model->index(row, 0).data().toString() + u" | "_s +
                    model->index(row, 1).data().toString() + u" | "_s +
                    model->index(row, 2).data().toString();
    }
    // The edition its box shows: its words, each with its ladder mark.
    const Edition edition = editionBox->currentData().value<Edition>();
    if (editionBox->currentText() != EditionName(edition)) {
        *failure = u"the planner's edition box shows %1"_s.arg(Quoted(editionBox->currentText()));
        return false;
    }
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model);
    const QAbstractItemModel *words = proxy ? proxy->sourceModel() : model;
    std::vector<const RuneWordRecord *> checked;
    for (int row = 0; row < words->rowCount(); ++row) {
        const QModelIndex at = words->index(row, 0);
        const RuneWordRecord *record = FindInEdition(edition, at.data().toString());
        if (!record || at.data(Qt::ToolTipRole).toString() != LadderMarkText(*record)) {
            *failure = u"the planner lists %1 with the mark %2 in the %3 edition"_s.arg(
                Quoted(at.data().toString()), Quoted(at.data(Qt::ToolTipRole).toString()),
                EditionName(edition));
            return false;
        }
        if (at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            checked.push_back(record);
    }
    if (words->rowCount() != int(EditionRuneWords(edition).size())) {
        *failure = u"the planner's list holds %1 words"_s.arg(words->rowCount());
        return false;
    }
    if (std::exchange(plannerCleared_, false) &&
        (std::any_of(owned.begin(), owned.end(), [](int n) { return n != 0; }) ||
         !checked.empty())) {
        *failure = u"the planner owns runes or checks words after Clear"_s;
        return false;
    }
    PlannerShown shown;
    shown.Owned = owned;
    for (const RuneWordRecord *word : checked)
        shown.Checked << (word ? word->Label : QString());
    shown.Search = search->text().trimmed();
    shown.Kind = kind->currentText();
    shown.Sockets = sockets->currentText();
    shown.Level = level->value();
    if (const auto expected = std::exchange(plannerExpected_, std::nullopt);
        expected && shown != *expected) {
        *failure = u"the planner shows other runes, checks or filters than it saved"_s;
        return false;
    }
    plannerShown_ = shown;

    // What the list must hold: the planner's list, through the planner's own models, for those
    // runes and the search, the two boxes and the level as they read, in the order of the
    // header's sort indicator. (How the models filter and sort is tested in tst_planner_models.)
    WordFilter filter;
    filter.Search = search->text();
    filter.Kind = KindNamed(kind->currentText()).value_or(WordKind::All);
    filter.Sockets = sockets->currentText().toInt();
    filter.Level = level->value(); // "Any" is 0
    QStringList expected;
    for (const WordPlan &plan :
         ListedPlans(edition, owned, filter, list->header()->sortIndicatorSection(),
                     list->header()->sortIndicatorOrder()))
        expected << plan.Word->Label + u" | "_s + QString::number(WordLevel(*plan.Word)) +
                        u" | "_s + PlanStatusText(plan);
    const std::vector<WordPlan> plans = PlanAll(owned, edition);
    if (rows != expected) {
        *failure =
            u"the planner lists %1 words where %2 belong; first %3, not %4"_s.arg(rows.size())
                .arg(expected.size())
                .arg(Quoted(rows.value(0)), Quoted(expected.value(0)));
        return false;
    }

    // The checked words together, or nothing when none is checked.
    const QString line =
        checked.empty() ? QString() : u"Together: "_s + PlanStatusText(PlanWords(checked, owned));
    if (together->text() != line) {
        *failure = u"the planner's together line shows %1 where %2 belongs"_s.arg(
            Quoted(together->text()), Quoted(line));
        return false;
    }

    // The chosen word's text and what to do, and its bases; nothing when no word is chosen.
    QString text;
    QStringList baseNames;
    if (const QModelIndexList chosen = list->selectionModel()->selectedRows(); !chosen.isEmpty()) {
        for (const WordPlan &plan : plans) {
            if (plan.Word->Label == chosen.first().data().toString()) {
                text = CrlfToLf(WordText(*plan.Word) + PlanDetailText(plan));
                for (const BaseFit &fit : BasesFor(*plan.Word))
                    baseNames << fit.Base->Name + u" | "_s + QString::number(fit.FromItemLevel);
            }
        }
    }
    if (info->toPlainText() != text) {
        *failure = u"the planner's text shows %1 where %2 belongs"_s.arg(
            Quoted(info->toPlainText()), Quoted(text));
        return false;
    }
    QStringList shownBases;
    for (int row = 0; row < bases->model()->rowCount(); ++row)
        shownBases << bases->model()->index(row, 0).data().toString() + u" | "_s +
                          bases->model()->index(row, 2).data().toString();
    if (shownBases != baseNames) {
        *failure = u"the planner's bases list %1 bases where %2 belong"_s.arg(shownBases.size())
                       .arg(baseNames.size());
        return false;
    }
    if (tabs->currentWidget() != info && tabs->currentWidget() != bases) {
        *failure = u"the planner's details show neither the text nor the bases"_s;
        return false;
    }
    return true;
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT

public:
    // The toolkit's watchdog ends a test function after five minutes. A longer run gets 20 ms an
    // action (an action takes about 1 ms; about 20 under the sanitizers, which therefore run a
    // quarter of the actions), so only a hang trips it.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            return;
        const qint64 ms = qint64(Seeds().size()) * ActionsPerSeed() * 20;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::clamp<qint64>(
                                              ms, 300000, std::numeric_limits<int>::max())));
    }

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { ForgetSavedState(); }

    void randomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        if (Seeds().isEmpty())
            QFAIL("STRESS_SEED holds no seed, or one that is no number");
        for (const quint32 seed : Seeds())
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomUse()
    {
        QFETCH(quint32, seed);
        const int actions = ActionsPerSeed();
        Session session(seed);
        QString failure;
        if (!session.start(&failure))
            QFAIL(qPrintable(session.replay(0, failure)));
        for (int index = 1; index <= actions; ++index) {
            if (!session.step(index, &failure))
                QFAIL(qPrintable(session.replay(index, failure)));
        }
        qInfo("seed %u: %d actions: %s", seed, actions, qPrintable(session.summary()));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestStress)
#include "tst_stress.moc"
