#include "cube/frmCube.h"

frmCube::frmCube()
    : Form("frmCube", QStringLiteral("Cube Recipies"), 7710, 3975, Border::SizableMinMax, StartPosition::SystemDefault)
{
}
