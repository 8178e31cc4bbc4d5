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

    QListWidget *cmbList; // a list box, whatever its name says
    Label *lblNamePre;
    Label *lblNamePost;
    QGroupBox *Frame1;
    Image *imgView; // inside Frame1
    Image *Image1;  // the arrow from the left column to the right
    QGroupBox *Frame2;
    Image *imgView2; // inside Frame2
    Label *lblPre;
    Label *lblPost;

private:
    void LoadStep(const frmPics &bank);
};
