#include "upgrade/frmUp.h"

frmUp::frmUp()
    : Form("frmUp", QStringLiteral("Uping Guide"), 9270, 5190, Border::Sizable, StartPosition::CentreScreen)
{
}
