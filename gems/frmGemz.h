#pragma once

#include "app/form.h"

class frmGemz : public Form {
    Q_OBJECT
public:
    frmGemz();
};
