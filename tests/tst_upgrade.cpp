// The upgrading guide and its picture bank: the item list and the example pair, the window's
// layout, the pictures read from the bank, the bank staying hidden, and both windows going away
// with the front screen's minimise step.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"
#include "upgrade/frmPics.h"
#include "upgrade/frmUp.h"
#include "upgrade/modUp.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

frmUp *ShowGuide(Windows::Registry &windows)
{
    return static_cast<frmUp *>(ShowWindow(windows, u"frmUp"_s));
}

// Looks the bank up without loading it, so the result can be null; VerifyExample checks it before
// any use.
frmPics *Bank(Windows::Registry &windows) { return windows.Find<frmPics>(); }

// The guide's controls, by their object names.
QListWidget *ItemList(const QWidget *guide) { return Control<QListWidget>(guide, "cmbList"); }
Label *NamePre(const QWidget *guide) { return Control<Label>(guide, "lblNamePre"); }
Label *NamePost(const QWidget *guide) { return Control<Label>(guide, "lblNamePost"); }
Label *StatsPre(const QWidget *guide) { return Control<Label>(guide, "lblPre"); }
Label *StatsPost(const QWidget *guide) { return Control<Label>(guide, "lblPost"); }
QGroupBox *Frame1(const QWidget *guide) { return Control<QGroupBox>(guide, "Frame1"); }
QGroupBox *Frame2(const QWidget *guide) { return Control<QGroupBox>(guide, "Frame2"); }
Image *View(const QWidget *guide) { return Control<Image>(guide, "imgView"); }
Image *View2(const QWidget *guide) { return Control<Image>(guide, "imgView2"); }
Image *Arrow(const QWidget *guide) { return Control<Image>(guide, "Image1"); }

// Each picture is turned into a QImage, so comparisons of pictures are comparisons of their
// pixels.
QImage ImageOf(const Image *image) { return image->picture().toImage(); }

// A picture's size in logical pixels, whatever the screen's density.
QSize SizeOf(const QImage &picture) { return picture.deviceIndependentSize().toSize(); }

// What the load step shows, to hold against the window later.
struct Shown {
    QString namePre, namePost, pre, post;
    QImage view, view2;
    QRect viewPlace, view2Place;

    // Takes a snapshot of every text, picture and box place in the guide at the moment it is
    // built, so a later snapshot can show whether anything moved or changed.
    explicit Shown(const frmUp *guide)
        : namePre(NamePre(guide)->text()), namePost(NamePost(guide)->text()),
          pre(StatsPre(guide)->text()), post(StatsPost(guide)->text()), view(ImageOf(View(guide))),
          view2(ImageOf(View2(guide))), viewPlace(View(guide)->geometry()),
          view2Place(View2(guide)->geometry())
    {
    }
    // The defaulted comparison checks every member, so a change to any text, picture or place
    // fails a QCOMPARE between two snapshots.
    bool operator==(const Shown &) const = default;
};

