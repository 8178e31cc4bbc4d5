/*
 * Builds and drives the save-file window over a SaveCatalogue that holds the entries, the added
 * folders and the last search. A search (on first show, or from setChoice) and addFolder fill the
 * catalogue; showFiles then mirrors its entries into tree rows by index, fitColumns sizes the
 * columns, and showSummary rewrites the summary and enables "Use These Counts". Checking a row
 * goes back to the catalogue through rowChanged, guarded by filling_ so that rows written by code
 * are not taken for the user's clicks. Keep in Step is set from outside under a signal blocker, so
 * followChanged only reports the user's own toggles.
 */
#include "saves/frmSaves.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString EditionText(SaveEdition edition)
{
    // Any edition other than Classic reads "Resurrected".
    return edition == SaveEdition::Classic ? u"Classic"_s : u"Resurrected"_s;
}

// One file's row: its name, whose it is, its level, edition and runes when it was read, and
// "Read" or why it was refused; the whole path and the status in its tooltip.
void ShowEntry(QTreeWidgetItem *row, const SaveEntry &entry)
{
    const SaveFile &file = entry.File;
    const bool read = file.IsRead();
    // Only a read character has a level to show; stashes and refused files leave the column blank.
    const bool character = read && file.Kind == SaveFileKind::Character;
    const QString status = read ? u"Read"_s : file.Reason;
    row->setText(frmSaves::File, QFileInfo(entry.Path).fileName());
    row->setText(frmSaves::Character, read ? SaveEntryLabel(entry) : QString());
    row->setText(frmSaves::Level, character ? QString::number(file.Level) : QString());
    row->setText(frmSaves::Edition, read ? EditionText(file.Edition) : QString());
    row->setText(frmSaves::Runes, read ? QString::number(file.RuneTotal()) : QString());
    row->setText(frmSaves::Status, status);
    row->setTextAlignment(frmSaves::Level, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(frmSaves::Runes, Qt::AlignRight | Qt::AlignVCenter);
    const QString tip = QDir::toNativeSeparators(entry.Path) + u'\n' + status;
    for (int column = 0; column < frmSaves::Columns; ++column)
        row->setToolTip(column, tip);
    // The full path rides in the row's user data because the File column shows only the name;
    // rowChanged finds the entry by this path.
    row->setData(frmSaves::File, Qt::UserRole, entry.Path);
    // Setting the check state raises itemChanged; showFiles sets filling_ around this so the
    // change is not taken for the user's choice.
    row->setCheckState(frmSaves::File, entry.Chosen ? Qt::Checked : Qt::Unchecked);
}

} // namespace

