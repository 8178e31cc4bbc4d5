#include "app/frmNotes.h"

frmNotes::frmNotes()
    : Form("frmNotes", QStringLiteral("Version 1.0 Notes"), 9390, 4455, Border::FixedSingle, StartPosition::CentreScreen)
{
}
