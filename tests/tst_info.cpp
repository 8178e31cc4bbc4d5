// The three information windows: help, release notes and the rules for building rune words.
// Their frames, texts, places and fonts, and that each exists once. (The front screen's tests
// open them with its buttons and check which of them its minimise step closes.)
#include "testsupport.h"

#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// Counts visible top-level widgets with that object name; closeBoxUnloads expects exactly one
// after reopening.
int TopLevelCount(const QString &name)
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible() ? 1 : 0;
    return count;
}

// Every text the information windows show through a label, with its place in twips and its
// font (pixel size, bold, underlined).
struct LabelRow {
    const char *window;
    const char *label;
    const char *text; // nullptr: a text of our own, checked for fitting only
    // Already in pixels, since TwipRect converts from twips.
    QRect place;
    // Compared with pixelSize(): 18 for help and notes, 11 for the rune-building window.
    int fontPixels;
    bool bold;
    bool underline;
    // True means horizontally centred; otherwise the label must be left-aligned.
    bool centred;
};

// The data tests use a row's index into this table as its data, so the order of rows gives the tag
// order. The three rows whose text is nullptr are checked only for being non-blank and fitting.
const LabelRow kLabels[] = {
    {"frmHelp", "Label1",
     "Most of the program is based on clicking pictures to display information. The program is "
     "pretty self explanitory. If there is any questions Then they will be answered in the next "
     "version.",
     TwipRect(120, 120, 9135, 1095), 18, false, false, false},
    {"frmNotes", "Label1",
     "This version still has the Haradric Cube Recipies and uping guide to Addin, This Will Be "
     "Added in Next Version. Please be patient, there is ALOT of information on the game. I am "
     "working Diligently but as a one man team I am the only person working on the project and "
     "its a part time thing so, I apologize in advance for the Delinquency.",
     TwipRect(120, 120, 9135, 1815), 18, false, false, false},
    {"frmNotes", "Label2", nullptr, TwipRect(6600, 2040, 2655, 375), 18, false, false, false},
    {"frmNotes", "Label3", nullptr, TwipRect(0, 3600, 9255, 375), 18, false, false, true},
    {"frmNotes", "Label4", nullptr, TwipRect(0, 3960, 9375, 375), 18, false, false, true},
    {"frmBuild", "Label7", "Logistics / Rules for Application", TwipRect(120, 120, 2895, 255), 11,
     true, true, false},
    {"frmBuild", "Label1", "1. The Runes MUST be inserted in the item in the order specified.",
     TwipRect(120, 360, 4695, 255), 11, false, false, false},
    {"frmBuild", "Label4",
     "2. The name of the item must be in the color \"Grey\". The Item can have enhancments on it "
     "as long as the name is in grey.",
     TwipRect(120, 600, 8655, 255), 11, false, false, false},
    {"frmBuild", "Label2", "3. Staff class does NOT include Wamds, Orbs, or Septers",
     TwipRect(120, 840, 4215, 255), 11, false, false, false},
    {"frmBuild", "Label3",
     "4. When a Rune Word calls for \"Weapons\", any weapon with the amount of sockets required "
     "will work",
     TwipRect(120, 1080, 7335, 255), 11, false, false, false},
    {"frmBuild", "Label5",
     "5. When a Rune Word calls for \"Melee\" only weapons that are held in hand for direct hits "
     "i.e. Swords, can be used.",
     TwipRect(120, 1320, 8295, 255), 11, false, false, false},
    {"frmBuild", "Label6",
     "6. When a Rune Word calls for \"Missile\" only the weapons used in ranged combat can be "
     "used.",
     TwipRect(120, 1560, 6855, 255), 11, false, false, false},
    {"frmBuild", "Label11", "Note:", TwipRect(120, 2040, 1215, 255), 11, true, true, false},
    {"frmBuild", "Label8",
     "A. When using rune words for merc items it is ideal to use Ethreal items, for the fact "
     "that they get highers bonuses such as Enhanced Defence and enhanced damage.",
     TwipRect(120, 2400, 8655, 495), 11, false, false, false},
    {"frmBuild", "Label9",
     "B. White items or items with out special enhancements or qualities can be socketed to the "
     "maximum alowment using the socket quest, or second quest from act 2.",
     TwipRect(120, 3000, 8655, 495), 11, false, false, false},
    {"frmBuild", "Label10",
     "C. Use ehtreal items with rune words that have the Indestructable quality on them, for the "
     "same reason as u would for a merc.",
     TwipRect(120, 3600, 8535, 495), 11, false, false, false},
};

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    // Unloading after every row means each row opens its window afresh, so clicks or resizes
    // cannot carry over.
    void cleanup() { windows.UnloadAll(); }

    // clientTwips is converted per dimension in the test. sizable decides whether minimum and
    // maximum size may differ. An empty icon means no window icon at all.
    void windowFrames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientTwips");
        QTest::addColumn<bool>("sizable");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("icon");
        QTest::newRow("help") << "frmHelp"
                              << "Help" << QSize(9390, 1350) << true << true << "icons/help32.png";
        QTest::newRow("notes") << "frmNotes"
                               << "Version 1.0 Notes" << QSize(9390, 4455) << false << true << "";
        QTest::newRow("rules") << "frmBuild"
                               << "Rune Building" << QSize(8895, 4200) << true << false
                               << "icons/build32.png";
    }

    void windowFrames()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientTwips);
        QFETCH(bool, sizable);
        QFETCH(bool, centred);
        QFETCH(QString, icon);
        QWidget *shown = ShowWindow(windows, window);
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), caption);
        // Width and height are converted separately: 9390 by 1350 twips for help.
        QCOMPARE(shown->size(), QSize(Twips(clientTwips.width()), Twips(clientTwips.height())));

        const Qt::WindowFlags flags = shown->windowFlags();
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Fixed-size windows pin minimum to maximum; the two sizable ones must leave them
        // different.
        QCOMPARE(shown->minimumSize() == shown->maximumSize(), !sizable);

        if (centred) {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            const QPoint offset = shown->frameGeometry().center() - area.center();
            // Each axis may be off by up to 3 px, checked on its own, unlike the gem window's
            // combined 4 px.
            QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3,
                     qPrintable(u"%1 px, %2 px off the centre"_s.arg(offset.x()).arg(offset.y())));
        }

        if (icon.isEmpty()) {
            QVERIFY(shown->windowIcon().isNull());
        } else {
            QVERIFY(!shown->windowIcon().isNull());
            // Both images are brought to ARGB32, so a difference in pixel format alone cannot fail
            // the comparison. The icon is rendered at 32 by 32 at the screen's device ratio.
            const QImage expected = Picture(icon).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!expected.isNull());
            QCOMPARE(shown->windowIcon()
                         .pixmap(QSize(32, 32), qGuiApp->devicePixelRatio())
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32),
                     expected);
        }
    }

    void labelsInTheirPlaces_data()
    {
        QTest::addColumn<int>("row");
        // The tag reads, for example, "frmBuild Label7".
        for (int i = 0; i < int(std::size(kLabels)); ++i)
            QTest::addRow("%s %s", kLabels[i].window, kLabels[i].label) << i;
    }

    void labelsInTheirPlaces()
    {
        QFETCH(int, row);
        const LabelRow &expected = kLabels[row];
        QWidget *window = ShowWindow(windows, QLatin1String(expected.window));
        auto *label = Control<QLabel>(window, expected.label);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), window);
        if (expected.text)
            QCOMPARE(label->text(), QString::fromUtf8(expected.text));
        else
            QVERIFY(!label->text().trimmed().isEmpty());
        // Any line breaks must come from word wrapping alone, never from the text.
        QVERIFY(!label->text().contains(QLatin1Char('\n')));
        QCOMPARE(label->geometry(), expected.place);
        QCOMPARE(label->font().pixelSize(), expected.fontPixels);
        QCOMPARE(label->font().bold(), expected.bold);
        QCOMPARE(label->font().underline(), expected.underline);
        // Only the horizontal bits are compared, so vertical alignment flags cannot affect the
        // result.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 expected.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        QVERIFY(label->wordWrap());
        QVERIFY(label->isVisible());
    }

    // The same rows as labelsInTheirPlaces, in the same order.
    void labelTextsFit_data() { labelsInTheirPlaces_data(); }

    // The whole text shows: wrapped at the label's width, it needs no more than its height. The
    // labels were sized for one font's widths; with any other font this says nothing.
    void labelTextsFit()
    {
        QFETCH(int, row);
        const LabelRow &expected = kLabels[row];
        QWidget *window = ShowWindow(windows, QLatin1String(expected.window));
        auto *label = Control<QLabel>(window, expected.label);
        QVERIFY(label);
        const QString family = QFontInfo(label->font()).family();
        // Any other family has different widths, so the result would mean nothing and the row is
        // skipped.
        if (family != QLatin1String("MS Sans Serif") && family != QLatin1String("Liberation Sans"))
            QSKIP(qPrintable(u"laid out for Liberation Sans (fonts-liberation2), "
                             "not for %1"_s.arg(family)));
        // Wrapping the text inside the contents rectangle, with the label's own alignment, gives
        // the height and width it needs.
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= label->contentsRect().height(),
                 qPrintable(u"needs %1 px, has %2 px, in %3 of %4 px"_s.arg(needed.height())
                                .arg(label->contentsRect().height())
                                .arg(family)
                                .arg(QFontInfo(label->font()).pixelSize())));
        // The width check catches a single word longer than the label is wide, which wrapping
        // cannot break.
        QVERIFY(needed.width() <= label->contentsRect().width());
    }

    void notesEmblemAtItsNaturalSize()
    {
        QWidget *notes = ShowWindow(windows, u"frmNotes"_s);
        auto *image = Control<Image>(notes, "Image1");
        QVERIFY(image);
        QCOMPARE(image->geometry(), TwipRect(3840, 2760, 1605, 780));
        const QPixmap emblem = image->picture();
        QVERIFY(!emblem.isNull());
        // The emblem is 107 by 52 px; it is not scaled, so it shows at that size inside its 1605
        // by 780 twip box.
        QCOMPARE(emblem.deviceIndependentSize().toSize(), QSize(107, 52));
        QVERIFY(!image->hasScaledContents());
    }

    void rulesAcrossTheirWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("fromX");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("thickness");
        // The notes window has a 3 px rule at 2520 twips; the rune-building window has a 1 px rule
        // at 1920.
        QTest::newRow("notes") << "frmNotes" << 120 << 9240 << 2520 << 3;
        QTest::newRow("rules") << "frmBuild" << 120 << 8760 << 1920 << 1;
    }

    void rulesAcrossTheirWindows()
    {
        QFETCH(QString, window);
        QFETCH(int, fromX);
        QFETCH(int, toX);
        QFETCH(int, y);
        QFETCH(int, thickness);
        QWidget *shown = ShowWindow(windows, window);
        auto *line = Control<QFrame>(shown, "Line1");
        QVERIFY(line);
        QVERIFY(line->isVisible());
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->lineWidth(), thickness);
        QCOMPARE(line->height(), thickness);
        QCOMPARE(line->x(), Twips(fromX));
        // The right end is inclusive: the last pixel column, x + width − 1, must equal the
        // converted end.
        QCOMPARE(line->x() + line->width() - 1, Twips(toX));
        // The twip position must fall within the rows the line covers, whatever its thickness.
        QVERIFY(line->y() <= Twips(y) && Twips(y) < line->y() + thickness);

        // Drawn as a solid dark line from one end to the other.
        const QImage picture = line->grab().toImage();
        // The middle row of the line, e.g. row 1 of a 3 px rule.
        const int middle = thickness / 2;
        // Start, middle and end must all be dark, with grey below 64, so the line is drawn across
        // its full length.
        for (int x : {0, line->width() / 2, line->width() - 1})
            QVERIFY(qGray(picture.pixel(x, middle)) < 64);
    }

    void clickingTheContentsDoesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "frmHelp";
        QTest::newRow("notes") << "frmNotes";
        QTest::newRow("rules") << "frmBuild";
    }

    void clickingTheContentsDoesNothing()
    {
        QFETCH(QString, window);
        QWidget *shown = ShowWindow(windows, window);
        // The label texts are recorded before the clicks, in findChildren order, which the
        // comparison after them repeats.
        QStringList texts;
        for (QLabel *label : shown->findChildren<QLabel *>())
            texts << label->text();
        const QRect frame = shown->geometry();

        // Every child is clicked, nested ones included.
        for (QWidget *child : shown->findChildren<QWidget *>())
            Click(child);

        QCOMPARE(windows.Find(window), shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->geometry(), frame);
        QStringList after;
        for (QLabel *label : shown->findChildren<QLabel *>())
            after << label->text();
        QCOMPARE(after, texts);
        // Only this window is loaded afterwards: no click opened another window or closed this
        // one.
        for (const QString &name : Windows::Names())
            QCOMPARE(windows.IsLoaded(name), name == window);
    }

    void resizingMovesNothingInside_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "frmHelp";
        QTest::newRow("rules") << "frmBuild";
    }

    // The help and rules windows can be resized, and nothing reacts: no layout and no resize
    // handler moves or stretches a control; a larger window shows empty space.
    void resizingMovesNothingInside()
    {
        QFETCH(QString, window);
        QWidget *shown = ShowWindow(windows, window);
        // Geometries are recorded in the order of children, so index i before matches index i
        // after.
        QList<QRect> places;
        const QList<QWidget *> children = shown->findChildren<QWidget *>();
        for (QWidget *child : children)
            places << child->geometry();
        const QSize larger = shown->size() + QSize(200, 150);
        // The resize may be applied asynchronously, so QTRY_COMPARE waits for it.
        shown->resize(larger);
        QTRY_COMPARE(shown->size(), larger);
        for (int i = 0; i < children.size(); ++i)
            QCOMPARE(children.at(i)->geometry(), places.at(i));
    }

    void closeBoxUnloads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "frmHelp";
        QTest::newRow("notes") << "frmNotes";
        QTest::newRow("rules") << "frmBuild";
    }

    void closeBoxUnloads()
    {
        QFETCH(QString, window);
        // The guard turns null once the closed window is deleted.
        QPointer<QWidget> shown = ShowWindow(windows, window);
        QVERIFY(shown->close());
        QVERIFY(!windows.IsLoaded(window));
        QTRY_VERIFY(shown.isNull());
        QWidget *again = ShowWindow(windows, window);
        QVERIFY(again);
        // Reopening gives exactly one visible window of that name, not the old one alongside a new
        // one.
        QCOMPARE(TopLevelCount(window), 1);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestInfo)
#include "tst_info.moc"
