#pragma once

#include "app/form.h"

class frmMain : public Form {
    Q_OBJECT
public:
    frmMain();
};
