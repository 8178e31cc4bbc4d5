// The mercenary guide: its four entries and their texts, the two-part Desert Mercenaries text,
// and the window: opening state, portrait clicks, clicks elsewhere, resizing, the front screen's
// minimise step and the close box.
#include "testsupport.h"

#include "base/controls.h"
#include "app/frmFront.h"
#include "app/windows.h"
#include "mercs/frmMerc.h"
#include "mercs/modMercs.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

using namespace TestSupport;

namespace {

// Types into a widget as a user does; each "\n" is the Enter key.
void Type(QWidget *widget, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines.at(i));
    }
}

frmMerc *ShowGuide() { return qobject_cast<frmMerc *>(ShowWindow(QStringLiteral("frmMerc"))); }

// Every control with the place and size it was designed with, in pixels relative to its parent.
QList<QPair<QWidget *, QRect>> DesignedPlaces(frmMerc *guide)
{
    return {
        {guide->Frame1, TwipRect(120, 120, 5895, 1695)},
        {guide->Image1, TwipRect(120, 240, 1335, 1335)},
        {guide->Image2, TwipRect(1560, 240, 1335, 1335)},
        {guide->Image3, TwipRect(3000, 240, 1335, 1335)},
        {guide->Image4, TwipRect(4440, 240, 1335, 1335)},
        {guide->lblMercName, TwipRect(120, 1920, 5775, 255)},
        {guide->lblInfo, TwipRect(120, 2280, 5895, 5175)},
    };
}

const QString DesertText = QStringLiteral(
    "Hired From: Greiz ( Act II )\r\n"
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
    "\r\n");

} // namespace

