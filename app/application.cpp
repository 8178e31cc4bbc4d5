#include "app/application.h"

#include "base/controls.h"
#include "base/form.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

void SetUpApplication()
{
    QApplication::setApplicationName(u"tervalos-encyclopedia"_s);
    QApplication::setApplicationVersion(QStringLiteral(ENCYCLOPEDIA_VERSION));
    // The desktop entry's name (app/desktop/org.tervalo.encyclopedia.desktop): the desktop
    // ties the program's windows to its entry and icon by it.
    QGuiApplication::setDesktopFileName(u"org.tervalo.encyclopedia"_s);
    // Closing reference windows never ends the program; only the exit button does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The default dialog font is the program's default too: tooltips and text boxes use it
    // without another font being looked up for them.
    QApplication::setFont(DefaultDialogFont());
    SetUpFormAccessibility();
}
