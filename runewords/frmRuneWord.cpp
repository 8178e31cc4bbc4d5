#include "runewords/frmRuneWord.h"

frmRuneWord::frmRuneWord()
    : Form("frmRuneWord", QStringLiteral("Rune Word Encyclopedia"), 8415, 5775, Border::FixedSingle, StartPosition::CentreScreen)
{
}
