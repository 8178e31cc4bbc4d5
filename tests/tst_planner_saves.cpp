// The planner counting the runes of the game's save files, as a player uses it: "From Saves…"
// opens the save files' window, "Use These Counts" fills the counts from the checked files (the
// edition following theirs, each count's tooltip saying where its runes lie), Keep in Step
// counts again when the game writes a file and keeps the last good counts when a file cannot be
// read, a count typed by hand turns it off, and the choice comes back in a fresh run.
#include "savebuilder.h"
#include "testsupport.h"

#include "app/windows.h"
#include "planner/frmPlanner.h"
#include "runes/modInfo.h"
#include "saves/frmSaves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;
using namespace SaveBuilder;

namespace {

const QString kStashName = u"SharedStashSoftCoreV2.d2i"_s;

QSpinBox *Count(QWidget *planner, const QString &rune)
{
    return Control<QSpinBox>(planner,
                             ("spnRune" + QByteArray::number(RuneNumber(rune))).constData());
}

RuneCounts Shown(QWidget *planner)
{
    RuneCounts counts{};
    for (int rune = 1; rune <= RuneCount; ++rune)
        counts[std::size_t(rune - 1)] =
            Control<QSpinBox>(planner, ("spnRune" + QByteArray::number(rune)).constData())->value();
    return counts;
}

// The runes of the files as the reader gives them, together.
RuneCounts RunesIn(const QStringList &paths)
{
    RuneCounts runes{};
    for (const QString &path : paths) {
        const SaveFile file = ReadSaveFile(path);
        for (std::size_t rune = 0; rune < runes.size(); ++rune)
            runes[rune] += file.Runes[rune];
    }
    return runes;
}

// A remastered shared stash (built: no licensed one exists) holding these runes in its first
// tab, by their item codes ("r07" Tal).
QByteArray Stash(const QList<QByteArray> &codes)
{
    QList<Item> items;
    for (int i = 0; i < codes.size(); ++i)
        items << Simple(codes[i], 0, 5, i % 10, i / 10);
    return StashSection(99, 0, items) + StashSection(99, 0, {});
}

QByteArray Stash(int tals) { return Stash(QList<QByteArray>(tals, "r07")); }

// Types a count over a rune's box as the user does.
void TypeCount(QWidget *planner, const QString &rune, const QString &typed)
{
    QSpinBox *box = Count(planner, rune);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
}

QString Source(QWidget *planner) { return Control<QLabel>(planner, "lblSource")->text(); }

// The texts a line of a time between the two can say ("14:05").
QStringList SaidBetween(const QString &text, QTime before, QTime after)
{
    return {text.arg(before.toString(u"HH:mm"_s)), text.arg(after.toString(u"HH:mm"_s))};
}

frmSaves *OpenSaves(Windows::Registry &windows, frmPlanner *planner)
{
    Click(Button(planner, "cmdSaves"));
    auto *saves = windows.Find<frmSaves>();
    if (!saves || !QTest::qWaitForWindowExposed(saves))
        qWarning("the save files' window did not show");
    return saves;
}

QByteArray Role() { return qgetenv("PLANNER_SAVES_ROLE"); }

} // namespace

