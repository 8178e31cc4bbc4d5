// The rune planner as a player uses it: opened with Ctrl+F from any window, runes counted in,
// words found by typing and choosing, and the chosen word's text with what to do.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "planner/frmPlanner.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

frmPlanner *ShowPlanner()
{
    auto *planner = static_cast<frmPlanner *>(ShowWindow(u"frmPlanner"_s));
    if (planner && !QTest::qWaitForWindowActive(planner))
        qWarning("the planner did not become active");
    return planner;
}

QSpinBox *Count(QWidget *planner, int rune)
{
    return Control<QSpinBox>(planner, ("spnRune" + QByteArray::number(rune)).constData());
}

int RuneNumber(const QString &name)
{
    for (const RuneEntry &rune : AllRunes()) {
        if (rune.Name == name)
            return rune.Number;
    }
    qWarning("no rune %s", qPrintable(name));
    return 0;
}

// Types a count into a rune's box as the user does: everything in it selected, then the keys.
void TypeCount(QWidget *planner, const QString &rune, const QString &typed)
{
    QSpinBox *box = Count(planner, RuneNumber(rune));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
}

QTreeWidget *List(QWidget *planner) { return Control<QTreeWidget>(planner, "lstResults"); }

QStringList Column(QWidget *planner, int column)
{
    QStringList texts;
    QTreeWidget *list = List(planner);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

QString StatusOf(QWidget *planner, const QString &label)
{
    const int row = int(Column(planner, 0).indexOf(label));
    return row < 0 ? QString() : List(planner)->topLevelItem(row)->text(1);
}

void ClickRow(QWidget *planner, const QString &label)
{
    QTreeWidget *list = List(planner);
    const int row = int(Column(planner, 0).indexOf(label));
    if (row < 0) {
        qWarning("%s is not listed", qPrintable(label));
        return;
    }
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->scrollToItem(item);
    ClickAt(list->viewport(), list->visualItemRect(item).center());
}

// Chooses an entry of a drop-down box with the keyboard, as the user can.
void Choose(QComboBox *box, int index)
{
    box->setFocus(Qt::TabFocusReason);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// The main labels of the words a list of the rune word window holds (some stand there under a
// second label).
QSet<QString> WordsOfList(const QString &sortEntry)
{
    QSet<QString> labels;
    for (const QString &entry : *WordListFor(sortEntry)) {
        if (const RuneWordRecord *record = FindByLabel(entry))
            labels << record->Label;
    }
    return labels;
}

// The main labels of the words whose rune line holds every one of the runes.
QSet<QString> WordsWithRunes(const QStringList &runes)
{
    QSet<QString> labels;
    for (const RuneWordRecord &record : AllRuneWords()) {
        QStringList line = record.Runes.toUpper().split(u'-');
        for (QString &name : line)
            name = name.trimmed();
        if (std::all_of(runes.begin(), runes.end(),
                        [&line](const QString &rune) { return line.contains(rune.toUpper()); }))
            labels << record.Label;
    }
    return labels;
}

QSet<QString> Shown(QWidget *planner)
{
    const QStringList labels = Column(planner, 0);
    return QSet<QString>(labels.begin(), labels.end());
}

const RuneWordRecord &Word(const QString &label)
{
    const RuneWordRecord *record = FindByLabel(label);
    if (!record)
        qFatal("no word %s", qPrintable(label));
    return *record;
}

} // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        Windows::UnloadAll();
        ForgetSavedState();
    }

    void ctrlFOpensThePlannerOnce_data()
    {
        QTest::addColumn<QString>("window");
        for (const Windows::Facts &facts : Windows::Table()) {
            if (facts.reach != Windows::Reach::LoadedOnly)
                QTest::newRow(facts.name) << QString::fromLatin1(facts.name);
        }
    }

    void ctrlFOpensThePlannerOnce()
    {
        QFETCH(QString, window);
        QWidget *from = ShowWindow(window);
        QVERIFY(from);
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        auto *planner = Windows::Find<frmPlanner>();
        QVERIFY2(planner, "Ctrl+F showed no planner");
        QVERIFY(planner->isVisible());
        QCOMPARE(planner->windowTitle(), u"Rune Planner"_s);

        // Asked again, from the planner itself or from the first window: still the one planner.
        QVERIFY(QTest::qWaitForWindowActive(planner));
        QTest::keyClick(planner, Qt::Key_F, Qt::ControlModifier);
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(Windows::Find<frmPlanner>(), planner);
        int planners = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            planners += widget->objectName() == u"frmPlanner"_s;
        QCOMPARE(planners, 1);
    }

    // The close box unloads the planner; opened again it shows the runes and the search it
    // saved, and without a saved state it owns nothing.
    void closeBoxUnloadsAndTheNextPlannerShowsWhatWasSaved()
    {
        QPointer<frmPlanner> planner = ShowPlanner();
        TypeCount(planner, u"Jah"_s, u"3"_s);
        Control<QLineEdit>(planner, "txtSearch")->setText(u"enigma"_s);
        QVERIFY(planner->close());
        QVERIFY(!Windows::IsLoaded<frmPlanner>());
        QTRY_VERIFY(planner.isNull());

        planner = ShowPlanner();
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), rune == RuneNumber(u"Jah"_s) ? 3 : 0);
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), u"enigma"_s);
        QCOMPARE(Column(planner, 0), QStringList{u"(3) Enigma"_s});
        Windows::UnloadAll();

        ForgetSavedState();
        planner = ShowPlanner();
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), 0);
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), QString());
        QCOMPARE(List(planner)->topLevelItemCount(), 79);
    }

    void minimiseStepLeavesThePlannerOpen()
    {
        frmFront *front = ShowFrontWithPanel();
        frmPlanner *planner = ShowPlanner();
        TypeCount(planner, u"Sur"_s, u"2"_s);
        Click(Control<QPushButton>(front, "Command7"));
        QVERIFY(front->isMinimized());
        QCOMPARE(Windows::Find<frmPlanner>(), planner);
        QVERIFY(planner->isVisible());
        QCOMPARE(Count(planner, RuneNumber(u"Sur"_s))->value(), 2);
    }

    // One count for each rune, in rune order, beside the rune's picture and name.
    void aCountForEveryRune()
    {
        frmPlanner *planner = ShowPlanner();
        for (const RuneEntry &rune : AllRunes()) {
            const QByteArray number = QByteArray::number(rune.Number);
            QSpinBox *count = Count(planner, rune.Number);
            QVERIFY(count);
            QCOMPARE(count->minimum(), 0);
            QCOMPARE(count->maximum(), 99);
            QCOMPARE(count->value(), 0);
            QCOMPARE(count->accessibleName(), rune.Name + u" runes owned"_s);
            auto *name = Control<QLabel>(planner, ("lblRune" + number).constData());
            QVERIFY(name);
            QCOMPARE(name->text(), rune.Name);
            QCOMPARE(name->buddy(), count);
            auto *picture = Control<QWidget>(planner, ("imgRune" + number).constData());
            QVERIFY(picture);
            QCOMPARE(picture->accessibleName(), rune.Name + u" Rune"_s);
            // On one line, left to right: picture, name, count.
            QVERIFY(picture->geometry().right() < name->x());
            QVERIFY(name->geometry().right() < count->x());
        }
    }

    void typingACount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("a number") << u"7"_s << 7;
        QTest::newRow("two digits") << u"42"_s << 42;
        QTest::newRow("letters are refused") << u"abc"_s << 0;
        QTest::newRow("letters after digits") << u"12x"_s << 12;
        QTest::newRow("a sign is refused") << u"-5"_s << 5;
        QTest::newRow("past the range: the largest") << u"150"_s << 99;
        QTest::newRow("far past the range") << u"99999999999999999999999"_s << 99;
        QTest::newRow("leading zeros") << u"007"_s << 7;
        QTest::newRow("signs are refused") << u"+-+3"_s << 3;
        QTest::newRow("blanks are refused") << u" 4 "_s << 4;
    }

    void typingACount()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        frmPlanner *planner = ShowPlanner();
        TypeCount(planner, u"Jah"_s, typed);
        QCOMPARE(Count(planner, RuneNumber(u"Jah"_s))->value(), count);
        QCOMPARE(Count(planner, RuneNumber(u"Jah"_s))->text(), QString::number(count));
    }

    // A count typed away is none, at once: the list follows before the user leaves the box.
    void anEmptiedCountIsNone()
    {
        frmPlanner *planner = ShowPlanner();
        TypeCount(planner, u"Jah"_s, u"3"_s);
        QSpinBox *jah = Count(planner, RuneNumber(u"Jah"_s));
        jah->setFocus(Qt::TabFocusReason);
        jah->selectAll();
        QTest::keyClick(jah, Qt::Key_Backspace);
        QCOMPARE(jah->value(), 0);
        QCOMPARE(StatusOf(planner, u"(3) Enigma"_s), u"Needs Ith, Ber, Jah"_s);
        QTest::keyClick(jah, Qt::Key_Tab);
        QCOMPARE(jah->text(), u"0"_s);
    }

    void steppingStopsAtTheEnds()
    {
        frmPlanner *planner = ShowPlanner();
        QSpinBox *count = Count(planner, 1);
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->value(), 0);
        QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 1);
        TypeCount(planner, u"El"_s, u"98"_s);
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Up);
        QTest::keyClick(count, Qt::Key_Up);
        QTest::keyClick(count, Qt::Key_PageUp);
        QCOMPARE(count->value(), 99);
    }

    void clearSetsEveryCountToNothing()
    {
        frmPlanner *planner = ShowPlanner();
        for (const QString &rune : {u"El"_s, u"Shael"_s, u"Ber"_s, u"Zod"_s})
            TypeCount(planner, rune, u"5"_s);
        QCOMPARE(StatusOf(planner, u"(2) Steel"_s).left(5), u"Needs"_s);
        Click(Control<QPushButton>(planner, "cmdClear"));
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), 0);
        const QStringList statuses = Column(planner, 1);
        QVERIFY(std::all_of(statuses.begin(), statuses.end(),
                            [](const QString &s) { return s.startsWith(u"Needs "_s); }));
    }

    void everyWordListedOnceWithWhatItNeeds()
    {
        frmPlanner *planner = ShowPlanner();
        QTreeWidget *list = List(planner);
        QCOMPARE(list->columnCount(), 2);
        const QStringList labels = Column(planner, 0);
        QCOMPARE(labels.size(), 79);
        QCOMPARE(Shown(planner), WordsOfList(u"Sorted By: All"_s));
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 79);
        // Nothing owned: every word needs exactly its own runes.
        QCOMPARE(StatusOf(planner, u"(3) Enigma"_s), u"Needs Ith, Ber, Jah"_s);
        QCOMPARE(StatusOf(planner, u"(6) Last Wish"_s), u"Needs Mal, Sur, Ber, 3 Jah"_s);
        QCOMPARE(StatusOf(planner, u"(2) Steel"_s), u"Needs El, Tir"_s);
        // Fewest runes missing first, two-rune words before the six-rune ones.
        QCOMPARE(labels.first().left(3), u"(2)"_s);
        QCOMPARE(labels.last().left(3), u"(6)"_s);
    }

    void statusesFollowTheCounts_data()
    {
        QTest::addColumn<QStringList>("owned"); // "count rune"
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::newRow("Enigma by the cube")
            << QStringList{u"1 Jah"_s, u"1 Ith"_s, u"2 Sur"_s} << u"(3) Enigma"_s
            << u"Cube: Ber from 2 Sur + Flawless Amethist"_s;
        QTest::newRow("Enigma ready")
            << QStringList{u"1 Jah"_s, u"1 Ith"_s, u"1 Ber"_s} << u"(3) Enigma"_s << u"Ready"_s;
        QTest::newRow("one Sur is no Ber")
            << QStringList{u"1 Jah"_s, u"1 Ith"_s, u"1 Sur"_s} << u"(3) Enigma"_s << u"Needs Ber"_s;
        QTest::newRow("three Jah for Last Wish")
            << QStringList{u"2 Jah"_s, u"1 Mal"_s, u"1 Sur"_s, u"1 Ber"_s} << u"(6) Last Wish"_s
            << u"Needs Jah"_s;
        QTest::newRow("Steel: Tir from nine spare El")
            << QStringList{u"10 El"_s} << u"(2) Steel"_s << u"Cube: Tir from 9 El"_s;
        QTest::newRow("eight spare El are not enough")
            << QStringList{u"9 El"_s} << u"(2) Steel"_s << u"Needs Tir"_s;
    }

    void statusesFollowTheCounts()
    {
        QFETCH(QStringList, owned);
        QFETCH(QString, word);
        QFETCH(QString, status);
        frmPlanner *planner = ShowPlanner();
        for (const QString &item : owned)
            TypeCount(planner, item.section(u' ', 1), item.section(u' ', 0, 0));
        QCOMPARE(StatusOf(planner, word), status);
    }

    // Ready words first, then those the cube makes ready, then the rest by what they lack.
    void readyWordsComeFirst()
    {
        frmPlanner *planner = ShowPlanner();
        for (const QString &rune : {u"Tir"_s, u"El"_s, u"Ral"_s, u"Sur"_s})
            TypeCount(planner, rune, u"2"_s);
        const QStringList statuses = Column(planner, 1);
        const auto kind = [](const QString &status) {
            return status == u"Ready"_s ? 0 : status.startsWith(u"Cube: "_s) ? 1 : 2;
        };
        QCOMPARE(kind(statuses.first()), 0);
        for (int row = 1; row < statuses.size(); ++row)
            QVERIFY2(kind(statuses.at(row - 1)) <= kind(statuses.at(row)),
                     qPrintable(statuses.at(row)));
        QVERIFY(statuses.contains(u"Ready"_s));
        QCOMPARE(StatusOf(planner, u"(2) Steel"_s), u"Ready"_s);
        QCOMPARE(StatusOf(planner, u"(2) Leaf"_s), u"Ready"_s);
    }

    void ladderWordsAreMarked()
    {
        frmPlanner *planner = ShowPlanner();
        QTreeWidget *list = List(planner);
        QStringList marked;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = list->topLevelItem(row);
            const QString mark = item->data(0, Qt::AccessibleDescriptionRole).toString();
            if (mark.isEmpty())
                continue;
            QCOMPARE(mark, u"Ladder only: a single-player game cannot make it"_s);
            QCOMPARE(item->toolTip(0), mark);
            marked << item->text(0);
        }
        QCOMPARE(marked.size(), 23);
        for (const QString &ladder : {u"(5) Grief"_s, u"(4) Spirit"_s, u"(6) Last Wish"_s,
                                      u"(4) Infinity"_s, u"(3) Lawbringer"_s})
            QVERIFY2(marked.contains(ladder), qPrintable(ladder));
        for (const QString &open : {u"(2) Steel"_s, u"(3) Enigma"_s, u"(5) Call To Arms"_s})
            QVERIFY2(!marked.contains(open), qPrintable(open));
    }

    void findingWords_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("kind");    // entry of the item box
        QTest::addColumn<int>("sockets"); // entry of the sockets box
        QTest::addColumn<QStringList>("includes");
        QTest::addColumn<QSet<QString>>("exactly"); // empty: only the includes are checked

        QTest::newRow("nothing typed")
            << QString() << 0 << 0 << QStringList() << WordsOfList(u"Sorted By: All"_s);
        QTest::newRow("an effect")
            << u"teleport"_s << 0 << 0 << QStringList{u"(3) Enigma"_s} << QSet<QString>();
        QTest::newRow("any case") << u"TELEPORT"_s << 0 << 0 << QStringList{u"(3) Enigma"_s}
                                  << QSet<QString>();
        QTest::newRow("two runes") << u"ber jah"_s << 0 << 0 << QStringList{u"(3) Enigma"_s}
                                   << WordsWithRunes({u"Ber"_s, u"Jah"_s});
        QTest::newRow("armor") << QString() << 1 << 0 << QStringList{u"(3) Enigma"_s}
                               << WordsOfList(u"Sorted By: Armor"_s);
        QTest::newRow("helms") << QString() << 2 << 0 << QStringList()
                               << WordsOfList(u"Sorted By: Helms"_s);
        QTest::newRow("shields") << QString() << 3 << 0 << QStringList()
                                 << WordsOfList(u"Sorted By: Shields"_s);
        QTest::newRow("weapons") << QString() << 4 << 0 << QStringList()
                                 << WordsOfList(u"Sorted By: Weapons"_s);
        QSet<QString> six;
        for (const RuneWordRecord &record : AllRuneWords()) {
            if (record.Label.startsWith(u"(6)"_s))
                six << record.Label;
        }
        QTest::newRow("six sockets") << QString() << 0 << 5 << QStringList() << six;
        QSet<QString> weaponsWithBer =
            WordsOfList(u"Sorted By: Weapons"_s).intersect(WordsWithRunes({u"Ber"_s}));
        QSet<QString> fiveSocketWeaponsWithBer;
        for (const QString &label : weaponsWithBer) {
            if (label.startsWith(u"(5)"_s))
                fiveSocketWeaponsWithBer << label;
        }
        QTest::newRow("all three")
            << u"ber"_s << 4 << 4 << QStringList{u"(5) Destruction"_s} << fiveSocketWeaponsWithBer;
        QTest::newRow("nothing found")
            << u"no such word anywhere"_s << 0 << 0 << QStringList() << QSet<QString>();
    }

    void findingWords()
    {
        QFETCH(QString, search);
        QFETCH(int, kind);
        QFETCH(int, sockets);
        QFETCH(QStringList, includes);
        QFETCH(QSet<QString>, exactly);
        frmPlanner *planner = ShowPlanner();
        auto *searchBox = Control<QLineEdit>(planner, "txtSearch");
        searchBox->setFocus();
        QTest::keyClicks(searchBox, search);
        Choose(Control<QComboBox>(planner, "cmbKind"), kind);
        Choose(Control<QComboBox>(planner, "cmbSockets"), sockets);

        const QSet<QString> shown = Shown(planner);
        for (const QString &label : includes)
            QVERIFY2(shown.contains(label), qPrintable(label));
        if (!exactly.isEmpty() || QTest::currentDataTag() == QByteArray("nothing found"))
            QCOMPARE(shown, exactly);
        QCOMPARE(Column(planner, 0).size(), shown.size()); // each word once
    }

    void boxesOfferTheirEntries()
    {
        frmPlanner *planner = ShowPlanner();
        QCOMPARE(Entries(Control<QComboBox>(planner, "cmbKind")),
                 (QStringList{u"All"_s, u"Armor"_s, u"Helms"_s, u"Shields"_s, u"Weapons"_s}));
        QCOMPARE(Entries(Control<QComboBox>(planner, "cmbSockets")),
                 (QStringList{u"Any"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    }

    // The chosen word's text as the rune word window shows it, then what to do, kept up to date
    // while the counts change.
    void chosenWordShowsItsTextThenWhatToDo()
    {
        frmPlanner *planner = ShowPlanner();
        auto *info = Control<QTextEdit>(planner, "txtInfo");
        QCOMPARE(info->toPlainText(), QString());
        for (const QString &rune : {u"Jah"_s, u"Ith"_s})
            TypeCount(planner, rune, u"1"_s);
        TypeCount(planner, u"Sur"_s, u"2"_s);
        ClickRow(planner, u"(3) Enigma"_s);
        const QString enigma = CrlfToLf(InfoText(Word(u"(3) Enigma"_s)));
        QCOMPARE(info->toPlainText(),
                 enigma +
                     u"Cube from your spare runes:\nCube 2 Sur + Flawless Amethist into Ber"_s);

        TypeCount(planner, u"Ber"_s, u"1"_s);
        QCOMPARE(info->toPlainText(), enigma + u"You have every rune."_s);
        QCOMPARE(List(planner)->selectedItems().value(0)->text(0), u"(3) Enigma"_s);

        TypeCount(planner, u"Sur"_s, u"0"_s);
        TypeCount(planner, u"Ber"_s, u"0"_s);
        QCOMPARE(info->toPlainText(),
                 enigma + u"Missing: Ber\nNo cube path makes Ber from your spare runes."_s);

        // Found no more, it is no longer shown.
        Control<QLineEdit>(planner, "txtSearch")->setText(u"teleport steel"_s);
        QCOMPARE(info->toPlainText(), QString());
    }

    void tabReachesEveryControl()
    {
        frmPlanner *planner = ShowPlanner();
        QWidgetList expected;
        for (int rune = 1; rune <= RuneCount; ++rune)
            expected << Count(planner, rune);
        expected << Control<QWidget>(planner, "cmdClear") << Control<QWidget>(planner, "txtSearch")
                 << Control<QWidget>(planner, "cmbKind") << Control<QWidget>(planner, "cmbSockets")
                 << List(planner) << Control<QWidget>(planner, "txtInfo");
        expected.first()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), expected.first());
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // A spin box's text field holds the focus on the box's behalf.
            if (focus && qobject_cast<QSpinBox *>(focus->parentWidget()))
                focus = focus->parentWidget();
            QCOMPARE(focus, expected.at(i));
        }
    }

    void downFromTheSearchGoesIntoTheList()
    {
        frmPlanner *planner = ShowPlanner();
        auto *searchBox = Control<QLineEdit>(planner, "txtSearch");
        QTRY_COMPARE(QApplication::focusWidget(), searchBox);
        QTest::keyClicks(searchBox, u"ber"_s);
        QVERIFY(Column(planner, 0).size() > 1);
        QTest::keyClick(searchBox, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), List(planner));
        const QString first = Column(planner, 0).value(0);
        QCOMPARE(List(planner)->selectedItems().value(0)->text(0), first);
        QCOMPARE(Control<QTextEdit>(planner, "txtInfo")->toPlainText().section(u'\n', 0, 0),
                 Word(first).Title);
        QTest::keyClick(List(planner), Qt::Key_Down);
        QCOMPARE(List(planner)->selectedItems().value(0)->text(0), Column(planner, 0).value(1));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestPlanner)
#include "tst_planner.moc"
