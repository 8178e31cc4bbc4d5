// The mercenary guide: its four entries and their texts, the two-part Desert Mercenaries text,
// and the window: opening state, portrait clicks, clicks elsewhere, resizing, the front screen's
// minimise step and the close box.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "mercs/frmMerc.h"
#include "mercs/modMercs.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// Types into a widget as a user does; each "\n" is the Enter key.
void Type(QWidget *widget, const QString &text)
{
    // Splitting on "\n" gives one more piece than there are line breaks, so "NOTES:\nsome words"
    // becomes "NOTES:", Enter, "some words"; a trailing "\n" leaves an empty last piece, so Enter
    // is pressed and nothing is typed after it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Enter goes only between pieces, never before the first, so text without "\n" is typed as
        // plain keystrokes.
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines.at(i));
    }
}

// The guide and the controls the tests read, found by their object names.
struct Guide {
    // The window the other three fields were looked up in; null when the cast in ShowGuide finds a
    // widget of another type.
    frmMerc *window = nullptr;
    QGroupBox *frame = nullptr; // Frame1
    Label *name = nullptr;      // lblMercName
    QTextEdit *info = nullptr;  // lblInfo

    // True only when the window and all three controls are set, so a test's QVERIFY(guide) stops
    // it before any null member is used.
    explicit operator bool() const { return window && frame && name && info; }
};

// Each control is looked up by its object name under the given window; callers test the result
// with the bool operator before touching its fields.
Guide ControlsOf(frmMerc *window)
{
    Guide guide;
    guide.window = window;
    guide.frame = Control<QGroupBox>(window, "Frame1");
    guide.name = Control<Label>(window, "lblMercName");
    guide.info = Control<QTextEdit>(window, "lblInfo");
    return guide;
}

Guide ShowGuide(Windows::Registry &windows)
{
    // qobject_cast yields null for a widget that is not a frmMerc, and the Guide built from it
    // then tests false.
    return ControlsOf(qobject_cast<frmMerc *>(ShowWindow(windows, u"frmMerc"_s)));
}

// Portrait 1 to 4: "Image1" to "Image4".
Image *Portrait(const Guide &guide, int number)
{
    // Looked up afresh on each call, so it always reflects the window's current children; callers
    // keep the number within 1 to 4.
    return Control<Image>(guide.window, u"Image%1"_s.arg(number));
}

// Every control with the place and size it was designed with, in pixels relative to its parent.
QList<QPair<QWidget *, QRect>> DesignedPlaces(const Guide &guide)
{
    // Given in twips and turned into pixels by TwipRect. The portraits are 1335 twips square and
    // start 1440 apart (120, 1560, 3000, 4440), which leaves 105-twip gaps; portrait places are
    // relative to the frame, the name and the text box relative to the window.
    return {
        {guide.frame, TwipRect(120, 120, 5895, 1695)},
        {Portrait(guide, 1), TwipRect(120, 240, 1335, 1335)},
        {Portrait(guide, 2), TwipRect(1560, 240, 1335, 1335)},
        {Portrait(guide, 3), TwipRect(3000, 240, 1335, 1335)},
        {Portrait(guide, 4), TwipRect(4440, 240, 1335, 1335)},
        {guide.name, TwipRect(120, 1920, 5775, 255)},
        {guide.info, TwipRect(120, 2280, 5895, 5175)},
    };
}

