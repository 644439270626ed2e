// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pushpull/fuerzadosmanos.h"

// Pushing with both hands.
class PUSH2 : public FuerzaDosManos
{
    Q_OBJECT

public:
    PUSH2();
};
