// The rune planner: the runes the user owns, counted rune by rune; every rune word with what
// those runes make of it (ready, ready after the cube, or what is still missing), found by
// words, kind of item and sockets; and for the chosen word its text and what to do.
#pragma once

#include "base/form.h"
#include "planner/modPlanner.h"
#include "planner/modState.h"

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QTreeWidget;

class frmPlanner : public Form {
    Q_OBJECT
public:
    frmPlanner();

    // What the planner shows, as it is saved; and a saved state shown, as on opening.
    PlannerState currentState() const;
    void applyState(const PlannerState &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void countsChanged();
    void clearCounts();
    void showList();
    void showChosenWord();
    // Every change of a count, a check or a filter reports here; the state file writes it.
    void stateChanged();
    void showNotice();
    RuneCounts ownedRunes() const;
    WordFilter filter() const;

    std::array<QSpinBox *, RuneCount> runeCounts{};
    QPushButton *clearButton;
    QLineEdit *searchBox;
    QComboBox *kindBox;
    QComboBox *socketsBox;
    QTreeWidget *resultList;
    QTextEdit *wordInfo;
    QLabel *noticeLabel;

    PlannerStateFile *stateFile;
    PlannerState restored_; // as opened: the lines of a later version go on from it
    // Held here until the list's check boxes and the level box take them over: then
    // currentState() reads those, with CheckedToSave() keeping the saved words they lack.
    QStringList checkedWords_; // the labels of the checked words
    int levelLimit_ = 0;       // the highest required level listed, 0 for any
    bool restoring_ = false;

    std::vector<WordPlan> plans_; // one for each catalogue word, in catalogue order
    bool clearing_ = false;
};
