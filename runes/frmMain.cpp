#include "runes/frmMain.h"

frmMain::frmMain()
    : Form("frmMain", QStringLiteral("Rune Encyclopedia"), 8790, 4245, Border::FixedSingle, StartPosition::CentreScreen)
{
}
