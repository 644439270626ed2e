#pragma once

#include "pushpull/fuerzadosmanos.h"

// Pushing with both hands.
class PUSH2 : public FuerzaDosManos
{
    Q_OBJECT

public:
    PUSH2();
};
