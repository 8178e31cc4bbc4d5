// The cube recipe window: a box of recipe categories, the recipe list and the recipe text.
#pragma once

#include "base/form.h"

class Label;
class QComboBox;
class QListWidget;
class QTextEdit;

class frmCube : public Form {
    Q_OBJECT
public:
    frmCube();

private:
    // A click in the recipe list: shows the recipe of the chosen entry, when it is one.
    void RecipeLookup();

    // In keyboard order; the object names in quotes.
    QListWidget *recipeList; // "lstRecipies"
    QComboBox *categoryBox;  // "cmbSort"
    QTextEdit *recipeText;   // "txtRecipie"
    Label *recipeHeading;    // "Label1", "RECIPIE"
};
