// What assistive tools see of the windows: every window has a name, and every picture that takes
// clicks is announced by what it shows (the rune, the gem, the mercenary, the button's action),
// never by its control name; the pictures still take no keyboard focus.
#include "testsupport.h"

#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"
#include "gems/modGems.h"
#include "mercs/modMercs.h"
#include "runes/modInfo.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QHash>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// The picture bank is only ever loaded hidden; every other window is shown as the user sees it.
QWidget *OpenWindow(Windows::Registry &windows, const QString &name)
{
    return Windows::ReachOf(name) == Windows::Reach::LoadedOnly ? windows.Load(name)
                                                                : ShowWindow(windows, name);
}

// Every accessible interface under the window's, by the object it stands for.
QHash<QObject *, QAccessibleInterface *> AccessibilityTree(QWidget *window)
{
    QHash<QObject *, QAccessibleInterface *> tree;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        if (!node || !node->isValid())
            continue;
        tree.insert(node->object(), node);
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    return tree;
}

// A picture that does something when clicked: one of our image or label controls with a
// receiver for its clicks, or a button that shows a picture instead of a caption.
bool IsClickablePicture(QWidget *widget)
{
    if (auto *image = qobject_cast<Image *>(widget))
        return image->takesClicks();
    if (auto *label = qobject_cast<Label *>(widget))
        return label->takesClicks();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().isEmpty() && !button->icon().isNull();
    return false;
}

QString AccessibleName(const QHash<QObject *, QAccessibleInterface *> &tree, QObject *object)
{
    QAccessibleInterface *node = tree.value(object);
    return node ? node->text(QAccessible::Name) : QString();
}

// What a screen reader says a control shows as the user tabs to it. Qt gives a drop-down box
// two names: on Linux its name is what it shows (the label that goes with it is a relation of
// its own there); on Windows its name is the one the program gave it, and what it shows is its
// value, which a screen reader says after the name. Both are checked where each platform says
// them.
QString AnnouncedShown(const QHash<QObject *, QAccessibleInterface *> &tree, QObject *object)
{
#ifdef Q_OS_WIN
    if (qobject_cast<QComboBox *>(object)) {
        QAccessibleInterface *node = tree.value(object);
        if (!node)
            return {};
        // Said first, the name must be the program's own: neither nothing nor the control's name.
        const QString name = node->text(QAccessible::Name);
        const QString shown = node->text(QAccessible::Value);
        if (name.trimmed().isEmpty() || name == object->objectName())
            return u"(unnamed) "_s + shown;
        return shown;
    }
#endif
    return AccessibleName(tree, object);
}

// Whether an entry's name stands in an announced name as whole words.
bool StandsIn(const QString &entry, const QString &announced)
{
    const QString padded = u' ' + announced + u' ';
    return padded.contains(u' ' + entry + u' ');
}

// The catalogue entries an announced name names: those whose names stand in it as whole words,
// but for one that only stands within another's name ("Ruby" in "Flawed Ruby").
QStringList EntriesNamed(const QString &announced, const QStringList &entries)
{
    QStringList standing;
    for (const QString &entry : entries) {
        if (StandsIn(entry, announced))
            standing << entry;
    }
    QStringList named;
    for (const QString &entry : standing) {
        const bool within =
            std::any_of(standing.cbegin(), standing.cend(), [&](const QString &other) {
                return other != entry && StandsIn(entry, other);
            });
        if (!within)
            named << entry;
    }
    return named;
}

// The controls that Tab stops at, in the window's keyboard order: shown, enabled, taking the focus
// themselves (a combo box's text field hands it to its box) and in the window itself, not in a
// drop-down list's popup.
QWidgetList TabStops(QWidget *window)
{
    QWidgetList stops;
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops << widget;
    }
    return stops;
}

