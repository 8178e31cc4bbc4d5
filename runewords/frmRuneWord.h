// The rune word encyclopedia: a sort choice and a list of rune word labels on the left, the
// chosen word's information text on the right, and the way to the rules for building words.
#pragma once

#include "base/form.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTextEdit;

class frmRuneWord : public Form {
    Q_OBJECT
public:
    frmRuneWord();

signals:
    // "Building The Word": the rules for building rune words are wanted.
    void rulesRequested();

private:
    void LoadStep();
    void SortChosen();
    // Fills the word list with the list a sort entry stands for, shown from the top with no
    // word chosen. A text that is no sort entry changes nothing.
    void ShowList(const QString &sortEntry);
    void WordChosen();

    // In keyboard order; the object names in quotes.
    QListWidget *wordList;    // "lstWordList"
    QComboBox *sortBox;       // "cmbSorted"
    QTextEdit *wordInfo;      // "txtInfo"
    QPushButton *rulesButton; // "cmdBuild", "Building The Word"
};
