/*
 * Gives the rune-building window its caption, an 8895 by 4200 twip size and a sizable border.
 */
#include "app/frmBuild.h"

frmBuild::frmBuild()
    : Form("frmBuild", QStringLiteral("Rune Building"), 8895, 4200, Border::Sizable, StartPosition::SystemDefault)
{
}
