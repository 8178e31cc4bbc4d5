// The pictures in the source tree are what tools/drawassets draws today. The test runs the
// built tool into a scratch folder, as README.md tells a developer to run it after changing a
// drawing, and compares what it drew with assets/ and app/desktop/icons/hicolor: the same
// files, the same sizes, and the same pixels within a small tolerance (see README.md,
// "Pictures").
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

// Two drawings of a picture match when no channel of a pixel differs by more than
// kChannelTolerance of 255, except in at most kShareTolerance of its pixels. On the reference
// set-up the tool draws every picture exactly as committed, also with the processor's newer
// instructions turned off and under other hinting in the font settings. The tolerance leaves room
// for rounding in blending on another processor or toolkit version (a few levels) and for a
// few stray pixels in the large pictures, and no more: a change of colour beyond it fails
// anywhere, and a moved or reshaped edge fails once it spans a ten-thousandth of the picture
// (the tower's lamp moved by one pixel changes 116 pixels of the 800 x 600 background, where 48
// are allowed); in a picture under 10000 pixels, such as the 32 x 32 icons and the emblem at
// its design size, no pixel may differ by more. Letters hinted differently by another FreeType
// fail too, naming the picture.
constexpr int kChannelTolerance = 8;
constexpr double kShareTolerance = 0.0001;

// The pictures with lettering, and the bold face they are lettered in. The drawings fix the
// hinting, so a machine's font settings cannot change the letters' outlines; but letters drawn
// as glyphs (rather than as outlines filled like any shape) are antialiased only where the font
// settings allow it.
struct Lettering {
    QString picture; // with its folder, without "@2x" and ".png"
    QString family;
    bool glyphs;
};
const Lettering kLettering[] = {
    {u"assets/front/background"_s, u"Liberation Serif"_s, false},
    {u"assets/notes/emblem"_s, u"Liberation Sans"_s, true},
};

// The face the drawings were made with is the one the set-up installs, fonts-liberation2; an
// empty answer when it is here, else what is missing. Another face, or version 1 of the
// Liberation fonts, letters differently.
QString MissingFace(const Lettering &lettering)
{
    // As the tool's LetteringFont() makes it, at the emblem's size.
    QFont font(lettering.family);
    font.setPixelSize(11);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QRawFont face = QRawFont::fromFont(font);
    const QString wanted = lettering.family + u" Bold (fonts-liberation2)"_s;
    if (face.familyName() != lettering.family || face.weight() < QFont::Bold)
        return wanted + u" is not installed; the tool letters in "_s + face.familyName();
    // The font's revision, a 16.16 fixed-point number at offset 4 of its header table.
    const QByteArray head = face.fontTable("head");
    const int major = head.size() >= 8 ? qFromBigEndian<quint16>(head.constData() + 4) : 0;
    if (major != 2)
        return wanted + u" is not installed; this "_s + lettering.family + u" is version "_s +
               QString::number(major);
    if (lettering.glyphs) {
        QImage probe(64, 16, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        QPainter painter(&probe);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(probe.rect(), Qt::AlignCenter, u"Fan"_s);
        painter.end();
        bool antialiased = false;
        for (int y = 0; y < probe.height() && !antialiased; ++y) {
            for (int x = 0; x < probe.width() && !antialiased; ++x) {
                const int alpha = qAlpha(probe.pixel(x, y));
                antialiased = alpha > 0 && alpha < 255;
            }
        }
        if (!antialiased)
            return u"this machine's font settings turn off antialiasing for "_s + lettering.family;
    }
    return {};
}

// The files below a folder, by their path relative to it, sorted.
QStringList Files(const QString &folder, const QStringList &nameFilters)
{
    QStringList files;
    QDirIterator it(folder, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

struct Folder {
    QString name;        // the folder drawassets is given: "assets" or "hicolor"
    QString source;      // where its pictures are kept in the source tree
    QStringList filters; // which of its files drawassets makes
};

QList<Folder> Folders()
{
    const QDir sources(QString::fromUtf8(ENCYCLOPEDIA_SOURCE_DIR));
    return {
        // Only the pictures: the folder also holds its build file.
        {u"assets"_s, sources.filePath(u"assets"_s), {u"*.png"_s}},
        // Every file: the folder is installed as it is.
        {u"hicolor"_s, sources.filePath(u"app/desktop/icons/hicolor"_s), {}},
    };
}

// The pixels as a pixmap keeps them: premultiplied, so that the colour of an almost
// transparent pixel, which the file cannot keep exactly, weighs no more than it shows.
QImage Pixels(const QString &file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Difference {
    qsizetype pixels = 0; // differing by more than the tolerance in some channel
    int largest = 0;      // the largest difference in a channel
    QPoint where;         // the first pixel with the largest difference
};

Difference Compare(const QImage &a, const QImage &b)
{
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x], pb = lineB[x];
            const int channel =
                std::max({std::abs(qAlpha(pa) - qAlpha(pb)), std::abs(qRed(pa) - qRed(pb)),
                          std::abs(qGreen(pa) - qGreen(pb)), std::abs(qBlue(pa) - qBlue(pb))});
            if (channel > kChannelTolerance)
                ++difference.pixels;
            if (channel > difference.largest) {
                difference.largest = channel;
                difference.where = QPoint(x, y);
            }
        }
    }
    return difference;
}

QString Listed(const QStringList &files)
{
    return files.isEmpty() ? u"none"_s : files.join(u", "_s);
}

} // namespace

