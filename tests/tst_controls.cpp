// The shared image control: a stretched picture fills the control inside its border, a plain
// one keeps its own size at the top left corner.
#include "testsupport.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

const QColor kLeft = Qt::red;
const QColor kRight = Qt::blue;

// Four by two pixels: the left half red, the right half blue.
QPixmap TwoHalves()
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x < 2 ? kLeft : kRight);
    }
    return QPixmap::fromImage(image);
}

// The colour of a grabbed control at a point in logical pixels, on a screen of any pixel density.
QColor At(const QImage &shot, QPoint point)
{
    return shot.pixelColor((QPointF(point) * shot.devicePixelRatio()).toPoint());
}
QColor At(const QImage &shot, int x, int y) { return At(shot, QPoint(x, y)); }

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }

    void stretchedPictureFillsTheControl_data()
    {
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("plain") << false << QRect(0, 0, 600, 300);
        QTest::newRow("bordered") << true << QRect(150, 75, 900, 600);
    }

    void stretchedPictureFillsTheControl()
    {
        QFETCH(bool, bordered);
        QFETCH(QRect, twips);
        QWidget host;
        host.resize(200, 200);
        auto *image = new Image(&host, "imgTest",
                                TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
        image->stretched();
        if (bordered)
            image->bordered();
        image->setPicture(TwoHalves());

        const QImage shot = image->grab().toImage();
        const QRect inside = image->contentsRect();
        QCOMPARE(inside.isEmpty(), false);
        QCOMPARE(inside, image->rect().adjusted(bordered, bordered, -bordered, -bordered));
        // The picture reaches every corner inside the border: red on the left, blue on the right.
        QCOMPARE(At(shot, inside.topLeft()), kLeft);
        QCOMPARE(At(shot, inside.bottomLeft()), kLeft);
        QCOMPARE(At(shot, inside.topRight()), kRight);
        QCOMPARE(At(shot, inside.bottomRight()), kRight);
        QCOMPARE(At(shot, inside.center().x() / 2, inside.center().y()), kLeft);
        if (bordered) {
            const QColor line = image->palette().color(QPalette::WindowText);
            QCOMPARE(At(shot, 0, 0), line);
            QCOMPARE(At(shot, image->width() - 1, image->height() - 1), line);
        }
        // The picture itself is kept as it was given.
        QCOMPARE(image->picture().size(), QSize(4, 2));
    }

    void plainPictureKeepsItsSize()
    {
        QWidget host;
        host.resize(200, 200);
        auto *image = new Image(&host, "imgTest", TwipRect(0, 0, 600, 300));
        image->setPicture(TwoHalves());

        const QImage shot = image->grab().toImage();
        QCOMPARE(At(shot, 0, 0), kLeft);
        QCOMPARE(At(shot, 3, 1), kRight);
        QVERIFY(At(shot, 4, 0) != kRight);
        QVERIFY(At(shot, 0, 2) != kLeft);
    }

    // The classic fonts name the one installed family of their list, so that the toolkit looks
    // up no fallbacks for a missing first name; the face and the drawn text are the ones the
    // whole list gives, and with none of the list installed the font keeps the whole list.
    void classicFontsAreTheFacesOfTheirLists_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("list");
        const QStringList sans{u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s};
        const QStringList serif{u"MS Serif"_s, u"Liberation Serif"_s, u"Times New Roman"_s};
        QTest::newRow("dialog") << DefaultDialogFont() << sans;
        QTest::newRow("sans serif 12") << MsSansSerif(12) << sans;
        QTest::newRow("sans serif 12 bold") << MsSansSerif(12, true) << sans;
        QTest::newRow("sans serif 8.25 bold underlined") << MsSansSerif(8.25, true, true) << sans;
        QTest::newRow("serif 12 bold") << MsSerif(12, true) << serif;
        QTest::newRow("serif 24 bold") << MsSerif(24, true) << serif;
        QTest::newRow("serif 9.75") << MsSerif(9.75) << serif;
    }

    void classicFontsAreTheFacesOfTheirLists()
    {
        QFETCH(QFont, font);
        QFETCH(QStringList, list);
        QFont listed = font;
        listed.setFamilies(list);
        const QFontInfo face(font);
        const QFontInfo listedFace(listed);
        QCOMPARE(face.family(), listedFace.family());
        QCOMPARE(face.styleName(), listedFace.styleName());
        QCOMPARE(face.weight(), listedFace.weight());
        QCOMPARE(face.pixelSize(), listedFace.pixelSize());
        const qsizetype installed = list.indexOf(listedFace.family());
        QCOMPARE(font.families(), installed >= 0 ? QStringList{list.at(installed)} : list);

        // The same pixels, letters and stretch included.
        const QString text = u"Tervalo's Encyclopedia (4) Phoenix – Ladder only"_s;
        const auto drawn = [&text](const QFont &with) {
            QImage image(480, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(with);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
            return image;
        };
        const QImage image = drawn(font);
        QImage blank(image.size(), image.format());
        blank.fill(Qt::white);
        QVERIFY(image != blank);
        QCOMPARE(image, drawn(listed));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestControls)
#include "tst_controls.moc"
