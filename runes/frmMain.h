// The rune window: the 33 rune pictures on a black panel; a click on one shows that rune's
// enlarged picture, its name in its tier's colour, its recipe and its information text.
#pragma once

#include "base/form.h"
#include "runes/modInfo.h"

#include <QRgb>

#include <array>

// The colour a rune's name is written in: green, yellow or red.
QRgb TierColour(RuneTier tier);

class Image;
class Label;
class QPlainTextEdit;

class frmMain : public Form {
    Q_OBJECT
public:
    frmMain();

private:
    // Shows the rune: its picture enlarged, its name in its tier's colour, its recipe and its
    // information text.
    void SelectRune(const RuneEntry &entry);

    static constexpr std::size_t TierCount = 3;

    // From the bottom of the stacking order up; the object names in quotes.
    Label *picturePanel;                           // "Label1", black, under the rune pictures
    std::array<Image *, RuneCount> runePictures{}; // "imgEl" to "imgZod", rune 1 first
    Image *selectedRune;                           // "imgSel", the chosen rune enlarged
    Label *runeName;                               // "lblName"
    Label *recipe;                                 // "txtRecipie"
    std::array<Label *, TierCount> tierLamps{};    // "lblg", "lbly", "lblr": low, mid, high
    std::array<Label *, TierCount> tierCaptions{}; // "Label3", "Label5", "Label7"
    QPlainTextEdit *runeInfo;                      // "txtInfo"
};
