#include "app/frmHelp.h"

frmHelp::frmHelp()
    : Form("frmHelp", QStringLiteral("Help"), 9390, 1350, Border::Sizable, StartPosition::CentreScreen)
{
}
