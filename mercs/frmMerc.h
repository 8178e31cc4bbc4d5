// The mercenary guide: four portraits; a click on one shows that mercenary's name and info text.
#pragma once

#include "base/form.h"

#include <array>

class Image;
class Label;
class QGroupBox;
class QTextEdit;

class frmMerc : public Form {
    Q_OBJECT
public:
    frmMerc();

private:
    // A click on portrait `index` (0 to 3): the mercenary's name, then its info text in place of
    // whatever the box held.
    void ShowMerc(int index);

    static constexpr std::size_t PortraitCount = 4;

    // The object names in quotes.
    QGroupBox *portraitFrame; // "Frame1", "Mercs Available", holding the portraits
    // "Image1" to "Image4": Rouge Scouts, Desert Mercenaries, Iron Wolves, Barbarians.
    std::array<Image *, PortraitCount> portraits{};
    Label *mercName;     // "lblMercName"
    QTextEdit *mercInfo; // "lblInfo", a text box, whatever its name says
};
