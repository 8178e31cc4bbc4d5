// The save files' window as the user sees it, on a made-up home folder holding copies of real
// save files where the game keeps them (a Steam prefix with the remastered edition, a plain Wine
// prefix with the classic game): every row's texts, the files checked and unchecked with the
// mouse, a folder added, files that were refused with their reasons, what "Use These Counts"
// hands on, Keep in Step, a restored choice, and the line shown while nothing is found.
#include "savebuilder.h"
#include "testsupport.h"

#include "app/windows.h"
#include "saves/frmSaves.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <numeric>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;
using namespace SaveBuilder;

namespace {

const QString kSteamFolder =
    u".local/share/Steam/steamapps/compatdata/2536520/pfx/drive_c/users/steamuser/Saved Games/"
    u"Diablo II Resurrected"_s;
const QString kWineFolder = u".wine/drive_c/users/me/Saved Games/Diablo II"_s;

// A home folder of its own for the window, set as the user's home while it lives.
class Home {
public:
    Home()
    {
        QVERIFY(folder_.isValid());
        qputenv("HOME", QFile::encodeName(folder_.path()));
    }
    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? folder_.path() : folder_.filePath(relative);
    }
    // The Steam prefix's and the Wine prefix's save folders with their files, and a folder
    // outside both that only the user knows of.
    void fill()
    {
        const QString steam = path(kSteamFolder);
        WriteWhole(steam + u"/Broken.d2s"_s, ReadData(u"d2itemreader/err-eof.d2s"_s));
        WriteWhole(steam + u"/MfBowzon.d2s"_s, ReadData(u"d2ce/97/MfBowzon.d2s"_s));
        WriteWhole(steam + u"/Rose.d2s"_s, ReadData(u"d2ce/98/Rose.d2s"_s));
        // No licensed remastered shared stash exists: a built one, a Tal in tab 1, a Ber in tab 2.
        WriteWhole(steam + u"/SharedStashSoftCoreV2.d2i"_s,
                   StashSection(99, 0, {Simple("r07", 0, 5)}) +
                       StashSection(99, 0, {Simple("r30", 0, 5)}));
        const QString wine = path(kWineFolder);
        WriteWhole(wine + u"/Hammer.d2s"_s, ReadData(u"d2ce/96/Hammer.d2s"_s));
        WriteWhole(wine + u"/Merlina.d2s"_s, ReadData(u"d2ce/96/Merlina.d2s"_s));
        WriteWhole(wine + u"/Old.d2s"_s, ReadData(u"d2itemreader/d2v108.d2s"_s));
        WriteWhole(path(u"backup/Walter.d2s"_s), ReadData(u"d2ce/96/Walter.d2s"_s));
    }

private:
    QTemporaryDir folder_;
};

// Every row's texts, its check box first ("[x]" or "[ ]").
QStringList Rows(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        QStringList cells{row->checkState(0) == Qt::Checked ? u"[x]"_s : u"[ ]"_s};
        for (int column = 0; column < list->columnCount(); ++column)
            cells << row->text(column);
        rows << cells.join(u" | "_s);
    }
    return rows;
}

QStringList Headers(const QTreeWidget *list)
{
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->headerItem()->text(column);
    return headers;
}

QTreeWidgetItem *RowOf(const QTreeWidget *list, const QString &fileName)
{
    const QList<QTreeWidgetItem *> found = list->findItems(fileName, Qt::MatchExactly, 0);
    return found.size() == 1 ? found.first() : nullptr;
}

// A click on a row's check box, where the user sees it.
void ClickCheckBox(QTreeWidget *list, QTreeWidgetItem *row)
{
    list->scrollToItem(row);
    const QModelIndex index = list->model()->index(list->indexOfTopLevelItem(row), 0);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = row->text(0);
    option.checkState = row->checkState(0);
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option,
                                                    list->viewport());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// A click on a check box control's box.
void ClickBox(QCheckBox *check)
{
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box.center());
}

int Total(const std::array<int, RuneCount> &runes)
{
    return std::accumulate(runes.cbegin(), runes.cend(), 0);
}

// The runes of these files, each read on its own.
std::array<int, RuneCount> RunesOf(const QStringList &paths)
{
    std::array<int, RuneCount> runes{};
    for (const QString &path : paths) {
        const SaveFile file = ReadSaveFile(path);
        for (std::size_t i = 0; i < runes.size(); ++i)
            runes[i] += file.Runes[i];
    }
    return runes;
}

} // namespace