// The example as the load step shows it: names, stat blocks and the bank's ornate plate suit in
// both boxes, each box centred in its frame.
void VerifyExample(Windows::Registry &windows, const frmUp *guide)
{
    const UpgradeExample &example = ExamplePair();
    QCOMPARE(NamePre(guide)->text(), u"Ancient Armor"_s);
    QCOMPARE(NamePost(guide)->text(), u"Ornate Armor"_s);
    QCOMPARE(StatsPre(guide)->text(), example.StatsPre);
    QCOMPARE(StatsPost(guide)->text(), example.StatsPost);

    const frmPics *bank = Bank(windows);
    QVERIFY(bank);
    // img15 is the last of the body-armour pictures, img1 to img15, and the only one sized 62 by
    // 91 that both boxes are expected to show.
    const QImage armour = ImageOf(Control<Image>(bank, "img15"));
    QCOMPARE(SizeOf(armour), QSize(62, 91));
    for (const Image *view : {View(guide), View2(guide)}) {
        QCOMPARE(ImageOf(view), armour);
        // The box takes the picture's size, with its one-pixel border.
        QCOMPARE(view->size(), QSize(64, 93));
        const QWidget *frame = view->parentWidget();
        // A tolerance of one pixel allows for halves: in a frame 105 pixels wide the exact centre
        // puts the box at 20.5, so an x of 20 or 21 passes.
        QVERIFY(qAbs(view->x() - (frame->width() - view->width()) / 2.0) <= 1.0);
        QVERIFY(qAbs(view->y() - (frame->height() - view->height()) / 2.0) <= 1.0);
    }
    // Both frames share one size, so equal positions inside them mean the two boxes sit alike in
    // their frames.
    QCOMPARE(View(guide)->parentWidget(), Frame1(guide));
    QCOMPARE(View2(guide)->parentWidget(), Frame2(guide));
    QCOMPARE(View(guide)->pos(), View2(guide)->pos());
}

} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    // Unloading every window after each test means each test starts with neither guide nor bank
    // loaded, which loadStepShowsTheExampleAndTheList relies on.
    void cleanup() { windows.UnloadAll(); }

    // ---- the data

    void itemListHasSevenGroupsApartByEmptyEntries()
    {
        // The list is the guide's data, checked here without any window.
        const QStringList &list = UpgradeList();
        QCOMPARE(list.size(), 155);
        QCOMPARE(list.first(), u"-= ARMOR =-"_s);
        QCOMPARE(list.last(), u"Ward"_s);

        // Counting from 1: empty entries between the groups, a header right after each.
        const QList<int> empty{47, 64, 81, 87, 104, 130};
        const QStringList headers{u"-= ARMOR =-"_s, u"-=BELT=-"_s, u"-=BOOTS=-"_s, u"-=CIRCLET=-"_s,
                                  u"-=GLOVES=-"_s,  u"-=HELM=-"_s, u"-=SHIELD=-"_s};
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i).isEmpty(), empty.contains(i + 1));
        QCOMPARE(list.at(0), headers.at(0));
        // The 1-based number of each empty entry is used as a 0-based index, which lands on the
        // entry just after it: empty.at(0) is 47, and list.at(47) must be "-=BELT=-".
        for (int g = 0; g < empty.size(); ++g)
            QCOMPARE(list.at(empty.at(g)), headers.at(g + 1));

        // The armour group's one break in the alphabet, and the shields' own order.
        const int chain = int(list.indexOf(u"Chain Mail"_s));
        // Cuirass sits between Chain Mail and Chaos Armor, out of alphabetical order, and the test
        // keeps that order.
        QCOMPARE(list.mid(chain, 3),
                 (QStringList{u"Chain Mail"_s, u"Cuirass"_s, u"Chaos Armor"_s}));
        QCOMPARE(list.mid(130, 4), (QStringList{u"-=SHIELD=-"_s, u"Buckler"_s, u"Small Shield"_s,
                                                u"Large Shield"_s}));
        // Position 46 is the armour group's last entry, just before the first empty one.
        QCOMPARE(list.at(46 - 1), u"Wyrmhide"_s);
        // Index 80 is position 81, an empty entry; the circlet header and four circlets follow, up
        // to the next empty entry at 87.
        QCOMPARE(list.mid(80, 6), (QStringList{u""_s, u"-=CIRCLET=-"_s, u"Circlet"_s, u"Coronet"_s,
                                               u"Diadem"_s, u"Tiara"_s}));
    }

    void examplePairTexts()
    {
        const UpgradeExample &example = ExamplePair();
        QCOMPARE(example.NamePre, u"Ancient Armor"_s);
        QCOMPARE(example.NamePost, u"Ornate Armor"_s);
        // Lines are split by a carriage return and line feed, and compared exactly. The upgraded
        // block says "Type" where the first says "Armor Type", and it adds a sixth line for the
        // required level.
        QCOMPARE(example.StatsPre, u"Defense: 218-233\r\nDurability: 60\r\nReq Strength: 100\r\n"
                                   "Armor Type: Medium\r\nSockets: 4"_s);
        QCOMPARE(example.StatsPost, u"Defense: 417-450\r\nDurability: 60\r\nReq Strength: 170\r\n"
                                    "Type: Medium\r\nSockets: 4\r\nReq Level: 25"_s);
    }

    // ---- the guide

    void guideWindowAndLayout()
    {
        frmUp *guide = ShowGuide(windows);
        QVERIFY(guide);
        // Sizes and places here are given in twips and converted by Twips and TwipRect.
        QCOMPARE(guide->windowTitle(), u"Uping Guide"_s);
        QVERIFY(!guide->windowIcon().isNull());
        const Qt::WindowFlags flags = guide->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        // A minimum size different from the maximum means the window can be resized.
        QVERIFY(guide->minimumSize() != guide->maximumSize()); // sizable
        QCOMPARE(guide->size(), QSize(Twips(9270), Twips(5190)));

        // Each control's expected place, in twips, within the guide.
        const struct {
            QWidget *control;
            QRect place;
        } controls[] = {
            {ItemList(guide), TwipRect(120, 120, 2175, 4935)},
            {NamePre(guide), TwipRect(2400, 120, 3255, 495)},
            {NamePost(guide), TwipRect(5880, 120, 3255, 495)},
            {Frame1(guide), TwipRect(3240, 720, 1575, 2415)},
            {Arrow(guide), TwipRect(5520, 1800, 480, 480)},
            {Frame2(guide), TwipRect(6720, 720, 1575, 2415)},
            {StatsPre(guide), TwipRect(2400, 3240, 3255, 1815)},
            {StatsPost(guide), TwipRect(5880, 3240, 3255, 1815)},
        };
        // Each control here must be a direct child of the guide; the picture boxes are not listed,
        // as they sit inside the two frames.
        for (const auto &c : controls) {
            QCOMPARE(c.control->parentWidget(), guide);
            QCOMPARE(c.control->geometry(), c.place);
            QVERIFY(c.control->isVisible());
        }
        QCOMPARE(Frame1(guide)->title(), QString());
        QCOMPARE(Frame2(guide)->title(), QString());

        for (Label *name : {NamePre(guide), NamePost(guide)}) {
            // At 96 dots per inch, 18 points is 18 × 96 ÷ 72 = 24 pixels.
            QCOMPARE(name->font().pixelSize(), 24); // 18 pt
            QVERIFY(name->font().bold());
            QCOMPARE(name->frameShape(), QFrame::Box);
            QVERIFY(name->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(!name->autoFillBackground()); // transparent
        }
        for (Label *stats : {StatsPre(guide), StatsPost(guide)}) {
            QCOMPARE(stats->frameShape(), QFrame::Box);
            QVERIFY(stats->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(stats->autoFillBackground());
            // The stat boxes fill their own backgrounds in white, unlike the name labels above.
            QCOMPARE(stats->palette().color(QPalette::Window), QColor(Colour::White));
        }

        // The arrow: a 32 x 32 picture of its own.
        QCOMPARE(SizeOf(ImageOf(Arrow(guide))), QSize(32, 32));
        QCOMPARE(ImageOf(Arrow(guide)), Picture(u"upgrade/arrow32.png"_s).toImage());

        // Only the list takes the focus.
        for (QWidget *w : guide->findChildren<QWidget *>()) {
            if (w->focusPolicy() != Qt::NoFocus)
                QVERIFY2(w == ItemList(guide) || ItemList(guide)->isAncestorOf(w),
                         qPrintable(w->objectName()));
        }
    }

    void loadStepShowsTheExampleAndTheList()
    {
        // The bank is loaded only by the guide's load step, which the check after showing the
        // guide depends on.
        QVERIFY(!windows.IsLoaded(u"frmPics"_s));
        frmUp *guide = ShowGuide(windows);
        VerifyExample(windows, guide);

        QListWidget *list = ItemList(guide);
        QCOMPARE(list->count(), 155);
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->text(), UpgradeList().at(i));
        // Sorting stays off, so the list keeps the data's order with its headers and empty entries
        // in place.
        QVERIFY(!list->isSortingEnabled());
        QVERIFY(list->selectedItems().isEmpty());
    }

    void reopenedGuideBuildsItsListAfresh_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("closed with its close box") << true;
        QTest::newRow("unloaded") << false;
    }

    void reopenedGuideBuildsItsListAfresh()
    {
        QFETCH(bool, closeBox);
        frmUp *guide = ShowGuide(windows);
        // A selection made before closing lets the test show that a reopened guide does not keep
        // it.
        ClickEntry(ItemList(guide), 5);

        // Shown again while open: the same window, unchanged.
        QCOMPARE(ShowGuide(windows), guide);
        QCOMPARE(ItemList(guide)->count(), 155);
        QCOMPARE(ItemList(guide)->currentRow(), 5);

        // close() returns true only if the window accepted being closed.
        if (closeBox)
            QVERIFY(guide->close());
        else
            windows.Unload(u"frmUp"_s);
        QVERIFY(!windows.IsLoaded(u"frmUp"_s));
        // The bank stays loaded; the next load reads from it again.
        QVERIFY(windows.IsLoaded(u"frmPics"_s));
        const frmPics *bank = Bank(windows);

        guide = ShowGuide(windows);
        QCOMPARE(ItemList(guide)->count(), 155);
        QVERIFY(ItemList(guide)->selectedItems().isEmpty());
        // The bank is the same window as before, so the reopened guide reads its pictures from the
        // bank that stayed loaded.
        QCOMPARE(Bank(windows), bank);
        VerifyExample(windows, guide);
    }

    void selectingAnEntryChangesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first header") << 0;
        QTest::newRow("Ancient Armor") << 1;
        // The row of Ornate Armor is looked up rather than fixed, because it is the entry named in
        // the example.
        QTest::newRow("Ornate Armor") << int(UpgradeList().indexOf(u"Ornate Armor"_s));
        // Row 46 is the empty entry at position 47; row 47 is the belt header that follows it.
        QTest::newRow("empty entry") << 46;
        QTest::newRow("belt header") << 47;
        QTest::newRow("last entry") << 154;
    }

    void selectingAnEntryChangesNothing()
    {
        QFETCH(int, row);
        frmUp *guide = ShowGuide(windows);
        const Shown before(guide);
        QListWidget *list = ItemList(guide);

        QListWidgetItem *item = list->item(row);
        // The item is scrolled into view first, so that the centre of its rectangle lies in the
        // viewport when it is clicked.
        list->scrollToItem(item);
        ClickAt(list->viewport(), list->visualItemRect(item).center());
        QCOMPARE(list->currentRow(), row);
        QVERIFY(item->isSelected());
        QCOMPARE(Shown(guide), before);

        // The arrow keys move the selection; still nothing else changes.
        QTest::keyClick(list, row == 154 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(list->currentRow() != row);
        QCOMPARE(Shown(guide), before);
        QCOMPARE(list->count(), 155);
    }

    void firstArrowKeyChoosesTheFirstEntry()
    {
        frmUp *guide = ShowGuide(windows);
        // The guide must be the active window before the list can hold focus; QTRY_VERIFY waits
        // until it does.
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QListWidget *list = ItemList(guide);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());
        const Shown before(guide);

        // With nothing current yet, the first Down chooses row 0 rather than moving past it to row
        // 1.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
        QCOMPARE(Shown(guide), before);
    }

    void clicksOnPicturesAndLabelsChangeNothing()
    {
        frmUp *guide = ShowGuide(windows);
        const Shown before(guide);
        for (QWidget *w : std::initializer_list<QWidget *>{View(guide), View2(guide), Arrow(guide),
                                                           NamePre(guide), NamePost(guide),
                                                           StatsPre(guide), StatsPost(guide)})
            Click(w);
        QCOMPARE(Shown(guide), before);
        QVERIFY(ItemList(guide)->selectedItems().isEmpty());
    }

    // ---- the bank

    void bankIsLoadedByTheGuideAndNeverShown()
    {
        frmUp *guide = ShowGuide(windows);
        frmPics *bank = Bank(windows);
        QVERIFY(bank);
        QVERIFY(!bank->isVisible());
        QCOMPARE(bank->windowTitle(), u"Form2"_s);
        QVERIFY(bank->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(bank->windowFlags().testFlag(Qt::Tool)); // no taskbar entry
        QCOMPARE(bank->size(), QSize(Twips(15360), Twips(7695)));

        // Nor afterwards: showing the guide again, or other windows, leaves it hidden.
        QCOMPARE(ShowGuide(windows), guide);
        // Pending events are handled first, so a show that was only posted would already be
        // visible when the bank is checked.
        QCoreApplication::processEvents();
        QVERIFY(!bank->isVisible());
        QVERIFY(!guide->isHidden());
    }

    void bankHoldsTheItemPictures_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QPoint>>("places"); // twips, first to last
        // Gives count places in one row, 960 twips apart: row(5880, 9, 120) runs from x 5880 to
        // 13560, all with top 120.
        const auto row = [](int from, int count, int top) {
            QList<QPoint> places;
            for (int i = 0; i < count; ++i)
                places << QPoint(from + 960 * i, top);
            return places;
        };
        // Nine pictures in the first row and six in the second make the fifteen from img1 to
        // img15.
        QTest::newRow("body armours")
            << 1 << 15 << QSize(62, 91) << row(5880, 9, 120) + row(5880, 6, 1560);
        // Three belts and then two make the five from img16 to img20.
        QTest::newRow("belts") << 16 << 20 << QSize(62, 33)
                               << row(11640, 3, 1560) + row(11640, 2, 2160);
        QTest::newRow("gloves") << 21 << 25 << QSize(62, 63) << row(5880, 5, 3000);
        QTest::newRow("circlets") << 26 << 29 << QSize(56, 56) << row(10680, 4, 3000);
        QTest::newRow("helms") << 30 << 37 << QSize(62, 62) << row(5880, 8, 3960);
        QTest::newRow("shields") << 38 << 45 << QSize(62, 118) << row(5880, 8, 4920);
    }

    void bankHoldsTheItemPictures()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QSize, size);
        QFETCH(QList<QPoint>, places);
        // The bank is loaded directly, without the guide.
        auto *bank = static_cast<frmPics *>(windows.Load(u"frmPics"_s));
        // This guards the data rows: each picture number needs exactly one place.
        QCOMPARE(places.size(), last - first + 1);
        QList<QImage> seen;
        for (int n = first; n <= last; ++n) {
            const QByteArray name = "img" + QByteArray::number(n);
            const Image *image = Control<Image>(bank, name.constData());
            QVERIFY(image);
            const QPoint place = places.at(n - first);
            QCOMPARE(image->geometry(),
                     TwipRect(place.x(), place.y(), size.width() * 15, size.height() * 15));
            QVERIFY(!image->hasScaledContents());
            const QImage picture = ImageOf(image);
            QCOMPARE(SizeOf(picture), size);
            QCOMPARE(picture, Picture(u"items/%1.png"_s.arg(QLatin1String(name))).toImage());
            seen << picture;
        }
        // Every picture differs from the others of its kind, except the belt shown twice.
        for (int i = 0; i < seen.size(); ++i) {
            for (int j = i + 1; j < seen.size(); ++j) {
                // Among the five belts, ten pairs are compared, and only img16 and img20 are
                // expected to be equal.
                const bool twin = first + i == 16 && first + j == 20;
                QCOMPARE(seen.at(i) == seen.at(j), twin);
            }
        }
    }

    void bankHoldsTheRuneIconsAndTheBoard()
    {
        auto *bank = static_cast<frmPics *>(windows.Load(u"frmPics"_s));
        const QStringList runes{u"el"_s,    u"eld"_s,  u"tir"_s, u"nef"_s,  u"eth"_s, u"ith"_s,
                                u"tal"_s,   u"ral"_s,  u"ort"_s, u"thul"_s, u"amn"_s, u"sol"_s,
                                u"shael"_s, u"dol"_s,  u"hel"_s, u"io"_s,   u"lum"_s, u"ko"_s,
                                u"fal"_s,   u"lem"_s,  u"pul"_s, u"um"_s,   u"mal"_s, u"ist"_s,
                                u"gul"_s,   u"vex"_s,  u"ohm"_s, u"lo"_s,   u"sur"_s, u"ber"_s,
                                u"jah"_s,   u"cham"_s, u"zod"_s};
        // The icons fall in five rows: 1 to 9, then 10 to 15, 16 to 21, 22 to 27, and 28 to 33.
        // The sixth entry, 34, only ends the last row.
        const int rowStarts[] = {1, 10, 16, 22, 28, 34};
        const int rowTops[] = {120, 840, 1560, 2280, 3000};
        for (int r = 0; r < 5; ++r) {
            for (int n = rowStarts[r]; n < rowStarts[r + 1]; ++n) {
                // Icon n, named "Image" plus n, shows the rune at runes.at(n - 1).
                const QByteArray name = "Image" + QByteArray::number(n);
                const Image *icon = Control<Image>(bank, name.constData());
                QVERIFY(icon);
                // Image33 does not follow its row's step: its own place would be 120 + 480 × 5 =
                // 2520, but it sits at 2640.
                const int left = n == 33 ? 2640 : 120 + 480 * (n - rowStarts[r]);
                // Each icon's box is 420 twips square, the size of its 28-pixel picture at fifteen
                // twips per pixel.
                QCOMPARE(icon->geometry(), TwipRect(left, rowTops[r], 420, 420));
                const QImage picture = ImageOf(icon);
                QCOMPARE(SizeOf(picture), QSize(28, 28));
                QCOMPARE(picture, Picture(u"runes/%1.png"_s.arg(runes.at(n - 1))).toImage());
            }
        }
        // Image34, the board, is the one picture scaled to its box: a 175-pixel picture in a box
        // 2745 twips, or 183 pixels, wide.
        QCOMPARE(Control<Image>(bank, "Image34")->geometry(), TwipRect(120, 3720, 2745, 2745));
        QVERIFY(Control<Image>(bank, "Image34")->hasScaledContents());
        QCOMPARE(SizeOf(ImageOf(Control<Image>(bank, "Image34"))), QSize(175, 175));
        QCOMPARE(ImageOf(Control<Image>(bank, "Image34")), Picture(u"gems/board.png"_s).toImage());

        // The three empty frames lie above the board.
        const QList<QObject *> &order = bank->children();
        for (Label *frame : {Control<Label>(bank, "Label5"), Control<Label>(bank, "Label6"),
                             Control<Label>(bank, "Label7")}) {
            QVERIFY(frame->text().isEmpty());
            QCOMPARE(frame->frameShape(), QFrame::Box);
            QVERIFY(!frame->autoFillBackground());
            QVERIFY(order.indexOf(frame) > order.indexOf(Control<Image>(bank, "Image34")));
        }
        // The two spaces before E are part of the text and are compared exactly.
        QCOMPARE(Control<Label>(bank, "Label4")->text(), u"Chipped: T, A, S, R,  E"_s);
        QCOMPARE(Control<Label>(bank, "Label4")->geometry(), TwipRect(3360, 3120, 1935, 255));
    }

    // ---- with the front screen

    void hiddenButtonShowsTheGuide()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        // The guide's button on the front screen starts out hidden.
        QVERIFY(!Button(front, "Command4")->isVisible());
        // Were the button ever offered, it would open the guide.
        Button(front, "Command4")->setEnabled(true);
        Button(front, "Command4")->setVisible(true);
        Click(Button(front, "Command4"));
        QVERIFY(windows.IsLoaded(u"frmUp"_s));
        QVERIFY(windows.Find(u"frmUp"_s)->isVisible());
        // Opening the guide from the front screen loads the bank too, but keeps it hidden.
        QVERIFY(!Bank(windows)->isVisible());
    }

    void minimiseStepUnloadsGuideAndBank()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        frmUp *guide = ShowGuide(windows);
        // A selection before the minimise step lets the test show that the guide shown afterwards
        // starts with none.
        ClickEntry(ItemList(guide), 20);
        QVERIFY(windows.IsLoaded(u"frmPics"_s));

        // Command7 is the minimise step's button; it unloads both windows rather than just hiding
        // them.
        Click(Button(front, "Command7"));
        QVERIFY(!windows.IsLoaded(u"frmUp"_s));
        QVERIFY(!windows.IsLoaded(u"frmPics"_s));

        // Showing the guide again loads the bank again and shows the same example afresh.
        guide = ShowGuide(windows);
        QVERIFY(windows.IsLoaded(u"frmPics"_s));
        QVERIFY(!Bank(windows)->isVisible());
        VerifyExample(windows, guide);
        QCOMPARE(ItemList(guide)->count(), 155);
        QVERIFY(ItemList(guide)->selectedItems().isEmpty());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
