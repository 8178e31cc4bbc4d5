/*
 * The rune-building window, made complete by its constructor.
 */
#pragma once

#include "app/form.h"

class frmBuild : public Form {
    Q_OBJECT
public:
    frmBuild();
};
