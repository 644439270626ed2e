// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/pregunta.h"

// The questions of the carrying windows, step by step, as they show them.

namespace carry1 {
// Step 1 distance, 2 frequency.
Pregunta pregunta(int paso);
} // namespace carry1

namespace carry2 {
// Step 1 distance, 2 frequency, 3 carry height.
Pregunta pregunta(int paso);
} // namespace carry2
