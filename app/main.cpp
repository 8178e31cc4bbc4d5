#include "app/application.h"
#include "app/frmFront.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    Windows::Registry windows;
    windows.Show<frmFront>();
    const int status = QApplication::exec();
    windows.UnloadAll();
    return status;
}
