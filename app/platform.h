// Which of the toolkit's platforms the program runs on, and what the windows do differently on
// each of them.
#pragma once

#include <QByteArray>
#include <QStringView>

class QProcessEnvironment;
class QWidget;

namespace Platform {

// What to put in QT_QPA_PLATFORM before the application is made, read from the session's
// environment; empty to leave the choice to the toolkit. Where an X server answers on DISPLAY
// (an X11 session, or XWayland in a Wayland one) the program runs on X11, where the window
// manager honours its stacking; in a Wayland session it falls back to Wayland when that X server
// does not answer. A platform the user names (QT_QPA_PLATFORM, or -platform) always wins. On
// Windows it is always empty: the toolkit's own platform is the only one there.
QByteArray Choose(const QProcessEnvironment &environment);

// Whether the windows opened over the front screen must be its transient dialogs to stay above
// it: on Wayland natively, whose compositors ignore a window's request to be raised.
bool NeedsDialogsOverFront(QStringView platformName);

// Makes a window a transient dialog of the front screen: the front screen is its parent, the
// compositor keeps it above it, and its title bar and border stay as the window set them. Call
// it once the window is made, before it is first shown.
void MakeDialogOfFront(QWidget *window, QWidget *front);

// Raises a window above the others, the bottom one (the front screen) among them, after a press
// on that bottom window. On Windows the window is first put in the order just under the bottom
// window, where the press has left it: a raise changes nothing where the window already stands
// on top of the order the program has been told, and under Wine that order can be stale, as the
// X window manager raises a clicked window without telling Wine; there the move makes the raise
// one Wine passes on to the window manager. On Windows itself the move changes nothing on the
// screen: it happens under the bottom window, which covers the screen.
void RaiseAbove(QWidget *window, QWidget *bottom);

// Whether the window manager may put a window above the others again once another window of the
// program is activated: under Wine, which tells the X window manager that a borderless window
// covering the screen (the front screen) is a full-screen one, and openbox, like most X window
// managers, keeps a full-screen window above the others while it has the focus and then leaves it
// on top of the ordinary ones. Windows itself never does, and the program is not told of it.
bool WindowManagerMayRestackOnActivation();

} // namespace Platform
