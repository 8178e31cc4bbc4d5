#include "app/frmFront.h"

#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "app/windowmanager.h"
#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "runes/frmMain.h"
#include "runewords/frmRuneWord.h"
#include "upgrade/frmUp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton *MakePictureButton(QWidget *parent, const char *name, const QString &picture,
                               const QString &accessibleName, QRect twips)
{
    QPushButton *button = PushButton(parent, name, QString(), twips, accessibleName);
    QIcon icon;
    icon.addPixmap(Picture(picture + u"32.png"_s));
    icon.addPixmap(Picture(picture + u"16.png"_s));
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setToolTip(accessibleName);
    return button;
}

constexpr int kPanelWidthTw = 2295;

} // namespace

frmFront::frmFront(Windows::Registry &windows)
    : Form("frmFront", u"Varnholm Encyclopedia"_s, 12135, 9120, Border::None), windows_(windows)
{
    setWindowIcon(BookIcon());
    showInTaskbar(false);
    // Every press anywhere on the screen, whichever control it lands on, passes here first.
    winId();
    windowHandle()->installEventFilter(this);
    // Follows the screen it is on: another screen, or a new resolution of it.
    connect(windowHandle(), &QWindow::screenChanged, this, &frmFront::followScreen);
    if (const QScreen *screen = windowHandle()->screen())
        screenSize_ = connect(screen, &QScreen::geometryChanged, this, &frmFront::coverScreen);
    SetBackColour(this, Colour::Black);
    const QFont windowFont = MsSansSerif(12);
    setFont(windowFont);
    // Maximised; the geometry is set too, for desktops whose window manager does not maximise
    // borderless windows (or that have none).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowMaximized);

    // Created from the bottom of the stacking order up.
    background = (new Image(this, "imgBg", TwipRect(0, 0, 12000, 9000)))->stretched();
    background->setPicture(Picture(u"front/background.png"_s));
    background->setAccessibleName(u"Title picture"_s);
    background->setAccessibleDescription(u"A dark town square at night"_s);

    title =
        (new Label(this, "lblName", u"Tervalo's Encyclopedia"_s, TwipRect(4200, 3480, 3495, 375)))
            ->centred()
            ->textColour(Colour::OliveGold)
            ->withFont(MsSerif(12, true));
    // The caption is never seen: assistive tools get the title the screen shows.
    setAccessibleName(title->text());

    panel = new QGroupBox(u"Encycopedia"_s, this);
    panel->setObjectName(u"frmRemote"_s);
    panel->setGeometry(TwipRect(8040, 2880, kPanelWidthTw, 3735));
    // The panel keeps the desktop's own colours, not the window's black.
    QPalette desktop = QApplication::palette(panel);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    panel->setPalette(desktop);
    panel->setAutoFillBackground(true);
    panel->setVisible(false);

    runesButton = PushButton(panel, "Command1", u"Runes"_s, TwipRect(240, 3000, 1815, 495));
    runeWordsButton =
        PushButton(panel, "Command2", u"Rune Words"_s, TwipRect(240, 2400, 1815, 495));
    gemsButton = PushButton(panel, "Command3", u"Gems"_s, TwipRect(240, 1200, 1815, 495));
    gemsButton->setDefault(true);
    upgradeButton = PushButton(panel, "Command4", u"Uping Guide"_s, TwipRect(240, 3600, 1815, 495));
    upgradeButton->setEnabled(false);
    upgradeButton->setVisible(false);
    mercenariesButton =
        PushButton(panel, "Command5", u"Mercenaries"_s, TwipRect(240, 1800, 1815, 495));
    minimiseButton = MakePictureButton(panel, "Command7", u"front/minimise"_s, u"Minimise"_s,
                                       TwipRect(720, 360, 615, 615));
    exitButton = MakePictureButton(panel, "Command8", u"front/exit"_s, u"Exit"_s,
                                   TwipRect(1440, 360, 615, 615));
    helpButton = PushButton(panel, "Command9", u"?"_s, TwipRect(240, 480, 375, 375));

    layoutTimer = new QTimer(this);
    layoutTimer->setObjectName(u"Timer1"_s);
    layoutTimer->setInterval(500);

    versionButton = PushButton(this, "Command6", u"Version 1.0"_s, TwipRect(0, 0, 2055, 375));
    // The captions in the window's font, not the panel's bold one.
    for (QPushButton *button : {runesButton, runeWordsButton, gemsButton, upgradeButton,
                                mercenariesButton, helpButton, versionButton})
        button->setFont(windowFont);

    setTabOrder(gemsButton, mercenariesButton);
    setTabOrder(mercenariesButton, runeWordsButton);
    setTabOrder(runeWordsButton, runesButton);
    setTabOrder(runesButton, upgradeButton);
    setTabOrder(upgradeButton, minimiseButton);
    setTabOrder(minimiseButton, exitButton);
    setTabOrder(exitButton, versionButton);
    setTabOrder(versionButton, helpButton);

    connect(layoutTimer, &QTimer::timeout, this, &frmFront::LayoutStep);
    connect(runesButton, &QPushButton::clicked, this, [this] { windows_.Show<frmMain>(); });
    connect(runeWordsButton, &QPushButton::clicked, this, [this] { windows_.Show<frmRuneWord>(); });
    connect(gemsButton, &QPushButton::clicked, this, [this] { windows_.Show<frmGemz>(); });
    connect(upgradeButton, &QPushButton::clicked, this, [this] { windows_.Show<frmUp>(); });
    connect(mercenariesButton, &QPushButton::clicked, this, [this] { windows_.Show<frmMerc>(); });
    connect(versionButton, &QPushButton::clicked, this, [this] { windows_.Show<frmNotes>(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { windows_.Show<frmHelp>(); });
    connect(minimiseButton, &QPushButton::clicked, this, &frmFront::MinimiseStep);
    connect(exitButton, &QPushButton::clicked, this, [] { Windows::EndProgram(); });

    layoutTimer->start();
}

void frmFront::LayoutStep()
{
    // The panel's bold title face is given now that it shows: set in the constructor, the group
    // box would load the face at once, for a panel still hidden, before the first frame.
    panel->setFont(MsSansSerif(12, true));
    // The outer size as it is when the step runs: the window is maximised, so this is the
    // screen's size. The window has no border, so its outer size is its own size; the frame a
    // window manager reports can still be a placeholder at this moment.
    layOut(size());
    layoutTimer->stop();
}

void frmFront::layOut(QSize size)
{
    const float w = static_cast<float>(PixelsToTwips(size.width()));
    const float h = static_cast<float>(PixelsToTwips(size.height()));

    background->resize(Twips(w), background->height());
    background->resize(background->width(), Twips(h));
    title->move(0, title->y());
    title->resize(Twips(w), title->height());
    title->move(title->x(), Twips(h / 2.0f + 250.0f));
    title->resize(title->width(), Twips(500));
    QFont titleFont = title->font();
    titleFont.setPixelSize(MsSerif(24, true).pixelSize());
    title->setFont(titleFont);
    // 500 twips held the bitmap face the title was drawn in; the face that stands in for it
    // needs a few pixels more, or the descenders of "y" and "p" are cut off. The label reaches
    // down to the face's line height: the text keeps its place, centred below the middle.
    title->resize(title->width(), std::max(title->height(), title->fontMetrics().height()));
    panel->move(Twips(w - static_cast<float>(kPanelWidthTw)), panel->y());
    panel->move(panel->x(), 0);
    panel->setVisible(true);
}

void frmFront::followScreen(QScreen *screen)
{
    disconnect(screenSize_);
    if (!screen)
        return;
    screenSize_ = connect(screen, &QScreen::geometryChanged, this, &frmFront::coverScreen);
    coverScreen(screen->geometry());
}

void frmFront::coverScreen(const QRect &geometry)
{
    setGeometry(geometry);
    // Before the start-up step the layout waits for it, as at start.
    if (!layoutTimer->isActive())
        layOut(geometry.size());
}

void frmFront::MinimiseStep()
{
    // Without a taskbar entry a minimised window could not be brought back on most desktops:
    // it gets one for as long as it stays minimised.
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
    showInTaskbar(true);

    for (const QString &name : Windows::MinimiseStepUnloads())
        windows_.Unload(name);
}

void frmFront::showInTaskbar(bool shown)
{
    taskbarEntry_ = shown;
    SetTaskbarEntry(this, shown);
}

void frmFront::keepBelowTheOthers()
{
    // The front screen covers the whole screen, and the window manager raises it whenever it is
    // clicked or activated: the reference windows go back above it at once, in their order.
    windows_.RaiseAllAbove(this);
}

bool frmFront::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == windowHandle())
        keepBelowTheOthers();
    // Minimised, as the desktop reports it: with a taskbar entry, whoever asked. An activation
    // the window manager owed to the click on the minimise button can arrive after the minimise
    // step on a busy machine, and take the entry away as if the window had been restored.
    if (event->type() == QEvent::WindowStateChange && watched == windowHandle() &&
        (windowHandle()->windowStates() & Qt::WindowMinimized) && !taskbarEntry_)
        showInTaskbar(true);
    return Form::eventFilter(watched, event);
}

void frmFront::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Brought back by the desktop, which activates what it restores: out of the taskbar again.
    // The window state cannot tell: while the window manager works through the minimise
    // request, the toolkit may report the window as restored for a moment (openbox rewrites the
    // window's state when its taskbar state changes).
    if (taskbarEntry_)
        showInTaskbar(false);
    keepBelowTheOthers();
}

void frmFront::keyPressEvent(QKeyEvent *event)
{
    // Return, or Enter on the keypad.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // No other button took the Enter key: the default button answers it, when it can be
        // clicked at all.
        if (gemsButton->isVisible() && gemsButton->isEnabled())
            gemsButton->click();
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void frmFront::closeEvent(QCloseEvent *event)
{
    // The front screen is the program: closing it by the desktop's means ends it, as the exit
    // button does.
    event->accept();
    Windows::EndProgram();
}
