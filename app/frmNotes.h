#pragma once

#include "app/form.h"

class frmNotes : public Form {
    Q_OBJECT
public:
    frmNotes();
};
