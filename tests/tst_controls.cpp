// The shared image control: a stretched picture fills the control inside its border, a plain
// one keeps its own size at the top left corner.
#include "testsupport.h"

#include "base/controls.h"
#include "base/pictures.h"

#include <QImage>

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
};

ENCYCLOPEDIA_TEST_MAIN(TestControls)
#include "tst_controls.moc"
