// High-density screens and the desktop's icons. The whole program runs here at a scale factor
// of 2: every picture must then be the one drawn at twice its size, shown at its design size,
// and the icons the desktop shows for the program must be the window icon's drawing.
#include "testsupport.h"

#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QResource>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The pixels alone, whatever the format and device pixel ratio they were read with. A pixmap keeps
// its pixels with the alpha premultiplied, and turning half-transparent ones back is lossy (and
// rounds differently on different processors): both sides are compared premultiplied.
QImage Pixels(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// An icon is sharp at a size when it holds a picture of twice that size: the toolkit gives a
// device pixel ratio of 2 only then, and never enlarges a smaller picture.
bool SharpAt(const QIcon &icon, QSize size)
{
    return icon.pixmap(size, 2.0).devicePixelRatio() == 2.0;
}

QString TwiceName(const QString &name)
{
    QString twice = name;
    return twice.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

// The hicolor theme folder of the desktop icons, in the source tree.
QDir Hicolor() { return QDir(QFINDTESTDATA("../app/desktop/icons/hicolor")); }

const QString kIconName = u"org.tervalo.encyclopedia.png"_s;

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

public:
    // Before the application exists: a screen of twice the usual pixel density (CTest runs this
    // test once: OWN_DENSITY in tests/CMakeLists.txt).
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void initTestCase() { QCOMPARE(qGuiApp->devicePixelRatio(), 2.0); }
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    void everyPictureIsLoadedAtTwiceItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator pictures(u":/"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            if (path.startsWith(QLatin1String(":/qt-project.org/")) ||
                path.endsWith(QLatin1String("@2x.png")))
                continue;
            const QString name = path.mid(2);
            QTest::newRow(qPrintable(name)) << name;
            ++count;
        }
        QVERIFY2(count > 0, "no embedded pictures found");
    }

    void everyPictureIsLoadedAtTwiceItsSize()
    {
        QFETCH(QString, name);
        // Read straight from the files: the plain drawing and the one at twice the size.
        const QImage plain(u":/"_s + name);
        const QImage twice(u":/"_s + TwiceName(name));
        QVERIFY(!plain.isNull());
        QVERIFY2(!twice.isNull(), qPrintable(TwiceName(name) + QLatin1String(" is missing")));
        QCOMPARE(twice.size(), plain.size() * 2);

        const QPixmap picture = Picture(name);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.deviceIndependentSize().toSize(), plain.size());
        QCOMPARE(Pixels(picture.toImage()), Pixels(twice));
    }

    // The first frame's picture is kept as its very pixels as well, for screens of the usual
    // density: shown from the program's memory, it must be the same picture as its drawing.
    void firstFramePictureIsKeptAsItsPixels()
    {
        const QString name = u"front/background.png"_s;
        const QResource raw(u":/raw/"_s + name + u".pixels"_s);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.compressionAlgorithm(), QResource::NoCompression);

        const QPixmap kept = Picture(name, 1.0);
        QCOMPARE(kept.devicePixelRatio(), 1.0);
        const QPixmap decoded = QPixmap::fromImage(QImage(u":/"_s + name));
        QCOMPARE(kept.size(), decoded.size());
        // Both read back from a pixmap: the same conversion on both sides.
        QCOMPARE(kept.toImage().format(), decoded.toImage().format());
        QCOMPARE(kept.toImage(), decoded.toImage());
        // It is shown from the program's memory as it is, not copied.
        QCOMPARE(kept.toImage().constBits(), reinterpret_cast<const uchar *>(raw.data()) +
                                                 (raw.size() - kept.toImage().sizeInBytes()));
    }

    void windowsShowSharpPicturesAndIcons_data()
    {
        QTest::addColumn<QString>("window");
        QStringList names = Windows::Names();
        names.sort();
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void windowsShowSharpPicturesAndIcons()
    {
        QFETCH(QString, window);
        QWidget *form = ShowWindow(windows, window);
        QVERIFY(form);

        for (const Image *image : form->findChildren<Image *>()) {
            const QPixmap picture = image->picture();
            if (picture.isNull())
                continue;
            QVERIFY2(picture.devicePixelRatio() == 2.0, qPrintable(image->objectName()));
            if (!image->hasScaledContents()) {
                // Shown at its design size: the whole picture fits the control.
                QVERIFY2(image->contentsRect().size().expandedTo(
                             picture.deviceIndependentSize().toSize()) ==
                             image->contentsRect().size(),
                         qPrintable(image->objectName()));
            }
        }
        for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
            if (!button->icon().isNull())
                QVERIFY2(SharpAt(button->icon(), button->iconSize()),
                         qPrintable(button->objectName()));
        }
        const QIcon icon = form->windowIcon();
        if (!icon.isNull()) {
            QVERIFY(SharpAt(icon, QSize(32, 32)));
            QVERIFY(SharpAt(icon, QSize(16, 16)));
        }
    }

    void desktopIconsAreTheBookAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }

    void desktopIconsAreTheBookAtEverySize()
    {
        QFETCH(int, side);
        const QString folder = u"%1x%1"_s.arg(side);
        const QImage plain(Hicolor().filePath(folder + QLatin1String("/apps/") + kIconName));
        const QImage twice(Hicolor().filePath(folder + QLatin1String("@2/apps/") + kIconName));
        QCOMPARE(plain.size(), QSize(side, side));
        QCOMPARE(twice.size(), QSize(side, side) * 2);
        QVERIFY(plain.hasAlphaChannel());

        // The sizes the program draws its window icon at are the very same pictures.
        if (side == 16 || side == 32) {
            const QString book = u":/icons/book%1.png"_s.arg(side);
            QCOMPARE(Pixels(plain), Pixels(QImage(book)));
            QCOMPARE(Pixels(twice), Pixels(QImage(TwiceName(book))));
        }
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