class TestSavesWindow : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

    frmSaves *show() { return static_cast<frmSaves *>(ShowWindow(windows, u"frmSaves"_s)); }

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    // Every file the search finds, with what it gave, in the order the places are searched.
    void listsEveryFileFound()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        QCOMPARE(window->objectName(), u"frmSaves"_s);
        QCOMPARE(window->windowTitle(), u"Save Files"_s);
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        QVERIFY(list);
        QCOMPARE(Headers(list), QStringList({u"File"_s, u"Character"_s, u"Level"_s, u"Edition"_s,
                                             u"Runes"_s, u"Status"_s}));
        QCOMPARE(
            Rows(list),
            QStringList({
                u"[ ] | Broken.d2s |  |  |  |  | The file is cut short."_s,
                u"[x] | MfBowzon.d2s | MfBowzon | 56 | Resurrected | 4 | Read"_s,
                u"[x] | Rose.d2s | Rose | 99 | Resurrected | 3 | Read"_s,
                u"[x] | SharedStashSoftCoreV2.d2i | shared stash |  | Resurrected | 2 | Read"_s,
                u"[x] | Hammer.d2s | Hammer | 99 | Classic | 2 | Read"_s,
                u"[x] | Merlina.d2s | Merlina | 20 | Classic | 2 | Read"_s,
                u"[ ] | Old.d2s |  |  |  |  | Saved by an older version of the game (1.08) "
                u"than the program reads."_s,
            }));
        // The whole path and the status in each row's tooltip, on every column.
        for (int column = 0; column < list->columnCount(); ++column) {
            QCOMPARE(RowOf(list, u"Rose.d2s"_s)->toolTip(column),
                     home.path(kSteamFolder) + u"/Rose.d2s\nRead"_s);
            QCOMPARE(RowOf(list, u"Broken.d2s"_s)->toolTip(column),
                     home.path(kSteamFolder) + u"/Broken.d2s\nThe file is cut short."_s);
        }
        // The last column takes the rest of the width: a chosen row is highlighted whole.
        QHeaderView *header = list->header();
        QVERIFY(header->sectionPosition(frmSaves::Status) + header->sectionSize(frmSaves::Status) >=
                list->viewport()->width());
        QCOMPARE(Entries(Control<QListWidget>(window, "lstFolders")),
                 QStringList({home.path(kSteamFolder), home.path(kWineFolder)}));
        QCOMPARE(Control<QLabel>(window, "lblFolders")->text(), u"Folders looked in:"_s);
        QCOMPARE(Control<QLabel>(window, "lblSummary")->text(),
                 u"Found 7 save files; 2 of them could not be read."_s);
        QVERIFY(Button(window, "cmdUse")->isEnabled());
    }

    // Nothing where the game keeps its files: the line says where it looked and what to do,
    // and a folder the user adds fills the list.
    void nothingFoundThenAFolderAdded()
    {
        Home home;
        home.fill();
        QVERIFY(QDir(home.path(u".wine"_s)).removeRecursively());
        QVERIFY(QDir(home.path(u".local"_s)).removeRecursively());
        frmSaves *window = show();
        QVERIFY(window);
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        auto *summary = Control<QLabel>(window, "lblSummary");
        auto *folders = Control<QListWidget>(window, "lstFolders");
        QCOMPARE(list->topLevelItemCount(), 0);
        QCOMPARE(folders->count(), 0);
        QCOMPARE(summary->text(), u"No save files found in the game's folders under %1. Add the "
                                  u"folder your game saves in."_s.arg(home.path()));
        QVERIFY(!Button(window, "cmdUse")->isEnabled());

        QVERIFY(!window->addFolder(home.path(u"gone"_s)));
        QCOMPARE(summary->text(),
                 u"There is no folder %1. No save files found in the game's folders under %2. "
                 u"Add the folder your game saves in."_s.arg(home.path(u"gone"_s), home.path()));
        QVERIFY(QDir().mkpath(home.path(u"empty"_s)));
        QVERIFY(window->addFolder(home.path(u"empty"_s)));
        QCOMPARE(summary->text(),
                 u"No save files found in the game's folders under %1 or in the folders added. "
                 u"Add the folder your game saves in."_s.arg(home.path()));
        QVERIFY(window->addFolder(home.path(u"backup"_s)));
        QCOMPARE(Rows(list),
                 QStringList{u"[x] | Walter.d2s | Walter | 42 | Classic | 13 | Read"_s});
        QCOMPARE(Entries(folders), QStringList({home.path(u"empty"_s) + u" (added)"_s,
                                                home.path(u"backup"_s) + u" (added)"_s}));
        QCOMPARE(summary->text(), u"Found 1 save file."_s);
        QVERIFY(Button(window, "cmdUse")->isEnabled());
        QCOMPARE(window->choice().Added,
                 QStringList({home.path(u"empty"_s), home.path(u"backup"_s)}));
    }

    // "Add Folder…" asks for the folder in a dialog; the folder chosen there joins the list.
    void addFolderButton()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        Click(Button(window, "cmdAddFolder"));
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QFileDialog *>(u"dlgAddFolder"_s)) &&
                    dialog->isVisible());
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(home.path(u"backup"_s));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(!window->findChild<QFileDialog *>(u"dlgAddFolder"_s));
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        QCOMPARE(list->topLevelItemCount(), 8);
        QCOMPARE(Rows(list).last(), u"[x] | Walter.d2s | Walter | 42 | Classic | 13 | Read"_s);
        QCOMPARE(Entries(Control<QListWidget>(window, "lstFolders")).last(),
                 home.path(u"backup"_s) + u" (added)"_s);
        QCOMPARE(Control<QLabel>(window, "lblSummary")->text(),
                 u"Found 8 save files; 2 of them could not be read."_s);
    }

    // Checking and unchecking rows with the mouse; "Use These Counts" hands on exactly the
    // checked files, the added folders, Keep in Step and the checked files' sum.
    void useTheseCounts()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        QVERIFY(window->addFolder(home.path(u"backup"_s)));
        std::optional<SaveChoice> handed;
        int times = 0;
        connect(window, &frmSaves::countsChosen, this, [&](const SaveChoice &choice) {
            handed = choice;
            ++times;
        });
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        QPushButton *use = Button(window, "cmdUse");

        // As found: every file that was read.
        Click(use);
        QCOMPARE(times, 1);
        const QString steam = home.path(kSteamFolder);
        const QString wine = home.path(kWineFolder);
        QStringList expected{steam + u"/MfBowzon.d2s"_s,
                             steam + u"/Rose.d2s"_s,
                             steam + u"/SharedStashSoftCoreV2.d2i"_s,
                             wine + u"/Hammer.d2s"_s,
                             wine + u"/Merlina.d2s"_s,
                             home.path(u"backup/Walter.d2s"_s)};
        QCOMPARE(handed->Chosen, expected);
        QCOMPARE(handed->Added, QStringList{home.path(u"backup"_s)});
        QCOMPARE(handed->Follow, false);
        QCOMPARE(handed->Sum.Runes, RunesOf(expected));
        QCOMPARE(Total(handed->Sum.Runes), 4 + 3 + 2 + 2 + 2 + 13);
        QVERIFY(handed->Sum.Classic && handed->Sum.Resurrected);
        QCOMPARE(SaveSourceText(handed->Sum, handed->Entries, QTime(14, 5)),
                 u"Counted from 5 characters and the shared stash at 14:05"_s);
        QCOMPARE(SaveRunePlacesText(handed->Sum, 30), u"Ber 1: shared stash tab 2"_s);

        // Unchecked: MfBowzon and Walter; checked: the file cut short, which counts nothing.
        for (const QString &name : {u"MfBowzon.d2s"_s, u"Walter.d2s"_s, u"Broken.d2s"_s})
            ClickCheckBox(list, RowOf(list, name));
        QCOMPARE(RowOf(list, u"MfBowzon.d2s"_s)->checkState(0), Qt::Unchecked);
        QCOMPARE(RowOf(list, u"Broken.d2s"_s)->checkState(0), Qt::Checked);
        Click(use);
        QCOMPARE(times, 2);
        expected = QStringList{steam + u"/Broken.d2s"_s, steam + u"/Rose.d2s"_s,
                               steam + u"/SharedStashSoftCoreV2.d2i"_s, wine + u"/Hammer.d2s"_s,
                               wine + u"/Merlina.d2s"_s};
        QCOMPARE(handed->Chosen, expected);
        QCOMPARE(handed->Chosen, window->choice().Chosen);
        QCOMPARE(handed->Sum.Runes, RunesOf(expected));
        QCOMPARE(handed->Sum.Refused, 1);
        QCOMPARE(SaveSourceText(handed->Sum, handed->Entries, QTime(9, 30)),
                 u"Counted from 3 characters and the shared stash at 09:30"_s);

        // Only the refused file checked: nothing to count, the button waits.
        for (const QString &name :
             {u"Rose.d2s"_s, u"SharedStashSoftCoreV2.d2i"_s, u"Hammer.d2s"_s, u"Merlina.d2s"_s})
            ClickCheckBox(list, RowOf(list, name));
        QVERIFY(!use->isEnabled());
        Click(use);
        QCOMPARE(times, 2);
        // The keyboard checks a row too: the space bar on the current row.
        list->setFocus();
        list->setCurrentItem(RowOf(list, u"Rose.d2s"_s));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(RowOf(list, u"Rose.d2s"_s)->checkState(0), Qt::Checked);
        QVERIFY(use->isEnabled());
    }

    // Keep in Step: each click says so once; the counts handed on carry it.
    void keepInStep()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        QList<bool> said;
        connect(window, &frmSaves::followChanged, this, [&said](bool follow) { said << follow; });
        std::optional<SaveChoice> handed;
        connect(window, &frmSaves::countsChosen, this,
                [&handed](const SaveChoice &choice) { handed = choice; });
        auto *follow = Control<QCheckBox>(window, "chkFollow");
        QCOMPARE(follow->text(), u"Keep in Step"_s);
        QVERIFY(!follow->isChecked());
        ClickBox(follow);
        QVERIFY(follow->isChecked());
        QCOMPARE(said, QList<bool>{true});
        Click(Button(window, "cmdUse"));
        QVERIFY(handed && handed->Follow);
        ClickBox(follow);
        QCOMPARE(said, QList<bool>({true, false}));
        Click(Button(window, "cmdUse"));
        QVERIFY(!handed->Follow);
        // Set by the program (the choice kept from last time): no signal.
        window->setChoice(window->choice().Chosen, {}, true);
        QVERIFY(follow->isChecked());
        QCOMPARE(said, QList<bool>({true, false}));
    }

    // The choice kept from last time, given before the window shows: exactly the chosen files
    // that are still there checked, the added folders searched too, Keep in Step as kept.
    void restoredChoice()
    {
        Home home;
        home.fill();
        auto *window = windows.Load<frmSaves>();
        QVERIFY(window);
        const QString wine = home.path(kWineFolder);
        window->setChoice({wine + u"/Hammer.d2s"_s, wine + u"/Old.d2s"_s, wine + u"/Gone.d2s"_s,
                           home.path(u"backup/Walter.d2s"_s)},
                          {home.path(u"backup"_s)}, true);
        QVERIFY(show() == window);
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        QCOMPARE(
            Rows(list),
            QStringList({
                u"[ ] | Broken.d2s |  |  |  |  | The file is cut short."_s,
                u"[ ] | MfBowzon.d2s | MfBowzon | 56 | Resurrected | 4 | Read"_s,
                u"[ ] | Rose.d2s | Rose | 99 | Resurrected | 3 | Read"_s,
                u"[ ] | SharedStashSoftCoreV2.d2i | shared stash |  | Resurrected | 2 | Read"_s,
                u"[x] | Hammer.d2s | Hammer | 99 | Classic | 2 | Read"_s,
                u"[ ] | Merlina.d2s | Merlina | 20 | Classic | 2 | Read"_s,
                u"[x] | Old.d2s |  |  |  |  | Saved by an older version of the game (1.08) "
                u"than the program reads."_s,
                u"[x] | Walter.d2s | Walter | 42 | Classic | 13 | Read"_s,
            }));
        QVERIFY(Control<QCheckBox>(window, "chkFollow")->isChecked());
        QCOMPARE(
            Entries(Control<QListWidget>(window, "lstFolders")),
            QStringList({home.path(kSteamFolder), wine, home.path(u"backup"_s) + u" (added)"_s}));
        const SaveChoice choice = window->choice();
        QCOMPARE(choice.Chosen, QStringList({wine + u"/Hammer.d2s"_s, wine + u"/Old.d2s"_s,
                                             home.path(u"backup/Walter.d2s"_s)}));
        QCOMPARE(choice.Sum.Characters, 2);
        QCOMPARE(choice.Sum.Refused, 1);
    }

    // Files read again while the window is open (the game wrote them): their rows follow.
    void readingsShown()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        const QString rose = home.path(kSteamFolder) + u"/Rose.d2s"_s;
        WriteWhole(rose, ReadData(u"d2itemreader/err-eof.d2s"_s));
        window->showReadings({SaveEntry{rose, ReadSaveFile(rose), true}});
        auto *list = Control<QTreeWidget>(window, "lstSaves");
        QCOMPARE(Rows(list).at(2), u"[x] | Rose.d2s |  |  |  |  | The file is cut short."_s);
        QCOMPARE(RowOf(list, u"Rose.d2s"_s)->toolTip(0), rose + u"\nThe file is cut short."_s);
        QCOMPARE(Control<QLabel>(window, "lblSummary")->text(),
                 u"Found 7 save files; 3 of them could not be read."_s);
        QCOMPARE(window->choice().Sum.Refused, 1);
    }

    // What a screen reader says while the user tabs through the window.
    void everyControlNamed()
    {
        Home home;
        home.fill();
        frmSaves *window = show();
        QVERIFY(window);
        QStringList announced;
        for (QWidget *widget = window->nextInFocusChain(); widget != window;
             widget = widget->nextInFocusChain()) {
            if (widget->window() != window || !widget->isVisible() ||
                !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
                continue;
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(node, qPrintable(widget->objectName()));
            announced << node->text(QAccessible::Name);
        }
        QCOMPARE(announced, QStringList({u"Save files"_s, u"Folders looked in"_s, u"Add Folder…"_s,
                                         u"Keep in Step"_s, u"Use These Counts"_s}));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestSavesWindow)
#include "tst_saves_window.moc"