frmSaves::frmSaves()
    : Form("frmSaves", u"Save Files"_s, 9720, 6060, Border::FixedSingle,
           StartPosition::CentreScreen),
      home_(QDir::homePath())
{
    setWindowIcon(BookIcon());

    // Every file found, one row each with a check box: whole rows chosen, the last column taking
    // the rest of the width (or more, to show the whole reason, and the list scrolls sideways).
    fileList =
        Place<QTreeWidget>(this, "lstSaves", TwipRect(120, 120, 9480, 3240), u"Save files"_s);
    fileList->setColumnCount(Columns);
    fileList->setHeaderLabels(
        {u"File"_s, u"Character"_s, u"Level"_s, u"Edition"_s, u"Runes"_s, u"Status"_s});
    fileList->setRootIsDecorated(false);
    fileList->setUniformRowHeights(true);
    fileList->setAllColumnsShowFocus(true);
    fileList->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList->setSelectionBehavior(QAbstractItemView::SelectRows);
    fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileList->header()->setSectionsMovable(false);
    // Stretching is off because fitColumns sizes Status itself, to at least its contents, so a
    // long reason makes the list scroll sideways instead of being cut off.
    fileList->header()->setStretchLastSection(false);
    fileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Resizes of the viewport reach eventFilter, which calls fitColumns so Status keeps filling
    // the width when the window or a scroll bar changes it.
    fileList->viewport()->installEventFilter(this);
    connect(fileList, &QTreeWidget::itemChanged, this, &frmSaves::rowChanged);

    // How many were found and read, or where the search looked in vain and what to do.
    summaryLabel = new Label(this, "lblSummary", QString(), TwipRect(120, 3420, 9480, 660));

    foldersLabel =
        new Label(this, "lblFolders", u"Folders looked in:"_s, TwipRect(120, 4140, 2400, 255));
    folderList = new ListBox(this, "lstFolders", TwipRect(120, 4380, 7200, 1020));
    folderList->setAccessibleName(u"Folders looked in"_s);
    foldersLabel->setBuddy(folderList);
    addFolderButton =
        PushButton(this, "cmdAddFolder", u"Add Folder…"_s, TwipRect(7440, 4380, 2160, 375));
    addFolderButton->setToolTip(u"Look for save files in a folder of your choice as well"_s);
    connect(addFolderButton, &QPushButton::clicked, this, &frmSaves::pickFolder);

    followBox = Place<QCheckBox>(this, "chkFollow", TwipRect(120, 5580, 1800, 300));
    followBox->setText(u"Keep in Step"_s);
    followBox->setToolTip(
        u"While this is on, the counts are made again whenever the game writes a checked file"_s);
    connect(followBox, &QCheckBox::toggled, this, &frmSaves::followChanged);

    useButton = PushButton(this, "cmdUse", u"Use These Counts"_s, TwipRect(7440, 5520, 2160, 375));
    useButton->setToolTip(u"The planner's counts become the runes of the checked files"_s);
    // The choice is taken at the moment of the click, so it carries the checks and Keep in Step as
    // they are then.
    connect(useButton, &QPushButton::clicked, this, [this] { emit countsChosen(choice()); });

    setTabOrder(fileList, folderList);
    setTabOrder(folderList, addFolderButton);
    setTabOrder(addFolderButton, followBox);
    setTabOrder(followBox, useButton);
    // Before any search the catalogue is empty, so the summary starts as the "No save files found"
    // text.
    showSummary();
    fileList->setFocus();
}

void frmSaves::setChoice(const QStringList &chosen, const QStringList &added, bool follow)
{
    // The restored list must be in place before the search: ReadFiles then checks new entries by
    // it instead of by whether they were read.
    catalogue_.RestoreChoice(chosen, added);
    {
        const QSignalBlocker quiet(followBox);
        followBox->setChecked(follow);
    }
    // search sets searched_, so the first showEvent does not search a second time.
    search();
}

void frmSaves::showFollow(bool follow)
{
    const QSignalBlocker quiet(followBox);
    followBox->setChecked(follow);
}

SaveChoice frmSaves::choice() const
{
    SaveChoice choice;
    choice.Chosen = catalogue_.ChosenPaths();
    choice.Added = catalogue_.AddedFolders();
    choice.Follow = followBox->isChecked();
    // Only checked entries go out, refused ones included.
    for (const SaveEntry &entry : catalogue_.Entries()) {
        if (entry.Chosen)
            choice.Entries.push_back(entry);
    }
    choice.Sum = catalogue_.Sum();
    return choice;
}

bool frmSaves::addFolder(const QString &folder)
{
    if (!catalogue_.AddFolder(folder)) {
        // The folder name is kept only to be named in the summary; the list and folders stay as
        // they were.
        missingFolder_ = folder;
        showSummary();
        return false;
    }
    missingFolder_.clear();
    // New files become new rows at the end, and the folder list is redrawn to show the folder
    // marked "(added)".
    showFiles();
    showFolders();
    return true;
}

void frmSaves::showReadings(const std::vector<SaveEntry> &entries)
{
    // Update replaces only the reading of a path already in the catalogue and leaves its check as
    // it was; a path not listed is ignored.
    for (const SaveEntry &entry : entries)
        catalogue_.Update(entry.Path, entry.File);
    showFiles();
}

void frmSaves::showEvent(QShowEvent *event)
{
    // The first show searches only if setChoice has not already done so.
    if (!searched_)
        search();
    Form::showEvent(event);
}

bool frmSaves::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fileList->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return Form::eventFilter(watched, event);
}

void frmSaves::search()
{
    // A repeat search keeps every existing entry, re-reading it, and appends newly found files, so
    // rows keep their indices.
    catalogue_.Search(home_, ThisSystem());
    searched_ = true;
    showFiles();
    showFolders();
}

