#include "runewords/frmBuild.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QFrame>

using namespace Qt::Literals::StringLiterals;

namespace {

// A label of the window: its object name, its text and its place in twips.
struct Text {
    const char *name;
    QString text;
    QRect place;
};

// The numbered rules, in rule order. The label names do not follow the rule numbers: Label4
// holds rule 2, Label2 rule 3 and Label3 rule 4.
const Text kRules[] = {
    {"Label1", u"1. The Runes MUST be inserted in the item in the order specified."_s,
     TwipRect(120, 360, 4695, 255)},
    {"Label4",
     u"2. The name of the item must be in the color \"Grey\". The Item can have enhancments on "
     u"it as long as the name is in grey."_s,
     TwipRect(120, 600, 8655, 255)},
    {"Label2", u"3. Staff class does NOT include Wamds, Orbs, or Septers"_s,
     TwipRect(120, 840, 4215, 255)},
    {"Label3",
     u"4. When a Rune Word calls for \"Weapons\", any weapon with the amount of sockets "
     u"required will work"_s,
     TwipRect(120, 1080, 7335, 255)},
    {"Label5",
     u"5. When a Rune Word calls for \"Melee\" only weapons that are held in hand for direct "
     u"hits i.e. Swords, can be used."_s,
     TwipRect(120, 1320, 8295, 255)},
    {"Label6",
     u"6. When a Rune Word calls for \"Missile\" only the weapons used in ranged combat can be "
     u"used."_s,
     TwipRect(120, 1560, 6855, 255)},
};

const Text kNotes[] = {
    {"Label8",
     u"A. When using rune words for merc items it is ideal to use Ethreal items, for the fact "
     u"that they get highers bonuses such as Enhanced Defence and enhanced damage."_s,
     TwipRect(120, 2400, 8655, 495)},
    {"Label9",
     u"B. White items or items with out special enhancements or qualities can be socketed to "
     u"the maximum alowment using the socket quest, or second quest from act 2."_s,
     TwipRect(120, 3000, 8655, 495)},
    {"Label10",
     u"C. Use ehtreal items with rune words that have the Indestructable quality on them, for "
     u"the same reason as u would for a merc."_s,
     TwipRect(120, 3600, 8535, 495)},
};

template <std::size_t N>
void MakeLabels(QWidget *parent, const Text (&texts)[N], std::array<Label *, N> &labels)
{
    for (std::size_t i = 0; i < N; ++i)
        labels[i] = new Label(parent, texts[i].name, texts[i].text, texts[i].place);
}

} // namespace

frmBuild::frmBuild()
    : Form("frmBuild", u"Rune Building"_s, 8895, 4200, Border::Sizable,
           StartPosition::SystemDefault)
{
    setWindowIcon(QIcon(u":/icons/build32.png"_s));
    const QFont heading = MsSansSerif(8.25, true, true);

    // The headings are underlined and bold; everything else is in the window's own font.
    rulesHeading = (new Label(this, "Label7", u"Logistics / Rules for Application"_s,
                              TwipRect(120, 120, 2895, 255)))
                       ->withFont(heading);
    MakeLabels(this, kRules, rules);

    // A thin rule from x 120 to x 8760 at y 1920.
    divider = HorizontalRule(this, "Line1", 120, 8760, 1920, 1);

    notesHeading =
        (new Label(this, "Label11", u"Note:"_s, TwipRect(120, 2040, 1215, 255)))->withFont(heading);
    MakeLabels(this, kNotes, notes);
}
