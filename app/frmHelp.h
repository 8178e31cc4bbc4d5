// The help window: one paragraph on how the program is used.
#pragma once

#include "base/form.h"

class Label;

class frmHelp : public Form {
    Q_OBJECT
public:
    frmHelp();

private:
    Label *helpText; // "Label1"
};
