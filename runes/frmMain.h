// The rune window: the 33 rune pictures on a black panel; a click on one shows that rune's
// enlarged picture, its name in its tier's colour, its recipe and its information text.
#pragma once

#include "base/form.h"

#include <array>

class Image;
class Label;
class QPlainTextEdit;
struct RuneEntry;

class frmMain : public Form {
    Q_OBJECT
public:
    frmMain();

    QPlainTextEdit *txtInfo;
    Label *Label7; // "hi lvl rune"
    Label *lblr;
    Label *Label5; // "mid lvl rune"
    Label *lbly;
    Label *Label3; // "low lvl rune"
    Label *lblg;
    Label *txtRecipie;
    Label *lblName;
    Image *imgSel;
    Image *imgEl, *imgEld, *imgTir, *imgNef, *imgEth, *imgIth, *imgTal, *imgRal, *imgOrt;
    Image *imgThul, *imgAmn, *imgSol, *imgShael, *imgDol, *imgHel, *imgIo, *imgLum, *imgKo;
    Image *imgFal, *imgLem, *imgPul, *imgUm, *imgMal, *imgIst, *imgGul, *imgVex, *imgOhm;
    Image *imgLo, *imgSur, *imgBer, *imgJah, *imgCham, *imgZod;
    Label *Label1; // the black panel under the rune pictures

    // The picture control of rune 1 to 33.
    Image *RuneImage(int number) const;

    // Shows the rune: its picture enlarged, its name in its tier's colour, its recipe and its
    // information text.
    void SelectRune(const RuneEntry &entry);

private:
    std::array<Image *, 33> runeImages_{};
};
