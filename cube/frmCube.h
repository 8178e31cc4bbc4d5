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

    QListWidget *lstRecipies;
    QComboBox *cmbSort;
    QTextEdit *txtRecipie;
    Label *Label1; // "RECIPIE"

    // A click in the recipe list: shows the recipe of the chosen entry, when it is one.
    void RecipeLookup();

private:
    void LoadStep();
};
