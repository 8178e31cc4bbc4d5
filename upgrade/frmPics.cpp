#include "upgrade/frmPics.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "runes/modInfo.h"

#include <QFrame>
#include <QPainter>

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


struct ItemPicture {
    Image *frmPics::*member;
    const char *name; // also the picture's file name
    int left, top, width, height;
};

// Shown at their own size, which is the size of their boxes.
const ItemPicture kItems[] = {
    {&frmPics::img1, "img1", 5880, 120, 930, 1365},
    {&frmPics::img2, "img2", 6840, 120, 930, 1365},
    {&frmPics::img3, "img3", 7800, 120, 930, 1365},
    {&frmPics::img4, "img4", 8760, 120, 930, 1365},
    {&frmPics::img5, "img5", 9720, 120, 930, 1365},
    {&frmPics::img6, "img6", 10680, 120, 930, 1365},
    {&frmPics::img7, "img7", 11640, 120, 930, 1365},
    {&frmPics::img8, "img8", 12600, 120, 930, 1365},
    {&frmPics::img9, "img9", 13560, 120, 930, 1365},
    {&frmPics::img10, "img10", 5880, 1560, 930, 1365},
    {&frmPics::img11, "img11", 6840, 1560, 930, 1365},
    {&frmPics::img12, "img12", 7800, 1560, 930, 1365},
    {&frmPics::img13, "img13", 8760, 1560, 930, 1365},
    {&frmPics::img14, "img14", 9720, 1560, 930, 1365},
    {&frmPics::img15, "img15", 10680, 1560, 930, 1365},
    {&frmPics::img16, "img16", 11640, 1560, 930, 495},
    {&frmPics::img17, "img17", 12600, 1560, 930, 495},
    {&frmPics::img18, "img18", 13560, 1560, 930, 495},
    {&frmPics::img19, "img19", 11640, 2160, 930, 495},
    {&frmPics::img20, "img20", 12600, 2160, 930, 495},
    {&frmPics::img21, "img21", 5880, 3000, 930, 945},
    {&frmPics::img22, "img22", 6840, 3000, 930, 945},
    {&frmPics::img23, "img23", 7800, 3000, 930, 945},
    {&frmPics::img24, "img24", 8760, 3000, 930, 945},
    {&frmPics::img25, "img25", 9720, 3000, 930, 945},
    {&frmPics::img26, "img26", 10680, 3000, 840, 840},
    {&frmPics::img27, "img27", 11640, 3000, 840, 840},
    {&frmPics::img28, "img28", 12600, 3000, 840, 840},
    {&frmPics::img29, "img29", 13560, 3000, 840, 840},
    {&frmPics::img30, "img30", 5880, 3960, 930, 930},
    {&frmPics::img31, "img31", 6840, 3960, 930, 930},
    {&frmPics::img32, "img32", 7800, 3960, 930, 930},
    {&frmPics::img33, "img33", 8760, 3960, 930, 930},
    {&frmPics::img34, "img34", 9720, 3960, 930, 930},
    {&frmPics::img35, "img35", 10680, 3960, 930, 930},
    {&frmPics::img36, "img36", 11640, 3960, 930, 930},
    {&frmPics::img37, "img37", 12600, 3960, 930, 930},
    {&frmPics::img38, "img38", 5880, 4920, 930, 1770},
    {&frmPics::img39, "img39", 6840, 4920, 930, 1770},
    {&frmPics::img40, "img40", 7800, 4920, 930, 1770},
    {&frmPics::img41, "img41", 8760, 4920, 930, 1770},
    {&frmPics::img42, "img42", 9720, 4920, 930, 1770},
    {&frmPics::img43, "img43", 10680, 4920, 930, 1770},
    {&frmPics::img44, "img44", 11640, 4920, 930, 1770},
    {&frmPics::img45, "img45", 12600, 4920, 930, 1770},
};

// What an item picture shows, for assistive tools: the kind of item by its place in the bank.
QString ItemKind(int number)
{
    if (number == 15)
        return QStringLiteral("Ornate plate armour");
    if (number <= 14)
        return QStringLiteral("Body armour");
    if (number <= 20)
        return QStringLiteral("Belt");
    if (number <= 25)
        return QStringLiteral("Gloves");
    if (number <= 29)
        return QStringLiteral("Circlet");
    if (number <= 37)
        return QStringLiteral("Helm");
    return QStringLiteral("Shield");
}

struct RuneIcon {
    Image *frmPics::*member;
    const char *name;
    const char *picture; // the rune window's picture of the same rune
    int left, top;
};

