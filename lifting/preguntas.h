// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/pregunta.h"

#include <QtGlobal>

// The questions of the lifting windows, step by step, as they show them.

namespace l2manos {
// Step 1 lifting range, 2 frequency, 3 box size.
Pregunta pregunta(int paso);
} // namespace l2manos

namespace l1mano {
// Step 1 posture, 2 sex, 3 age, 4 reach distance (the list of the recorded
// `postura`, 0 to 2), 5 frequency.
Pregunta pregunta(int paso, qint16 postura);

// The reach in centimetres of option `opcion` of step 4 for the recorded
// `postura`: what the answer means, whichever caption shows it; -1 for an
// option that is none.
int alcanceCm(qint16 postura, qint16 opcion);
} // namespace l1mano
