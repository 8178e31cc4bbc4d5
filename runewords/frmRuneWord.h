// The rune word encyclopedia: a sort choice and a list of rune word labels on the left, the
// chosen word's information text on the right, and the way to the rules for building words.
#pragma once

#include "app/form.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTextEdit;

class frmRuneWord : public Form {
    Q_OBJECT
public:
    frmRuneWord();

    QListWidget *lstWordList;
    QComboBox *cmbSorted;
    QTextEdit *txtInfo;
    QPushButton *cmdBuild;

private:
    void LoadStep();
    void SortChosen();
    void ListFromTheTop();
    void WordChosen();
};