QStringList PlannerTabStopNames()
{
    QStringList names;
    for (const RuneEntry &rune : AllRunes())
        names << rune.Name + u" runes owned"_s;
    return names << u"Clear"_s << u"From Saves…"_s << u"Search rune words"_s << u"Classic"_s
                 << u"All"_s << u"Any"_s << u"Up to required level"_s << u"Rune words"_s
                 << u"Divider between the rune words and the chosen word"_s << u"Effects"_s
                 << u"Chosen rune word and what to do"_s;
}

// What each window's controls are announced by, in keyboard order. On Linux a drop-down box is
// announced by the text it shows (its accessible name is read on other systems).
QList<std::pair<QString, QStringList>> TabStopNames()
{
    return {
        {u"frmFront"_s,
         {u"Gems"_s, u"Mercenaries"_s, u"Rune Words"_s, u"Runes"_s, u"Minimise"_s, u"Exit"_s,
          u"Version 1.0"_s, u"?"_s}},
        {u"frmMain"_s, {u"Rune information"_s}},
        {u"frmRuneWord"_s,
         {u"Rune words"_s, u"Sort List By: All"_s, u"Rune word information"_s,
          u"Building The Word"_s}},
        {u"frmGemz"_s, {u"Armor / helm bonus"_s, u"Shield bonus"_s, u"Weapon bonus"_s}},
        {u"frmMerc"_s, {u"Mercenary information"_s}},
        {u"frmUp"_s, {u"Base items"_s}},
        {u"frmCube"_s, {u"Recipes"_s, u"Sort By:"_s, u"Recipe"_s}},
        {u"frmHelp"_s, {}},
        {u"frmNotes"_s, {}},
        {u"frmBuild"_s, {}},
        {u"frmPics"_s, {}},
        {u"frmPlanner"_s, PlannerTabStopNames()},
        // No save files in the test's home folder: nothing to use yet.
        {u"frmSaves"_s,
         {u"Save files"_s, u"Folders looked in"_s, u"Add Folder…"_s, u"Keep in Step"_s}},
    };
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        ForgetSavedState();
    }

    void everyWindowHasAName()
    {
        const QStringList names = Windows::Names();
        QVERIFY(!names.isEmpty());
        for (const QString &name : names) {
            QWidget *window = OpenWindow(windows, name);
            QVERIFY2(window, qPrintable(name));
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(node && node->isValid(), qPrintable(name));
            const QString announced = node->text(QAccessible::Name);
            QVERIFY2(!announced.trimmed().isEmpty(), qPrintable(name));
            QVERIFY2(announced != window->objectName(), qPrintable(name));
        }
    }

    void windowNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessibleName");

        const auto row = [](const char *window, const char *caption, const char *name) {
            QTest::newRow(window) << QString::fromLatin1(window) << QString::fromLatin1(caption)
                                  << QString::fromLatin1(name);
        };
        // The front screen's caption is never seen and the bank's says nothing: both are
        // announced by other names, their captions stay as they are.
        row("frmFront", "Varnholm Encyclopedia", "Tervalo's Encyclopedia");
        row("frmPics", "Form2", "Picture bank");
        row("frmMain", "Rune Encyclopedia", "Rune Encyclopedia");
        row("frmRuneWord", "Rune Word Encyclopedia", "Rune Word Encyclopedia");
        row("frmGemz", "Gem Encyclopedia", "Gem Encyclopedia");
        row("frmMerc", "Mercernary Guide", "Mercernary Guide");
        row("frmHelp", "Help", "Help");
        row("frmNotes", "Version 1.0 Notes", "Version 1.0 Notes");
        row("frmBuild", "Rune Building", "Rune Building");
        row("frmUp", "Uping Guide", "Uping Guide");
        row("frmCube", "Cube Recipies", "Cube Recipies");
        row("frmSaves", "Save Files", "Save Files");
    }

    void windowNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, accessibleName);

        QWidget *form = OpenWindow(windows, window);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(form);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), accessibleName);
        // A window to assistive tools, not a pane: its name is read when it comes to the front.
        QCOMPARE(node->role(), QAccessible::Window);
    }

    void noClickablePictureIsNameless_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("clickablePictures");

        const QHash<QString, int> clickable{
            {u"frmFront"_s, 2}, // minimise and exit
            {u"frmMain"_s, RuneCount},
            {u"frmGemz"_s, GemCount},
            {u"frmMerc"_s, int(AllMercs().size())},
        };
        // Every window; those not named above have none.
        for (const QString &name : Windows::Names())
            QTest::newRow(qPrintable(name)) << name << clickable.value(name);
    }

    // Walks the window's accessibility tree: each clickable picture is in it under a name that
    // is not its control name, and takes no focus unless it is a button; every other picture is
    // named too.
    void noClickablePictureIsNameless()
    {
        QFETCH(QString, window);
        QFETCH(int, clickablePictures);

        QWidget *form = OpenWindow(windows, window);
        QVERIFY(form);
        const QHash<QObject *, QAccessibleInterface *> tree = AccessibilityTree(form);

        int clickable = 0;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            const bool picture = qobject_cast<Image *>(widget) != nullptr;
            const bool takesClicks = IsClickablePicture(widget);
            if (!picture && !takesClicks)
                continue;
            const QByteArray control = widget->objectName().toLatin1();
            QVERIFY2(tree.contains(widget), control.constData());
            const QString name = AccessibleName(tree, widget);
            QVERIFY2(!name.trimmed().isEmpty(), control.constData());
            QVERIFY2(name != widget->objectName(), control.constData());
            if (!takesClicks)
                continue;
            ++clickable;
            if (!qobject_cast<QAbstractButton *>(widget))
                QVERIFY2(widget->focusPolicy() == Qt::NoFocus, control.constData());
        }
        QCOMPARE(clickable, clickablePictures);
    }

    void clickablePictureNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("accessibleName");
        // The label that a click on the picture fills, and what it then shows; none for the
        // front screen's buttons, which minimise or end the program.
        QTest::addColumn<QString>("shownIn");
        QTest::addColumn<QString>("shown");

        const auto row = [](const QString &tag, const char *window, const QString &control,
                            const QString &name, const char *shownIn, const QString &shown) {
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(window) << control << name
                                           << QString::fromLatin1(shownIn) << shown;
        };

        // Written out, as they are spelt.
        row(u"El"_s, "frmMain", u"imgEl"_s, u"El Rune"_s, "lblName", u"El"_s);
        row(u"Shael"_s, "frmMain", u"imgShael"_s, u"Shael Rune"_s, "lblName", u"Shael"_s);
        row(u"Chipped Amethist"_s, "frmGemz", u"Label1"_s, u"Chipped Amethist"_s, "lblName",
            u"Chipped Amethist"_s);
        row(u"Perfect Skull"_s, "frmGemz", u"Label35"_s, u"Perfect Skull"_s, "lblName",
            u"Perfect Skull"_s);
        row(u"Rouge Scouts"_s, "frmMerc", u"Image1"_s, u"Rouge Scouts"_s, "lblMercName",
            u"Rouge Scouts"_s);
        row(u"minimise"_s, "frmFront", u"Command7"_s, u"Minimise"_s, "", QString());
        row(u"exit"_s, "frmFront", u"Command8"_s, u"Exit"_s, "", QString());

        row(u"Zod"_s, "frmMain", u"imgZod"_s, u"Zod Rune"_s, "lblName", u"Zod"_s);
        row(u"Barbarians"_s, "frmMerc", u"Image4"_s, u"Barbarians"_s, "lblMercName",
            u"Barbarians"_s);
    }

    // The name a picture is announced by is the name of what a click on it shows.
    void clickablePictureNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, accessibleName);
        QFETCH(QString, shownIn);
        QFETCH(QString, shown);

        QWidget *form = OpenWindow(windows, window);
        QVERIFY(form);
        auto *picture = form->findChild<QWidget *>(control);
        QVERIFY(picture);
        QVERIFY(IsClickablePicture(picture));
        QCOMPARE(AccessibleName(AccessibilityTree(form), picture), accessibleName);

        if (shownIn.isEmpty())
            return;
        auto *label = form->findChild<QLabel *>(shownIn);
        QVERIFY(label);
        Click(picture);
        QCOMPARE(label->text(), shown);
    }

    void everyCataloguePictureNamesWhatAClickShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("shownIn"); // the label a click fills with the entry's name
        QTest::addColumn<QStringList>("entries");
        QStringList runes, gems, mercs;
        for (const RuneEntry &rune : AllRunes())
            runes << rune.Name;
        for (const GemEntry &gem : AllGems())
            gems << gem.Name;
        for (const MercEntry &merc : AllMercs())
            mercs << merc.Name;
        QTest::newRow("runes") << u"frmMain"_s << u"lblName"_s << runes;
        QTest::newRow("gems") << u"frmGemz"_s << u"lblName"_s << gems;
        QTest::newRow("mercenaries") << u"frmMerc"_s << u"lblMercName"_s << mercs;
    }

    // Across the whole catalogue, whatever the pictures are called: each clickable picture is
    // announced by a name that names one entry, a click on it shows that entry, and every entry
    // has its picture.
    void everyCataloguePictureNamesWhatAClickShows()
    {
        QFETCH(QString, window);
        QFETCH(QString, shownIn);
        QFETCH(QStringList, entries);

        QWidget *form = OpenWindow(windows, window);
        QVERIFY(form);
        auto *label = Control<QLabel>(form, shownIn);
        QVERIFY(label);
        const QHash<QObject *, QAccessibleInterface *> tree = AccessibilityTree(form);
        QStringList shown;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (!IsClickablePicture(widget))
                continue;
            const QString announced = AccessibleName(tree, widget);
            const QStringList named = EntriesNamed(announced, entries);
            QVERIFY2(named.size() == 1, qPrintable(widget->objectName() + u": \""_s + announced +
                                                   u"\" names "_s + named.join(u", "_s)));
            Click(widget);
            QCOMPARE(label->text(), named.first());
            shown << named.first();
        }
        shown.sort();
        entries.sort();
        QCOMPARE(shown, entries);
    }

    void everyTabStopIsNamedByWhatItShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names"); // in keyboard order
        for (const auto &[window, names] : TabStopNames())
            QTest::newRow(qPrintable(window)) << window << names;
    }

    // What a screen reader says while the user tabs through a window: each control by what it
    // shows, never by its control name, never nothing. Every window is in the table.
    void everyTabStopIsNamedByWhatItShows()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, names);

        QWidget *form = OpenWindow(windows, window);
        QVERIFY(form);
        if (window == QLatin1String("frmFront"))
            QTRY_VERIFY(Control<QWidget>(form, "frmRemote")->isVisible());
        const QHash<QObject *, QAccessibleInterface *> tree = AccessibilityTree(form);
        QStringList announced;
        for (QWidget *stop : TabStops(form)) {
            const QString name = AnnouncedShown(tree, stop);
            const QByteArray control = stop->objectName().toLatin1();
            QVERIFY2(tree.contains(stop), control.constData());
            QVERIFY2(!name.trimmed().isEmpty(), control.constData());
            QVERIFY2(name != stop->objectName(), control.constData());
            announced << name;
        }
        QCOMPARE(announced, names);
    }

    void everyWindowIsInTheTabStopTable()
    {
        QStringList covered;
        for (const auto &row : TabStopNames())
            covered << row.first;
        QStringList all = Windows::Names();
        covered.sort();
        all.sort();
        QCOMPARE(covered, all);
    }

    // Labels that show text are announced by their text, as it changes.
    void textLabelsAreReadByTheirText()
    {
        QWidget *form = OpenWindow(windows, u"frmGemz"_s);
        QVERIFY(form);
        auto *name = Control<QLabel>(form, "lblName");
        QVERIFY(name);
        QAccessibleInterface *node = AccessibilityTree(form).value(name);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), u"NO GEM SELECTED"_s);
        Click(Control<QWidget>(form, "Label33"));
        QCOMPARE(node->text(QAccessible::Name), u"Skull"_s);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
