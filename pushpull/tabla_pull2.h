// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pushpull/tabla_fuerzas.h"

namespace pull2 {

// Two-hand pulling forces; the window records the distance as the option
// index plus 1, 1 to 6.
extern const TablaFuerzas kFuerzas;

} // namespace pull2