// The Desert Mercenaries entry exactly as the catalogue should hold it, with CRLF line ends and a
// closing blank line; it has 28 lines up to the attack note, then a blank line, NOTES: and the
// party note.
const QString DesertText = u"Hired From: Greiz ( Act II )\r\n"
                           "\r\n"
                           "Gear:\r\n"
                           "ARMOR - HELMS - SPEARS - POLEARMS\r\n"
                           "\r\n"
                           "Stats Per Level:\r\n"
                           "+1.5 Strength\r\n"
                           "1.5 Dexterity\r\n"
                           "+9.5 Defense\r\n"
                           "+2 All Resist\r\n"
                           "+10 Life\r\n"
                           "\r\n"
                           "Skills When Hired In Normal:\r\n"
                           "Combat - Has Prayer Aura\r\n"
                           "Defensive - Has Defiance Aura\r\n"
                           "Offensive - Has Blessed Aim Aura\r\n"
                           "\r\n"
                           "Skills When Hired In Nightmare:\r\n"
                           "Combat - Has Thorns Aura\r\n"
                           "Defensive - Has Holy Freeze Aura\r\n"
                           "Offensive - Has Might Aura\r\n"
                           "\r\n"
                           "Skills When Hired In Hell:\r\n"
                           "Combat - Has Prayer Aura\r\n"
                           "Defensive - Has Defiance Aura\r\n"
                           "Offensive - Has Blessed Aim Aura\r\n"
                           "\r\n"
                           "( All Desert Mercenaries Use Jab As There Attack )\r\n"
                           "\r\n"
                           "NOTES:\r\n"
                           "Desert Mercenaries Will Share There Auras With Party Members.\r\n"
                           "\r\n"_s;

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each row
// starts with no windows of the test loaded.
class TestMercs : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    // Unloading every window here means the next test opens the guide afresh instead of finding
    // the previous test's window with its choices still in it.
    void cleanup() { windows.UnloadAll(); }

    // The catalogue.

    void entriesHoldTheirExactTexts_data()
    {
        // One row per catalogue entry, keyed by its position 0 to 3 in catalogue order.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("info");
        QTest::newRow("Rouge Scouts") << 0 << "Rouge Scouts"
                                      << u"Hired From: Kashya ( Act I )\r\n"
                                         "\r\n"
                                         "Gear:\r\n"
                                         "ARMOR - HELMS - BOWS\r\n"
                                         "\r\n"
                                         "Stats Per Level:\r\n"
                                         "+1 Strngth\r\n"
                                         " +2 Dexterity\r\n"
                                         "+6.5 Defense\r\n"
                                         "+2 All Resist\r\n"
                                         "+8 Life\r\n"
                                         "\r\n"
                                         "Skills:\r\n"
                                         "Fire Arrow -or- Ice Arrow\r\n"
                                         "Inner Sight\r\n"
                                         "\r\n"
                                         "NOTES:\r\n"
                                         "Cannot Use Amazon Only Bows -or- Crossbows.\r\n"
                                         "\r\n"_s;
        QTest::newRow("Desert Mercenaries") << 1 << "Desert Mercenaries" << DesertText;
        QTest::newRow("Iron Wolves")
            << 2 << "Iron Wolves"
            << u"Hired From: Asheara ( Act III )\r\n"
               "\r\n"
               "Gear:\r\n"
               "ARMOR - HELMS - SHIELDS - SWORDS\r\n"
               "\r\n"
               "Stats Per Level:\r\n"
               "+1.5 Strength\r\n"
               "1.5 Dexterity\r\n"
               "+4.5 Defense\r\n"
               "+2 All Resist\r\n"
               "+6 Life\r\n"
               "\r\n"
               "Skills:\r\n"
               "Lightning - Chagerd Bolt & Lightning\r\n"
               "Fire - Inferno & Fire Ball\r\n"
               "Cold - Glacial Spike -or- Ice Blast & Frozen Armor\r\n"
               "\r\n"
               "NOTES:\r\n"
               "Iron Wolves Do Not Use There Sword to Attack, Use One That Has "
               "Good Casting Capabilities\r\n"
               "\r\n"_s;
        QTest::newRow("Barbarians") << 3 << "Barbarians"
                                    << u"Hired From Qual-Kehk ( Act V )\r\n"
                                       "\r\n"
                                       "Gear:\r\n"
                                       "ARMOR - HELMS - SWORDS\r\n"
                                       "\r\n"
                                       "Stats Per Level:\r\n"
                                       "+2 Strength\r\n"
                                       "1.5 Dexterity\r\n"
                                       "+7.5 Defense\r\n"
                                       "+1.5 All Resist\r\n"
                                       "+12 Life\r\n"
                                       "\r\n"
                                       "Skills:\r\n"
                                       "Bash\r\n"
                                       "Stun\r\n"
                                       "\r\n"
                                       "NOTES:\r\n"
                                       " + Barbarian Mercenaries Can Use Barbarian Only Helms\r\n"
                                       " + Barbarian Mercenaries Cannot Duel Wield\r\n"
                                       "\r\n"_s;
    }

    void entriesHoldTheirExactTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, info);
        const std::vector<MercEntry> &mercs = AllMercs();
        // The count is checked in every row, so a lost or extra entry fails even though only four
        // rows exist.
        QCOMPARE(mercs.size(), std::size_t(4));
        QCOMPARE(mercs.at(std::size_t(index)).Name, name);
        QCOMPARE(mercs.at(std::size_t(index)).Info, info);
    }

    void desertTextSplitsAfterTheAttackNote()
    {
        // Ties the DesertMercenaries index used by the split functions to the entry that really
        // holds that name.
        QCOMPARE(AllMercs().at(DesertMercenaries).Name, u"Desert Mercenaries"_s);
        const QString first = DesertFirstPart();
        // The first part is everything before the blank line that precedes NOTES:, so it ends on
        // the attack note with no trailing line break.
        QCOMPARE(first, DesertText.left(DesertText.indexOf(QLatin1String("\r\n\r\nNOTES:"))));
        QVERIFY(
            first.endsWith(QLatin1String("( All Desert Mercenaries Use Jab As There Attack )")));
        // 28 pieces: the 28 lines up to the attack note, with no empty piece at the end because
        // the first part does not end in CRLF.
        QCOMPARE(first.split(QLatin1String("\r\n")).size(), 28);
        QCOMPARE(DesertRemainder(),
                 u"\r\n\r\nNOTES:\r\nDesert Mercenaries Will Share There Auras With "
                 "Party Members.\r\n\r\n"_s);
        // Together the two parts rebuild the entry exactly, so nothing is dropped or doubled at
        // the cut.
        QCOMPARE(first + DesertRemainder(), AllMercs().at(DesertMercenaries).Info);
    }

    // The window.

    void opensInItsInitialState()
    {
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        QCOMPARE(guide.window->objectName(), u"frmMerc"_s);
        QCOMPARE(guide.window->windowTitle(), u"Mercernary Guide"_s);
        const Qt::WindowFlags flags = guide.window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::Tool)); // a taskbar entry
        QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // Different minimum and maximum sizes mean the user can resize the window.
        QVERIFY(guide.window->minimumSize() != guide.window->maximumSize()); // sizable
        QVERIFY(!guide.window->testAttribute(Qt::WA_SetWindowIcon));
        // 6135 twips is the frame's 5895 plus a 120 margin on each side; 7575 is the text box's
        // bottom edge (2280 + 5175 = 7455) plus 120.
        QCOMPARE(guide.window->size(), QSize(Twips(6135), Twips(7575)));

        for (const auto &[control, place] : DesignedPlaces(guide))
            QCOMPARE(control->geometry(), place);
        QCOMPARE(guide.frame->title(), u"Mercs Available"_s);

        const Image *portraits[] = {Portrait(guide, 1), Portrait(guide, 2), Portrait(guide, 3),
                                    Portrait(guide, 4)};
        for (int i = 0; i < 4; ++i) {
            const Image *portrait = portraits[i];
            QCOMPARE(portrait->parentWidget(), guide.frame);
            // 89 by 89 in device-independent units, whatever the screen's pixel ratio.
            QCOMPARE(portrait->picture().deviceIndependentSize(), QSizeF(89, 89));
            QVERIFY(!portrait->hasScaledContents());
            QCOMPARE(portrait->frameShape(), QFrame::NoFrame);
            QCOMPARE(portrait->toolTip(), AllMercs().at(std::size_t(i)).Name);
            QCOMPARE(portrait->accessibleName(), AllMercs().at(std::size_t(i)).Name);
        }
        // Four different portraits.
        QVERIFY(Portrait(guide, 1)->picture().toImage() != Portrait(guide, 2)->picture().toImage());
        QVERIFY(Portrait(guide, 3)->picture().toImage() != Portrait(guide, 4)->picture().toImage());

        QCOMPARE(guide.name->text(), u"Select a Picture"_s);
        QVERIFY(guide.name->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(guide.name->frameShape(), QFrame::NoFrame);
        QCOMPARE(guide.name->font().pixelSize(), DefaultDialogFont().pixelSize());

        // Empty yet editable: the user may type into it, as later tests do.
        QVERIFY(guide.info->toPlainText().isEmpty());
        QVERIFY(!guide.info->isReadOnly());
        QCOMPARE(guide.info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(guide.info->font().pixelSize(), DefaultDialogFont().pixelSize());
        // The text box is the one control that takes the focus, so it starts there.
        QCOMPARE(guide.window->focusWidget(), guide.info);
        // Every other child that can take the focus, unless it hands it on through a focus proxy,
        // must be the text box or one of its own children such as its viewport.
        for (QWidget *child : guide.window->findChildren<QWidget *>()) {
            if (child->focusPolicy() != Qt::NoFocus && child->focusProxy() == nullptr)
                QVERIFY2(child == guide.info || child->parentWidget() == guide.info,
                         qPrintable(child->objectName()));
        }
    }

    void clickingAPortraitShowsItsMercenary_data()
    {
        QTest::addColumn<QString>("portrait");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Each portrait is paired with its mirror (1 with 4, 2 with 3), so the second half of the
        // test always starts from a different mercenary.
        QTest::newRow("Image1") << "Image1"
                                << "Image4"
                                << "Rouge Scouts" << 0;
        QTest::newRow("Image2") << "Image2"
                                << "Image3"
                                << "Desert Mercenaries" << 1;
        QTest::newRow("Image3") << "Image3"
                                << "Image2"
                                << "Iron Wolves" << 2;
        QTest::newRow("Image4") << "Image4"
                                << "Image1"
                                << "Barbarians" << 3;
    }

    void clickingAPortraitShowsItsMercenary()
    {
        QFETCH(QString, portrait);
        QFETCH(QString, previous);
        QFETCH(QString, name);
        QFETCH(int, index);
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        // The box reports its text with plain line feeds, so the catalogue's CRLF text is
        // converted before comparing.
        const QString expected = CrlfToLf(AllMercs().at(std::size_t(index)).Info);

        // From the opening state.
        Click(Control<Image>(guide.window, portrait));
        QCOMPARE(guide.name->text(), name);
        QCOMPARE(guide.info->toPlainText(), expected);

        // From another mercenary, with text typed into the box: name and text are replaced.
        Click(Control<Image>(guide.window, previous));
        QVERIFY(guide.name->text() != name);
        // Typing before the second click shows that the click replaces the whole text instead of
        // adding to what the user wrote.
        QTest::keyClicks(guide.info, u"typed"_s);
        Click(Control<Image>(guide.window, portrait));
        QCOMPARE(guide.name->text(), name);
        QCOMPARE(guide.info->toPlainText(), expected);
    }

    void desertTextIsWrittenOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("clicked twice") << "twice";
        QTest::newRow("after typing into the box") << "typed";
        QTest::newRow("after typing below its text") << "typed below";
        QTest::newRow("after another mercenary") << "other";
    }

    // Each row leaves the box in a different state before the final click on portrait 2; whatever
    // it held, the Desert text must end up there exactly once.
    void desertTextIsWrittenOnce()
    {
        QFETCH(QString, before);
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        if (before == QLatin1String("twice")) {
            Click(Portrait(guide, 2));
        } else if (before == QLatin1String("typed")) {
            // This row types a NOTES: line of its own, so the count of one at the end shows that
            // the user's copy was replaced, not kept beside the new text.
            Type(guide.info, u"NOTES:\nsome words"_s);
        } else if (before == QLatin1String("typed below")) {
            Click(Portrait(guide, 2));
            // Puts the typed lines after the Desert text rather than wherever the click left the
            // cursor.
            guide.info->moveCursor(QTextCursor::End);
            Type(guide.info, u"more\nlines"_s);
        } else {
            Click(Portrait(guide, 4));
        }
        Click(Portrait(guide, 2));

        const QString text = guide.info->toPlainText();
        QCOMPARE(text, CrlfToLf(DesertText));
        QCOMPARE(text.count(QLatin1String("NOTES:")), 1);
        // The same as writing the whole text at once.
        QTextEdit whole;
        whole.setPlainText(AllMercs().at(DesertMercenaries).Info);
        QCOMPARE(text, whole.toPlainText());
        QCOMPARE(guide.info->document()->blockCount(), whole.document()->blockCount());
        QCOMPARE(guide.name->text(), u"Desert Mercenaries"_s);
    }

    void desertTextScrollsToItsLastLine()
    {
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        Click(Portrait(guide, 2));
        QScrollBar *bar = guide.info->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // QTRY waits until layout has given the bar a range; a range above zero means the text is
        // taller than the box.
        QTRY_VERIFY(bar->maximum() > 0); // longer than the box shows at once
        QTextCursor last(guide.info->document()->findBlockByNumber(30));
        QCOMPARE(last.block().text(),
                 u"Desert Mercenaries Will Share There Auras With Party Members."_s);
        // Right after the click the last line's bottom lies outside the viewport; only moving the
        // bar to its maximum brings it into view.
        QVERIFY(
            !guide.info->viewport()->rect().contains(guide.info->cursorRect(last).bottomLeft()));
        bar->setValue(bar->maximum());
        QVERIFY(guide.info->viewport()->rect().contains(guide.info->cursorRect(last).bottomLeft()));
    }

    void clicksBesideThePortraitsChangeNothing_data()
    {
        QTest::addColumn<QString>("target");
        // Converted to pixels with Twips before clicking, so the rows read in the same units as
        // the design.
        QTest::addColumn<QPoint>("point"); // in twips, within the target
        QTest::newRow("frame caption") << "Frame1" << QPoint(600, 60);
        // In frame coordinates 1507 lies between the first portrait's right edge (120 + 1335 =
        // 1455) and the second's left edge at 1560.
        QTest::newRow("frame between portraits") << "Frame1" << QPoint(1507, 900);
        // 1640 lies below the portraits' bottom edge (240 + 1335 = 1575) but inside the frame's
        // 1695 height.
        QTest::newRow("frame below portraits") << "Frame1" << QPoint(2900, 1640);
        // The middle of the label: half of 5775 by 255 twips, rounded down.
        QTest::newRow("name label") << "lblMercName" << QPoint(2887, 127);
        QTest::newRow("window margin") << "frmMerc" << QPoint(60, 2000);
        // Past the text box's right edge (120 + 5895 = 6015) and bottom edge (7455), yet inside
        // the 6135 by 7575 window.
        QTest::newRow("window corner") << "frmMerc" << QPoint(6100, 7540);
    }

    void clicksBesideThePortraitsChangeNothing()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, point);
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        QWidget *widget = target == QLatin1String("frmMerc")
                              ? guide.window
                              : Control<QWidget>(guide.window, target);
        QVERIFY(widget);
        const QPoint at(Twips(point.x()), Twips(point.y()));
        QVERIFY(widget->rect().contains(at));
        // The click must land on the target itself, not on a control lying over it.
        QCOMPARE(widget->childAt(at), nullptr);

        ClickAt(widget, at);
        QCOMPARE(guide.name->text(), u"Select a Picture"_s);
        QVERIFY(guide.info->toPlainText().isEmpty());

        // A chosen mercenary must likewise survive a click beside the portraits.
        Click(Portrait(guide, 3));
        ClickAt(widget, at);
        QCOMPARE(guide.name->text(), u"Iron Wolves"_s);
        QCOMPARE(guide.info->toPlainText(), CrlfToLf(AllMercs().at(2).Info));
    }

    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(200, 150);
        QTest::newRow("narrower and taller") << QSize(300, 900);
        QTest::newRow("larger") << QSize(900, 800);
    }

    // The guide can be resized, and nothing reacts: no layout and no resize handler moves or
    // stretches a control; a smaller window cuts the info box off, a larger one shows space.
    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        const Guide guide = ShowGuide(windows);
        QVERIFY(guide);
        Click(Portrait(guide, 1));
        guide.window->resize(size);
        // QTRY waits until the window system has applied the new size before the places are read.
        QTRY_COMPARE(guide.window->size(), size);
        for (const auto &[control, place] : DesignedPlaces(guide))
            QCOMPARE(control->geometry(), place);
        // The choice made before resizing survives it.
        QCOMPARE(guide.name->text(), u"Rouge Scouts"_s);
    }

    void staysOpenThroughTheFrontScreensMinimiseStep()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        // After the click the registry must hold a merc guide, found with Find rather than shown
        // by the test.
        Click(Button(front, "Command5"));
        const Guide guide = ControlsOf(windows.Find<frmMerc>());
        QVERIFY(guide);
        // QPointer clears if the window is deleted, so the checks that follow tell whether this
        // very window survived the minimise step.
        QPointer<frmMerc> window = guide.window;
        QVERIFY(window->isVisible());
        Click(Portrait(guide, 2));
        QTest::keyClicks(guide.info, u"mine"_s);
        // The snapshot includes the user's typing, so the later comparisons show that neither step
        // wrote the entry's text again.
        const QString text = guide.info->toPlainText();

        Click(Button(front, "Command7"));
        // The front screen itself is minimised while the guide stays visible.
        QVERIFY(front->isMinimized());
        QVERIFY(window);
        QCOMPARE(windows.Find<frmMerc>(), window.data());
        QVERIFY(window->isVisible());
        QCOMPARE(guide.name->text(), u"Desert Mercenaries"_s);
        QCOMPARE(guide.info->toPlainText(), text);

        // Shown again while it is open: the same window, unchanged.
        Click(Button(front, "Command5"));
        // Clicking the button again finds the loaded window instead of making a second one.
        QCOMPARE(windows.Find<frmMerc>(), window.data());
        QCOMPARE(guide.name->text(), u"Desert Mercenaries"_s);
        QCOMPARE(guide.info->toPlainText(), text);
    }

    void closeBoxUnloadsItAndItOpensAfresh()
    {
        const Guide shown = ShowGuide(windows);
        QVERIFY(shown);
        QPointer<frmMerc> guide = shown.window;
        Click(Portrait(shown, 4));
        // close() returns true only when the close is accepted.
        QVERIFY(guide->close());
        QVERIFY(!windows.IsLoaded(u"frmMerc"_s));
        // The registry drops the window at once, but its deletion can wait for the event loop, so
        // QTRY_VERIFY waits for the pointer to clear.
        QTRY_VERIFY(guide.isNull());

        const Guide fresh = ShowGuide(windows);
        QVERIFY(fresh);
        // The new window shows none of the old one's choice: the prompt and an empty box.
        QCOMPARE(fresh.name->text(), u"Select a Picture"_s);
        QVERIFY(fresh.info->toPlainText().isEmpty());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestMercs)
#include "tst_mercs.moc"
