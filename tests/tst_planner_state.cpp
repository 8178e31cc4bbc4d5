// What the rune planner remembers: the saved text read back as a person may have left it, and the
// planner's window restoring the runes, the checks and the filters in this run and the next,
// setting a spoiled file aside and saying so, and going on where the folder cannot be written.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "planner/frmPlanner.h"
#include "planner/modState.h"
#include "runes/modInfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

int RuneNumber(const QString &name)
{
    for (const RuneEntry &rune : AllRunes()) {
        if (rune.Name == name)
            return rune.Number;
    }
    qWarning("no rune %s", qPrintable(name));
    return 0;
}

// Counts written as "Jah=3 Ber=1"; every other rune none.
RuneCounts Counts(const QString &text)
{
    RuneCounts counts{};
    for (const QString &pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'=');
        counts[std::size_t(RuneNumber(parts[0]) - 1)] = parts[1].toInt();
    }
    return counts;
}

QString CountsText(const RuneCounts &counts)
{
    QStringList pairs;
    for (const RuneEntry &rune : AllRunes()) {
        if (const int count = counts[std::size_t(rune.Number - 1)])
            pairs << rune.Name + u'=' + QString::number(count);
    }
    return pairs.join(u' ');
}

QString StatePath() { return PlannerStateFile::DefaultPath(); }

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("%s could not be written", qPrintable(path));
}

frmPlanner *ShowPlanner(Windows::Registry &windows)
{
    auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
    if (planner && !QTest::qWaitForWindowActive(planner))
        qWarning("the planner did not become active");
    return planner;
}

// The planner as a user opens it: Ctrl+F in the front screen.
frmPlanner *OpenFromFront(Windows::Registry &windows, frmFront *front)
{
    front->activateWindow();
    if (!QTest::qWaitForWindowActive(front))
        qWarning("the front screen did not become active");
    QTest::keyClick(front, Qt::Key_F, Qt::ControlModifier);
    auto *planner = windows.Find<frmPlanner>();
    if (planner && !QTest::qWaitForWindowActive(planner))
        qWarning("the planner did not become active");
    return planner;
}

QSpinBox *Count(QWidget *planner, int rune)
{
    return Control<QSpinBox>(planner, ("spnRune" + QByteArray::number(rune)).constData());
}

RuneCounts Shown(QWidget *planner)
{
    RuneCounts counts{};
    for (int rune = 1; rune <= RuneCount; ++rune)
        counts[std::size_t(rune - 1)] = Count(planner, rune)->value();
    return counts;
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

void TypeSearch(QWidget *planner, const QString &typed)
{
    auto *search = Control<QLineEdit>(planner, "txtSearch");
    search->setFocus(Qt::TabFocusReason);
    search->selectAll();
    QTest::keyClicks(search, typed);
}

void Choose(QComboBox *box, int index)
{
    box->setFocus(Qt::TabFocusReason);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

QLabel *Notice(QWidget *planner) { return Control<QLabel>(planner, "lblNotice"); }

// Lines of junk that make a file of nearly the largest size the planner reads.
constexpr int JunkLines() { return 80000; }

// The notice in its place: inside the runes frame, over no other control, and its whole text
// in its room (with the font the window is laid out for).
void CheckNoticeFits(QWidget *planner)
{
    QLabel *notice = Notice(planner);
    auto *frame = Control<QGroupBox>(planner, "fraRunes");
    QVERIFY(notice && frame);
    QCOMPARE(notice->parentWidget(), frame);
    QVERIFY(frame->contentsRect().contains(notice->geometry()));
    for (QWidget *other : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != notice && other->isVisible())
            QVERIFY2(!other->geometry().intersects(notice->geometry()),
                     qPrintable(other->objectName()));
    }
    const QString family = QFontInfo(notice->font()).family();
    if (family != "MS Sans Serif"_L1 && family != "Liberation Sans"_L1) {
        qInfo("the notice's room is laid out for Liberation Sans, not for %s: not measured",
              qPrintable(family));
        return;
    }
    const QRect needed = notice->fontMetrics().boundingRect(
        notice->contentsRect(), int(notice->alignment()) | Qt::TextWordWrap, notice->text());
    QVERIFY2(
        needed.height() <= notice->contentsRect().height(),
        qPrintable(
            u"needs %1 px, has %2 px"_s.arg(needed.height()).arg(notice->contentsRect().height())));
}

// The role of this program when a test starts it again as a fresh process.
QByteArray Role() { return qgetenv("PLANNER_STATE_ROLE"); }

} // namespace

