// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pushpull/tabla_fuerzas.h"

namespace push2 {

// Two-hand pushing forces; the window records the distance as the option
// index, 0 to 5.
extern const TablaFuerzas kFuerzas;

} // namespace push2
