// The rune planner, for either edition of the game: the runes the user owns, counted rune by
// rune; every rune word of the edition with its required level and what those runes make of it
// (ready, ready after the cube, or what is still missing), found by words, kind of item, sockets
// and level, sorted by any column; words checked to be made together; and for the chosen word
// its text with what to do, and the bases that can carry it.
//
// What the user sets is one value, a PlannerState: every control shows its part and every change
// of a control makes a new state, which the window shows as a whole and its state file saves.
#pragma once

#include "base/form.h"
#include "planner/modState.h"
#include "planner/plannershared.h"
#include "saves/modSaveCatalogue.h"

#include <QTime>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTreeView;
class Splitter;
class BaseTable;
class PlanFilter;
class PlanTable;
struct RuneWordRecord;

class frmPlanner : public Form {
    Q_OBJECT
public:
    // The planner shows the state saved last, or one its run could not save (kept in shared).
    explicit frmPlanner(PlannerShared &shared);

    // What the planner shows: the runes owned, the filter, the edition, the checked words of
    // both editions. A state set is shown at once, as if typed and clicked, and saved.
    const PlannerState &state() const { return state_; }
    void setState(const PlannerState &state);

    // The runes of the chosen save files become the counts (at most 99 of each), the edition
    // follows theirs (files of both editions keep the edition shown), each count's tooltip says
    // where its runes lie, the chosen word's text what they hold of its cube's gems, and the
    // choice is kept in the state. With Keep in Step, the files are counted again whenever the
    // game writes them; a count typed by hand turns it off.
    void countFromSaves(const SaveChoice &choice);
    // Keep in Step turned on (the choice counted at once) or off.
    void followSaves(bool follow, const SaveChoice &choice);

signals:
    // "From Saves…": the window of the save files is wanted.
    void savesAsked();
    // The files kept in step were read again, each with what it gave.
    void savesRead(const std::vector<SaveEntry> &entries);
    // Keep in Step turned off here: a count was changed by hand.
    void followStopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The user changed one part of the state: the state with that part changed is set.
    template <class Change> void edit(Change change);
    void checkEdited();

    // The parts of the window that follow the state.
    void showControls();
    void listWords();
    void showEdition();
    void showChosenWord();
    void showTogether();
    void showNotice();
    void fitBaseColumns();
    int chosenRow() const;

    // The window's size and place: laid out for its size, shown where the user left it, and
    // recorded in the state as the user moves and sizes it.
    void layOut();
    void showPlace(const PlannerPlace &place);
    void showListWidth(int width);
    void notePlace();

    // Counts from the save files, and where they came from.
    void showCounted(PlannerState counted, const SaveSum &sum,
                     const std::vector<SaveEntry> &entries);
    void countAgain(const std::vector<SaveEntry> &entries);
    void countsTyped(const std::vector<std::size_t> &runes);
    void showSource(const QString &text, const QString &detail);

    QGroupBox *runesFrame = nullptr;
    std::array<QSpinBox *, RuneCount> runeCounts{};
    QPushButton *clearButton;
    QPushButton *savesButton;
    QLabel *sourceLabel;
    QLineEdit *searchBox;
    QComboBox *kindBox;
    QComboBox *socketsBox;
    QSpinBox *levelBox;
    QComboBox *editionBox;
    QTreeView *resultList;
    Splitter *splitter = nullptr;
    QWidget *wordsPane;
    QLabel *togetherLabel;
    QTabWidget *detailTabs;
    QTextEdit *wordInfo;
    QTreeView *basesList;
    QLabel *noticeLabel;

    PlannerState state_;
    PlannerStateFile *stateFile_ = nullptr;
    PlanTable *plans_;
    PlanFilter *shownPlans_;
    BaseTable *bases_;
    const RuneWordRecord *shownWord_ = nullptr; // the word whose text the text box shows
    bool baseColumnsFitted_ = false;            // fitted once, to every base's texts
    int listWidthWhenMaximised_ = 0;            // the saved list width, once maximised
    SaveWatcher *watcher_ = nullptr;
    // The last counting from the save files: what they held, and when (invalid before any).
    SaveSum savesSum_;
    std::vector<SaveEntry> savesEntries_;
    std::array<int, SaveGemCount> gemsHeld_{};
    bool gemsKnown_ = false;
    QTime countedAt_;
};
