// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

namespace pp1 {

// Recommended force in pounds for pushing or pulling with one hand:
// frecuencia 1 (less than once a minute) or 2 (more than once a minute),
// actividad_pp 1 (push) or 2 (pull), mano 0 for the dominant hand and 1 for
// the other, which is given 90 % of the force, unrounded.
double peso(qint16 frecuencia, qint16 actividad_pp, qint16 mano);

// The values the answers give, by the option index of each question step
// (from 0, one per step, each within its step's options): how the
// answers pick the row and the column, written once for the window and for
// the evaluation without it.
Valores valores(const QList<qint16> &opciones);

} // namespace pp1
