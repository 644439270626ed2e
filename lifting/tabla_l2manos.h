// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

namespace l2manos {

// Recommended weight in pounds for lifting or lowering with two hands
// (women): frecuencia 1 to 8, columna 1 to 18, as recorded by the wizard.
double peso(qint16 frecuencia, qint16 columna);

// The column of height range `rango` (1 to 6) and box size option `caja`
// (0 to 2).
qint16 columna(qint16 rango, int caja);

// The values the answers give, by the option index of each question step
// (from 0, one per step, each within its step's options): how the
// answers pick the row and the column, written once for the window and for
// the evaluation without it.
Valores valores(const QList<qint16> &opciones);

} // namespace l2manos
