#pragma once

#include "app/form.h"

class frmPics : public Form {
    Q_OBJECT
public:
    frmPics();
};
