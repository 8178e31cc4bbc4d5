#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tervalos-encyclopedia"));
    // The desktop entry's name (app/desktop/org.tervalo.encyclopedia.desktop): the desktop
    // ties the program's windows to its entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tervalo.encyclopedia"));
    // Closing reference windows never ends the program; only the exit button does.
    QApplication::setQuitOnLastWindowClosed(false);

    Windows::Show(QStringLiteral("frmFront"));
    const int status = QApplication::exec();
    Windows::UnloadAll();
    return status;
}
