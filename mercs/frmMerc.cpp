#include "mercs/frmMerc.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "mercs/modMercs.h"

#include <QGroupBox>
#include <QTextEdit>

#include <vector>

frmMerc::frmMerc()
    : Form("frmMerc", QStringLiteral("Mercernary Guide"), 6135, 7575, Border::Sizable,
           StartPosition::CentreScreen)
{
    // No icon of its own, and no layout: the controls keep their places when the window is
    // resized.
    Frame1 = new QGroupBox(QStringLiteral("Mercs Available"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTw(Frame1, 120, 120, 5895, 1695);

    // The portraits are 89 x 89 pixels and fill their controls at their own size.
    Image1 = new Image(Frame1, "Image1", TwipRect(120, 240, 1335, 1335));
    Image2 = new Image(Frame1, "Image2", TwipRect(1560, 240, 1335, 1335));
    Image3 = new Image(Frame1, "Image3", TwipRect(3000, 240, 1335, 1335));
    Image4 = new Image(Frame1, "Image4", TwipRect(4440, 240, 1335, 1335));

    lblMercName = (new Label(this, "lblMercName", QStringLiteral("Select a Picture"),
                             TwipRect(120, 1920, 5775, 255)))
                      ->centred();

    lblInfo = new QTextEdit(this);
    lblInfo->setAccessibleName(QStringLiteral("Mercenary information"));
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    PlaceTw(lblInfo, 120, 2280, 5895, 5175);
    lblInfo->setAcceptRichText(false);
    lblInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    lblInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblInfo->setFocus();

    const std::vector<MercEntry> &mercs = AllMercs();
    Image *const portraits[] = {Image1, Image2, Image3, Image4};
    for (int i = 0; i < 4; ++i) {
        Image *portrait = portraits[i];
        portrait->setPicture(Picture(QStringLiteral("mercs/image%1.png").arg(i + 1)));
        portrait->setToolTip(mercs.at(i).Name);
        portrait->setAccessibleName(mercs.at(i).Name);
        portrait->setAccessibleDescription(QStringLiteral("Shows the mercenary's guide"));
        connect(portrait, &Image::clicked, this, [this, i] { ShowMerc(i); });
    }
}

void frmMerc::ShowMerc(int index)
{
    const std::vector<MercEntry> &mercs = AllMercs();
    if (index < 0 || index >= static_cast<int>(mercs.size()))
        return;
    const MercEntry &merc = mercs[static_cast<std::size_t>(index)];
    lblMercName->setText(merc.Name);
    if (index == DesertMercenaries) {
        // Written in two steps: the skills first, then the box's own text with the notes block
        // appended. The box keeps LF line ends only, and the CRLF ends of the appended part
        // become LF too, so the box ends up holding the whole text once, as if written at once.
        lblInfo->setPlainText(DesertFirstPart());
        lblInfo->setPlainText(lblInfo->toPlainText() + DesertRemainder());
    } else {
        lblInfo->setPlainText(merc.Info);
    }
}