class TestAssetsDrawn : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    bool failed_ = false;

    QString Drawn(const QString &folder) const { return scratch_.filePath(folder); }

private slots:
    void initTestCase()
    {
        FailOnWarnings();
        QVERIFY2(scratch_.isValid(), qPrintable(scratch_.errorString()));
        for (const Folder &folder : Folders())
            QVERIFY2(!Files(folder.source, folder.filters).isEmpty(),
                     qPrintable(u"no pictures in "_s + folder.source));
        QProcess draw;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        draw.setProcessEnvironment(environment);
        draw.setProcessChannelMode(QProcess::MergedChannels);
        draw.start(QString::fromUtf8(ENCYCLOPEDIA_DRAWASSETS),
                   {Drawn(u"assets"_s), Drawn(u"hicolor"_s)});
        QVERIFY2(draw.waitForFinished(-1), qPrintable(draw.errorString()));
        const QString output = QString::fromLocal8Bit(draw.readAll());
        QVERIFY2(draw.exitStatus() == QProcess::NormalExit && draw.exitCode() == 0,
                 qPrintable(u"drawassets failed:\n"_s + output));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            failed_ = true;
    }

    void cleanupTestCase()
    {
        if (failed_) {
            scratch_.setAutoRemove(false);
            qInfo("The pictures drawn now are kept in %s", qPrintable(scratch_.path()));
        }
    }

    // Every picture the tool draws is in the source tree, and nothing else is there.
    void sameFiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QStringList>("filters");
        for (const Folder &folder : Folders())
            QTest::newRow(qPrintable(folder.name))
                << folder.source << Drawn(folder.name) << folder.filters;
    }

    void sameFiles()
    {
        QFETCH(QString, source);
        QFETCH(QString, drawn);
        QFETCH(QStringList, filters);
        const QStringList kept = Files(source, filters);
        const QStringList made = Files(drawn, {});
        QStringList notKept, notMade;
        std::ranges::set_difference(made, kept, std::back_inserter(notKept));
        std::ranges::set_difference(kept, made, std::back_inserter(notMade));
        QVERIFY2(notKept.isEmpty() && notMade.isEmpty(),
                 qPrintable(u"drawn but not in "_s + source + u": "_s + Listed(notKept) +
                            u"; there but no longer drawn: "_s + Listed(notMade)));
    }

    // Each picture in the source tree is the one the tool draws: size and pixels.
    void samePicture_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("lettered");
        for (const Folder &folder : Folders()) {
            for (const QString &file : Files(folder.source, folder.filters)) {
                const QString name = folder.name + u'/' + file;
                QString lettered;
                for (const Lettering &lettering : kLettering) {
                    if (name == lettering.picture + u".png"_s ||
                        name == lettering.picture + u"@2x.png"_s)
                        lettered = MissingFace(lettering);
                }
                QTest::newRow(qPrintable(name))
                    << QDir(folder.source).filePath(file) << QDir(Drawn(folder.name)).filePath(file)
                    << lettered;
            }
        }
    }

    void samePicture()
    {
        QFETCH(QString, source);
        QFETCH(QString, drawn);
        QFETCH(QString, lettered);
        QVERIFY2(QFileInfo::exists(drawn), "no longer drawn");
        const QImage kept = Pixels(source);
        const QImage made = Pixels(drawn);
        QVERIFY2(!kept.isNull(), "not a picture");
        QVERIFY2(!made.isNull(), "drawn, but not as a picture");
        QCOMPARE(made.size(), kept.size());
        if (!lettered.isEmpty())
            QSKIP(qPrintable(u"pixels not compared: "_s + lettered));

        const Difference difference = Compare(made, kept);
        const qsizetype total = qsizetype(kept.width()) * kept.height();
        const auto allowed = qsizetype(double(total) * kShareTolerance);
        QVERIFY2(difference.pixels <= allowed,
                 qPrintable(u"%1 of %2 pixels (%3 %) differ by more than %4 of 255 in a channel, "
                            u"%5 are allowed; the largest difference is %6, at (%7, %8)"_s
                                .arg(difference.pixels)
                                .arg(total)
                                .arg(100.0 * double(difference.pixels) / double(total), 0, 'f', 3)
                                .arg(kChannelTolerance)
                                .arg(allowed)
                                .arg(difference.largest)
                                .arg(difference.where.x())
                                .arg(difference.where.y())));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestAssetsDrawn)
#include "assets_drawn.moc"
