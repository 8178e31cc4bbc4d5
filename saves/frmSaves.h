// The game's save files on this computer: every file found in the places the game keeps them
// and in the folders the user added, with what each gave (its character, edition and runes, or
// why it was refused); the user checks the files whose runes count and hands their sum on. The
// window keeps nothing itself and shows no other window: what the user chose goes out by its
// signals, and the choice kept from last time comes in through setChoice().
#pragma once

#include "base/form.h"
#include "saves/modSaveCatalogue.h"

#include <QString>
#include <QStringList>

#include <vector>

class Label;
class ListBox;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSaves : public Form {
    Q_OBJECT
public:
    enum Column { File, Character, Level, Edition, Runes, Status, Columns };

    // Looks for the files when it is first shown, unless a choice was given before.
    frmSaves();

    // The choice kept from last time: the known places and these added folders searched again,
    // exactly the chosen files that are found checked, and Keep in Step as given (no signal).
    void setChoice(const QStringList &chosen, const QStringList &added, bool follow);
    // What the list shows now: the checked files, the added folders, Keep in Step, and the sum
    // of the checked files that were read.
    SaveChoice choice() const;

    // A folder to look in, as "Add Folder…" adds the one the user picks: its files join the list
    // (those read checked). False, saying so in the window, for a folder that does not exist.
    bool addFolder(const QString &folder);

    // Keep in Step as it is now, turned off elsewhere (a count typed in the planner): no signal.
    void showFollow(bool follow);

    // Files read again since (by whatever keeps the counts in step with the game): their rows
    // show what they gave now.
    void showReadings(const std::vector<SaveEntry> &entries);

signals:
    // "Use These Counts": the checked files' runes are to become the planner's counts.
    void countsChosen(const SaveChoice &choice);
    // "Keep in Step" turned on or off by the user.
    void followChanged(bool follow);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void showFiles();
    void showFolders();
    void showSummary();
    void fitColumns();
    void rowChanged(QTreeWidgetItem *row, int column);
    void pickFolder();

    SaveCatalogue catalogue_;
    QString home_;
    bool searched_ = false;
    bool filling_ = false;
    QString missingFolder_; // the folder last asked for that does not exist, until the next

    QTreeWidget *fileList;
    Label *summaryLabel;
    Label *foldersLabel;
    ListBox *folderList;
    QPushButton *addFolderButton;
    QCheckBox *followBox;
    QPushButton *useButton;
};
