#include "runes/frmMain.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "runes/modInfo.h"

#include <QPlainTextEdit>

namespace {

// The lamps under the panel: a large "O" in the tier's colour on black.
Label *MakeLamp(QWidget *parent, const char *name, QRect twips)
{
    return (new Label(parent, name, QStringLiteral("O"), twips))
        ->backColour(Colour::Black)
        ->bordered()
        ->centred()
        ->withFont(MsSansSerif(18, true));
}

QString PictureName(const RuneEntry &entry)
{
    return QStringLiteral("runes/") + entry.Name.toLower() + QStringLiteral(".png");
}

} // namespace

frmMain::frmMain()
    : Form("frmMain", QStringLiteral("Rune Encyclopedia"), 8790, 4245, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Created from the bottom of the stacking order up: the panel, the rune pictures on it,
    // then the rest.
    Label1 = (new Label(this, "Label1", QString(), TwipRect(5520, 120, 3135, 3135)))
                 ->backColour(Colour::Black)
                 ->bordered();

    Image **const pictures[RuneCount] = {
        &imgEl,   &imgEld, &imgTir, &imgNef,   &imgEth,  &imgIth, &imgTal, &imgRal, &imgOrt,
        &imgThul, &imgAmn, &imgSol, &imgShael, &imgDol,  &imgHel, &imgIo,  &imgLum, &imgKo,
        &imgFal,  &imgLem, &imgPul, &imgUm,    &imgMal,  &imgIst, &imgGul, &imgVex, &imgOhm,
        &imgLo,   &imgSur, &imgBer, &imgJah,   &imgCham, &imgZod};
    for (const RuneEntry &entry : AllRunes()) {
        // Rows of six in rune order.
        const int row = (entry.Number - 1) / 6;
        const int column = (entry.Number - 1) % 6;
        const QByteArray name = "img" + entry.Name.toLatin1();
        auto *image = new Image(this, name.constData(),
                                TwipRect(5640 + 480 * column, 240 + 480 * row, 420, 420));
        image->setPicture(Picture(PictureName(entry)));
        image->setToolTip(entry.Name.toUpper());
        image->setAccessibleName(entry.Name + QStringLiteral(" Rune"));
        image->setAccessibleDescription(QStringLiteral("Shows the rune's recipe and information"));
        connect(image, &Image::clicked, this, [this, &entry] { SelectRune(entry); });
        *pictures[entry.Number - 1] = image;
        runeImages_[static_cast<std::size_t>(entry.Number - 1)] = image;
    }

    imgSel = (new Image(this, "imgSel", TwipRect(120, 120, 1335, 1335)))->bordered()->stretched();
    imgSel->setAccessibleName(QStringLiteral("Selected rune"));
    imgSel->setAccessibleDescription(QStringLiteral("The selected rune's picture, enlarged"));
    lblName = (new Label(this, "lblName", QString(), TwipRect(120, 1440, 1335, 495)))
                  ->backColour(Colour::Black)
                  ->bordered()
                  ->centred()
                  ->withFont(MsSansSerif(18));
    txtRecipie = (new Label(this, "txtRecipie", QString(), TwipRect(120, 2040, 1335, 2055)))
                     ->backColour(Colour::White)
                     ->bordered()
                     ->centred();

    lblg = MakeLamp(this, "lblg", TwipRect(5640, 3360, 615, 495));
    Label3 =
        (new Label(this, "Label3", TierLampCaption(RuneTier::Low), TwipRect(5520, 3960, 915, 195)))
            ->centred();
    lbly = MakeLamp(this, "lbly", TwipRect(6720, 3360, 735, 495));
    Label5 =
        (new Label(this, "Label5", TierLampCaption(RuneTier::Mid), TwipRect(6600, 3960, 915, 195)))
            ->centred();
    lblr = MakeLamp(this, "lblr", TwipRect(7920, 3360, 615, 495));
    Label7 =
        (new Label(this, "Label7", TierLampCaption(RuneTier::High), TwipRect(7680, 3960, 915, 195)))
            ->centred();

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setAccessibleName(QStringLiteral("Rune information"));
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    PlaceTw(txtInfo, 1560, 120, 3855, 3975);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtInfo->setFocusPolicy(Qt::StrongFocus);

    // The load step: the lamps take their tiers' colours, then the first rune is shown.
    lblg->textColour(TierColour(RuneTier::Low));
    lbly->textColour(TierColour(RuneTier::Mid));
    lblr->textColour(TierColour(RuneTier::High));
    SelectRune(Rune(1));
}

Image *frmMain::RuneImage(int number) const
{
    return runeImages_.at(static_cast<std::size_t>(number - 1));
}

void frmMain::SelectRune(const RuneEntry &entry)
{
    imgSel->setPicture(RuneImage(entry.Number)->picture());
    lblName->setText(entry.Name);
    lblName->textColour(TierColour(entry.Tier));
    txtRecipie->setText(RuneRecipeText(entry));
    txtInfo->setPlainText(RuneInfoText(entry));
}
