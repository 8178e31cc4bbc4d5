#pragma once

#include "app/form.h"

class frmMerc : public Form {
    Q_OBJECT
public:
    frmMerc();
};
