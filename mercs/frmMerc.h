// The mercenary guide: four portraits; a click on one shows that mercenary's name and info text.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QGroupBox;
class QTextEdit;

class frmMerc : public Form {
    Q_OBJECT
public:
    frmMerc();

    QGroupBox *Frame1; // "Mercs Available", holding the portraits
    Image *Image1;     // Rouge Scouts
    Image *Image2;     // Desert Mercenaries
    Image *Image3;     // Iron Wolves
    Image *Image4;     // Barbarians
    Label *lblMercName;
    QTextEdit *lblInfo; // a text box, whatever its name says

    // A click on portrait `index` (0 to 3): the mercenary's name, then its info text in place of
    // whatever the box held.
    void ShowMerc(int index);
};
