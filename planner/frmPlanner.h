// The rune planner, for either edition of the game: the runes the user owns, counted rune by
// rune; every rune word of the edition with its required level and what those runes make of it
// (ready, ready after the cube, or what is still missing), found by words, kind of item, sockets
// and level, sorted by any column; words checked to be made together; and for the chosen word
// its text with what to do, and the bases that can carry it.
#pragma once

#include "base/form.h"
#include "planner/modBases.h"
#include "planner/modPlanner.h"
#include "planner/modState.h"

#include <QStringList>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTreeView;
class PlanTable;
class PlanFilter;
class BaseTable;

class frmPlanner : public Form {
    Q_OBJECT
public:
    frmPlanner();

    // What the user has set, read and set as a whole: the runes owned, the words checked (their
    // places in the shown edition's EditionRuneWords(), in that order) and what the list is
    // filtered by.
    RuneCounts ownedRunes() const;
    void setOwnedRunes(const RuneCounts &owned);
    std::vector<int> checkedWords() const;
    void setCheckedWords(const std::vector<int> &places);
    WordFilter filter() const;
    void setFilter(const WordFilter &filter);
    // The edition whose words, bases and ladder marks are shown; a change keeps the counts and
    // plans the new edition's words at once.
    Edition edition() const;
    void setEdition(Edition edition);

    // What the planner shows, as it is saved; and a saved state shown, as on opening.
    PlannerState currentState() const;
    void applyState(const PlannerState &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void countsChanged();
    void filterChanged();
    void checksChanged();
    void clearCounts();
    void showChosenWord();
    void showTogether();
    void editionChanged();
    void showEdition();
    QStringList checkedLabels() const;
    void fitBaseColumns();
    int chosenPlace() const;
    // Every change of a count, a check or a filter reports here; the state file writes it.
    void stateChanged();
    void showNotice();

    std::array<QSpinBox *, RuneCount> runeCounts{};
    QPushButton *clearButton;
    QLineEdit *searchBox;
    QComboBox *kindBox;
    QComboBox *socketsBox;
    QSpinBox *levelBox;
    QComboBox *editionBox;
    QTreeView *resultList;
    QLabel *togetherLabel;
    QTabWidget *detailTabs;
    QTextEdit *wordInfo;
    QTreeView *basesList;
    QLabel *noticeLabel;

    PlannerStateFile *stateFile = nullptr;
    // As opened: the lines of a later version go on from it. Its checked words are also those
    // of both editions when the edition was last switched, so that a word the edition shown
    // lacks stays checked for its own.
    PlannerState restored_;
    bool restoring_ = false;

    PlanTable *plans;
    PlanFilter *shownPlans;
    BaseTable *bases;
    Edition listed_ = Edition::Classic; // the edition whose words the list holds
    int shownPlace_ = -1;               // the word whose text the text box shows, -1 for none
    bool settingMany_ = false;
    bool basesSized_ = false; // the bases' columns are fitted to every base's texts
};
