// The rules for building rune words: six numbered rules, a rule line and three notes.
#pragma once

#include "base/form.h"

class Label;
class QFrame;

class frmBuild : public Form {
    Q_OBJECT
public:
    frmBuild();

    Label *Label7;
    Label *Label1;
    Label *Label4;
    Label *Label2;
    Label *Label3;
    Label *Label5;
    Label *Label6;
    QFrame *Line1;
    Label *Label11;
    Label *Label8;
    Label *Label9;
    Label *Label10;
};
