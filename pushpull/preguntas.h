// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/pregunta.h"

// The questions of the pushing and pulling windows, step by step, as they
// show them.

namespace push2 {
// Step 1 distance, 2 frequency, 3 height of the hands.
Pregunta pregunta(int paso);
} // namespace push2

namespace pull2 {
// The push window's questions under the pull window's own frame captions.
Pregunta pregunta(int paso);
} // namespace pull2

namespace pp1 {
// Step 1 push or pull, 2 frequency, 3 hand used.
Pregunta pregunta(int paso);
} // namespace pp1
