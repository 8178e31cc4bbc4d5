#include "app/application.h"
#include "app/commandline.h"
#include "app/frmFront.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QApplication>
#include <QProcessEnvironment>

int main(int argc, char *argv[])
{
    // Counting runes in save files, the help and the version need no display: they run before
    // any window system is touched.
    if (CommandLine::Wanted(argc, argv))
        return CommandLine::Run(argc, argv);
    // Before the application is made: it loads its platform as it starts.
    if (const QByteArray platform = Platform::Choose(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    Platform::SetDialogsOverFront(Platform::NeedsDialogsOverFront(QGuiApplication::platformName()));
    SetUpApplication();
    Windows::Registry windows;
    windows.Show<frmFront>();
    const int status = QApplication::exec();
    windows.UnloadAll();
    return status;
}
