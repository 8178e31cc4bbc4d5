#include "app/application.h"
#include "app/frmFront.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    // Before the application is made: it loads its platform as it starts.
    if (const QByteArray platform = Platform::Choose(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    SetUpApplication();
    Windows::Registry windows;
    windows.SetDialogsOverFront(Platform::NeedsDialogsOverFront(QGuiApplication::platformName()));
    windows.Show<frmFront>();
    const int status = QApplication::exec();
    windows.UnloadAll();
    return status;
}
