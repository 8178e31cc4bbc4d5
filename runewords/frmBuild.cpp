#include "runewords/frmBuild.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QFrame>

frmBuild::frmBuild()
    : Form("frmBuild", QStringLiteral("Rune Building"), 8895, 4200, Border::Sizable,
           StartPosition::SystemDefault)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/build32.png")));
    const QFont heading = MsSansSerif(8.25, true, true);

    // The numbered rules, in the window's own font. The label names do not follow the rule
    // numbers: Label4 holds rule 2, Label2 rule 3 and Label3 rule 4.
    Label7 = (new Label(this, "Label7", QStringLiteral("Logistics / Rules for Application"),
                        TwipRect(120, 120, 2895, 255)))
                 ->withFont(heading);
    Label1 = new Label(
        this, "Label1",
        QStringLiteral("1. The Runes MUST be inserted in the item in the order specified."),
        TwipRect(120, 360, 4695, 255));
    Label4 = new Label(this, "Label4",
                       QStringLiteral("2. The name of the item must be in the color \"Grey\". The "
                                      "Item can have enhancments on it as long as the name is in "
                                      "grey."),
                       TwipRect(120, 600, 8655, 255));
    Label2 = new Label(this, "Label2",
                       QStringLiteral("3. Staff class does NOT include Wamds, Orbs, or Septers"),
                       TwipRect(120, 840, 4215, 255));
    Label3 = new Label(this, "Label3",
                       QStringLiteral("4. When a Rune Word calls for \"Weapons\", any weapon with "
                                      "the amount of sockets required will work"),
                       TwipRect(120, 1080, 7335, 255));
    Label5 = new Label(this, "Label5",
                       QStringLiteral("5. When a Rune Word calls for \"Melee\" only weapons that "
                                      "are held in hand for direct hits i.e. Swords, can be used."),
                       TwipRect(120, 1320, 8295, 255));
    Label6 = new Label(this, "Label6",
                       QStringLiteral("6. When a Rune Word calls for \"Missile\" only the weapons "
                                      "used in ranged combat can be used."),
                       TwipRect(120, 1560, 6855, 255));

    // A thin rule from x 120 to x 8760 at y 1920.
    Line1 = HorizontalRule(this, "Line1", 120, 8760, 1920, 1);

    Label11 = (new Label(this, "Label11", QStringLiteral("Note:"), TwipRect(120, 2040, 1215, 255)))
                  ->withFont(heading);
    Label8 = new Label(this, "Label8",
                       QStringLiteral("A. When using rune words for merc items it is ideal to use "
                                      "Ethreal items, for the fact that they get highers bonuses "
                                      "such as Enhanced Defence and enhanced damage."),
                       TwipRect(120, 2400, 8655, 495));
    Label9 = new Label(this, "Label9",
                       QStringLiteral("B. White items or items with out special enhancements or "
                                      "qualities can be socketed to the maximum alowment using "
                                      "the socket quest, or second quest from act 2."),
                       TwipRect(120, 3000, 8655, 495));
    Label10 = new Label(this, "Label10",
                        QStringLiteral("C. Use ehtreal items with rune words that have the "
                                       "Indestructable quality on them, for the same reason as u "
                                       "would for a merc."),
                        TwipRect(120, 3600, 8535, 495));
}
