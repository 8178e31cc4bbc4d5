#pragma once

#include "app/form.h"

class frmRuneWord : public Form {
    Q_OBJECT
public:
    frmRuneWord();
};
