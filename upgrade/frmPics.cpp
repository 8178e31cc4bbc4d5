#include "upgrade/frmPics.h"

frmPics::frmPics()
    : Form("frmPics", QStringLiteral("Form2"), 15360, 7695, Border::None, StartPosition::SystemDefault)
{
}
