// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

namespace l1mano {

// Pounds from the table that `frecuencia` chooses (0 less than once a
// minute, 1 more than once a minute), at row alcance 1 to 18 and column
// edad 1 to 3, as recorded by the wizard.
double tabla(qint16 frecuencia, qint16 edad, qint16 alcance);

// Recommended weight in pounds for lifting with one hand: the table value,
// times 0.65 for a woman (sexo 1), unrounded.
double peso(qint16 frecuencia, qint16 sexo, qint16 edad, qint16 alcance);

// The row of reach option `opcion` (0 to 5) in posture `postura` (0 to 2).
qint16 alcance(qint16 postura, int opcion);

// The values the answers give, by the option index of each question step
// (from 0, one per step, each within its step's options): how the
// answers pick the row and the column, written once for the window and for
// the evaluation without it.
Valores valores(const QList<qint16> &opciones);

} // namespace l1mano
