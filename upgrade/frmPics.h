// The picture bank: a window that is never shown. It holds the item pictures that the
// upgrading guide reads, beside the rune icons and the gem board with their markings.
#pragma once

#include "base/form.h"

class Image;
class Label;
class QFrame;

class frmPics : public Form {
    Q_OBJECT
public:
    frmPics();

    // Item pictures: body armours, belts, gloves, circlets, helms and shields.
    Image *img1, *img2, *img3, *img4, *img5, *img6, *img7, *img8, *img9, *img10, *img11, *img12,
        *img13, *img14, *img15;                   // body armours; img15 the ornate plate
    Image *img16, *img17, *img18, *img19, *img20; // belts
    Image *img21, *img22, *img23, *img24, *img25; // gloves
    Image *img26, *img27, *img28, *img29;         // circlets
    Image *img30, *img31, *img32, *img33, *img34, *img35, *img36, *img37; // helms
    Image *img38, *img39, *img40, *img41, *img42, *img43, *img44, *img45; // shields

    // The rune icons, first rune to last, and the gem board.
    Image *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10,
        *Image11, *Image12, *Image13, *Image14, *Image15, *Image16, *Image17, *Image18, *Image19,
        *Image20, *Image21, *Image22, *Image23, *Image24, *Image25, *Image26, *Image27, *Image28,
        *Image29, *Image30, *Image31, *Image32, *Image33;
    Image *Image34;

    // Markings beside the rune rows and over the gem board.
    QFrame *Line1, *Line2;
    QWidget *Shape1, *Shape2, *Shape3;
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
};
