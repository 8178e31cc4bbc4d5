#include "gems/frmGemz.h"

frmGemz::frmGemz()
    : Form("frmGemz", QStringLiteral("Gem Encyclopedia"), 10710, 4845, Border::FixedSingle, StartPosition::CentreScreen)
{
}
