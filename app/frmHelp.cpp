/*
 * The help window is a resizable form with a help icon and one label in 13.5-point MS Sans Serif.
 */
#include "app/frmHelp.h"

#include "base/controls.h"
#include "base/pictures.h"

using namespace Qt::Literals::StringLiterals;

frmHelp::frmHelp()
    : Form("frmHelp", u"Help"_s, 9390, 1350, Border::Sizable, StartPosition::CentreScreen)
{
    setWindowIcon(QIcon(u":/icons/help32.png"_s));

    // With a 120-twip margin, the label fills the client area: 120 + 9135 leaves 135 of 9390
    // across, and 120 + 1095 leaves 135 of 1350 down.
    helpText = (new Label(this, "Label1",
                          u"Most of the program is based on clicking pictures to "
                          "display information. The program is pretty self "
                          "explanitory. If there is any questions Then they will be "
                          "answered in the next version."_s,
                          TwipRect(120, 120, 9135, 1095)))
                   ->withFont(MsSansSerif(13.5));
}
