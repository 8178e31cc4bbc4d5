// The picture bank: a window that is never shown. It holds the item pictures that the
// upgrading guide reads, beside the rune icons and the gem board with their markings.
#pragma once

#include "base/form.h"
#include "runes/modInfo.h"

#include <QPixmap>

#include <array>

class Image;
class Label;
class QFrame;

// The item pictures, numbered from 1: body armours 1 to 15, belts 16 to 20, gloves 21 to 25,
// circlets 26 to 29, helms 30 to 37 and shields 38 to 45.
constexpr int ItemPictureCount = 45;
// The ornate plate armour among the body armours.
constexpr int OrnatePlatePicture = 15;

class frmPics : public Form {
    Q_OBJECT
public:
    frmPics();

    // Item picture 1 to 45.
    QPixmap itemPicture(int number) const;

private:
    // From the bottom of the stacking order up; the object names in quotes.
    std::array<Image *, ItemPictureCount> itemPictures{}; // "img1" to "img45"
    std::array<Image *, RuneCount> runeIcons{};           // "Image1" to "Image33", rune order
    Image *gemBoard;                                      // "Image34"
    // Markings beside the rune rows and over the gem board.
    std::array<QFrame *, 2> rowRules{};   // "Line1", "Line2"
    std::array<QWidget *, 3> tierMarks{}; // "Shape1" to "Shape3": green, yellow, red circles
    std::array<Label *, 4> gemRowNotes{}; // "Label1" to "Label4"
    std::array<Label *, 3> boardFrames{}; // "Label5" to "Label7", empty frames over the board
};
