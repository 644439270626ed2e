// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

// Two-hand pulling forces in pounds. Rows are the frequencies, 1 "6 segundos"
// to 7 "8 horas"; columns 1 to 18 the six distances, from "2 m 13 cm
// (7 pies)" to "60 m 96 cm (200 pies)", at shoulder, then elbow, then knee
// height. -1 marks a combination for which no force is given: then both
// forces are -1.
namespace pull2 {

// The distance as the window records it: the option index plus 1, 1 to 6.
qint16 distancia(int opcion);

// The column for a recorded distance and the height option (0 shoulders,
// 1 elbows, 2 knees): distancia + 6 * altura.
qint16 columna(qint16 distancia, int altura);

// Maximum initial and maximum sustained force; frecuencia 1 to 7, columna 1 to 18.
double inicial(qint16 frecuencia, qint16 columna);
double sostenida(qint16 frecuencia, qint16 columna);

// The values the answers give, by the option index of each question step
// (from 0, one per step, each within its step's options): how the
// answers pick the row and the column, written once for the window and for
// the evaluation without it.
Valores valores(const QList<qint16> &opciones);

} // namespace pull2
