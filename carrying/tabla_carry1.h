// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

namespace carry1 {

// Recommended weight in pounds for carrying with one hand (women):
// frecuencia 1 or 2, distancia 1 to 3, as recorded by the wizard.
double peso(qint16 frecuencia, qint16 distancia);

// The values the answers give, by the option index of each question step
// (from 0, one per step, each within its step's options): how the
// answers pick the row and the column, written once for the window and for
// the evaluation without it.
Valores valores(const QList<qint16> &opciones);

} // namespace carry1