class TestMercs : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { Windows::UnloadAll(); }

    // The catalogue.

    void entriesHoldTheirExactTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("info");
        QTest::newRow("Rouge Scouts")
            << 0 << "Rouge Scouts"
            << QStringLiteral("Hired From: Kashya ( Act I )\r\n"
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
                              "\r\n");
        QTest::newRow("Desert Mercenaries") << 1 << "Desert Mercenaries" << DesertText;
        QTest::newRow("Iron Wolves")
            << 2 << "Iron Wolves"
            << QStringLiteral("Hired From: Asheara ( Act III )\r\n"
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
                              "\r\n");
        QTest::newRow("Barbarians")
            << 3 << "Barbarians"
            << QStringLiteral("Hired From Qual-Kehk ( Act V )\r\n"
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
                              "\r\n");
    }

    void entriesHoldTheirExactTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, info);
        const std::vector<MercEntry> &mercs = AllMercs();
        QCOMPARE(mercs.size(), std::size_t(4));
        QCOMPARE(mercs.at(std::size_t(index)).Name, name);
        QCOMPARE(mercs.at(std::size_t(index)).Info, info);
    }

    void desertTextSplitsAfterTheAttackNote()
    {
        QCOMPARE(AllMercs().at(DesertMercenaries).Name, QStringLiteral("Desert Mercenaries"));
        const QString first = DesertFirstPart();
        QCOMPARE(first, DesertText.left(DesertText.indexOf(QLatin1String("\r\n\r\nNOTES:"))));
        QVERIFY(first.endsWith(
            QLatin1String("( All Desert Mercenaries Use Jab As There Attack )")));
        QCOMPARE(first.split(QLatin1String("\r\n")).size(), 28);
        QCOMPARE(DesertRemainder(),
                 QStringLiteral("\r\n\r\nNOTES:\r\nDesert Mercenaries Will Share There Auras With "
                                "Party Members.\r\n\r\n"));
        QCOMPARE(first + DesertRemainder(), AllMercs().at(DesertMercenaries).Info);
    }

    // The window.

    void opensInItsInitialState()
    {
        frmMerc *guide = ShowGuide();
        QVERIFY(guide);
        QCOMPARE(guide->objectName(), QStringLiteral("frmMerc"));
        QCOMPARE(guide->windowTitle(), QStringLiteral("Mercernary Guide"));
        const Qt::WindowFlags flags = guide->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::Tool)); // a taskbar entry
        QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(guide->minimumSize() != guide->maximumSize()); // sizable
        QVERIFY(!guide->testAttribute(Qt::WA_SetWindowIcon));
        QCOMPARE(guide->size(), QSize(Twips(6135), Twips(7575)));

        for (const auto &[control, place] : DesignedPlaces(guide))
            QCOMPARE(control->geometry(), place);
        QCOMPARE(guide->Frame1->title(), QStringLiteral("Mercs Available"));

        const Image *portraits[] = {guide->Image1, guide->Image2, guide->Image3, guide->Image4};
        for (int i = 0; i < 4; ++i) {
            const Image *portrait = portraits[i];
            QCOMPARE(portrait->parentWidget(), guide->Frame1);
            QCOMPARE(portrait->picture().deviceIndependentSize(), QSizeF(89, 89));
            QVERIFY(!portrait->hasScaledContents());
            QCOMPARE(portrait->frameShape(), QFrame::NoFrame);
            QCOMPARE(portrait->toolTip(), AllMercs().at(std::size_t(i)).Name);
            QCOMPARE(portrait->accessibleName(), AllMercs().at(std::size_t(i)).Name);
        }
        // Four different portraits.
        QVERIFY(guide->Image1->picture().toImage() != guide->Image2->picture().toImage());
        QVERIFY(guide->Image3->picture().toImage() != guide->Image4->picture().toImage());

        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Select a Picture"));
        QVERIFY(guide->lblMercName->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(guide->lblMercName->frameShape(), QFrame::NoFrame);
        QCOMPARE(guide->lblMercName->font().pixelSize(), DefaultDialogFont().pixelSize());

        QVERIFY(guide->lblInfo->toPlainText().isEmpty());
        QVERIFY(!guide->lblInfo->isReadOnly());
        QCOMPARE(guide->lblInfo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(guide->lblInfo->font().pixelSize(), DefaultDialogFont().pixelSize());
        // The text box is the one control that takes the focus, so it starts there.
        QCOMPARE(guide->focusWidget(), guide->lblInfo);
        for (QWidget *child : guide->findChildren<QWidget *>()) {
            if (child->focusPolicy() != Qt::NoFocus && child->focusProxy() == nullptr)
                QVERIFY2(child == guide->lblInfo || child->parentWidget() == guide->lblInfo,
                         qPrintable(child->objectName()));
        }
    }

    void clickingAPortraitShowsItsMercenary_data()
    {
        QTest::addColumn<QString>("portrait");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("Image1") << "Image1" << "Image4" << "Rouge Scouts" << 0;
        QTest::newRow("Image2") << "Image2" << "Image3" << "Desert Mercenaries" << 1;
        QTest::newRow("Image3") << "Image3" << "Image2" << "Iron Wolves" << 2;
        QTest::newRow("Image4") << "Image4" << "Image1" << "Barbarians" << 3;
    }

    void clickingAPortraitShowsItsMercenary()
    {
        QFETCH(QString, portrait);
        QFETCH(QString, previous);
        QFETCH(QString, name);
        QFETCH(int, index);
        frmMerc *guide = ShowGuide();
        const QString expected = CrlfToLf(AllMercs().at(std::size_t(index)).Info);

        // From the opening state.
        Click(Control<Image>(guide, portrait.toLatin1().constData()));
        QCOMPARE(guide->lblMercName->text(), name);
        QCOMPARE(guide->lblInfo->toPlainText(), expected);

        // From another mercenary, with text typed into the box: name and text are replaced.
        Click(Control<Image>(guide, previous.toLatin1().constData()));
        QVERIFY(guide->lblMercName->text() != name);
        QTest::keyClicks(guide->lblInfo, QStringLiteral("typed"));
        Click(Control<Image>(guide, portrait.toLatin1().constData()));
        QCOMPARE(guide->lblMercName->text(), name);
        QCOMPARE(guide->lblInfo->toPlainText(), expected);
    }

    void desertTextIsWrittenOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("clicked twice") << "twice";
        QTest::newRow("after typing into the box") << "typed";
        QTest::newRow("after typing below its text") << "typed below";
        QTest::newRow("after another mercenary") << "other";
    }

    void desertTextIsWrittenOnce()
    {
        QFETCH(QString, before);
        frmMerc *guide = ShowGuide();
        if (before == QLatin1String("twice")) {
            Click(guide->Image2);
        } else if (before == QLatin1String("typed")) {
            Type(guide->lblInfo, QStringLiteral("NOTES:\nsome words"));
        } else if (before == QLatin1String("typed below")) {
            Click(guide->Image2);
            guide->lblInfo->moveCursor(QTextCursor::End);
            Type(guide->lblInfo, QStringLiteral("more\nlines"));
        } else {
            Click(guide->Image4);
        }
        Click(guide->Image2);

        const QString text = guide->lblInfo->toPlainText();
        QCOMPARE(text, CrlfToLf(DesertText));
        QCOMPARE(text.count(QLatin1String("NOTES:")), 1);
        // The same as writing the whole text at once.
        QTextEdit whole;
        whole.setPlainText(AllMercs().at(DesertMercenaries).Info);
        QCOMPARE(text, whole.toPlainText());
        QCOMPARE(guide->lblInfo->document()->blockCount(), whole.document()->blockCount());
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Desert Mercenaries"));
    }

    void desertTextScrollsToItsLastLine()
    {
        frmMerc *guide = ShowGuide();
        Click(guide->Image2);
        QScrollBar *bar = guide->lblInfo->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(bar->maximum() > 0); // longer than the box shows at once
        QTextCursor last(guide->lblInfo->document()->findBlockByNumber(30));
        QCOMPARE(last.block().text(),
                 QStringLiteral("Desert Mercenaries Will Share There Auras With Party Members."));
        QVERIFY(!guide->lblInfo->viewport()->rect().contains(
            guide->lblInfo->cursorRect(last).bottomLeft()));
        bar->setValue(bar->maximum());
        QVERIFY(guide->lblInfo->viewport()->rect().contains(
            guide->lblInfo->cursorRect(last).bottomLeft()));
    }

    void clicksBesideThePortraitsChangeNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("point"); // in twips, within the target
        QTest::newRow("frame caption") << "Frame1" << QPoint(600, 60);
        QTest::newRow("frame between portraits") << "Frame1" << QPoint(1507, 900);
        QTest::newRow("frame below portraits") << "Frame1" << QPoint(2900, 1640);
        QTest::newRow("name label") << "lblMercName" << QPoint(2887, 127);
        QTest::newRow("window margin") << "frmMerc" << QPoint(60, 2000);
        QTest::newRow("window corner") << "frmMerc" << QPoint(6100, 7540);
    }

    void clicksBesideThePortraitsChangeNothing()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, point);
        frmMerc *guide = ShowGuide();
        QWidget *widget = target == QLatin1String("frmMerc")
                              ? guide
                              : Control<QWidget>(guide, target.toLatin1().constData());
        QVERIFY(widget);
        const QPoint at(Twips(point.x()), Twips(point.y()));
        QVERIFY(widget->rect().contains(at));
        // The click must land on the target itself, not on a control lying over it.
        QCOMPARE(widget->childAt(at), nullptr);

        ClickAt(widget, at);
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Select a Picture"));
        QVERIFY(guide->lblInfo->toPlainText().isEmpty());

        Click(guide->Image3);
        ClickAt(widget, at);
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Iron Wolves"));
        QCOMPARE(guide->lblInfo->toPlainText(), CrlfToLf(AllMercs().at(2).Info));
    }

    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(200, 150);
        QTest::newRow("narrower and taller") << QSize(300, 900);
        QTest::newRow("larger") << QSize(900, 800);
    }

    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        frmMerc *guide = ShowGuide();
        Click(guide->Image1);
        guide->resize(size);
        QTRY_COMPARE(guide->size(), size);
        for (const auto &[control, place] : DesignedPlaces(guide))
            QCOMPARE(control->geometry(), place);
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Rouge Scouts"));
    }

    void staysOpenThroughTheFrontScreensMinimiseStep()
    {
        auto *front = qobject_cast<frmFront *>(ShowWindow(QStringLiteral("frmFront")));
        QVERIFY(front);
        QTRY_VERIFY(front->frmRemote->isVisible());
        Click(front->Command5);
        QPointer<frmMerc> guide = Windows::Find<frmMerc>();
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        Click(guide->Image2);
        QTest::keyClicks(guide->lblInfo, QStringLiteral("mine"));
        const QString text = guide->lblInfo->toPlainText();

        Click(front->Command7);
        QVERIFY(front->isMinimized());
        QVERIFY(guide);
        QCOMPARE(Windows::Find<frmMerc>(), guide.data());
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Desert Mercenaries"));
        QCOMPARE(guide->lblInfo->toPlainText(), text);

        // Shown again while it is open: the same window, unchanged.
        Click(front->Command5);
        QCOMPARE(Windows::Find<frmMerc>(), guide.data());
        QCOMPARE(guide->lblMercName->text(), QStringLiteral("Desert Mercenaries"));
        QCOMPARE(guide->lblInfo->toPlainText(), text);
    }

    void closeBoxUnloadsItAndItOpensAfresh()
    {
        QPointer<frmMerc> guide = ShowGuide();
        Click(guide->Image4);
        QVERIFY(guide->close());
        QVERIFY(!Windows::IsLoaded(QStringLiteral("frmMerc")));
        QTRY_VERIFY(guide.isNull());

        frmMerc *fresh = ShowGuide();
        QVERIFY(fresh);
        QCOMPARE(fresh->lblMercName->text(), QStringLiteral("Select a Picture"));
        QVERIFY(fresh->lblInfo->toPlainText().isEmpty());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestMercs)
#include "tst_mercs.moc"
