/*
 * Builds the rune window from fixed twip rectangles and shows the first rune once it is built. The
 * constructor lays out the black panel, one clickable picture for each rune from AllRunes(), the
 * enlarged picture, the name, the recipe, three tier lamps with captions and the information text.
 * Each picture's click goes to SelectRune. SelectRune takes the rune's picture from runePictures
 * and its texts from the rune table.
 */
#include "runes/frmMain.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

QRgb TierColour(RuneTier tier)
{
    switch (tier) {
    case RuneTier::Low:
        return Colour::Green;
    case RuneTier::Mid:
        return Colour::Yellow;
    case RuneTier::High:
        return Colour::Red;
    }
    // This is reached only for a tier value outside the three named ones, and such a value shows
    // as green.
    return Colour::Green;
}

namespace {

// The lamps under the panel: a large "O" in the tier's colour on black, its caption below.
struct TierLamp {
    RuneTier tier;
    const char *lampName;
    QRect lamp;
    const char *captionName;
    QRect caption;
};

// The constructor indexes tierLamps and tierCaptions by each lamp's place in this array, so this
// order decides which label shows which tier.
const TierLamp kLamps[] = {
    {RuneTier::Low, "lblg", TwipRect(5640, 3360, 615, 495), "Label3",
     TwipRect(5520, 3960, 915, 195)},
    {RuneTier::Mid, "lbly", TwipRect(6720, 3360, 735, 495), "Label5",
     TwipRect(6600, 3960, 915, 195)},
    {RuneTier::High, "lblr", TwipRect(7920, 3360, 615, 495), "Label7",
     TwipRect(7680, 3960, 915, 195)},
};

QString PictureName(const RuneEntry &entry)
{
    // For example, a rune named "Ith" gives "runes/ith.png".
    return u"runes/"_s + entry.Name.toLower() + u".png"_s;
}

} // namespace

frmMain::frmMain()
    : Form("frmMain", u"Rune Encyclopedia"_s, 8790, 4245, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Created from the bottom of the stacking order up: the panel, the rune pictures on it,
    // then the rest.
    picturePanel = (new Label(this, "Label1", QString(), TwipRect(5520, 120, 3135, 3135)))
                       ->backColour(Colour::Black)
                       ->bordered();

    for (const RuneEntry &entry : AllRunes()) {
        // Rows of six in rune order.
        const int row = (entry.Number - 1) / 6;
        const int column = (entry.Number - 1) % 6;
        const QByteArray name = "img" + entry.Name.toLatin1();
        auto *image = new Image(this, name.constData(),
                                TwipRect(5640 + 480 * column, 240 + 480 * row, 420, 420));
        image->setPicture(Picture(PictureName(entry)));
        image->setToolTip(entry.Name.toUpper());
        image->setAccessibleName(entry.Name + u" Rune"_s);
        image->setAccessibleDescription(u"Shows the rune's recipe and information"_s);
        // The lambda holds a reference into the static array that AllRunes() returns. That array
        // lasts as long as the program, so the reference stays valid for every later click.
        connect(image, &Image::clicked, this, [this, &entry] { SelectRune(entry); });
        // Each rune's picture is stored at index Number - 1, which is the index SelectRune reads
        // back.
        runePictures[static_cast<std::size_t>(entry.Number - 1)] = image;
    }

    selectedRune =
        (new Image(this, "imgSel", TwipRect(120, 120, 1335, 1335)))->bordered()->stretched();
    selectedRune->setAccessibleName(u"Selected rune"_s);
    selectedRune->setAccessibleDescription(u"The selected rune's picture, enlarged"_s);
    runeName = (new Label(this, "lblName", QString(), TwipRect(120, 1440, 1335, 495)))
                   ->backColour(Colour::Black)
                   ->bordered()
                   ->centred()
                   ->withFont(MsSansSerif(18));
    recipe = (new Label(this, "txtRecipie", QString(), TwipRect(120, 2040, 1335, 2055)))
                 ->backColour(Colour::White)
                 ->bordered()
                 ->centred();

    for (std::size_t i = 0; i < TierCount; ++i) {
        const TierLamp &lamp = kLamps[i];
        tierLamps[i] = (new Label(this, lamp.lampName, u"O"_s, lamp.lamp))
                           ->backColour(Colour::Black)
                           ->bordered()
                           ->centred()
                           ->withFont(MsSansSerif(18, true));
        tierCaptions[i] =
            (new Label(this, lamp.captionName, TierLampCaption(lamp.tier), lamp.caption))
                ->centred();
    }

    runeInfo = Place<QPlainTextEdit>(this, "txtInfo", TwipRect(1560, 120, 3855, 3975),
                                     u"Rune information"_s);
    runeInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    runeInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    runeInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    runeInfo->setFocusPolicy(Qt::StrongFocus);

    // The load step: the lamps take their tiers' colours, then the first rune is shown.
    for (std::size_t i = 0; i < TierCount; ++i)
        tierLamps[i]->textColour(TierColour(kLamps[i].tier));
    // Every runePictures slot is filled by this point, so SelectRune's at() lookup finds the
    // picture.
    SelectRune(Rune(1));
}

void frmMain::SelectRune(const RuneEntry &entry)
{
    // The enlarged picture takes its image from the small picture rather than from the file.
    selectedRune->setPicture(
        runePictures.at(static_cast<std::size_t>(entry.Number - 1))->picture());
    runeName->setText(entry.Name);
    runeName->textColour(TierColour(entry.Tier));
    recipe->setText(RuneRecipeText(entry));
    runeInfo->setPlainText(RuneInfoText(entry));
}
