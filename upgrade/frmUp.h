// The upgrading guide: a base item beside its upgraded form (names, pictures and stats), next
// to a list of base items grouped by kind.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QGroupBox;
class QListWidget;
class frmPics;

class frmUp : public Form {
    Q_OBJECT
public:
    // The picture bank the guide reads its pictures from: loaded, never shown.
    explicit frmUp(const frmPics &bank);

private:
    void LoadStep(const frmPics &bank);

    // The object names in quotes.
    QListWidget *itemList;  // "cmbList", a list box, whatever its name says
    Label *nameBefore;      // "lblNamePre"
    Label *nameAfter;       // "lblNamePost"
    QGroupBox *frameBefore; // "Frame1"
    Image *pictureBefore;   // "imgView", inside frameBefore
    Image *arrow;           // "Image1", from the left column to the right
    QGroupBox *frameAfter;  // "Frame2"
    Image *pictureAfter;    // "imgView2", inside frameAfter
    Label *statsBefore;     // "lblPre"
    Label *statsAfter;      // "lblPost"
};
