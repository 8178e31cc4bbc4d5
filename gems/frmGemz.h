// The gem encyclopedia: the board of 35 gems on the left; on the right the name, sell value and
// socket bonuses of the gem last clicked.
#pragma once

#include "base/form.h"
#include "gems/modGems.h"

#include <array>

class Image;
class Label;
class QLineEdit;

class frmGemz : public Form {
    Q_OBJECT
public:
    frmGemz();

    // The board cells Label1 to Label35: Cells[n - 1] is cell n. Transparent squares over the
    // picture's tiles; a higher-numbered cell lies above its lower neighbours.
    std::array<Label *, GemCount> Cells{};
    Image *Image34;  // the board picture
    QWidget *Shape1; // the black square behind the picture

    Label *lblName;
    Label *Label41; // "SELL VALUE:"
    Label *lblSell;
    Label *Label37; // "ARMOR / HELM:"
    QLineEdit *txtArmor;
    Label *Label38; // "SHIELD:"
    QLineEdit *txtShield;
    Label *Label39; // "WEAPON:"
    QLineEdit *txtWeapon;

    // A click on board cell n: shows gem n's name, sell value and its three bonuses.
    void ShowGem(int cell);
};
