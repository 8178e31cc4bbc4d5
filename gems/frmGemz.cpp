#include "gems/frmGemz.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

frmGemz::frmGemz()
    : Form("frmGemz", u"Gem Encyclopedia"_s, 10710, 4845, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Created from the bottom of the stacking order up: the black square, the board picture,
    // then the cells, each above the ones before it, so that where two cells overlap the
    // higher-numbered one takes the click.
    boardBackground = new QWidget(this);
    boardBackground->setObjectName(u"Shape1"_s);
    boardBackground->setGeometry(TwipRect(120, 120, 4575, 4575));
    SetBackColour(boardBackground, Colour::Black);

    board = (new Image(this, "Image34", TwipRect(240, 240, 4305, 4305)))->stretched();
    board->setPicture(Picture(u"gems/board.png"_s));
    board->setAccessibleName(u"Gem board"_s);
    board->setAccessibleDescription(u"Six kinds of gems in five grades, and the skulls"_s);

    for (int cell = 1; cell <= GemCount; ++cell) {
        const QByteArray name = "Label" + QByteArray::number(cell);
        const int left = 240 + 720 * (BoardColumn(cell) - 1);
        const int top = 240 + 720 * (BoardRow(cell) - 1);
        Label *label = (new Label(this, name.constData(), QString(), TwipRect(left, top, 735, 735)))
                           ->bordered();
        // The cells have no text of their own: each is named after the gem under it.
        if (const GemEntry *gem = GemAt(cell))
            label->setAccessibleName(gem->Name);
        label->setAccessibleDescription(u"Shows the gem's sell value and socket bonuses"_s);
        connect(label, &Label::clicked, this, [this, cell] { ShowGem(cell); });
        cells[static_cast<std::size_t>(cell - 1)] = label;
    }

    gemName = (new Label(this, "lblName", u"NO GEM SELECTED"_s, TwipRect(4800, 120, 5775, 615)))
                  ->bordered()
                  ->centred()
                  ->withFont(MsSansSerif(24, true));
    // The line stands in the middle of the box: at the top, below the indent a bordered label
    // keeps there, the descenders of "Chipped Ruby" and "Perfect Saphire" were cut off.
    gemName->setAlignment(Qt::AlignCenter);
    sellHeading = (new Label(this, "Label41", u"SELL VALUE:"_s, TwipRect(7560, 960, 1710, 300)))
                      ->withFont(MsSansSerif(12, true));
    sellValue = (new Label(this, "lblSell", u"0"_s, TwipRect(9360, 840, 1215, 495)))
                    ->bordered()
                    ->centred()
                    ->withFont(MsSansSerif(18, true));
    armorHeading = (new Label(this, "Label37", u"ARMOR / HELM:"_s, TwipRect(4800, 1200, 2025, 300)))
                       ->withFont(MsSansSerif(12, true));
    armorBonus = Place<QLineEdit>(this, "txtArmor", TwipRect(4800, 1560, 5775, 735),
                                  u"Armor / helm bonus"_s);
    armorBonus->setFont(MsSansSerif(13.5));
    shieldHeading = (new Label(this, "Label38", u"SHIELD:"_s, TwipRect(4800, 2400, 1080, 300)))
                        ->withFont(MsSansSerif(12, true));
    shieldBonus =
        Place<QLineEdit>(this, "txtShield", TwipRect(4800, 2760, 5655, 735), u"Shield bonus"_s);
    shieldBonus->setFont(MsSansSerif(13.5));
    weaponHeading = (new Label(this, "Label39", u"WEAPON:"_s, TwipRect(4800, 3600, 1230, 300)))
                        ->withFont(MsSansSerif(12, true));
    weaponBonus =
        Place<QLineEdit>(this, "txtWeapon", TwipRect(4800, 3960, 5655, 735), u"Weapon bonus"_s);
    weaponBonus->setFont(MsSansSerif(13.5));

    // Only the three text boxes take the focus; the board has no keyboard use.
    setTabOrder(armorBonus, shieldBonus);
    setTabOrder(shieldBonus, weaponBonus);
    armorBonus->setFocus();
}

void frmGemz::ShowGem(int cell)
{
    const GemEntry *gem = GemAt(cell);
    if (!gem)
        return;
    gemName->setText(gem->Name);
    sellValue->setText(gem->Sell);
    armorBonus->setText(gem->Armor);
    shieldBonus->setText(gem->Shield);
    weaponBonus->setText(gem->Weapon);
}
