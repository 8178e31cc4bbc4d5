#include "app/application.h"
#include "app/console.h"
#include "app/frmFront.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcessEnvironment>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    // Before any option is handled: what an option prints reaches the console it was typed in,
    // also on Windows, where the program is a desktop program without a console of its own.
    Console::AttachToParent(argc);
    // Before the application is made: it loads its platform as it starts.
    if (const QByteArray platform = Platform::Choose(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    SetUpApplication();
    // The answers are printed here rather than by the parser, which shows them in a message box
    // on Windows when it sees no console, even where the output goes to a pipe.
    QCommandLineParser options;
    options.setApplicationDescription(u"A reference book for the items of Diablo II."_s);
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    if (!options.parse(QCoreApplication::arguments())) {
        std::fputs(qPrintable(options.errorText() + u'\n'), stderr);
        return 2;
    }
    if (options.isSet(help) || options.isSet(version)) {
        const QString answer = options.isSet(help)
                                   ? options.helpText()
                                   : QCoreApplication::applicationName() + u' ' +
                                         QCoreApplication::applicationVersion() + u'\n';
        std::fputs(qPrintable(answer), stdout);
        return 0;
    }
    Console::Release();
    Windows::Registry windows;
    windows.SetDialogsOverFront(Platform::NeedsDialogsOverFront(QGuiApplication::platformName()));
    windows.Show<frmFront>();
    const int status = QApplication::exec();
    windows.UnloadAll();
    return status;
}
