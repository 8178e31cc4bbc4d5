#pragma once

#include "app/form.h"

class frmUp : public Form {
    Q_OBJECT
public:
    frmUp();
};