class TestPlannerState : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        // A fresh process started by roundTripThroughFreshProcesses leaves its file to the test.
        if (Role().isEmpty())
            ForgetSavedState();
    }

    // ---- The text --------------------------------------------------------------------------

    // The whole text of a state, as a person finds it in the file.
    void savedText()
    {
        PlannerState state;
        state.Counts = Counts(u"El=2 Jah=3 Zod=99"_s);
        state.Checked = {u"(3) Enigma"_s, u"(4) Spirit"_s};
        state.Filter.Search = u"spirit"_s;
        state.Filter.Kind = WordKind::Weapons;
        state.Filter.Sockets = 4;
        state.Filter.Level = 0;
        state.GameEdition = Edition::Resurrected;
        QStringList runes;
        for (const RuneEntry &rune : AllRunes())
            runes << rune.Name + u" = "_s + QString::number(state.Counts[rune.Number - 1]);
        const QString expected =
            u"# The rune planner's saved state, read when the planner opens: the runes you own\n"
            "# (0 to 99 of each), the filters, and the words checked, one a line.\n"
            "# Delete this file to start afresh.\n"
            "\n[Runes]\n"_s +
            runes.join(u'\n') +
            u"\n\n[Filters]\nSearch = spirit\nItem = Weapons\nSockets = 4\nLevel = Any\n"
            "Edition = Resurrected\n"
            "\n[Checked]\n(3) Enigma\n(4) Spirit\n"_s;
        QCOMPARE(QString::fromUtf8(PlannerStateText(state)), expected);
        QVERIFY(runes.contains(u"El = 2"_s) && runes.contains(u"Zod = 99"_s));
    }

    void textReadsBack_data()
    {
        QTest::addColumn<PlannerState>("state");
        PlannerState fresh;
        QTest::newRow("fresh") << fresh;

        PlannerState full;
        full.Counts = Counts(u"El=1 Ith=12 Ber=99 Zod=7"_s);
        full.Checked = {u"(3) Enigma"_s, u"(3) Hustle (Armor)"_s, u"(2) Steel"_s};
        full.Filter.Search = u"faster cast = 35%"_s; // an equals sign in a value
        full.Filter.Kind = WordKind::Shields;
        full.Filter.Sockets = 2;
        full.Filter.Level = 65;
        full.GameEdition = Edition::Resurrected;
        // A window on a screen left of the first, maximised.
        full.Place = {QRect(-1280, 80, 900, 600), true, 500};
        // Counted from save files, one with an equals sign in its path, kept in step.
        full.Saves = {{u"/home/me/d2/Mybarb.d2s"_s, u"/home/me/a = b/SharedStashSoftCoreV2.d2i"_s},
                      {u"/home/me/d2"_s},
                      true};
        QTest::newRow("everything set") << full;

        // What a later version adds goes on: a key among the filters, a section of its own, and
        // a checked word another edition has.
        PlannerState later = full;
        later.Checked << u"(3) Flickering Flame"_s;
        later.Kept = {{u"Filters"_s, u"Rarity = Unique"_s},
                      {u"Sounds"_s, u"Volume = 3"_s},
                      {u"Sounds"_s, u"Muted = no"_s}};
        QTest::newRow("a later version's lines") << later;

        // A section that comes twice, with another between, is written back as it came.
        PlannerState twice = full;
        twice.Kept = {{u"Filters"_s, u"Rarity = Unique"_s},
                      {u"Sounds"_s, u"Volume = 3"_s},
                      {u"Colours"_s, u"Rows = dark"_s},
                      {u"Sounds"_s, u"Muted = no"_s}};
        QTest::newRow("a section that comes twice") << twice;
    }

    void textReadsBack()
    {
        QFETCH(PlannerState, state);
        const PlannerStateReading reading = ReadPlannerState(PlannerStateText(state));
        QCOMPARE(reading.Problems, QStringList());
        QCOMPARE(CountsText(reading.State.Counts), CountsText(state.Counts));
        QCOMPARE(reading.State.Checked, state.Checked);
        QCOMPARE(reading.State.Filter.Search, state.Filter.Search);
        QCOMPARE(reading.State.Filter.Kind, state.Filter.Kind);
        QCOMPARE(reading.State.Filter.Sockets, state.Filter.Sockets);
        QCOMPARE(reading.State.Filter.Level, state.Filter.Level);
        QCOMPARE(reading.State.GameEdition, state.GameEdition);
        QCOMPARE(reading.State.Kept, state.Kept);
        QVERIFY(reading.State == state);
    }

    // Whatever a file holds, what is read from it is written so that it reads back the same, a
    // second time the same text: unknown lines where they were, also when a section of a later
    // version stands before the filters or comes twice.
    void readWrittenAndReadAgain_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a later version's section before the filters")
            << "[Sounds]\nVolume = 3\n[Filters]\nRarity = Unique\nLevel = 3\n"_ba;
        QTest::newRow("a section twice, another between")
            << "[Sounds]\nVolume = 3\n[Colours]\nRows = dark\n[Sounds]\nMuted = no\n"_ba;
        QTest::newRow("spoiled lines among them")
            << "[Runes]\nBer = lots\n[Sounds]\nL]\n[Filters]\nSearch = a\rb\nFoo = =4\n"_ba;
        QTest::newRow("the window's place with a later version's key, twice")
            << "[Window]\nDocked = left\nLeft = -1280\nTop = 80\nWidth = 900\nHeight = 600\n"
               "[Sounds]\nVolume = 3\n[Window]\nList = 500\nMaximised = YES\n"_ba;
        QTest::newRow("the saves with a later version's key")
            << "[Saves]\nKeep in Step = NO\nFile = /x/Mybarb.d2s\nWatch = all\nFolder =\n"_ba;
        QTest::newRow("the saves' section with a later version's key alone")
            << "[Saves]\nWatch = all\n"_ba;
        QTest::newRow("a later version's window key without a place")
            << "[Window]\nDocked = left\nLeft = 120\n"_ba;
    }

    void readWrittenAndReadAgain()
    {
        QFETCH(QByteArray, text);
        const PlannerState read = ReadPlannerState(text).State;
        const QByteArray written = PlannerStateText(read);
        const PlannerStateReading again = ReadPlannerState(written);
        QCOMPARE(again.Problems, QStringList());
        QCOMPARE(again.State.Kept, read.Kept);
        QVERIFY(again.State == read);
        QCOMPARE(PlannerStateText(again.State), written);
    }

    // A file as a person may leave it: read as far as it goes, each part that is not readable
    // named with its line.
    void readsWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("filters"); // search|kind|sockets|level
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("problems");

        const QString none = u"|All|0|0"_s;
        QTest::newRow("edited by hand")
            << "# mine\n\n[runes]\n  jah=3\nBER =  1\n; a comment\n[ FILTERS ]\nitem = helms\n"
               "Level=0\n[Checked]\n  (3) Enigma  \n(3) Enigma\n"_ba
            << u"Jah=3 Ber=1"_s << u"|Helms|0|0"_s << QStringList{u"(3) Enigma"_s} << QStringList();
        QTest::newRow("Windows line ends")
            << "[Runes]\r\nSol = 4\r\n[Filters]\r\nSearch = lore\r\nSockets = 2\r\n"_ba
            << u"Sol=4"_s << u"lore|All|2|0"_s << QStringList() << QStringList();
        QTest::newRow("empty") << ""_ba << QString() << none << QStringList()
                               << QStringList{u"The file is empty."_s};
        QTest::newRow("not text: zero bytes")
            << "[Runes]\nEl = 3\n\0\0\0\x89PNG\n"_ba << QString() << none << QStringList()
            << QStringList{u"The file is not text."_s};
        QTest::newRow("not text: no UTF-8")
            << "[Runes]\nEl = 3\n\xff\xfe\xc0\n"_ba << QString() << none << QStringList()
            << QStringList{u"The file is not text."_s};
        QTest::newRow("cut short in a count")
            << "[Runes]\nEl = 3\nBer = 1"_ba << u"El=3"_s << none << QStringList()
            << QStringList{u"Line 3: \"Ber = 1\" is cut short."_s};
        QTest::newRow("cut short in a checked word")
            << "[Runes]\nEl = 3\n[Checked]\n(3) Enigma\n(4) Spi"_ba << u"El=3"_s << none
            << QStringList{u"(3) Enigma"_s} << QStringList{u"Line 5: \"(4) Spi\" is cut short."_s};
        QTest::newRow("counts that are not numbers")
            << "[Runes]\nEl = 3\nBer = lots\nJah = \nLo = 2.5\nSur = +4\nOhm = 0x2\n"_ba
            << u"El=3"_s << none << QStringList()
            << QStringList{u"Line 3: \"Ber = lots\" is not a count from 0 to 99."_s,
                           u"Line 4: \"Jah =\" is not a count from 0 to 99."_s,
                           u"Line 5: \"Lo = 2.5\" is not a count from 0 to 99."_s,
                           u"Line 6: \"Sur = +4\" is not a count from 0 to 99."_s,
                           u"Line 7: \"Ohm = 0x2\" is not a count from 0 to 99."_s};
        QTest::newRow("counts out of 0 to 99")
            << "[Runes]\nEl = 99\nEld = 100\nTir = -1\nNef = 4294967297\n"_ba << u"El=99"_s << none
            << QStringList()
            << QStringList{u"Line 3: \"Eld = 100\" is not a count from 0 to 99."_s,
                           u"Line 4: \"Tir = -1\" is not a count from 0 to 99."_s,
                           u"Line 5: \"Nef = 4294967297\" is not a count from 0 to 99."_s};
        QTest::newRow("unknown rune names")
            << "[Runes]\nZed = 3\nEl Rune = 2\nSol = 1\nlots of runes\n"_ba << u"Sol=1"_s << none
            << QStringList()
            << QStringList{u"Line 2: \"Zed = 3\" does not name a rune."_s,
                           u"Line 3: \"El Rune = 2\" does not name a rune."_s,
                           u"Line 5: \"lots of runes\" is not \"Name = value\"."_s};
        QTest::newRow("filters out of their choices")
            << "[Filters]\nItem = Boots\nSockets = 7\nLevel = 100\nSearch = insight\n"_ba
            << QString() << u"insight|All|0|0"_s << QStringList()
            << QStringList{u"Line 2: \"Item = Boots\" is not All, Armor, Helms, Shields or "
                           "Weapons."_s,
                           u"Line 3: \"Sockets = 7\" is not Any or 2 to 6 sockets."_s,
                           u"Line 4: \"Level = 100\" is not Any or a level from 1 to 99."_s};
        QTest::newRow("keep in step neither yes nor no")
            << "[Saves]\nKeep in Step = sometimes\n"_ba << QString() << none << QStringList()
            << QStringList{u"Line 2: \"Keep in Step = sometimes\" is not yes or no."_s};
        QTest::newRow("outside any section")
            << "El = 3\n[Runes]\nEl = 4\n"_ba << u"El=4"_s << none << QStringList()
            << QStringList{u"Line 1: \"El = 3\" stands before any [section]."_s};
        // Only the digits 0 to 9: another script's digits would be read as none and lost at the
        // next save.
        QTest::newRow("digits of other scripts")
            << "[Runes]\nBer = \xd9\xa3\nJah = \xef\xbc\x93\nSol = 2\n[Filters]\nLevel = \xd9\xa3\n"
               "Sockets = \xef\xbc\x94\n"_ba
            << u"Sol=2"_s << none << QStringList()
            << QStringList{u"Line 2: \"Ber = \u0663\" is not a count from 0 to 99."_s,
                           u"Line 3: \"Jah = \uff13\" is not a count from 0 to 99."_s,
                           u"Line 6: \"Level = \u0663\" is not Any or a level from 1 to 99."_s,
                           u"Line 7: \"Sockets = \uff14\" is not Any or 2 to 6 sockets."_s};
        // A carriage return ends no line here, and would not survive the next save as it stands.
        QTest::newRow("a carriage return inside a line")
            << "[Runes]\nEl = 3\n[Filters]\nSearch = a\rb\n[Checked]\n(3) En\rigma\n(4) Spirit\r\n"_ba
            << u"El=3"_s << none << QStringList{u"(4) Spirit"_s}
            << QStringList{u"Line 4: \"Search = a\rb\" holds a carriage return."_s,
                           u"Line 6: \"(3) En\rigma\" holds a carriage return."_s};
        QTest::newRow("a long line shortened in its problem")
            << "[Runes]\nBer = 1111111111111111111111111111111111111111111111\n"_ba << QString()
            << none << QStringList()
            << QStringList{u"Line 2: \"Ber = 1111111111111111111111111111111111…\" is not "
                           "a count from 0 to 99."_s};
    }

    void readsWhatItCan()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, counts);
        QFETCH(QString, filters);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, problems);
        const PlannerStateReading reading = ReadPlannerState(text);
        QCOMPARE(reading.Problems, problems);
        QCOMPARE(CountsText(reading.State.Counts), CountsText(Counts(counts)));
        const WordFilter &filter = reading.State.Filter;
        QCOMPARE(u"%1|%2|%3|%4"_s.arg(filter.Search, KindName(filter.Kind))
                     .arg(filter.Sockets)
                     .arg(filter.Level),
                 filters);
        QCOMPARE(reading.State.Checked, checked);
    }

    // Where the window was: read when whole, each value that is not a number of pixels (or yes
    // or no) named, and a place without a size is none (the window opens where it would).
    void windowPlaceRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("whole")
            << "[window]\nleft = -1280\nTop = 80\nWidth = 900\nHeight = 600\nMaximised = yes\n"
               "List = 500\n"_ba
            << QRect(-1280, 80, 900, 600) << true << 500 << QStringList();
        QTest::newRow("no size") << "[Window]\nLeft = 5\nTop = 5\nList = 300\n"_ba << QRect()
                                 << false << 300 << QStringList();
        QTest::newRow("values that are not pixels")
            << "[Window]\nLeft = 12.5\nTop = +3\nWidth = -900\nHeight = 100000\nMaximised = 1\n"
               "List = \xd9\xa3\n"_ba
            << QRect() << false << 0
            << QStringList{
                   u"Line 2: \"Left = 12.5\" is not a number of pixels."_s,
                   u"Line 3: \"Top = +3\" is not a number of pixels."_s,
                   u"Line 4: \"Width = -900\" is not a number of pixels from 0 to 99999."_s,
                   u"Line 5: \"Height = 100000\" is not a number of pixels from 0 to "
                   "99999."_s,
                   u"Line 6: \"Maximised = 1\" is not yes or no."_s,
                   u"Line 7: \"List = \u0663\" is not a number of pixels from 0 to 99999."_s};
    }

    void windowPlaceRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(QRect, normal);
        QFETCH(bool, maximised);
        QFETCH(int, listWidth);
        QFETCH(QStringList, problems);
        const PlannerStateReading reading = ReadPlannerState(text);
        QCOMPARE(reading.Problems, problems);
        QCOMPARE(reading.State.Place.Normal, normal);
        QCOMPARE(reading.State.Place.Maximised, maximised);
        QCOMPARE(reading.State.Place.ListWidth, listWidth);
        QCOMPARE(reading.State.Kept, (QList<std::pair<QString, QString>>()));
    }

    // The edition shown: Classic when the file names none (as a file of an earlier version), and
    // an edition this version does not know is a line it cannot read.
    void editionRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("none named")
            << "[Filters]\nLevel = 3\n"_ba << Edition::Classic << QStringList();
        QTest::newRow("Resurrected")
            << "[Filters]\nEdition = Resurrected\n"_ba << Edition::Resurrected << QStringList();
        QTest::newRow("edited by hand")
            << "[filters]\n  edition=CLASSIC \n"_ba << Edition::Classic << QStringList();
        QTest::newRow("an unknown edition")
            << "[Filters]\nLevel = 3\nEdition = Remastered\n"_ba << Edition::Classic
            << QStringList{u"Line 3: \"Edition = Remastered\" is not Classic or Resurrected."_s};
        QTest::newRow("no edition")
            << "[Filters]\nEdition =\n"_ba << Edition::Classic
            << QStringList{u"Line 2: \"Edition =\" is not Classic or Resurrected."_s};
    }

    void editionRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(Edition, edition);
        QFETCH(QStringList, problems);
        const PlannerStateReading reading = ReadPlannerState(text);
        QCOMPARE(reading.State.GameEdition, edition);
        QCOMPARE(reading.Problems, problems);
        QVERIFY(reading.State.Kept.isEmpty());
    }

    // The checks saved: those of now, after the saved words the planner does not show.
    void checkedToSave_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("now");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("unchecked")
            << QStringList{u"(3) Enigma"_s} << QStringList() << QStringList();
        QTest::newRow("checked") << QStringList() << QStringList{u"(4) Spirit"_s}
                                 << QStringList{u"(4) Spirit"_s};
        QTest::newRow("another edition's word kept")
            << QStringList{u"(3) Flickering Flame"_s, u"(3) Enigma"_s}
            << QStringList{u"(4) Spirit"_s}
            << QStringList{u"(3) Flickering Flame"_s, u"(4) Spirit"_s};
        QTest::newRow("each once")
            << QStringList{u"(9) No Word"_s, u"(9) No Word"_s, u"(3) Enigma"_s}
            << QStringList{u"(4) Spirit"_s, u"(4) Spirit"_s}
            << QStringList{u"(9) No Word"_s, u"(4) Spirit"_s};
    }

    void checkedToSave()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, now);
        QFETCH(QStringList, saved);
        QCOMPARE(CheckedToSave(before, now, Edition::Classic), saved);
    }

    // The checks as the planner keeps them: the words the edition lacks first, as they came,
    // then the edition's own in its order, by label, whether checked by label or alias label.
    void checkedInOrder_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("the edition's order") << QStringList{u"(4) Spirit"_s, u"(3) Enigma"_s}
                                             << QStringList{u"(3) Enigma"_s, u"(4) Spirit"_s};
        QTest::newRow("others first, as they came")
            << QStringList{u"(4) Spirit"_s, u"(9) No Word"_s, u"(3) Flickering Flame"_s}
            << QStringList{u"(9) No Word"_s, u"(3) Flickering Flame"_s, u"(4) Spirit"_s};
        QTest::newRow("by the alias label")
            << QStringList{u"(3) Law Bringer"_s} << QStringList{u"(3) Lawbringer"_s};
        QTest::newRow("twice, once") << QStringList{u"(3) Lawbringer"_s, u"(3) Law Bringer"_s,
                                                    u"(9) No Word"_s, u"(9) No Word"_s}
                                     << QStringList{u"(9) No Word"_s, u"(3) Lawbringer"_s};
        QTest::newRow("none") << QStringList() << QStringList();
    }

    void checkedInOrder()
    {
        QFETCH(QStringList, checked);
        QFETCH(QStringList, kept);
        QCOMPARE(CheckedInOrder(checked, Edition::Classic), kept);
    }

    // ---- The planner's window --------------------------------------------------------------

    // No test writes into the user's own configuration folder.
    void theTestsHaveAFolderOfTheirOwn()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
        QVERIFY(!config.isEmpty());
        QCOMPARE(config, qEnvironmentVariable("XDG_CONFIG_HOME"));
        QVERIFY2(config != QDir::homePath() + u"/.config"_s, qPrintable(config));
        QCOMPARE(StatePath(), config + u"/tervalos-encyclopedia/planner.ini"_s);
    }

    // The edition comes back when the planner opens again, with the checked words of both
    // editions: a word the edition shown lacks stays in the file and is checked again when its
    // edition returns.
    void theEditionAndItsChecksComeBack()
    {
        const QString flame = u"(3) Flickering Flame"_s;
        QPointer<frmPlanner> planner = ShowPlanner(windows);
        auto *edition = Control<QComboBox>(planner, "cmbEdition");
        Choose(edition, 1);
        QCOMPARE(edition->currentText(), u"Resurrected"_s);
        // The word found, gone into with Down, and checked with the space bar.
        TypeSearch(planner, u"flickering"_s);
        QTest::keyClick(Control<QLineEdit>(planner, "txtSearch"), Qt::Key_Down);
        auto *list = Control<QTreeView>(planner, "lstResults");
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentIndex().data().toString(), flame);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->currentIndex().data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        TypeSearch(planner, QString());
        QTest::keyClick(Control<QLineEdit>(planner, "txtSearch"), Qt::Key_Delete);
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        QVERIFY(ReadAll(StatePath()).contains("\nEdition = Resurrected\n"));
        QVERIFY(ReadAll(StatePath()).contains("\n[Checked]\n(3) Flickering Flame\n"));

        // A fresh planner: the remastered words, the new word checked.
        planner = ShowPlanner(windows);
        edition = Control<QComboBox>(planner, "cmbEdition");
        list = Control<QTreeView>(planner, "lstResults");
        QCOMPARE(edition->currentText(), u"Resurrected"_s);
        QCOMPARE(planner->state().GameEdition, Edition::Resurrected);
        QCOMPARE(list->model()->rowCount(), 99);
        QCOMPARE(planner->state().Checked, QStringList{flame});
        QCOMPARE(Control<QLabel>(planner, "lblTogether")->text(),
                 u"Together: Needs Nef, Pul, Vex"_s);

        // The classic edition lacks it: not listed, still saved, and back with its edition.
        Choose(edition, 0);
        QCOMPARE(list->model()->rowCount(), 79);
        QCOMPARE(Control<QLabel>(planner, "lblTogether")->text(), QString());
        QCOMPARE(planner->state().Checked, QStringList{flame});
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        QVERIFY(ReadAll(StatePath()).contains("\nEdition = Classic\n"));
        QVERIFY(ReadAll(StatePath()).contains("\n[Checked]\n(3) Flickering Flame\n"));

        planner = ShowPlanner(windows);
        edition = Control<QComboBox>(planner, "cmbEdition");
        QCOMPARE(edition->currentText(), u"Classic"_s);
        Choose(edition, 1);
        QCOMPARE(Control<QLabel>(planner, "lblTogether")->text(),
                 u"Together: Needs Nef, Pul, Vex"_s);
        QAbstractItemModel *shown = Control<QTreeView>(planner, "lstResults")->model();
        QStringList checked;
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                checked << shown->index(row, 0).data().toString();
        }
        QCOMPARE(checked, QStringList{flame});
    }

    // The counts, the search and the filters come back when the planner opens again.
    void plannerOpenedAgainShowsWhatWasTyped()
    {
        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QVERIFY(planner);
        QVERIFY(!QFile::exists(StatePath()));
        TypeCount(planner, u"Jah"_s, u"3"_s);
        TypeCount(planner, u"Ber"_s, u"12"_s);
        TypeSearch(planner, u"grief"_s);
        Choose(Control<QComboBox>(planner, "cmbKind"), 4);
        Choose(Control<QComboBox>(planner, "cmbSockets"), 4);
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        // Written when the planner closed, not a moment later.
        QVERIFY(ReadAll(StatePath()).contains("\nBer = 12\n"));

        planner = ShowPlanner(windows);
        QCOMPARE(CountsText(Shown(planner)), CountsText(Counts(u"Jah=3 Ber=12"_s)));
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), u"grief"_s);
        QCOMPARE(Control<QComboBox>(planner, "cmbKind")->currentText(), u"Weapons"_s);
        QCOMPARE(Control<QComboBox>(planner, "cmbSockets")->currentText(), u"5"_s);
        QVERIFY(Notice(planner)->isHidden());
        const PlannerState state = planner->state();
        QCOMPARE(state.Filter.Kind, WordKind::Weapons);
        QCOMPARE(state.Filter.Sockets, 5);
    }

    // A change goes to disk by itself while the planner stays open.
    void aChangeIsWrittenWhileThePlannerStaysOpen()
    {
        frmPlanner *planner = ShowPlanner(windows);
        TypeCount(planner, u"Ist"_s, u"7"_s);
        QTRY_VERIFY(ReadAll(StatePath()).contains("\nIst = 7\n"));
        TypeCount(planner, u"Ist"_s, u"8"_s);
        QTRY_VERIFY(ReadAll(StatePath()).contains("\nIst = 8\n"));
        QVERIFY(planner->isVisible());
    }

    // Opening and closing the planner, or typing a count back to what it was, writes nothing.
    void nothingWrittenWhenNothingChanged()
    {
        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        QVERIFY(!QFile::exists(StatePath()));

        planner = ShowPlanner(windows);
        TypeCount(planner, u"Um"_s, u"2"_s);
        TypeCount(planner, u"Um"_s, u"0"_s);
        windows.UnloadAll();
        QVERIFY(!QFile::exists(StatePath()));
        QVERIFY(!QFileInfo::exists(QFileInfo(StatePath()).absolutePath()) ||
                QDir(QFileInfo(StatePath()).absolutePath()).isEmpty());
    }

    // "Clear" empties the counts and the checks, and that is saved; the filters stay.
    void clearEmptiesCountsAndChecksAndSavesIt()
    {
        PlannerState saved;
        saved.Counts = Counts(u"Tal=2 Thul=1 Ort=1 Amn=1"_s);
        saved.Checked = {u"(3) Enigma"_s, u"(6) Breath of the Dying"_s};
        saved.Filter.Search = u"wind"_s;
        WriteFile(StatePath(), PlannerStateText(saved));

        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QCOMPARE(CountsText(Shown(planner)), CountsText(Counts(u"Tal=2 Thul=1 Ort=1 Amn=1"_s)));
        // A saved word that this planner does not list is kept, ahead of the words it checks.
        QCOMPARE(planner->state().Checked,
                 (QStringList{u"(6) Breath of the Dying"_s, u"(3) Enigma"_s}));
        Click(Button(planner, "cmdClear"));
        QCOMPARE(CountsText(Shown(planner)), QString());
        QCOMPARE(planner->state().Checked, QStringList());
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());

        PlannerState cleared;
        cleared.Filter.Search = u"wind"_s;
        QCOMPARE(QString::fromUtf8(ReadAll(StatePath())),
                 QString::fromUtf8(PlannerStateText(cleared)));
    }

    // A spoiled file: what can be read is shown, the file is set aside as it was, what was
    // read is written in its place, and one line in the window says so.
    void spoiledFileIsSetAsideAndSaid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("restored");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("detail");

        const QString partly =
            u"Some of your saved runes could not be read; the file was kept as planner.ini.bad."_s;
        const QString wholly =
            u"Your saved runes could not be read; the file was kept as planner.ini.bad."_s;
        QTest::newRow("not text") << "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"_ba << QString() << wholly
                                  << u"The file is not text."_s;
        QTest::newRow("empty") << QByteArray() << QString() << wholly << u"The file is empty."_s;
        QTest::newRow("cut short") << "[Runes]\nEl = 3\nEld = 2\nTir = 4"_ba << u"El=3 Eld=2"_s
                                   << partly << u"Line 4: \"Tir = 4\" is cut short."_s;
        QTest::newRow("counts not numbers or out of 0 to 99")
            << "[Runes]\nSol = three\nShael = 100\nDol = 5\n"_ba << u"Dol=5"_s << partly
            << u"Line 2: \"Sol = three\" is not a count from 0 to 99.\n"
               "Line 3: \"Shael = 100\" is not a count from 0 to 99."_s;
        QTest::newRow("unknown rune names")
            << "[Runes]\nHel = 1\nXyz = 2\n"_ba << u"Hel=1"_s << partly
            << u"Line 3: \"Xyz = 2\" does not name a rune."_s;
    }

    void spoiledFileIsSetAsideAndSaid()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, restored);
        QFETCH(QString, notice);
        QFETCH(QString, detail);
        const QString bad = StatePath() + u".bad"_s;
        WriteFile(bad, "an older spoiled file\n");
        WriteFile(StatePath(), text);

        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QVERIFY(planner);
        QCOMPARE(CountsText(Shown(planner)), restored);
        QVERIFY(Notice(planner)->isVisible());
        QCOMPARE(Notice(planner)->text(), notice);
        QCOMPARE(Notice(planner)->toolTip(), detail);
        CheckNoticeFits(planner);
        // Set aside byte for byte; what was read written in its place at once, the fresh state
        // when nothing could be read.
        QCOMPARE(ReadAll(bad), text);
        PlannerState read;
        read.Counts = Counts(restored);
        QCOMPARE(QString::fromUtf8(ReadAll(StatePath())),
                 QString::fromUtf8(PlannerStateText(read)));

        // The planner goes on as usual, and the next time it opens all is well.
        TypeCount(planner, u"Gul"_s, u"1"_s);
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        QCOMPARE(ReadAll(bad), text);
        planner = ShowPlanner(windows);
        read.Counts[std::size_t(RuneNumber(u"Gul"_s) - 1)] = 1;
        QCOMPARE(CountsText(Shown(planner)), CountsText(read.Counts));
        QVERIFY(Notice(planner)->isHidden());
    }

    // What a user, another program or a broken disk can leave in the file's place. None of them
    // stops the planner, hangs it (a FIFO with no writer, a device without end: the test's own
    // time limit would end it) or slows it: it opens with what could be read, keeps the thing
    // aside as planner.ini.bad, says so, and a good file is in its place at once.
    void whateverIsInTheFilesPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("restored");
        QTest::addColumn<QString>("notice"); // empty: read as it stands, nothing set aside
        QTest::addColumn<QString>("detail");

        const QString wholly =
            u"Your saved runes could not be read; the file was kept as planner.ini.bad."_s;
        const QString notAFile =
            u"It is not a file but a folder, a device, a pipe or a broken link."_s;
        QTest::newRow("a folder") << u"folder"_s << QString() << wholly << notAFile;
        QTest::newRow("a FIFO") << u"fifo"_s << QString() << wholly << notAFile;
        QTest::newRow("a link to /dev/zero") << u"zero"_s << QString() << wholly << notAFile;
        QTest::newRow("a link loop") << u"loop"_s << QString() << wholly << notAFile;
        QTest::newRow("over the size limit")
            << u"large"_s << QString() << wholly
            << u"The file is larger than 1024 KiB: not one the planner wrote."_s;
        QString junk;
        for (int line = 1; line <= 20; ++line)
            junk += u"Line %1: \"junk %1\" stands before any [section].\n"_s.arg(line);
        QTest::newRow("a megabyte of junk")
            << u"junk"_s << QString() << wholly << junk + u"and %1 more."_s.arg(JunkLines() - 20);
        QTest::newRow("60,000 checked words")
            << u"checked"_s << u"Ber=2"_s << QString() << QString();
    }

    void whateverIsInTheFilesPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, restored);
        QFETCH(QString, notice);
        QFETCH(QString, detail);
        const QString path = StatePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QByteArray text;
        if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(path + u"/inside"_s));
        } else if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"zero"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, path));
        } else if (kind == u"loop"_s) {
            QVERIFY(QFile::link(path + u".other"_s, path));
            QVERIFY(QFile::link(path, path + u".other"_s));
        } else if (kind == u"large"_s) {
            text = "[Runes]\nEl = 3\n"_ba;
            text += QByteArray(int(kPlannerStateLimit) + 1 - text.size() - 1, '#') + '\n';
        } else if (kind == u"junk"_s) {
            for (int line = 1; line <= JunkLines(); ++line)
                text += "junk " + QByteArray::number(line) + '\n';
            QVERIFY(text.size() <= kPlannerStateLimit);
        } else if (kind == u"checked"_s) {
            text = "[Runes]\nBer = 2\n[Checked]\n"_ba;
            for (int line = 0; line < 60000; ++line)
                text += "(3) Word " + QByteArray::number(line) + '\n';
        }
        if (!text.isEmpty())
            WriteFile(path, text);
        const bool aLink = QFileInfo(path).isSymLink();

        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QVERIFY(planner);
        QCOMPARE(CountsText(Shown(planner)), CountsText(Counts(restored)));
        QCOMPARE(Notice(planner)->isVisible(), !notice.isEmpty());
        QCOMPARE(Notice(planner)->text(), notice);
        QCOMPARE(Notice(planner)->toolTip(), detail);

        const QString bad = path + u".bad"_s;
        if (notice.isEmpty()) {
            QVERIFY(!QFileInfo::exists(bad));
            // Every checked word is kept through a change, the words this planner lacks too.
            TypeCount(planner, u"Ber"_s, u"3"_s);
            QVERIFY(planner->close());
            QTRY_VERIFY(planner.isNull());
            const QByteArray saved = ReadAll(path);
            QVERIFY(saved.contains("\nBer = 3\n"));
            QVERIFY(saved.endsWith("\n[Checked]\n" + text.mid(text.indexOf("(3) Word 0\n"))));
            return;
        }
        // The thing itself set aside (a link as a link), a good file in its place.
        const QFileInfo aside(bad);
        QCOMPARE(aside.isSymLink(), aLink);
        if (kind == u"folder"_s)
            QVERIFY(QFileInfo(bad + u"/inside"_s).isDir());
        if (!text.isEmpty())
            QCOMPARE(ReadAll(bad), text);
        PlannerState read;
        read.Counts = Counts(restored);
        QCOMPARE(QString::fromUtf8(ReadAll(path)), QString::fromUtf8(PlannerStateText(read)));

        // The planner goes on as usual.
        TypeCount(planner, u"Vex"_s, u"2"_s);
        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        QVERIFY(ReadAll(path).contains("\nVex = 2\n"));
        if (kind == u"folder"_s)
            QVERIFY(QDir(bad).removeRecursively());
        QFile::remove(path + u".other"_s);
    }

    // A folder the planner cannot write in: one notice at the first failed save, none more per
    // keystroke, the runes still there when the planner opens again in this run, and saved once
    // the folder can be written again.
    void folderThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("byPermissions");
        // A regular file where the folder should be: no process can make the folder.
        QTest::newRow("a file in the folder's place") << false;
        // A folder without write permission: the superuser writes there all the same.
        QTest::newRow("a folder without write permission") << true;
    }

    void folderThatCannotBeWritten()
    {
        QFETCH(bool, byPermissions);
        if (byPermissions && ::geteuid() == 0)
            QSKIP("run as the superuser, who may write in any folder whatever its permissions; "
                  "the row above fails the save in a way that holds for the superuser too");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray usual = qgetenv("XDG_CONFIG_HOME");
        const QString config = scratch.filePath(u"config"_s);
        if (byPermissions) {
            QVERIFY(QDir().mkpath(config));
            QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            WriteFile(config, "not a folder\n");
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", usual);
            QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });

        QPointer<frmPlanner> planner = ShowPlanner(windows);
        QVERIFY(planner);
        auto *file = planner->findChild<PlannerStateFile *>();
        QVERIFY(file);
        QSignalSpy notices(file, &PlannerStateFile::noticeChanged);
        TypeCount(planner, u"Lum"_s, u"5"_s);
        QTRY_VERIFY(Notice(planner)->isVisible());
        QCOMPARE(Notice(planner)->text(),
                 u"Your runes could not be saved; they are kept only until the program ends."_s);
        // The file and the reason in the tooltip: the toolkit's words where the folder exists.
        const QString where = QDir::toNativeSeparators(StatePath()) + u": "_s;
        QVERIFY2(Notice(planner)->toolTip().startsWith(where),
                 qPrintable(Notice(planner)->toolTip()));
        if (!byPermissions)
            QCOMPARE(Notice(planner)->toolTip(), where + u"its folder cannot be made."_s);
        CheckNoticeFits(planner);
        const QString said = Notice(planner)->text();
        // More keystrokes, each save tried at once: still the one notice.
        TypeCount(planner, u"Lum"_s, u"6"_s);
        file->flush();
        TypeCount(planner, u"Io"_s, u"7"_s);
        file->flush();
        QVERIFY(file->pending());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(Notice(planner)->text(), said);

        QVERIFY(planner->close());
        QTRY_VERIFY(planner.isNull());
        planner = ShowPlanner(windows);
        QCOMPARE(CountsText(Shown(planner)), CountsText(Counts(u"Io=7 Lum=6"_s)));

        // The folder writable again: saved, and the notice goes.
        if (byPermissions)
            QVERIFY(QFile::setPermissions(config,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        else
            QVERIFY(QFile::remove(config));
        TypeCount(planner, u"Io"_s, u"8"_s);
        QTRY_VERIFY(ReadAll(StatePath()).contains("\nIo = 8\n"));
        QTRY_VERIFY(Notice(planner)->isHidden());
    }

    // Through fresh processes, as a user goes: start, open the planner with Ctrl+F, type counts
    // and a check-free search, end with the exit button before the change is written by its
    // timer; start again and find them. A start and end without the planner writes nothing.
    void roundTripThroughFreshProcesses()
    {
        if (Role() == "type")
            return typeAndExit();
        if (Role() == "read")
            return readBack();
        if (Role() == "idle")
            return startAndExit();

        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString file = config.filePath(u"tervalos-encyclopedia/planner.ini"_s);
        const auto run = [&config](const char *role) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"PLANNER_STATE_CONFIG"_s, config.path());
            environment.insert(u"PLANNER_STATE_ROLE"_s, QString::fromLatin1(role));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {u"roundTripThroughFreshProcesses"_s});
            const bool ended = child.waitForFinished(120000);
            const QByteArray output = child.readAll();
            if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                qInfo("the %s process:\n%s", role, output.constData());
            return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        };

        QVERIFY(run("idle"));
        QVERIFY(!QFile::exists(file));
        QVERIFY(QDir(config.path()).isEmpty());

        QVERIFY(run("type"));
        QVERIFY(ReadAll(file).contains("\nJah = 3\n"));
        QVERIFY(ReadAll(file).contains("\nSearch = spirit\n"));
        QVERIFY(ReadAll(file).contains("\nEdition = Resurrected\n"));
        QVERIFY(run("read"));
    }

