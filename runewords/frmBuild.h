// The rules for building rune words: six numbered rules, a rule line and three notes.
#pragma once

#include "base/form.h"

#include <array>

class Label;
class QFrame;

class frmBuild : public Form {
    Q_OBJECT
public:
    frmBuild();

private:
    // From the bottom of the stacking order up; the object names in quotes.
    Label *rulesHeading;            // "Label7"
    std::array<Label *, 6> rules{}; // rules 1 to 6: "Label1", "Label4", "Label2", "Label3",
                                    // "Label5", "Label6"
    QFrame *divider;                // "Line1"
    Label *notesHeading;            // "Label11"
    std::array<Label *, 3> notes{}; // notes A to C: "Label8", "Label9", "Label10"
};
