// The rune planner as a player uses it: opened with Ctrl+F from any window, runes counted in,
// words found by typing and choosing, and the chosen word's text with what to do.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "planner/frmPlanner.h"
#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modPlanner.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

frmPlanner *ShowPlanner(Windows::Registry &windows)
{
    auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
    if (planner && !QTest::qWaitForWindowActive(planner))
        qWarning("the planner did not become active");
    return planner;
}

QSpinBox *Count(QWidget *planner, int rune)
{
    return Control<QSpinBox>(planner, ("spnRune" + QByteArray::number(rune)).constData());
}

// Types a count into a rune's box as the user does: everything in it selected, then the keys.
void TypeCount(QWidget *planner, const QString &rune, const QString &typed)
{
    QSpinBox *box = Count(planner, RuneNumber(rune));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // Letters past ASCII come as the keyboard sends them: a key the toolkit does not name,
    // with its text.
    for (const QChar c : typed) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
    }
    QTest::keyClick(box, Qt::Key_Tab);
}

QTreeView *List(QWidget *planner) { return Control<QTreeView>(planner, "lstResults"); }

enum Column { WordColumn, LevelColumn, StatusColumn };

int RowCount(QTreeView *view) { return view->model()->rowCount(); }

QModelIndex At(QTreeView *view, int row, int column = 0)
{
    return view->model()->index(row, column);
}

QStringList Column(QTreeView *view, int column)
{
    QStringList texts;
    for (int row = 0; row < RowCount(view); ++row)
        texts << At(view, row, column).data().toString();
    return texts;
}

QStringList Column(QWidget *planner, int column) { return Column(List(planner), column); }

int RowOf(QWidget *planner, const QString &label)
{
    return int(Column(planner, WordColumn).indexOf(label));
}

QString StatusOf(QWidget *planner, const QString &label)
{
    const int row = RowOf(planner, label);
    return row < 0 ? QString() : At(List(planner), row, StatusColumn).data().toString();
}