private:
    // A fresh process's folder is the one its test made, not the test program's own.
    static void UseTheTestsFolder() { qputenv("XDG_CONFIG_HOME", qgetenv("PLANNER_STATE_CONFIG")); }

    void startAndExit()
    {
        UseTheTestsFolder();
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QTimer::singleShot(0, front, [front] { Click(Button(front, "Command8")); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void typeAndExit()
    {
        UseTheTestsFolder();
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        frmPlanner *planner = OpenFromFront(windows, front);
        QVERIFY(planner);
        QVERIFY(Notice(planner)->isHidden());
        bool typedBeforeWritten = false;
        // Typed and ended at once, in one go of the event loop: the timer has not written it.
        QTimer::singleShot(0, front, [&] {
            TypeCount(planner, u"Jah"_s, u"3"_s);
            TypeCount(planner, u"Ber"_s, u"1"_s);
            TypeSearch(planner, u"spirit"_s);
            Choose(Control<QComboBox>(planner, "cmbEdition"), 1);
            typedBeforeWritten = !QFile::exists(StatePath());
            Click(Button(front, "Command8"));
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(typedBeforeWritten);
        // On disk as the event loop ends, before any window is unloaded.
        QVERIFY(ReadAll(StatePath()).contains("\nJah = 3\n"));
    }

    void readBack()
    {
        UseTheTestsFolder();
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        frmPlanner *planner = OpenFromFront(windows, front);
        QVERIFY(planner);
        QCOMPARE(CountsText(Shown(planner)), CountsText(Counts(u"Jah=3 Ber=1"_s)));
        QCOMPARE(Control<QLineEdit>(planner, "txtSearch")->text(), u"spirit"_s);
        QCOMPARE(Control<QComboBox>(planner, "cmbEdition")->currentText(), u"Resurrected"_s);
        // The remastered words that the search finds.
        WordFilter spirit;
        spirit.Search = u"spirit"_s;
        const std::size_t found =
            ListedPlans(Edition::Resurrected, Counts(u"Jah=3 Ber=1"_s), spirit).size();
        QVERIFY(found > ListedPlans(Edition::Classic, RuneCounts{}, spirit).size());
        QCOMPARE(Control<QTreeView>(planner, "lstResults")->model()->rowCount(), int(found));
        QVERIFY(Notice(planner)->isHidden());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestPlannerState)
#include "tst_planner_state.moc"
