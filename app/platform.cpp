#include "app/platform.h"

#include <QProcessEnvironment>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace Platform {

QByteArray Choose(const QProcessEnvironment &environment)
{
#ifdef Q_OS_WIN
    // Windows has one desktop platform, the toolkit's default; a DISPLAY there (Wine passes the X
    // server's through) names no platform the program could run on.
    Q_UNUSED(environment);
    return {};
#else
    if (!environment.value(u"QT_QPA_PLATFORM"_s).isEmpty())
        return {};
    if (environment.value(u"DISPLAY"_s).isEmpty())
        return {};
    // The toolkit tries the platforms in turn.
    if (!environment.value(u"WAYLAND_DISPLAY"_s).isEmpty())
        return "xcb;wayland";
    return "xcb";
#endif
}

bool NeedsDialogsOverFront(QStringView platformName)
{
    // "wayland", or one of its variants ("wayland-egl", ...).
    return platformName.startsWith(u"wayland");
}

void MakeDialogOfFront(QWidget *window, QWidget *front)
{
    // The title bar and border hints as the window has them (the toolkit has already filled in
    // the defaults of an ordinary window); marked as chosen, so that the dialog keeps them in
    // place of a dialog's defaults.
    const Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    const QPoint position = window->pos();
    window->setParent(front, Qt::Dialog | Qt::CustomizeWindowHint | hints);
    window->move(position);
}

void RaiseAbove(QWidget *window, QWidget *bottom)
{
#ifdef Q_OS_WIN
    // Only the desktop's own platform has real windows (the offscreen one has none).
    if (bottom && bottom != window && bottom->isVisible() &&
        QGuiApplication::platformName() == u"windows"_s) {
        SetWindowPos(reinterpret_cast<HWND>(window->winId()),
                     reinterpret_cast<HWND>(bottom->winId()), 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
#else
    Q_UNUSED(bottom);
#endif
    window->raise();
}

bool WindowManagerMayRestackOnActivation()
{
#ifdef Q_OS_WIN
    // Wine's own library exports its version; Windows' does not.
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine && QGuiApplication::platformName() == u"windows"_s;
#else
    return false;
#endif
}

} // namespace Platform
