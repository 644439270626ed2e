// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pushpull/fuerzadosmanos.h"

// Pulling with both hands.
class PULL2 : public FuerzaDosManos
{
    Q_OBJECT

public:
    PULL2();
};
