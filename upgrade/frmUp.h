// The upgrading guide: a base item beside its upgraded form (names, pictures and stats), next
// to a list of base items grouped by kind.
#pragma once

#include "app/form.h"

class Image;
class Label;
class QGroupBox;
class QListWidget;

class frmUp : public Form {
    Q_OBJECT
public:
    frmUp();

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
    void LoadStep();
};
