#pragma once

#include "app/form.h"

class frmCube : public Form {
    Q_OBJECT
public:
    frmCube();
};
