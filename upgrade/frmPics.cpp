#include "upgrade/frmPics.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "runes/modInfo.h"

#include <QFrame>
#include <QPainter>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// A solid-filled circle with a thin black outline.
class Circle : public QWidget {
public:
    Circle(QWidget *parent, const char *name, QRect twips, QRgb fill) : QWidget(parent), fill_(fill)
    {
        setObjectName(QLatin1String(name));
        setGeometry(twips);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor::fromRgb(fill_));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QRgb fill_;
};

// The place and size of an item picture, in twips.
struct ItemPicture {
    int left, top, width, height;
};

// Item pictures 1 to 45, shown at their own size, which is the size of their boxes.
// clang-format off
const ItemPicture kItems[] = {
    // Body armours, two rows; the last of them the ornate plate.
    {5880, 120, 930, 1365}, {6840, 120, 930, 1365}, {7800, 120, 930, 1365},
    {8760, 120, 930, 1365}, {9720, 120, 930, 1365}, {10680, 120, 930, 1365},
    {11640, 120, 930, 1365}, {12600, 120, 930, 1365}, {13560, 120, 930, 1365},
    {5880, 1560, 930, 1365}, {6840, 1560, 930, 1365}, {7800, 1560, 930, 1365},
    {8760, 1560, 930, 1365}, {9720, 1560, 930, 1365}, {10680, 1560, 930, 1365},
    // Belts.
    {11640, 1560, 930, 495}, {12600, 1560, 930, 495}, {13560, 1560, 930, 495},
    {11640, 2160, 930, 495}, {12600, 2160, 930, 495},
    // Gloves.
    {5880, 3000, 930, 945}, {6840, 3000, 930, 945}, {7800, 3000, 930, 945},
    {8760, 3000, 930, 945}, {9720, 3000, 930, 945},
    // Circlets.
    {10680, 3000, 840, 840}, {11640, 3000, 840, 840}, {12600, 3000, 840, 840},
    {13560, 3000, 840, 840},
    // Helms.
    {5880, 3960, 930, 930}, {6840, 3960, 930, 930}, {7800, 3960, 930, 930},
    {8760, 3960, 930, 930}, {9720, 3960, 930, 930}, {10680, 3960, 930, 930},
    {11640, 3960, 930, 930}, {12600, 3960, 930, 930},
    // Shields.
    {5880, 4920, 930, 1770}, {6840, 4920, 930, 1770}, {7800, 4920, 930, 1770},
    {8760, 4920, 930, 1770}, {9720, 4920, 930, 1770}, {10680, 4920, 930, 1770},
    {11640, 4920, 930, 1770}, {12600, 4920, 930, 1770},
};
// clang-format on

// What an item picture shows, for assistive tools: the kind of item by its place in the bank.
QString ItemKind(int number)
{
    if (number == OrnatePlatePicture)
        return u"Ornate plate armour"_s;
    if (number <= 14)
        return u"Body armour"_s;
    if (number <= 20)
        return u"Belt"_s;
    if (number <= 25)
        return u"Gloves"_s;
    if (number <= 29)
        return u"Circlet"_s;
    if (number <= 37)
        return u"Helm"_s;
    return u"Shield"_s;
}

// The top left corner of a rune icon, in twips.
struct RuneIcon {
    int left, top;
};

// Five rows, first rune to last; 28 x 28 pixels each.
// clang-format off
const RuneIcon kRunes[] = {
    {120, 120}, {600, 120}, {1080, 120}, {1560, 120}, {2040, 120}, {2520, 120}, {3000, 120},
    {3480, 120}, {3960, 120},
    {120, 840}, {600, 840}, {1080, 840}, {1560, 840}, {2040, 840}, {2520, 840},
    {120, 1560}, {600, 1560}, {1080, 1560}, {1560, 1560}, {2040, 1560}, {2520, 1560},
    {120, 2280}, {600, 2280}, {1080, 2280}, {1560, 2280}, {2040, 2280}, {2520, 2280},
    {120, 3000}, {600, 3000}, {1080, 3000}, {1560, 3000}, {2040, 3000}, {2640, 3000},
};
// clang-format on

} // namespace

