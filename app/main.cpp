#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tervalos-encyclopedia"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tervalo's Encyclopedia"));
    // Closing reference windows never ends the program; only the exit button does.
    QApplication::setQuitOnLastWindowClosed(false);

    Windows::Show(QStringLiteral("frmFront"));
    const int status = QApplication::exec();
    Windows::UnloadAll();
    return status;
}
