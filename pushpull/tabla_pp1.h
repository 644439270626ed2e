// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace pp1 {

// Recommended force in pounds for pushing or pulling with one hand:
// frecuencia 1 (less than once a minute) or 2 (more than once a minute),
// actividad_pp 1 (push) or 2 (pull), mano 0 for the dominant hand and 1 for
// the other, which is given 90 % of the force, unrounded.
double peso(qint16 frecuencia, qint16 actividad_pp, qint16 mano);

} // namespace pp1
