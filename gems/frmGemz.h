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

private:
    // A click on board cell n: shows gem n's name, sell value and its three bonuses.
    void ShowGem(int cell);

    // From the bottom of the stacking order up; the object names in quotes.
    QWidget *boardBackground; // "Shape1", the black square behind the picture
    Image *board;             // "Image34", the board picture
    // "Label1" to "Label35": cells[n - 1] is cell n. Transparent squares over the picture's
    // tiles; a higher-numbered cell lies above its lower neighbours.
    std::array<Label *, GemCount> cells{};

    Label *gemName;         // "lblName"
    Label *sellHeading;     // "Label41", "SELL VALUE:"
    Label *sellValue;       // "lblSell"
    Label *armorHeading;    // "Label37", "ARMOR / HELM:"
    QLineEdit *armorBonus;  // "txtArmor"
    Label *shieldHeading;   // "Label38", "SHIELD:"
    QLineEdit *shieldBonus; // "txtShield"
    Label *weaponHeading;   // "Label39", "WEAPON:"
    QLineEdit *weaponBonus; // "txtWeapon"
};