// The label of the chosen word, or nothing.
QString Chosen(QWidget *planner)
{
    const QModelIndexList rows = List(planner)->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void ClickRow(QWidget *planner, const QString &label)
{
    QTreeView *list = List(planner);
    const int row = RowOf(planner, label);
    if (row < 0) {
        qWarning("%s is not listed", qPrintable(label));
        return;
    }
    list->scrollTo(At(list, row));
    ClickAt(list->viewport(), list->visualRect(At(list, row)).center());
}

// A click on a word's check box, where the list draws it.
void ClickCheckBox(QWidget *planner, const QString &label)
{
    QTreeView *list = List(planner);
    const int row = RowOf(planner, label);
    if (row < 0) {
        qWarning("%s is not listed", qPrintable(label));
        return;
    }
    ClickRowCheckBox(list, At(list, row));
}

bool IsChecked(QWidget *planner, const QString &label)
{
    const int row = RowOf(planner, label);
    return row >= 0 && At(List(planner), row).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// A click on a column's header, as the user sorts the list.
void ClickHeader(QTreeView *view, int column)
{
    QHeaderView *header = view->header();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    ClickAt(header->viewport(), QPoint(x, header->height() / 2));
}

// A click on a tab of the detail box.
void ClickTab(QWidget *planner, const QString &text)
{
    auto *tabs = Control<QTabWidget>(planner, "tabDetail");
    QTabBar *bar = tabs->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->tabText(tab) == text)
            ClickAt(bar, bar->tabRect(tab).center());
    }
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

// Chooses an entry of a drop-down box as the user does with the mouse: a click on the box opens
// its list, the pointer moves to the entry and a click chooses it.
void ClickEntry(QComboBox *box, const QString &text)
{
    ClickAt(box, box->rect().center());
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->window()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(box->findText(text), 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    // The pointer goes to the entry, then clicks it.
    const QPoint entry = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), entry - QPoint(1, 1));
    QTest::mouseMove(view->viewport(), entry);
    ClickAt(view->viewport(), entry);
    QTRY_VERIFY(!view->window()->isVisible());
    QCOMPARE(box->currentText(), text);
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

// The words that a classic base whose name holds the text can carry.
QSet<QString> WordsFittingBasesNamed(const QString &part)
{
    QSet<QString> labels;
    for (const RuneWordRecord &record : AllRuneWords()) {
        for (const BaseFit &fit : BasesFor(record)) {
            if (fit.Base->Name.contains(part, Qt::CaseInsensitive))
                labels << record.Label;
        }
    }
    return labels;
}

QSet<QString> Shown(QWidget *planner)
{
    const QStringList labels = Column(planner, WordColumn);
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

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        ForgetSavedState();
    }

    void ctrlFOpensThePlannerOnce_data()
    {
        QTest::addColumn<QString>("window");
        for (const Windows::Facts &facts : Windows::Table()) {
            if (facts.reach != Windows::Reach::LoadedOnly)
                QTest::newRow(facts.type->className()) << facts.Name();
        }
    }

    void ctrlFOpensThePlannerOnce()
    {
        QFETCH(QString, window);
        QWidget *from = ShowWindow(windows, window);
        QVERIFY(from);
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        auto *planner = windows.Find<frmPlanner>();
        QVERIFY2(planner, "Ctrl+F showed no planner");
        QVERIFY(planner->isVisible());
        QCOMPARE(planner->windowTitle(), u"Rune Planner"_s);

        // Asked again, from the planner itself or from the first window: still the one planner.
        QVERIFY(QTest::qWaitForWindowActive(planner));
        QTest::keyClick(planner, Qt::Key_F, Qt::ControlModifier);
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(windows.Find<frmPlanner>(), planner);
        int planners = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            planners += widget->objectName() == u"frmPlanner"_s;
        QCOMPARE(planners, 1);
    }

    // The close box unloads the planner; opened again it shows the runes and the search it
    // saved, and without a saved state it owns nothing.
    void closeBoxUnloadsAndTheNextPlannerShowsWhatWasSaved()
    {
        QPointer<frmPlanner> planner = ShowPlanner(windows);
        TypeCount(planner, u"Jah"_s, u"3"_s);
        Control<QLineEdit>(planner, "txtSearch")->setText(u"enigma"_s);
        QVERIFY(planner->close());
        QVERIFY(!windows.IsLoaded<frmPlanner>());
        QTRY_VERIFY(planner.isNull());

        planner = ShowPlanner(windows);
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), rune == RuneNumber(u"Jah"_s) ? 3 : 0);
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), u"enigma"_s);
        QCOMPARE(Column(planner, 0), QStringList{u"(3) Enigma"_s});
        windows.UnloadAll();

        ForgetSavedState();
        planner = ShowPlanner(windows);
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), 0);
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), QString());
        QCOMPARE(RowCount(List(planner)), 79);
    }

    void minimiseStepLeavesThePlannerOpen()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        frmPlanner *planner = ShowPlanner(windows);
        TypeCount(planner, u"Sur"_s, u"2"_s);
        Click(Control<QPushButton>(front, "Command7"));
        QVERIFY(front->isMinimized());
        QCOMPARE(windows.Find<frmPlanner>(), planner);
        QVERIFY(planner->isVisible());
        QCOMPARE(Count(planner, RuneNumber(u"Sur"_s))->value(), 2);
    }

    // One count for each rune, in rune order, beside the rune's picture and name.
    void aCountForEveryRune()
    {
        frmPlanner *planner = ShowPlanner(windows);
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
        // Digits of other scripts are digits to the toolkit, not counts to the planner.
        QTest::newRow("Arabic-Indic digits are refused") << u"\u0663\u0664"_s << 0;
        QTest::newRow("full-width digits are refused") << u"\uff13"_s << 0;
        QTest::newRow("a full-width digit after digits") << u"2\uff13"_s << 2;
    }

    void typingACount()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        frmPlanner *planner = ShowPlanner(windows);
        TypeCount(planner, u"Jah"_s, typed);
        QCOMPARE(Count(planner, RuneNumber(u"Jah"_s))->value(), count);
        QCOMPARE(Count(planner, RuneNumber(u"Jah"_s))->text(), QString::number(count));
    }

    // A count typed away is none, at once: the list follows before the user leaves the box.
    void anEmptiedCountIsNone()
    {
        frmPlanner *planner = ShowPlanner(windows);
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
        frmPlanner *planner = ShowPlanner(windows);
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
        frmPlanner *planner = ShowPlanner(windows);
        for (const QString &rune : {u"El"_s, u"Shael"_s, u"Ber"_s, u"Zod"_s})
            TypeCount(planner, rune, u"5"_s);
        QCOMPARE(StatusOf(planner, u"(2) Steel"_s).left(5), u"Needs"_s);
        Click(Control<QPushButton>(planner, "cmdClear"));
        for (int rune = 1; rune <= RuneCount; ++rune)
            QCOMPARE(Count(planner, rune)->value(), 0);
        const QStringList statuses = Column(planner, StatusColumn);
        QVERIFY(std::all_of(statuses.begin(), statuses.end(),
                            [](const QString &s) { return s.startsWith(u"Needs "_s); }));
    }

    void everyWordListedOnceWithWhatItNeeds()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QTreeView *list = List(planner);
        QCOMPARE(list->model()->columnCount(), 3);
        QStringList headers;
        for (int column = 0; column < list->model()->columnCount(); ++column)
            headers << list->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{u"Rune Word"_s, u"Level"_s, u"Status"_s}));
        const QStringList labels = Column(planner, WordColumn);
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
            << u"Cube: Ber from 2 Sur + Flawless Amethyst"_s;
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
        frmPlanner *planner = ShowPlanner(windows);
        for (const QString &item : owned)
            TypeCount(planner, item.section(u' ', 1), item.section(u' ', 0, 0));
        QCOMPARE(StatusOf(planner, word), status);
    }

    // Ready words first, then those the cube makes ready, then the rest by what they lack.
    void readyWordsComeFirst()
    {
        frmPlanner *planner = ShowPlanner(windows);
        for (const QString &rune : {u"Tir"_s, u"El"_s, u"Ral"_s, u"Sur"_s})
            TypeCount(planner, rune, u"2"_s);
        const QStringList statuses = Column(planner, StatusColumn);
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

    // The ladder-only words carry the mark's picture, every other word the empty room of its
    // size, so that every label starts in one line; the mark's words are its tooltip.
    void ladderWordsAreMarked()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QTreeView *list = List(planner);
        const auto picture = [](const QModelIndex &item) {
            const QIcon icon = item.data(Qt::DecorationRole).value<QIcon>();
            return icon.pixmap(icon.availableSizes().value(0))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const auto drawnPixels = [](const QImage &image) {
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 0;
            }
            return drawn;
        };
        const QImage ladder = picture(At(list, RowOf(planner, u"(4) Spirit"_s)));
        const QImage blank = picture(At(list, RowOf(planner, u"(2) Steel"_s)));
        QVERIFY(!ladder.isNull());
        QCOMPARE(blank.size(), ladder.size());
        QCOMPARE(drawnPixels(blank), 0);
        QVERIFY2(drawnPixels(ladder) * 10 > ladder.width() * ladder.height(),
                 qPrintable(u"%1 pixels drawn"_s.arg(drawnPixels(ladder))));
        QStringList marked;
        for (int row = 0; row < RowCount(list); ++row) {
            const QModelIndex item = At(list, row);
            const QString mark = item.data(Qt::AccessibleDescriptionRole).toString();
            QVERIFY2(picture(item) == (mark.isEmpty() ? blank : ladder),
                     qPrintable(item.data().toString()));
            if (mark.isEmpty())
                continue;
            QCOMPARE(mark, u"Ladder only: a single-player game cannot make it"_s);
            QCOMPARE(item.data(Qt::ToolTipRole).toString(), mark);
            marked << item.data().toString();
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
        // A rune that no base is named after, so that only the rune lines count.
        QSet<QString> weaponsWithVex =
            WordsOfList(u"Sorted By: Weapons"_s).intersect(WordsWithRunes({u"Vex"_s}));
        QSet<QString> fiveSocketWeaponsWithVex;
        for (const QString &label : weaponsWithVex) {
            if (label.startsWith(u"(5)"_s))
                fiveSocketWeaponsWithVex << label;
        }
        QTest::newRow("all three")
            << u"vex"_s << 4 << 4 << QStringList{u"(5) Destruction"_s} << fiveSocketWeaponsWithVex;
        // "ber" is a rune and part of the names Berserker Axe and Halberd.
        QTest::newRow("a rune and base names")
            << u"ber"_s << 0 << 0 << QStringList{u"(3) Enigma"_s, u"(4) Infinity"_s}
            << (WordsWithRunes({u"Ber"_s}) | WordsFittingBasesNamed(u"ber"_s));
        QTest::newRow("a base's whole name")
            << u"phase blade"_s << 0 << 0 << QStringList{u"(4) Spirit"_s}
            << WordsFittingBasesNamed(u"Phase Blade"_s);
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
        frmPlanner *planner = ShowPlanner(windows);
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
        QCOMPARE(Column(planner, WordColumn).size(), shown.size()); // each word once
    }

    void boxesOfferTheirEntries()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QCOMPARE(Entries(Control<QComboBox>(planner, "cmbKind")),
                 (QStringList{u"All"_s, u"Armor"_s, u"Helms"_s, u"Shields"_s, u"Weapons"_s}));
        QCOMPARE(Entries(Control<QComboBox>(planner, "cmbSockets")),
                 (QStringList{u"Any"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
        // Each entry carries the value it stands for.
        QList<int> sockets;
        auto *socketsBox = Control<QComboBox>(planner, "cmbSockets");
        for (int i = 0; i < socketsBox->count(); ++i)
            sockets << socketsBox->itemData(i).toInt();
        QCOMPARE(sockets, (QList<int>{0, 2, 3, 4, 5, 6}));
        QList<WordKind> kinds;
        auto *kindBox = Control<QComboBox>(planner, "cmbKind");
        for (int i = 0; i < kindBox->count(); ++i)
            kinds << kindBox->itemData(i).value<WordKind>();
        QCOMPARE(kinds, (QList<WordKind>{WordKind::All, WordKind::Armor, WordKind::Helms,
                                         WordKind::Shields, WordKind::Weapons}));
        auto *level = Control<QSpinBox>(planner, "spnLevel");
        QCOMPARE(level->minimum(), 0);
        QCOMPARE(level->maximum(), 99);
        QCOMPARE(level->text(), u"Any"_s);
    }

    // The chosen word's text as the rune word window shows it, then what to do, kept up to date
    // while the counts change.
    void chosenWordShowsItsTextThenWhatToDo()
    {
        frmPlanner *planner = ShowPlanner(windows);
        auto *info = Control<QTextEdit>(planner, "txtInfo");
        QCOMPARE(info->toPlainText(), QString());
        for (const QString &rune : {u"Jah"_s, u"Ith"_s})
            TypeCount(planner, rune, u"1"_s);
        TypeCount(planner, u"Sur"_s, u"2"_s);
        ClickRow(planner, u"(3) Enigma"_s);
        const QString enigma = CrlfToLf(InfoText(Word(u"(3) Enigma"_s)));
        QCOMPARE(info->toPlainText(),
                 enigma +
                     u"Cube from your spare runes:\nCube 2 Sur + Flawless Amethyst into Ber"_s);

        TypeCount(planner, u"Ber"_s, u"1"_s);
        QCOMPARE(info->toPlainText(), enigma + u"You have every rune."_s);
        QCOMPARE(Chosen(planner), u"(3) Enigma"_s);

        TypeCount(planner, u"Sur"_s, u"0"_s);
        TypeCount(planner, u"Ber"_s, u"0"_s);
        QCOMPARE(info->toPlainText(),
                 enigma + u"Missing: Ber\nNo cube path makes Ber from your spare runes."_s);

        // Found no more, it is no longer shown.
        Control<QLineEdit>(planner, "txtSearch")->setText(u"teleport steel"_s);
        QCOMPARE(info->toPlainText(), QString());
    }

    // The required level the Effects tab gives is the one the Level column shows, the game's,
    // with the book's own where it says another; the rune word window keeps the book's text.
    void effectsSayTheLevelOfTheLevelColumn_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("bookLine");
        QTest::addColumn<QString>("plannerLine");
        QTest::newRow("misprint") << u"(4) Spirit"_s << u"Required Level: 54"_s
                                  << u"Required Level: 25 (the book says 54)"_s;
        QTest::newRow("below the runes") << u"(5) Beast"_s << u"Required Level: 49"_s
                                         << u"Required Level: 63 (the book says 49)"_s;
        QTest::newRow("unknown") << u"(4) Brand"_s << u"Required Level: ??"_s
                                 << u"Required Level: 65 (the book says ?\?)"_s;
        QTest::newRow("the same") << u"(3) Enigma"_s << u"Required Level: 65"_s
                                  << u"Required Level: 65"_s;
    }

    void effectsSayTheLevelOfTheLevelColumn()
    {
        QFETCH(QString, label);
        QFETCH(QString, bookLine);
        QFETCH(QString, plannerLine);
        const RuneWordRecord &record = Word(label);
        const QString book = CrlfToLf(InfoText(record));
        QCOMPARE(book.split(u'\n').count(bookLine), 1);

        frmPlanner *planner = ShowPlanner(windows);
        ClickRow(planner, label);
        const QString level =
            At(List(planner), RowOf(planner, label), LevelColumn).data().toString();
        QCOMPARE(plannerLine.section(u' ', 2, 2), level);
        QString expected = book;
        expected.replace(bookLine + u'\n', plannerLine + u'\n');
        QCOMPARE(Control<QTextEdit>(planner, "txtInfo")->toPlainText(),
                 expected + CrlfToLf(PlanDetailText(PlanWord(record, RuneCounts{}))));

        auto *words = ShowWindow(windows, u"frmRuneWord"_s);
        auto *list = Control<QListWidget>(words, "lstWordList");
        const QList<QListWidgetItem *> found = list->findItems(label, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->scrollToItem(found.first());
        ClickAt(list->viewport(), list->visualItemRect(found.first()).center());
        QCOMPARE(Control<QTextEdit>(words, "txtInfo")->toPlainText(), book);
    }

    // Each list's last column reaches the list's right edge, so that the chosen row is
    // highlighted across it, and is never narrower than its texts.
    void lastColumnsReachTheRightEdge()
    {
        frmPlanner *planner = ShowPlanner(windows);
        ClickRow(planner, u"(4) Spirit"_s);
        ClickTab(planner, u"Bases"_s);
        auto *bases = Control<QTreeView>(planner, "lstBases");
        QTRY_VERIFY(bases->isVisible());
        const auto reachesTheEdge = [](QTreeView *view) {
            QScrollBar *sideways = view->horizontalScrollBar();
            sideways->setValue(sideways->maximum());
            QHeaderView *header = view->header();
            const int last = header->count() - 1;
            return header->sectionViewportPosition(last) + header->sectionSize(last) ==
                       view->viewport()->width() &&
                   header->sectionSize(last) >=
                       static_cast<QAbstractItemView *>(view)->sizeHintForColumn(last);
        };
        QTRY_VERIFY(reachesTheEdge(List(planner)));
        QTRY_VERIFY(reachesTheEdge(bases));

        // Longer status texts, then shorter ones: the column follows them.
        TypeCount(planner, u"Tal"_s, u"1"_s);
        TypeCount(planner, u"Thul"_s, u"1"_s);
        QTRY_VERIFY(reachesTheEdge(List(planner)));
        for (const QString &rune : {u"Tal"_s, u"Thul"_s, u"Ort"_s, u"Amn"_s})
            TypeCount(planner, rune, u"5"_s);
        QTRY_VERIFY(reachesTheEdge(List(planner)));
    }

    // In a larger font the list measures its texts again: each column stays as wide as the
    // widest of its texts in the list's font.
    void theListFollowsItsFont()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QTreeView *list = List(planner);
        const auto textsFit = [list] {
            const QFontMetrics metrics(list->font());
            const QAbstractItemModel *model = list->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                const int width = list->header()->sectionSize(column);
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QString text = model->index(row, column).data().toString();
                    if (metrics.horizontalAdvance(text) > width)
                        return false;
                }
            }
            return true;
        };
        QTRY_VERIFY(textsFit());
        const int before = list->header()->sectionSize(WordColumn);
        QFont larger = list->font();
        if (larger.pixelSize() > 0)
            larger.setPixelSize(larger.pixelSize() * 2);
        else
            larger.setPointSizeF(larger.pointSizeF() * 2);
        list->setFont(larger);
        QTRY_VERIFY(list->header()->sectionSize(WordColumn) > before);
        QTRY_VERIFY(textsFit());
    }

    // The planner grows with its window, never smaller than it is laid out for: the runes keep
    // their grid in a frame across the window, the list and the tabs take the added height and
    // share the added width, the line of the checked words stays below them across the window; at
    // 1280 by 800 the Bases tab shows every column whole, without a sideways scroll.
    void growsWithTheWindow()
    {
        frmPlanner *planner = ShowPlanner(windows);
        const QSize smallest(Twips(12180), Twips(8160));
        QCOMPARE(planner->size(), smallest);
        QCOMPARE(planner->minimumSize(), smallest);
        QVERIFY(planner->maximumSize() != smallest);
        QVERIFY(planner->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        auto *runes = Control<QWidget>(planner, "fraRunes");
        auto *tabs = Control<QTabWidget>(planner, "tabDetail");
        auto *together = Control<QLabel>(planner, "lblTogether");
        auto *bases = Control<QTreeView>(planner, "lstBases");
        QTreeView *list = List(planner);
        const QRect runesPlace = runes->geometry();
        const QRect lastCountPlace = Count(planner, RuneCount)->geometry();
        const QSize listBefore = list->size();
        const QSize tabsBefore = tabs->size();
        const int lastRowShown = list->indexAt(QPoint(1, list->viewport()->height() - 1)).row();
        QVERIFY(lastRowShown > 0);
        ClickRow(planner, u"(4) Spirit"_s);
        ClickTab(planner, u"Bases"_s);
        QTRY_VERIFY(bases->isVisible());
        // At its smallest the bases' columns run past the tab.
        QVERIFY(bases->horizontalScrollBar()->maximum() > 0);

        planner->resize(smallest - QSize(100, 100));
        QCOMPARE(planner->size(), smallest);

        const QSize large(1280, 800);
        planner->resize(large);
        QTRY_COMPARE(planner->size(), large);
        const QSize added = large - smallest;
        QCOMPARE(runes->geometry(), runesPlace.adjusted(0, 0, added.width(), 0));
        QCOMPARE(Count(planner, RuneCount)->geometry(), lastCountPlace);
        QCOMPARE(list->height(), listBefore.height() + added.height());
        QCOMPARE(tabs->height(), tabsBefore.height() + added.height());
        QVERIFY(list->width() > listBefore.width());
        QVERIFY(tabs->width() > tabsBefore.width());
        QCOMPARE(list->width() + tabs->width(),
                 listBefore.width() + tabsBefore.width() + added.width());
        QCOMPARE(QRect(together->mapTo(planner, QPoint()), together->size()),
                 TwipRect(120, 7560, 11940, 510)
                     .translated(0, added.height())
                     .adjusted(0, 0, added.width(), 0));
        QVERIFY(list->indexAt(QPoint(1, list->viewport()->height() - 1)).row() > lastRowShown + 10);

        QHeaderView *header = bases->header();
        QTRY_COMPARE(bases->horizontalScrollBar()->maximum(), 0);
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY(header->sectionViewportPosition(column) >= 0);
            QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                    bases->viewport()->width());
            QVERIFY(header->sectionSize(column) >=
                    static_cast<QAbstractItemView *>(bases)->sizeHintForColumn(column));
        }
    }

    // Tab reaches the divider between the list and the tabs; the arrow keys move it a step, Home
    // and End as far as the panes allow; the planner's state holds where it stands.
    void theDividerMovesFromTheKeyboard()
    {
        frmPlanner *planner = ShowPlanner(windows);
        planner->resize(1280, 800);
        QTRY_COMPARE(planner->size(), QSize(1280, 800));
        QWidget *handle = Control<QSplitter>(planner, "splWords")->handle(1);
        auto *pane = Control<QWidget>(planner, "fraWords");
        auto *tabs = Control<QTabWidget>(planner, "tabDetail");
        QTreeView *list = List(planner);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), handle);

        const int before = pane->width();
        QTest::keyClick(handle, Qt::Key_Right);
        QCOMPARE(pane->width(), before + Twips(120));
        QCOMPARE(list->width(), pane->width());
        QTest::keyClick(handle, Qt::Key_Left);
        QTest::keyClick(handle, Qt::Key_Left);
        QCOMPARE(pane->width(), before - Twips(120));
        QCOMPARE(planner->state().Place.ListWidth, pane->width());
        QTest::keyClick(handle, Qt::Key_Home);
        QCOMPARE(pane->width(), Twips(6480));
        QTest::keyClick(handle, Qt::Key_End);
        QCOMPARE(tabs->width(), Twips(5340));
        QCOMPARE(planner->state().Place.ListWidth, pane->width());
        QCOMPARE(pane->width() + tabs->width(), 1280 - Twips(240) - Twips(120));
    }

    // With the list focused, Space checks and unchecks the chosen word, wherever in its row it
    // was chosen; the keyboard alone reaches every check box.
    void spaceChecksTheChosenWord()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QTreeView *list = List(planner);
        auto *levelBox = Control<QSpinBox>(planner, "spnLevel");
        levelBox->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(levelBox->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        const QString first = Chosen(planner);
        QVERIFY(!first.isEmpty());
        QVERIFY(!IsChecked(planner, first));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(IsChecked(planner, first));
        QCOMPARE(Chosen(planner), first);
        QVERIFY(Control<QLabel>(planner, "lblTogether")->text().startsWith(u"Together: "_s));
        QTest::keyClick(list, Qt::Key_Down);
        const QString second = Chosen(planner);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(IsChecked(planner, first));
        QVERIFY(IsChecked(planner, second));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!IsChecked(planner, first));
        QVERIFY(IsChecked(planner, second));

        // A row chosen by a click on its status: Space checks its word all the same.
        const QString spirit = u"(4) Spirit"_s;
        const QModelIndex status = At(list, RowOf(planner, spirit), StatusColumn);
        list->scrollTo(status);
        ClickAt(list->viewport(), list->visualRect(status).center());
        QCOMPARE(Chosen(planner), spirit);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(IsChecked(planner, spirit));
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!IsChecked(planner, spirit));
    }

    void tabReachesEveryControl()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QWidgetList expected;
        for (int rune = 1; rune <= RuneCount; ++rune)
            expected << Count(planner, rune);
        auto *tabs = Control<QTabWidget>(planner, "tabDetail");
        expected << Control<QWidget>(planner, "cmdClear") << Control<QWidget>(planner, "cmdSaves")
                 << Control<QWidget>(planner, "txtSearch")
                 << Control<QWidget>(planner, "cmbEdition") << Control<QWidget>(planner, "cmbKind")
                 << Control<QWidget>(planner, "cmbSockets") << Control<QWidget>(planner, "spnLevel")
                 << List(planner) << Control<QSplitter>(planner, "splWords")->handle(1)
                 << tabs->tabBar() << Control<QWidget>(planner, "txtInfo");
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
        frmPlanner *planner = ShowPlanner(windows);
        auto *searchBox = Control<QLineEdit>(planner, "txtSearch");
        QTRY_COMPARE(QApplication::focusWidget(), searchBox);
        QTest::keyClicks(searchBox, u"ber"_s);
        QVERIFY(Column(planner, WordColumn).size() > 1);
        QTest::keyClick(searchBox, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), List(planner));
        const QString first = Column(planner, WordColumn).value(0);
        QCOMPARE(Chosen(planner), first);
        QCOMPARE(Control<QTextEdit>(planner, "txtInfo")->toPlainText().section(u'\n', 0, 0),
                 Word(first).Title);
        QTest::keyClick(List(planner), Qt::Key_Down);
        QCOMPARE(Chosen(planner), Column(planner, WordColumn).value(1));
    }

    // The Level column holds each word's required level; "Up to level:" leaves out the words
    // above it, and 0 reads "Any".
    void levelsAndTheLevelFilter()
    {
        frmPlanner *planner = ShowPlanner(windows);
        const QStringList labels = Column(planner, WordColumn);
        const QStringList levels = Column(planner, LevelColumn);
        for (int row = 0; row < labels.size(); ++row)
            QCOMPARE(levels.at(row), QString::number(WordLevel(Word(labels.at(row)))));

        auto *level = Control<QSpinBox>(planner, "spnLevel");
        for (const int upTo : {30, 13, 65}) {
            level->setFocus(Qt::TabFocusReason);
            level->selectAll();
            QTest::keyClicks(level, QString::number(upTo));
            QTest::keyClick(level, Qt::Key_Tab);
            QCOMPARE(level->value(), upTo);
            QSet<QString> expected;
            for (const RuneWordRecord &record : AllRuneWords()) {
                if (WordLevel(record) <= upTo)
                    expected << record.Label;
            }
            QVERIFY(!expected.isEmpty());
            QCOMPARE(Shown(planner), expected);
        }
        level->setFocus(Qt::TabFocusReason);
        level->selectAll();
        QTest::keyClicks(level, u"0"_s);
        QTest::keyClick(level, Qt::Key_Tab);
        QCOMPARE(level->text(), u"Any"_s);
        QCOMPARE(RowCount(List(planner)), 79);
    }

    // A click on a column's header sorts by it; a second click turns the order round. "Status"
    // is the planner's own order, and the first.
    void headersSortTheList()
    {
        frmPlanner *planner = ShowPlanner(windows);
        for (const QString &rune : {u"Tir"_s, u"El"_s, u"Ral"_s, u"Sur"_s})
            TypeCount(planner, rune, u"2"_s);
        QStringList planned;
        for (const WordPlan &plan : ListedPlans(Edition::Classic, planner->state().Counts, {}))
            planned << plan.Word->Label;
        QCOMPARE(Column(planner, WordColumn), planned);

        // By level, ties in the catalogue's order.
        QStringList byLevel;
        for (const RuneWordRecord &record : AllRuneWords())
            byLevel << record.Label;
        std::stable_sort(byLevel.begin(), byLevel.end(), [](const QString &a, const QString &b) {
            return WordLevel(Word(a)) < WordLevel(Word(b));
        });
        ClickHeader(List(planner), LevelColumn);
        QCOMPARE(Column(planner, WordColumn), byLevel);
        ClickHeader(List(planner), LevelColumn);
        QStringList downwards = byLevel;
        std::reverse(downwards.begin(), downwards.end());
        QCOMPARE(Column(planner, WordColumn), downwards);

        // A count changes no level: the order stays.
        TypeCount(planner, u"Jah"_s, u"1"_s);
        QCOMPARE(Column(planner, WordColumn), downwards);

        // By name, without the socket count in front.
        ClickHeader(List(planner), WordColumn);
        const QStringList byName = Column(planner, WordColumn);
        QCOMPARE(byName.first(), u"(3) Ancient's Pledge"_s);
        for (int row = 1; row < byName.size(); ++row)
            QVERIFY2(byName.at(row - 1).mid(4).compare(byName.at(row).mid(4), Qt::CaseInsensitive) <
                         0,
                     qPrintable(byName.at(row)));

        ClickHeader(List(planner), StatusColumn);
        planned.clear();
        for (const WordPlan &plan : ListedPlans(Edition::Classic, planner->state().Counts, {}))
            planned << plan.Word->Label;
        QCOMPARE(Column(planner, WordColumn), planned);
    }

    // A count typed keeps the chosen word chosen, the list and the text where they were
    // scrolled, and the keyboard in the count.
    void aChangeOfCountKeepsYourPlace()
    {
        frmPlanner *planner = ShowPlanner(windows);
        QTreeView *list = List(planner);
        auto *info = Control<QTextEdit>(planner, "txtInfo");
        ClickRow(planner, u"(4) Phoenix"_s);
        QCOMPARE(Chosen(planner), u"(4) Phoenix"_s);
        const int listScroll = list->verticalScrollBar()->value();
        QVERIFY(listScroll > 0);
        QVERIFY(info->verticalScrollBar()->maximum() > 0);
        info->verticalScrollBar()->setValue(info->verticalScrollBar()->maximum() / 2);
        const int infoScroll = info->verticalScrollBar()->value();
        QVERIFY(infoScroll > 0);
        const QString before = info->toPlainText();

        QSpinBox *jah = Count(planner, RuneNumber(u"Jah"_s));
        // A spin box's text field may hold the focus on the box's behalf.
        const auto inJah = [jah] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == jah || jah->isAncestorOf(focus));
        };
        jah->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(inJah());
        jah->selectAll();
        QTest::keyClick(jah, Qt::Key_1);
        QCOMPARE(jah->value(), 1);
        QCOMPARE(StatusOf(planner, u"(4) Phoenix"_s), u"Needs 2 Vex, Lo"_s);
        QVERIFY(info->toPlainText() != before);
        QCOMPARE(Chosen(planner), u"(4) Phoenix"_s);
        QCOMPARE(list->verticalScrollBar()->value(), listScroll);
        QCOMPARE(info->verticalScrollBar()->value(), infoScroll);
        QVERIFY(inJah());

        // A check elsewhere, and a filter that keeps the word, keep the choice too.
        ClickCheckBox(planner, u"(3) Enigma"_s);
        QVERIFY(IsChecked(planner, u"(3) Enigma"_s));
        QCOMPARE(Chosen(planner), u"(4) Phoenix"_s);
        QCOMPARE(info->verticalScrollBar()->value(), infoScroll);
        // Shields, typed: the list keeps Phoenix.
        auto *kind = Control<QComboBox>(planner, "cmbKind");
        kind->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(kind, u"s"_s);
        QCOMPARE(kind->currentText(), u"Shields"_s);
        QCOMPARE(Chosen(planner), u"(4) Phoenix"_s);
        QCOMPARE(info->verticalScrollBar()->value(), infoScroll);
    }

    void checkedWordsArePlannedTogether_data()
    {
        QTest::addColumn<QStringList>("owned"); // "count rune"
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("together");
        QTest::newRow("each ready alone, not together")
            << QStringList{u"1 Tir"_s, u"1 El"_s, u"1 Ral"_s}
            << QStringList{u"(2) Steel"_s, u"(2) Leaf"_s} << u"Together: Needs Tir"_s;
        QTest::newRow("ready together")
            << QStringList{u"2 Tir"_s, u"1 El"_s, u"1 Ral"_s}
            << QStringList{u"(2) Steel"_s, u"(2) Leaf"_s} << u"Together: Ready"_s;
        QTest::newRow("the cube makes the second Ber")
            << QStringList{u"1 Jah"_s, u"1 Ith"_s, u"1 Ber"_s, u"1 Amn"_s,
                           u"1 Ist"_s, u"1 Sol"_s, u"3 Sur"_s}
            << QStringList{u"(3) Enigma"_s, u"(5) Eternity"_s}
            << u"Together: Cube: Ber from 2 Sur + Flawless Amethyst"_s;
        QTest::newRow("one word: its own status")
            << QStringList{u"1 Jah"_s, u"1 Ith"_s, u"4 Lo"_s} << QStringList{u"(3) Enigma"_s}
            << u"Together: Cube: Ber from 4 Lo + 2 Flawless "
               u"Topaz + Flawless Amethyst"_s;
    }

    void checkedWordsArePlannedTogether()
    {
        QFETCH(QStringList, owned);
        QFETCH(QStringList, checked);
        QFETCH(QString, together);
        frmPlanner *planner = ShowPlanner(windows);
        auto *label = Control<QLabel>(planner, "lblTogether");
        auto *info = Control<QTextEdit>(planner, "txtInfo");
        for (const QString &item : owned)
            TypeCount(planner, item.section(u' ', 1), item.section(u' ', 0, 0));
        QCOMPARE(label->text(), QString());
        ClickRow(planner, u"(2) Steel"_s);
        const QString chosenText = info->toPlainText();
        for (const QString &word : checked) {
            ClickCheckBox(planner, word);
            QVERIFY2(IsChecked(planner, word), qPrintable(word));
        }
        QCOMPARE(label->text(), together);
        // The chosen word and its text stay as they were.
        QCOMPARE(Chosen(planner), u"(2) Steel"_s);
        QCOMPARE(info->toPlainText(), chosenText);

        // Unchecked, one by one, until nothing is checked and the line is empty.
        for (const QString &word : checked) {
            ClickCheckBox(planner, word);
            QVERIFY2(!IsChecked(planner, word), qPrintable(word));
        }
        QCOMPARE(label->text(), QString());
    }

    // Checks follow the counts, and Clear leaves them; a fresh planner checks nothing.
    void togetherFollowsTheCounts()
    {
        frmPlanner *planner = ShowPlanner(windows);
        auto *label = Control<QLabel>(planner, "lblTogether");
        ClickCheckBox(planner, u"(2) Steel"_s);
        ClickCheckBox(planner, u"(2) Leaf"_s);
        QCOMPARE(label->text(), u"Together: Needs El, 2 Tir, Ral"_s);
        TypeCount(planner, u"Tir"_s, u"2"_s);
        TypeCount(planner, u"El"_s, u"1"_s);
        QCOMPARE(label->text(), u"Together: Needs Ral"_s);
        TypeCount(planner, u"Ral"_s, u"1"_s);
        QCOMPARE(label->text(), u"Together: Ready"_s);
        QCOMPARE(planner->state().Checked, (QStringList{u"(2) Leaf"_s, u"(2) Steel"_s}));

        // Clear: nothing owned, nothing checked.
        Click(Control<QPushButton>(planner, "cmdClear"));
        QCOMPARE(label->text(), QString());
        QVERIFY(!IsChecked(planner, u"(2) Steel"_s));
        QVERIFY(!IsChecked(planner, u"(2) Leaf"_s));
        QVERIFY(planner->state().Checked.isEmpty());
    }

    // The Bases tab lists every base that can carry the chosen word, with the item level from
    // which it has enough sockets.
    void basesOfTheChosenWord()
    {
        frmPlanner *planner = ShowPlanner(windows);
        auto *tabs = Control<QTabWidget>(planner, "tabDetail");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), u"Effects"_s);
        QCOMPARE(tabs->tabText(1), u"Bases"_s);
        QCOMPARE(tabs->widget(0), Control<QWidget>(planner, "txtInfo"));
        auto *bases = Control<QTreeView>(planner, "lstBases");
        QCOMPARE(tabs->widget(1), bases);

        ClickRow(planner, u"(4) Spirit"_s);
        ClickTab(planner, u"Bases"_s);
        QCOMPARE(tabs->currentWidget(), bases);
        QVERIFY(bases->isVisible());
        QStringList headers;
        for (int column = 0; column < bases->model()->columnCount(); ++column)
            headers << bases->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{u"Base"_s, u"Tier"_s, u"Sockets from item level"_s,
                                       u"Level"_s, u"Strength"_s, u"Dexterity"_s, u"Class"_s}));

        // Every base of the catalogue's list, in its order, each row whole.
        const std::vector<BaseFit> fits = BasesFor(Word(u"(4) Spirit"_s));
        QCOMPARE(fits.size(), std::size_t(42));
        QCOMPARE(RowCount(bases), 42);
        QStringList rows, expected;
        for (int row = 0; row < RowCount(bases); ++row) {
            QStringList cells;
            for (int column = 0; column < headers.size(); ++column)
                cells << At(bases, row, column).data().toString();
            rows << cells.join(u" | "_s);
        }
        for (const BaseFit &fit : fits) {
            expected << QStringList{fit.Base->Name,
                                    TierName(fit.Base->Tier),
                                    QString::number(fit.FromItemLevel),
                                    QString::number(fit.Base->RequiredLevel),
                                    QString::number(fit.Base->Strength),
                                    QString::number(fit.Base->Dexterity),
                                    fit.Base->ClassName}
                            .join(u" | "_s);
        }
        QCOMPARE(rows, expected);
        const QStringList names = Column(bases, 0);
        QCOMPARE(Column(bases, 2).at(names.indexOf(u"Crystal Sword"_s)), u"26"_s);
        QCOMPARE(Column(bases, 2).at(names.indexOf(u"Monarch"_s)), u"41"_s);
        QCOMPARE(Column(bases, 1).at(names.indexOf(u"Monarch"_s)), u"Elite"_s);
        QCOMPARE(Column(bases, 6).at(names.indexOf(u"Monarch"_s)), QString());
        QVERIFY(Column(bases, 6).contains(u"Paladin"_s));
        // Every text whole: each column at least as wide as its widest cell and its header.
        const auto wholeTexts = [bases] {
            const auto *view = static_cast<const QAbstractItemView *>(bases);
            for (int column = 0; column < bases->model()->columnCount(); ++column) {
                const int width = bases->header()->sectionSize(column);
                if (width < view->sizeHintForColumn(column) ||
                    width < bases->header()->sectionSizeHint(column))
                    return false;
            }
            return true;
        };
        QVERIFY(wholeTexts());

        // Another word chosen, its bases; the tab stays.
        ClickRow(planner, u"(3) Enigma"_s);
        QCOMPARE(tabs->currentWidget(), bases);
        QCOMPARE(RowCount(bases), 32);
        QVERIFY(wholeTexts());
        const QStringList from = Column(bases, 2);
        QVERIFY(
            std::all_of(from.begin(), from.end(), [](const QString &f) { return f == u"1"_s; }));

        // Back on the text, unchanged; no word chosen, no bases.
        ClickTab(planner, u"Effects"_s);
        QCOMPARE(tabs->currentWidget(), Control<QWidget>(planner, "txtInfo"));
        Control<QLineEdit>(planner, "txtSearch")->setText(u"no such word anywhere"_s);
        QCOMPARE(RowCount(bases), 0);
    }

    // What the user has set, read and set as a whole (as a saved planner is restored): the
    // window shows it as if it had been typed and clicked.
    void theWholeStateSetsAndReadsAtOnce()
    {
        frmPlanner *planner = ShowPlanner(windows);
        PlannerState state;
        state.Counts[std::size_t(RuneNumber(u"Tir"_s) - 1)] = 1;
        state.Counts[std::size_t(RuneNumber(u"El"_s) - 1)] = 1;
        state.Counts[std::size_t(RuneNumber(u"Ral"_s) - 1)] = 1;
        // Of both editions: Flickering Flame waits for its own.
        state.Checked = {u"(3) Flickering Flame"_s, u"(2) Leaf"_s, u"(2) Steel"_s};
        state.Filter.Search = u"tir"_s;
        state.Filter.Kind = WordKind::Weapons;
        state.Filter.Sockets = 2;
        state.Filter.Level = 20;
        planner->setState(state);

        QVERIFY(planner->state() == state);
        QCOMPARE(Count(planner, RuneNumber(u"Tir"_s))->value(), 1);
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), u"tir"_s);
        QCOMPARE(Control<QComboBox>(planner, "cmbKind")->currentText(), u"Weapons"_s);
        QCOMPARE(Control<QComboBox>(planner, "cmbSockets")->currentText(), u"2"_s);
        QCOMPARE(Control<QSpinBox>(planner, "spnLevel")->value(), 20);
        QCOMPARE(Control<QComboBox>(planner, "cmbEdition")->currentText(), u"Classic"_s);
        // Steel (13) and Leaf (19) are within level 20, Strength (25) is not.
        QCOMPARE(Column(planner, WordColumn), (QStringList{u"(2) Leaf"_s, u"(2) Steel"_s}));
        QCOMPARE(Column(planner, StatusColumn), (QStringList{u"Ready"_s, u"Ready"_s}));
        QVERIFY(IsChecked(planner, u"(2) Leaf"_s));
        QCOMPARE(Control<QLabel>(planner, "lblTogether")->text(), u"Together: Needs Tir"_s);

        // What the controls cannot show is shown as the nearest they can: a count past the
        // largest as the largest, sockets no word has as any.
        state.Counts[0] = 150;
        state.Filter.Sockets = 7;
        planner->setState(state);
        QCOMPARE(Count(planner, 1)->value(), 99);
        QCOMPARE(planner->state().Counts[0], 99);
        QCOMPARE(Control<QComboBox>(planner, "cmbSockets")->currentText(), u"Any"_s);
        QCOMPARE(planner->state().Filter.Sockets, 0);

        // A control changed by the user changes that part of the state alone.
        ClickCheckBox(planner, u"(2) Steel"_s);
        QCOMPARE(planner->state().Checked, (QStringList{u"(3) Flickering Flame"_s, u"(2) Leaf"_s}));
        QCOMPARE(planner->state().Filter.Search, u"tir"_s);
        QCOMPARE(planner->state().Counts[0], 99);
    }

    // The edition choice: Classic first, each entry with its edition; the window says which
    // edition it shows.
    void editionChoice()
    {
        frmPlanner *planner = ShowPlanner(windows);
        auto *box = Control<QComboBox>(planner, "cmbEdition");
        QCOMPARE(Entries(box), (QStringList{u"Classic"_s, u"Resurrected"_s}));
        QCOMPARE(box->itemData(0).value<Edition>(), Edition::Classic);
        QCOMPARE(box->itemData(1).value<Edition>(), Edition::Resurrected);
        QCOMPARE(box->currentText(), u"Classic"_s);
        QCOMPARE(planner->state().GameEdition, Edition::Classic);
        auto *label = Control<QLabel>(planner, "lblEdition");
        QCOMPARE(label->text(), u"Edition:"_s);
        QCOMPARE(label->buddy(), box);
        QCOMPARE(box->accessibleName(), u"Edition of the game"_s);

        const QString classic =
            u"Shown: the Classic edition (patches 1.10 to 1.14d), the book's 79 rune words"_s;
        const QString resurrected =
            u"Shown: the Resurrected edition, with its 99 rune words, bases and ladder seasons"_s;
        QCOMPARE(box->toolTip(), classic);
        QCOMPARE(box->accessibleDescription(), classic);
        QCOMPARE(planner->accessibleDescription(), classic);
        ClickEntry(box, u"Resurrected"_s);
        QCOMPARE(planner->state().GameEdition, Edition::Resurrected);
        QCOMPARE(box->toolTip(), resurrected);
        QCOMPARE(box->accessibleDescription(), resurrected);
        QCOMPARE(planner->accessibleDescription(), resurrected);

        // In its place among the filters, covering nothing and covered by nothing.
        const QRect place(box->mapTo(planner, QPoint()), box->size());
        for (QWidget *level = box; level != planner; level = level->parentWidget()) {
            const QWidgetList around =
                level->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *other : around) {
                if (other == level || !other->isVisible())
                    continue;
                const QRect its(other->mapTo(planner, QPoint()), other->size());
                QVERIFY2(!its.intersects(place), qPrintable(other->objectName()));
            }
        }
        QVERIFY(planner->rect().contains(place));
    }

    // Switching edition lists that edition's words at once, with the same counts: their
    // statuses, levels, texts, bases and ladder marks, the checks kept for when a word's
    // edition returns.
    void switchingEdition()
    {
        frmPlanner *planner = ShowPlanner(windows);
        auto *box = Control<QComboBox>(planner, "cmbEdition");
        auto *info = Control<QTextEdit>(planner, "txtInfo");
        auto *bases = Control<QTreeView>(planner, "lstBases");
        auto *together = Control<QLabel>(planner, "lblTogether");
        const QString flame = u"(3) Flickering Flame"_s;
        for (const QString &rune : {u"Nef"_s, u"Pul"_s, u"Vex"_s})
            TypeCount(planner, rune, u"1"_s);
        QCOMPARE(RowCount(List(planner)), 79);
        QCOMPARE(RowOf(planner, flame), -1);
        ClickCheckBox(planner, u"(2) Steel"_s);
        ClickRow(planner, u"(3) Plague"_s);
        QCOMPARE(info->toPlainText().section(u'\n', 2, 2), u"CHAM - FAL - UM"_s);

        ClickEntry(box, u"Resurrected"_s);
        QCOMPARE(RowCount(List(planner)), 99);
        QCOMPARE(Column(planner, WordColumn).count(flame), 1);
        // The counts stay, and the words are planned with them.
        QCOMPARE(Count(planner, RuneNumber(u"Nef"_s))->value(), 1);
        QCOMPARE(planner->state().Counts[std::size_t(RuneNumber(u"Vex"_s) - 1)], 1);
        QCOMPARE(StatusOf(planner, flame), u"Ready"_s);
        QCOMPARE(Column(planner, WordColumn).first(), flame);
        QCOMPARE(At(List(planner), RowOf(planner, flame), LevelColumn).data().toString(), u"55"_s);
        QCOMPARE(StatusOf(planner, u"(5) Mist"_s), u"Needs Ith, Thul, Shael, Gul, Cham"_s);
        // The chosen word stays chosen in its remastered form.
        QCOMPARE(Chosen(planner), u"(3) Plague"_s);
        QCOMPARE(info->toPlainText().section(u'\n', 2, 2), u"CHAM - SHAEL - UM"_s);
        QVERIFY(IsChecked(planner, u"(2) Steel"_s));
        QCOMPARE(together->text(), u"Together: Needs El, Tir"_s);

        // The ladder marks of the remastered edition: its seasons, and none on the classic 23.
        const auto mark = [planner](const QString &label) {
            const QModelIndex item = At(List(planner), RowOf(planner, label));
            const QString description = item.data(Qt::AccessibleDescriptionRole).toString();
            if (item.data(Qt::ToolTipRole).toString() != description)
                return u"tooltip and description differ"_s;
            return description;
        };
        QCOMPARE(mark(flame), u"Ladder only in seasons 1–2"_s);
        QCOMPARE(mark(u"(3) Hustle (Weapon)"_s), u"Ladder only from season 3"_s);
        QCOMPARE(mark(u"(3) Mosaic"_s), u"Ladder only in seasons 3–12"_s);
        QCOMPARE(mark(u"(4) Spirit"_s), QString());
        QCOMPARE(mark(u"(2) Vigilance"_s), QString());

        // A new word chosen: its text is the record's, then what to do; its bases the
        // remastered tables'.
        ClickRow(planner, flame);
        const RuneWordRecord &record = *FindInEdition(Edition::Resurrected, flame);
        QCOMPARE(info->toPlainText(), CrlfToLf(WordText(record)) + u"You have every rune."_s);
        ClickTab(planner, u"Bases"_s);
        QStringList expected;
        for (const BaseFit &fit : BasesFor(record))
            expected << fit.Base->Name;
        QCOMPARE(expected.size(), 42);
        QCOMPARE(Column(bases, 0), expected);
        ClickRow(planner, u"(4) Insight"_s);
        QCOMPARE(RowCount(bases), 60);
        QVERIFY(Column(bases, 0).contains(u"Hydra Bow"_s));
        ClickTab(planner, u"Effects"_s);

        // A remastered word checked; back in the classic edition it is not listed, the classic
        // word checked stays, and the remastered one is checked again when its edition returns.
        ClickRow(planner, flame);
        ClickCheckBox(planner, flame);
        QCOMPARE(together->text(), u"Together: Needs El, Tir"_s);
        ClickEntry(box, u"Classic"_s);
        QCOMPARE(RowCount(List(planner)), 79);
        QCOMPARE(RowOf(planner, flame), -1);
        QCOMPARE(Chosen(planner), QString());
        QCOMPARE(info->toPlainText(), QString());
        QCOMPARE(RowCount(bases), 0);
        QVERIFY(IsChecked(planner, u"(2) Steel"_s));
        QCOMPARE(planner->state().Checked, (QStringList{flame, u"(2) Steel"_s}));
        QCOMPARE(together->text(), u"Together: Needs El, Tir"_s);
        QCOMPARE(mark(u"(4) Spirit"_s), u"Ladder only: a single-player game cannot make it"_s);
        QCOMPARE(StatusOf(planner, u"(3) Plague"_s), u"Needs Fal, Um, Cham"_s);
        ClickEntry(box, u"Resurrected"_s);
        QVERIFY(IsChecked(planner, flame));
        QVERIFY(IsChecked(planner, u"(2) Steel"_s));
        QCOMPARE(Count(planner, RuneNumber(u"Pul"_s))->value(), 1);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestPlanner)
#include "tst_planner.moc"
