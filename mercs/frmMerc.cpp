#include "mercs/frmMerc.h"

frmMerc::frmMerc()
    : Form("frmMerc", QStringLiteral("Mercernary Guide"), 6135, 7575, Border::Sizable, StartPosition::CentreScreen)
{
}
