#include "app/application.h"
#include "app/commandline.h"
#include "app/console.h"
#include "app/frmFront.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Before any option is handled: what an option prints reaches the console it was typed in,
    // also on Windows, where the program is a desktop program without a console of its own.
    Console::AttachToParent(argc);
    // Counting runes in save files, the help and the version need no display: they run before
    // any window system is touched.
    if (CommandLine::Wanted(argc, argv))
        return CommandLine::Run(argc, argv);
    // Before the application is made: it loads its platform as it starts.
    if (const QByteArray platform = Platform::Choose(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    SetUpApplication();
    // What is left once the application took the toolkit's own options: an option the program
    // does not know is refused here, printed rather than shown by the parser, which shows it in
    // a message box on Windows when it sees no console, even where the output goes to a pipe.
    QCommandLineParser options;
    if (!options.parse(QCoreApplication::arguments())) {
        std::fputs(qPrintable(options.errorText() + u'\n'), stderr);
        return 2;
    }
    Console::Release();
    Windows::Registry windows;
    windows.SetDialogsOverFront(Platform::NeedsDialogsOverFront(QGuiApplication::platformName()));
    windows.Show<frmFront>();
    const int status = QApplication::exec();
    windows.UnloadAll();
    return status;
}
