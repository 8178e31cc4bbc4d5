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

    Label *Label1;
    Label *Label2;
    QFrame *Line1;
    Image *Image1;
    Label *Label3;
    Label *Label4;
};
