#include "app/frmHelp.h"

#include "base/controls.h"
#include "base/pictures.h"

frmHelp::frmHelp()
    : Form("frmHelp", QStringLiteral("Help"), 9390, 1350, Border::Sizable,
           StartPosition::CentreScreen)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/help32.png")));

    helpText = (new Label(this, "Label1",
                          QStringLiteral("Most of the program is based on clicking pictures to "
                                         "display information. The program is pretty self "
                                         "explanitory. If there is any questions Then they will be "
                                         "answered in the next version."),
                          TwipRect(120, 120, 9135, 1095)))
                   ->withFont(MsSansSerif(13.5));
}
