/*
 * Builds the fixed-size release-notes window, placing its parts from top to bottom in twips. The
 * author's word comes first, then the signature under it, a rule, the emblem below the rule, and
 * two centred lines at the bottom.
 */
#include "app/frmNotes.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QFrame>

using namespace Qt::Literals::StringLiterals;

frmNotes::frmNotes()
    : Form("frmNotes", u"Version 1.0 Notes"_s, 9390, 4455, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    // Every label of the notes is written in the window's own, larger font.
    setFont(MsSansSerif(13.5));

    authorsWord =
        new Label(this, "Label1",
                  u"This version still has the Haradric Cube Recipies and uping guide to "
                  "Addin, This Will Be Added in Next Version. Please be patient, there is "
                  "ALOT of information on the game. I am working Diligently but as a one "
                  "man team I am the only person working on the project and its a part "
                  "time thing so, I apologize in advance for the Delinquency."_s,
                  TwipRect(120, 120, 9135, 1815));
    // The signature ends at 6600 + 2655 = 9255, the same right edge as the text above it (120 +
    // 9135).
    signature = new Label(this, "Label2", u"\u2014 the author"_s, TwipRect(6600, 2040, 2655, 375));

    // The rule runs from x 9240 back to x 120 at y 2520, three pixels thick.
    rule = HorizontalRule(this, "Line1", 9240, 120, 2520, 3);

    // Starts at y 2760, just below the rule at 2520.
    emblem = new Image(this, "Image1", TwipRect(3840, 2760, 1605, 780));
    emblem->setPicture(Picture(u"notes/emblem.png"_s));
    emblem->setAccessibleName(u"Emblem"_s);
    emblem->setAccessibleDescription(
        u"An open book and a rune stone above the words Fan Reference"_s);

    // This line and the next are 360 twips apart (3600 and 3960), and 3960 + 375 leaves 120 twips
    // of the 4455-twip client height.
    unofficialNote = (new Label(this, "Label3",
                                u"An unofficial fan reference, not affiliated with the "
                                "game's makers."_s,
                                TwipRect(0, 3600, 9255, 375)))
                         ->centred();
    ownersNote = (new Label(this, "Label4",
                            u"The game's names and data belong to their respective "
                            "owners."_s,
                            TwipRect(0, 3960, 9375, 375)))
                     ->centred();
}