frmPics::frmPics()
    : Form("frmPics", u"Form2"_s, 15360, 7695, Border::None, StartPosition::SystemDefault)
{
    // The caption says nothing; assistive tools get a name that does.
    setAccessibleName(u"Picture bank"_s);
    // Never shown, and no taskbar entry should it ever be; no icon.
    setWindowFlag(Qt::Tool);

    static_assert(std::size(kItems) == ItemPictureCount);
    for (std::size_t i = 0; i < ItemPictureCount; ++i) {
        const ItemPicture &item = kItems[i];
        const int number = static_cast<int>(i) + 1;
        // The picture's file takes its control's name.
        const QString name = u"img%1"_s.arg(number);
        auto *image = new Image(this, qPrintable(name),
                                TwipRect(item.left, item.top, item.width, item.height));
        image->setPicture(Picture(u"items/"_s + name + u".png"_s));
        image->setAccessibleName(ItemKind(number));
        itemPictures[i] = image;
    }

    // The rune window's pictures of the same runes.
    static_assert(std::size(kRunes) == RuneCount);
    for (const RuneEntry &rune : AllRunes()) {
        const RuneIcon &place = kRunes[rune.Number - 1];
        const QByteArray name = "Image" + QByteArray::number(rune.Number);
        auto *image = new Image(this, name.constData(), TwipRect(place.left, place.top, 420, 420));
        image->setPicture(Picture(u"runes/"_s + rune.Name.toLower() + u".png"_s));
        image->setAccessibleName(rune.Name + u" Rune"_s);
        runeIcons[static_cast<std::size_t>(rune.Number - 1)] = image;
    }

    gemBoard = (new Image(this, "Image34", TwipRect(120, 3720, 2745, 2745)))->stretched();
    gemBoard->setPicture(Picture(u"gems/board.png"_s));
    gemBoard->setAccessibleName(u"Gem board"_s);

    rowRules = {HorizontalRule(this, "Line1", 120, 4320, 720, 1),
                HorizontalRule(this, "Line2", 120, 4320, 2160, 1)};

    // The tier colours of the rune rows: first row; second and third; fourth and fifth.
    tierMarks = {new Circle(this, "Shape1", TwipRect(5280, 120, 495, 495), Colour::Green),
                 new Circle(this, "Shape2", TwipRect(5280, 1200, 495, 495), Colour::Yellow),
                 new Circle(this, "Shape3", TwipRect(5280, 2520, 495, 495), Colour::Red)};

    gemRowNotes = {
        new Label(this, "Label1", u"Chipped: T, A, S, R,  E, D"_s, TwipRect(3240, 960, 1935, 255)),
        new Label(this, "Label2", u"Flawed: T, A, S, R,  E, D"_s, TwipRect(3240, 1680, 1935, 255)),
        new Label(this, "Label3", u"Reg: T, A, S, R,  E, D"_s, TwipRect(3240, 2400, 1935, 255)),
        new Label(this, "Label4", u"Chipped: T, A, S, R,  E"_s, TwipRect(3360, 3120, 1935, 255))};

    // Empty frames over the first three cells of the gem board's top row, above the board.
    boardFrames = {
        (new Label(this, "Label5", QString(), TwipRect(120, 3720, 480, 465)))->bordered(),
        (new Label(this, "Label6", QString(), TwipRect(600, 3720, 480, 465)))->bordered(),
        (new Label(this, "Label7", QString(), TwipRect(1080, 3720, 480, 465)))->bordered()};
}

QPixmap frmPics::itemPicture(int number) const
{
    return itemPictures.at(static_cast<std::size_t>(number - 1))->picture();
}
