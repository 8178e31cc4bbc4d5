#include "app/frmNotes.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QFrame>

frmNotes::frmNotes()
    : Form("frmNotes", QStringLiteral("Version 1.0 Notes"), 9390, 4455, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    // Every label of the notes is written in the window's own, larger font.
    setFont(MsSansSerif(13.5));

    authorsWord = new Label(
        this, "Label1",
        QStringLiteral("This version still has the Haradric Cube Recipies and uping guide to "
                       "Addin, This Will Be Added in Next Version. Please be patient, there is "
                       "ALOT of information on the game. I am working Diligently but as a one "
                       "man team I am the only person working on the project and its a part "
                       "time thing so, I apologize in advance for the Delinquency."),
        TwipRect(120, 120, 9135, 1815));
    signature = new Label(this, "Label2", QStringLiteral("\u2014 the author"),
                          TwipRect(6600, 2040, 2655, 375));

    // The rule runs from x 9240 back to x 120 at y 2520, three pixels thick.
    rule = HorizontalRule(this, "Line1", 9240, 120, 2520, 3);

    emblem = new Image(this, "Image1", TwipRect(3840, 2760, 1605, 780));
    emblem->setPicture(Picture(QStringLiteral("notes/emblem.png")));
    emblem->setAccessibleName(QStringLiteral("Emblem"));
    emblem->setAccessibleDescription(
        QStringLiteral("An open book and a rune stone above the words Fan Reference"));

    unofficialNote =
        (new Label(this, "Label3",
                   QStringLiteral("An unofficial fan reference, not affiliated with the "
                                  "game's makers."),
                   TwipRect(0, 3600, 9255, 375)))
            ->centred();
    ownersNote = (new Label(this, "Label4",
                            QStringLiteral("The game's names and data belong to their respective "
                                           "owners."),
                            TwipRect(0, 3960, 9375, 375)))
                     ->centred();
}
