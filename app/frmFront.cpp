#include "app/frmFront.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "app/windowmanager.h"
#include "app/frmHelp.h"
#include "app/frmNotes.h"
#include "app/windows.h"
#include "gems/frmGemz.h"
#include "mercs/frmMerc.h"
#include "runes/frmMain.h"
#include "runewords/frmRuneWord.h"
#include "upgrade/frmUp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect twips,
                        const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips);
    button->setFont(font);
    // A button that holds the focus answers Enter itself; Enter anywhere else reaches the
    // window, which passes it to the default button.
    button->setAutoDefault(true);
    return button;
}

QPushButton *MakePictureButton(QWidget *parent, const char *name, const QString &picture,
                               const QString &accessibleName, QRect twips)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips);
    QIcon icon;
    icon.addPixmap(Picture(picture + QStringLiteral("32.png")));
    icon.addPixmap(Picture(picture + QStringLiteral("16.png")));
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoDefault(true);
    return button;
}

constexpr int kPanelWidthTw = 2295;

} // namespace

frmFront::frmFront()
    : Form("frmFront", QStringLiteral("Varnholm Encyclopedia"), 12135, 9120, Border::None)
{
    setWindowIcon(BookIcon());
    setTaskbarEntry(false);
    // Every press anywhere on the screen, whichever control it lands on, passes here first.
    winId();
    windowHandle()->installEventFilter(this);
    SetBackColour(this, Colour::Black);
    const QFont windowFont = MsSansSerif(12);
    setFont(windowFont);
    // Maximised; the geometry is set too, for desktops whose window manager does not maximise
    // borderless windows (or that have none).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowMaximized);

    // Created from the bottom of the stacking order up.
    imgBg = (new Image(this, "imgBg", TwipRect(0, 0, 12000, 9000)))->stretched();
    imgBg->setPicture(Picture(QStringLiteral("front/background.png")));
    imgBg->setAccessibleName(QStringLiteral("Title picture"));
    imgBg->setAccessibleDescription(QStringLiteral("A dark town square at night"));

    lblName = (new Label(this, "lblName", QStringLiteral("Tervalo's Encyclopedia"),
                         TwipRect(4200, 3480, 3495, 375)))
                  ->centred()
                  ->textColour(Colour::OliveGold)
                  ->withFont(MsSerif(12, true));
    // The caption is never seen: assistive tools get the title the screen shows.
    setAccessibleName(lblName->text());

    frmRemote = new QGroupBox(QStringLiteral("Encycopedia"), this);
    frmRemote->setObjectName(QStringLiteral("frmRemote"));
    frmRemote->setGeometry(TwipRect(8040, 2880, kPanelWidthTw, 3735));
    frmRemote->setFont(MsSansSerif(12, true));
    // The panel keeps the desktop's own colours, not the window's black.
    QPalette desktop = QApplication::palette(frmRemote);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    frmRemote->setPalette(desktop);
    frmRemote->setAutoFillBackground(true);
    frmRemote->setVisible(false);

    Command1 = MakeButton(frmRemote, "Command1", QStringLiteral("Runes"),
                          TwipRect(240, 3000, 1815, 495), windowFont);
    Command2 = MakeButton(frmRemote, "Command2", QStringLiteral("Rune Words"),
                          TwipRect(240, 2400, 1815, 495), windowFont);
    Command3 = MakeButton(frmRemote, "Command3", QStringLiteral("Gems"),
                          TwipRect(240, 1200, 1815, 495), windowFont);
    Command3->setDefault(true);
    Command4 = MakeButton(frmRemote, "Command4", QStringLiteral("Uping Guide"),
                          TwipRect(240, 3600, 1815, 495), windowFont);
    Command4->setEnabled(false);
    Command4->setVisible(false);
    Command5 = MakeButton(frmRemote, "Command5", QStringLiteral("Mercenaries"),
                          TwipRect(240, 1800, 1815, 495), windowFont);
    Command7 = MakePictureButton(frmRemote, "Command7", QStringLiteral("front/minimise"),
                                 QStringLiteral("Minimise"), TwipRect(720, 360, 615, 615));
    Command8 = MakePictureButton(frmRemote, "Command8", QStringLiteral("front/exit"),
                                 QStringLiteral("Exit"), TwipRect(1440, 360, 615, 615));
    Command9 = MakeButton(frmRemote, "Command9", QStringLiteral("?"),
                          TwipRect(240, 480, 375, 375), windowFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    Command6 = MakeButton(this, "Command6", QStringLiteral("Version 1.0"),
                          TwipRect(0, 0, 2055, 375), windowFont);

    setTabOrder(Command3, Command5);
    setTabOrder(Command5, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command7);
    setTabOrder(Command7, Command8);
    setTabOrder(Command8, Command6);
    setTabOrder(Command6, Command9);

    connect(Timer1, &QTimer::timeout, this, &frmFront::LayoutStep);
    connect(Command1, &QPushButton::clicked, this, [] { Windows::Show<frmMain>(); });
    connect(Command2, &QPushButton::clicked, this, [] { Windows::Show<frmRuneWord>(); });
    connect(Command3, &QPushButton::clicked, this, [] { Windows::Show<frmGemz>(); });
    connect(Command4, &QPushButton::clicked, this, [] { Windows::Show<frmUp>(); });
    connect(Command5, &QPushButton::clicked, this, [] { Windows::Show<frmMerc>(); });
    connect(Command6, &QPushButton::clicked, this, [] { Windows::Show<frmNotes>(); });
    connect(Command9, &QPushButton::clicked, this, [] { Windows::Show<frmHelp>(); });
    connect(Command7, &QPushButton::clicked, this, &frmFront::MinimiseStep);
    connect(Command8, &QPushButton::clicked, this, [] { Windows::EndProgram(); });

    Timer1->start();
}

void frmFront::LayoutStep()
{
    // The outer size, in twips, as it is when the step runs: the window is maximised, so
    // this is the screen's size. The window has no border, so its outer size is its own size;
    // the frame a window manager reports can still be a placeholder at this moment.
    const float w = static_cast<float>(PixelsToTwips(width()));
    const float h = static_cast<float>(PixelsToTwips(height()));

    imgBg->resize(Twips(w), imgBg->height());
    imgBg->resize(imgBg->width(), Twips(h));
    lblName->move(0, lblName->y());
    lblName->resize(Twips(w), lblName->height());
    lblName->move(lblName->x(), Twips(h / 2.0f + 250.0f));
    lblName->resize(lblName->width(), Twips(500));
    QFont title = lblName->font();
    title.setPixelSize(MsSerif(24, true).pixelSize());
    lblName->setFont(title);
    frmRemote->move(Twips(w - static_cast<float>(kPanelWidthTw)), frmRemote->y());
    frmRemote->move(frmRemote->x(), 0);
    frmRemote->setVisible(true);
    Timer1->stop();
}

void frmFront::MinimiseStep()
{
    // Without a taskbar entry a minimised window could not be brought back on most desktops:
    // it gets one for as long as it stays minimised.
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
    setTaskbarEntry(true);

    for (const QString &name : Windows::MinimiseStepUnloads())
        Windows::Unload(name);
}

void frmFront::setTaskbarEntry(bool shown)
{
    taskbarEntry_ = shown;
    SetTaskbarEntry(this, shown);
}

void frmFront::keepBelowTheOthers()
{
    // The front screen covers the whole screen, and the window manager raises it whenever it is
    // clicked or activated: the reference windows go back above it at once, in their order.
    Windows::RaiseAllAbove(this);
}

bool frmFront::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == windowHandle())
        keepBelowTheOthers();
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
        setTaskbarEntry(false);
    keepBelowTheOthers();
}

void frmFront::keyPressEvent(QKeyEvent *event)
{
    // Return, or Enter on the keypad.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // No other button took the Enter key: the default button answers it, when it can be
        // clicked at all.
        if (Command3->isVisible() && Command3->isEnabled())
            Command3->click();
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
