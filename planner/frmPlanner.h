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

    QGroupBox *runesFrame = nullptr;
    std::array<QSpinBox *, RuneCount> runeCounts{};
    QPushButton *clearButton;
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
};