// Five rows, first rune to last; 28 x 28 pixels each.
const RuneIcon kRunes[] = {
    {&frmPics::Image1, "Image1", "el", 120, 120},
    {&frmPics::Image2, "Image2", "eld", 600, 120},
    {&frmPics::Image3, "Image3", "tir", 1080, 120},
    {&frmPics::Image4, "Image4", "nef", 1560, 120},
    {&frmPics::Image5, "Image5", "eth", 2040, 120},
    {&frmPics::Image6, "Image6", "ith", 2520, 120},
    {&frmPics::Image7, "Image7", "tal", 3000, 120},
    {&frmPics::Image8, "Image8", "ral", 3480, 120},
    {&frmPics::Image9, "Image9", "ort", 3960, 120},
    {&frmPics::Image10, "Image10", "thul", 120, 840},
    {&frmPics::Image11, "Image11", "amn", 600, 840},
    {&frmPics::Image12, "Image12", "sol", 1080, 840},
    {&frmPics::Image13, "Image13", "shael", 1560, 840},
    {&frmPics::Image14, "Image14", "dol", 2040, 840},
    {&frmPics::Image15, "Image15", "hel", 2520, 840},
    {&frmPics::Image16, "Image16", "io", 120, 1560},
    {&frmPics::Image17, "Image17", "lum", 600, 1560},
    {&frmPics::Image18, "Image18", "ko", 1080, 1560},
    {&frmPics::Image19, "Image19", "fal", 1560, 1560},
    {&frmPics::Image20, "Image20", "lem", 2040, 1560},
    {&frmPics::Image21, "Image21", "pul", 2520, 1560},
    {&frmPics::Image22, "Image22", "um", 120, 2280},
    {&frmPics::Image23, "Image23", "mal", 600, 2280},
    {&frmPics::Image24, "Image24", "ist", 1080, 2280},
    {&frmPics::Image25, "Image25", "gul", 1560, 2280},
    {&frmPics::Image26, "Image26", "vex", 2040, 2280},
    {&frmPics::Image27, "Image27", "ohm", 2520, 2280},
    {&frmPics::Image28, "Image28", "lo", 120, 3000},
    {&frmPics::Image29, "Image29", "sur", 600, 3000},
    {&frmPics::Image30, "Image30", "ber", 1080, 3000},
    {&frmPics::Image31, "Image31", "jah", 1560, 3000},
    {&frmPics::Image32, "Image32", "cham", 2040, 3000},
    {&frmPics::Image33, "Image33", "zod", 2640, 3000},
};

} // namespace

frmPics::frmPics()
    : Form("frmPics", QStringLiteral("Form2"), 15360, 7695, Border::None,
           StartPosition::SystemDefault)
{
    // The caption says nothing; assistive tools get a name that does.
    setAccessibleName(QStringLiteral("Picture bank"));
    // Never shown, and no taskbar entry should it ever be; no icon.
    setWindowFlag(Qt::Tool);

    int number = 0;
    for (const ItemPicture &item : kItems) {
        auto *image =
            new Image(this, item.name, TwipRect(item.left, item.top, item.width, item.height));
        image->setPicture(Picture(QStringLiteral("items/%1.png").arg(QLatin1String(item.name))));
        image->setAccessibleName(ItemKind(++number));
        this->*item.member = image;
    }

    number = 0;
    for (const RuneIcon &rune : kRunes) {
        auto *image = new Image(this, rune.name, TwipRect(rune.left, rune.top, 420, 420));
        image->setPicture(Picture(QStringLiteral("runes/%1.png").arg(QLatin1String(rune.picture))));
        image->setAccessibleName(Rune(++number).Name + QStringLiteral(" Rune"));
        this->*rune.member = image;
    }

    Image34 = (new Image(this, "Image34", TwipRect(120, 3720, 2745, 2745)))->stretched();
    Image34->setPicture(Picture(QStringLiteral("gems/board.png")));
    Image34->setAccessibleName(QStringLiteral("Gem board"));

    Line1 = HorizontalRule(this, "Line1", 120, 4320, 720, 1);
    Line2 = HorizontalRule(this, "Line2", 120, 4320, 2160, 1);

    // The tier colours of the rune rows: first row; second and third; fourth and fifth.
    Shape1 = new Circle(this, "Shape1", TwipRect(5280, 120, 495, 495), Colour::Green);
    Shape2 = new Circle(this, "Shape2", TwipRect(5280, 1200, 495, 495), Colour::Yellow);
    Shape3 = new Circle(this, "Shape3", TwipRect(5280, 2520, 495, 495), Colour::Red);

    Label1 = new Label(this, "Label1", QStringLiteral("Chipped: T, A, S, R,  E, D"),
                       TwipRect(3240, 960, 1935, 255));
    Label2 = new Label(this, "Label2", QStringLiteral("Flawed: T, A, S, R,  E, D"),
                       TwipRect(3240, 1680, 1935, 255));
    Label3 = new Label(this, "Label3", QStringLiteral("Reg: T, A, S, R,  E, D"),
                       TwipRect(3240, 2400, 1935, 255));
    Label4 = new Label(this, "Label4", QStringLiteral("Chipped: T, A, S, R,  E"),
                       TwipRect(3360, 3120, 1935, 255));

    // Empty frames over the first three cells of the gem board's top row, above the board.
    Label5 = (new Label(this, "Label5", QString(), TwipRect(120, 3720, 480, 465)))->bordered();
    Label6 = (new Label(this, "Label6", QString(), TwipRect(600, 3720, 480, 465)))->bordered();
    Label7 = (new Label(this, "Label7", QString(), TwipRect(1080, 3720, 480, 465)))->bordered();
}