class TestPlannerSaves : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        // (A fresh run's state is its test's, read after it ends.)
        if (Role().isEmpty())
            ForgetSavedState();
    }

    // Two classic characters' files in a folder the user adds: their runes become the counts,
    // the edition shown becomes theirs, each count says where its runes lie; a count typed
    // afterwards says so, and loses its tooltip.
    void fromSavesCountsTheCheckedFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString walter = folder.filePath(u"Walter.d2s"_s);
        const QString hammer = folder.filePath(u"Hammer.d2s"_s);
        WriteWhole(walter, ReadData(u"d2ce/96/Walter.d2s"_s));
        WriteWhole(hammer, ReadData(u"d2ce/96/Hammer.d2s"_s));
        const RuneCounts expected = RunesIn({walter, hammer});
        QVERIFY(std::accumulate(expected.begin(), expected.end(), 0) > 0);

        auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
        QVERIFY(planner);
        auto *edition = Control<QComboBox>(planner, "cmbEdition");
        edition->setCurrentIndex(edition->findText(u"Resurrected"_s));
        QVERIFY(Control<QLabel>(planner, "lblSource")->isHidden());
        frmSaves *saves = OpenSaves(windows, planner);
        QVERIFY(saves);
        QVERIFY(saves->addFolder(folder.path()));
        const QTime before = QTime::currentTime();
        Click(Button(saves, "cmdUse"));
        const QTime after = QTime::currentTime();

        QCOMPARE(Shown(planner), expected);
        QCOMPARE(edition->currentText(), u"Classic"_s);
        QVERIFY(Control<QLabel>(planner, "lblSource")->isVisible());
        QVERIFY2(SaidBetween(u"Counted from 2 characters at %1"_s, before, after)
                     .contains(Source(planner)),
                 qPrintable(Source(planner)));
        for (const RuneEntry &rune : AllRunes()) {
            const int held = expected[std::size_t(rune.Number - 1)];
            const QString tip = Count(planner, rune.Name)->toolTip();
            if (held == 0) {
                QCOMPARE(tip, QString());
                continue;
            }
            QVERIFY2(tip.startsWith(u"%1 %2: "_s.arg(rune.Name).arg(held)), qPrintable(tip));
            QVERIFY2(tip.contains(u"Walter"_s) || tip.contains(u"Hammer"_s), qPrintable(tip));
        }
        QCOMPARE(planner->state().Saves.Files, (QStringList{hammer, walter}));
        QCOMPARE(planner->state().Saves.Folders, QStringList{folder.path()});
        QCOMPARE(planner->state().Saves.Follow, false);

        TypeCount(planner, u"Zod"_s, u"9"_s);
        QCOMPARE(Count(planner, u"Zod"_s)->value(), 9);
        QCOMPARE(Count(planner, u"Zod"_s)->toolTip(), QString());
        QVERIFY2(
            SaidBetween(u"Counted from 2 characters at %1, then changed by hand"_s, before, after)
                .contains(Source(planner)),
            qPrintable(Source(planner)));
    }

    // Keep in Step: the game writes the stash again and the counts follow within its settling
    // time; a file caught half written keeps the last good counts and says why; a count typed
    // by hand turns Keep in Step off, here and in the save files' window.
    void keepInStepFollowsTheGame()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString stash = folder.filePath(kStashName);
        WriteWhole(stash, Stash(1));
        auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
        QVERIFY(planner);
        frmSaves *saves = OpenSaves(windows, planner);
        QVERIFY(saves);
        QVERIFY(saves->addFolder(folder.path()));
        auto *follow = Control<QCheckBox>(saves, "chkFollow");
        Click(follow);
        QVERIFY(follow->isChecked());
        QCOMPARE(Count(planner, u"Tal"_s)->value(), 1);
        QCOMPARE(Control<QComboBox>(planner, "cmbEdition")->currentText(), u"Resurrected"_s);
        QVERIFY(planner->state().Saves.Follow);
        QVERIFY(Source(planner).startsWith(u"Counted from the shared stash at "_s));

        WriteWhole(stash, Stash(3));
        QTRY_COMPARE_WITH_TIMEOUT(Count(planner, u"Tal"_s)->value(), 3, 10000);
        // The save files' list shows the new reading too.
        QTRY_COMPARE(
            Control<QTreeWidget>(saves, "lstSaves")->topLevelItem(0)->text(frmSaves::Runes),
            u"3"_s);

        // Cut short, as a file the game is still writing: the counts stay, the line says why.
        WriteWhole(stash, Stash(5).first(70));
        QTRY_VERIFY_WITH_TIMEOUT(Source(planner).startsWith(u"The saves could not be read at "_s),
                                 10000);
        QCOMPARE(Count(planner, u"Tal"_s)->value(), 3);
        const QString why = Control<QLabel>(planner, "lblSource")->toolTip();
        QVERIFY2(why.contains(QDir::toNativeSeparators(stash) + u": "_s), qPrintable(why));
        WriteWhole(stash, Stash(2));
        QTRY_COMPARE_WITH_TIMEOUT(Count(planner, u"Tal"_s)->value(), 2, 10000);

        TypeCount(planner, u"Tal"_s, u"7"_s);
        QCOMPARE(planner->state().Saves.Follow, false);
        QVERIFY(!follow->isChecked());
        QVERIFY2(Source(planner).startsWith(
                     u"Keep in Step is off: the counts were changed by hand. Counted from "_s),
                 qPrintable(Source(planner)));
        // The game writes again: nothing follows (given the time a reading would take).
        WriteWhole(stash, Stash(4));
        QTest::qWait(SaveWatcher::SettleMs + SaveWatcher::RetryMs + 1000);
        QCOMPARE(Count(planner, u"Tal"_s)->value(), 7);
    }

    // With counts from the saves, the chosen word's text says, for its cube steps, how many of
    // each gem the saves hold.
    void theWordsTextSaysTheGemsHeld()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Spirit takes Tal, Thul, Ort and Amn: the cube makes the Amn from 3 Thul and a Chipped
        // Topaz, which the built stash does not hold.
        WriteWhole(folder.filePath(kStashName), Stash({"r07", "r10", "r10", "r10", "r10", "r09"}));
        auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
        QVERIFY(planner);
        frmSaves *saves = OpenSaves(windows, planner);
        QVERIFY(saves);
        QVERIFY(saves->addFolder(folder.path()));
        Click(Button(saves, "cmdUse"));
        QCOMPARE(Count(planner, u"Thul"_s)->value(), 4);
        auto *list = Control<QTreeView>(planner, "lstResults");
        const QModelIndexList spirit = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, u"(4) Spirit"_s, 1, Qt::MatchExactly);
        QCOMPARE(spirit.size(), 1);
        ClickAt(list->viewport(), list->visualRect(spirit.first()).center());
        const QStringList lines =
            Control<QTextEdit>(planner, "txtInfo")->toPlainText().split(u'\n');
        QVERIFY2(lines.contains(u"Cube 3 Thul + Chipped Topaz into Amn"_s),
                 qPrintable(lines.join(u'|')));
        QCOMPARE(lines.last(), u"Chipped Topaz: 1 needed, 0 in your saves"_s);
    }

    // Through fresh processes: a run that counted from a stash with Keep in Step ends; the game
    // writes the stash; the next run opens the planner and counts the new runes at once.
    void theChoiceComesBackInAFreshRun()
    {
#ifdef Q_OS_WIN
        QSKIP("the fresh run is pointed at the test's configuration through XDG_CONFIG_HOME, "
              "which Windows does not have");
#endif
        if (Role() == "find")
            return findCountsAgain();
        QTemporaryDir config;
        QTemporaryDir games;
        QVERIFY(config.isValid() && games.isValid());
        const QString stash = games.filePath(kStashName);
        const QString file = config.filePath(u"tervalos-encyclopedia/planner.ini"_s);
        PlannerState state;
        state.Saves = {{stash}, {games.path()}, true};
        WriteWhole(file, PlannerStateText(state));
        WriteWhole(stash, Stash(4));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PLANNER_SAVES_CONFIG"_s, config.path());
        environment.insert(u"PLANNER_SAVES_ROLE"_s, u"find"_s);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"theChoiceComesBackInAFreshRun"_s});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains(
            (u"\n[Saves]\nKeep in Step = yes\nFolder = %1\nFile = %2\n"_s.arg(games.path(), stash))
                .toUtf8()));
    }

private:
    void findCountsAgain()
    {
        qputenv("XDG_CONFIG_HOME", qgetenv("PLANNER_SAVES_CONFIG"));
        auto *planner = static_cast<frmPlanner *>(ShowWindow(windows, u"frmPlanner"_s));
        QVERIFY(planner);
        QCOMPARE(Count(planner, u"Tal"_s)->value(), 4);
        QCOMPARE(Control<QComboBox>(planner, "cmbEdition")->currentText(), u"Resurrected"_s);
        QVERIFY(Source(planner).startsWith(u"Counted from the shared stash at "_s));
        // The save files' window shows the same choice.
        frmSaves *saves = OpenSaves(windows, planner);
        QVERIFY(saves);
        QVERIFY(Control<QCheckBox>(saves, "chkFollow")->isChecked());
        auto *list = Control<QTreeWidget>(saves, "lstSaves");
        QTRY_COMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
        windows.UnloadAll();
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestPlannerSaves)
#include "tst_planner_saves.moc"
