// The release notes of version 1.0: a word from the author, a rule, our emblem and two lines on
// what the program is and is not.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QFrame;

class frmNotes : public Form {
    Q_OBJECT
public:
    frmNotes();

private:
    Label *authorsWord;    // "Label1"
    Label *signature;      // "Label2"
    QFrame *rule;          // "Line1"
    Image *emblem;         // "Image1"
    Label *unofficialNote; // "Label3"
    Label *ownersNote;     // "Label4"
};