void frmSaves::showFiles()
{
    // The catalogue only ever adds entries, at the end: row n stays entry n.
    filling_ = true;
    const std::vector<SaveEntry> &entries = catalogue_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // topLevelItem returns null past the last row, which is where a new entry gets a new row.
        QTreeWidgetItem *row = fileList->topLevelItem(int(i));
        if (!row) {
            row = new QTreeWidgetItem(fileList);
            // Checkable and selectable but not editable.
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
        ShowEntry(row, entries[i]);
    }
    filling_ = false;
    // Column widths and the summary follow the new texts and counts.
    fitColumns();
    showSummary();
}

void frmSaves::showFolders()
{
    // Rebuilt from scratch each time. Both lists hold cleaned paths, so an added "/data/saves/"
    // matches the search's "/data/saves" and gains " (added)".
    folderList->clear();
    const QStringList &added = catalogue_.AddedFolders();
    for (const QString &folder : catalogue_.LastSearch().Folders) {
        QString text = QDir::toNativeSeparators(folder);
        if (added.contains(folder))
            text += u" (added)"_s;
        folderList->addItem(text);
    }
}

void frmSaves::showSummary()
{
    QString text;
    if (!missingFolder_.isEmpty())
        text = u"There is no folder %1. "_s.arg(QDir::toNativeSeparators(missingFolder_));
    const std::vector<SaveEntry> &entries = catalogue_.Entries();
    const auto refused = std::count_if(entries.cbegin(), entries.cend(),
                                       [](const SaveEntry &entry) { return !entry.File.IsRead(); });
    if (entries.empty()) {
        text += (catalogue_.AddedFolders().isEmpty()
                     ? u"No save files found in the game's folders under %1. "_s
                     : u"No save files found in the game's folders under %1 or in the folders "
                       u"added. "_s)
                    .arg(QDir::toNativeSeparators(home_));
        text += u"Add the folder your game saves in."_s;
    } else {
        // With 3 files of which 1 was refused this gives "Found 3 save files; 1 of them could not
        // be read."
        text += entries.size() == 1 ? u"Found 1 save file"_s
                                    : u"Found %1 save files"_s.arg(entries.size());
        if (refused == 0)
            text += u"."_s;
        else if (entries.size() == 1)
            text += u"; it could not be read."_s;
        else
            text += u"; %1 of them could not be read."_s.arg(refused);
    }
    // Bounded is true only when the home-folder scan gave up at its folder limit.
    if (catalogue_.LastSearch().Bounded)
        text += u" The search of the home folder stopped at its limit: add the folder your game "
                u"saves in if it is missing."_s;
    summaryLabel->setText(text);
    const SaveSum sum = catalogue_.Sum();
    // Refused files count in neither Characters nor Stashes, so checking only refused files leaves
    // the button disabled.
    useButton->setEnabled(sum.Characters + sum.Stashes > 0);
}

void frmSaves::fitColumns()
{
    // Every column as wide as its texts; the last one also takes what is left of the width.
    QHeaderView *header = fileList->header();
    int used = 0;
    // Every column before Status is sized to its contents and the widths summed.
    for (int column = 0; column < Status; ++column) {
        fileList->resizeColumnToContents(column);
        used += header->sectionSize(column);
    }
    fileList->resizeColumnToContents(Status);
    const int status = header->sectionSize(Status);
    // With a viewport 800 wide, 500 used and Status content 200 wide, Status gets 300; with
    // content 400 wide it keeps 400 and a horizontal scroll bar appears.
    header->resizeSection(Status, std::max(status, fileList->viewport()->width() - used));
}

void frmSaves::rowChanged(QTreeWidgetItem *row, int column)
{
    // The check box lives in the File column; edits to other columns and rows written by showFiles
    // are ignored.
    if (filling_ || column != File)
        return;
    catalogue_.SetChosen(row->data(File, Qt::UserRole).toString(),
                         row->checkState(File) == Qt::Checked);
    // The sum changed, so the summary and the Use button are brought up to date.
    showSummary();
}

void frmSaves::pickFolder()
{
    // Not a nested event loop: the dialog blocks this window alone, and the choice arrives later.
    auto *dialog = new QFileDialog(this, u"Add Folder"_s, home_);
    dialog->setObjectName(u"dlgAddFolder"_s);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // The dialog deletes itself on close, so nothing here keeps or frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The picked folder goes straight to addFolder; its bool result is dropped by the connection,
    // and a missing folder shows in the summary instead.
    connect(dialog, &QFileDialog::fileSelected, this, &frmSaves::addFolder);
    dialog->open();
}
