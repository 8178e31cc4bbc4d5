#include "mercs/frmMerc.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "mercs/modMercs.h"

#include <QGroupBox>
#include <QTextEdit>

#include <vector>

using namespace Qt::Literals::StringLiterals;

frmMerc::frmMerc()
    : Form("frmMerc", u"Mercernary Guide"_s, 6135, 7575, Border::Sizable,
           StartPosition::CentreScreen)
{
    // No icon of its own, and no layout: the controls keep their places when the window is
    // resized.
    portraitFrame = Place<QGroupBox>(this, "Frame1", TwipRect(120, 120, 5895, 1695));
    portraitFrame->setTitle(u"Mercs Available"_s);

    // The portraits are 89 x 89 pixels and fill their controls at their own size, side by side.
    const std::vector<MercEntry> &mercs = AllMercs();
    for (std::size_t i = 0; i < PortraitCount; ++i) {
        const int number = static_cast<int>(i) + 1;
        const QByteArray name = "Image" + QByteArray::number(number);
        auto *portrait = new Image(portraitFrame, name.constData(),
                                   TwipRect(120 + 1440 * static_cast<int>(i), 240, 1335, 1335));
        portrait->setPicture(Picture(u"mercs/image%1.png"_s.arg(number)));
        portrait->setToolTip(mercs.at(i).Name);
        portrait->setAccessibleName(mercs.at(i).Name);
        portrait->setAccessibleDescription(u"Shows the mercenary's guide"_s);
        connect(portrait, &Image::clicked, this, [this, i] { ShowMerc(static_cast<int>(i)); });
        portraits[i] = portrait;
    }

    mercName =
        (new Label(this, "lblMercName", u"Select a Picture"_s, TwipRect(120, 1920, 5775, 255)))
            ->centred();

    mercInfo =
        TextBox(this, "lblInfo", TwipRect(120, 2280, 5895, 5175), u"Mercenary information"_s);
    mercInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    mercInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mercInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mercInfo->setFocus();
}

void frmMerc::ShowMerc(int index)
{
    const std::vector<MercEntry> &mercs = AllMercs();
    if (index < 0 || index >= static_cast<int>(mercs.size()))
        return;
    const MercEntry &merc = mercs[static_cast<std::size_t>(index)];
    mercName->setText(merc.Name);
    if (index == DesertMercenaries) {
        // Written in two steps: the skills first, then the box's own text with the notes block
        // appended. The box keeps LF line ends only, and the CRLF ends of the appended part
        // become LF too, so the box ends up holding the whole text once, as if written at once.
        mercInfo->setPlainText(DesertFirstPart());
        mercInfo->setPlainText(mercInfo->toPlainText() + DesertRemainder());
    } else {
        mercInfo->setPlainText(merc.Info);
    }
}
