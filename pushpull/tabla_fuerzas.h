// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QtGlobal>

// The forces of two-hand pushing and of two-hand pulling, in pounds: two
// tables that differ only in their numbers. Rows are the frequencies, 1 "6
// segundos" to 7 "8 horas"; columns 1 to 18 the six distances, from "2 m
// 13 cm (7 pies)" to "60 m 96 cm (200 pies)", at shoulder, then elbow, then
// knee height. -1 marks a combination for which no force is given: then
// both forces are -1.
struct TablaFuerzas {
    double inicial[7][18];   // maximum initial force
    double sostenida[7][18]; // maximum sustained force
    // What the window records for the first distance; the others follow.
    qint16 primeraDistancia;
};

namespace fuerzas {

// The distance as the window records it for option `opcion`, 0 to 5.
qint16 distancia(const TablaFuerzas &tabla, int opcion);

// The column for a recorded distance and the height option (0 shoulders,
// 1 elbows, 2 knees).
qint16 columna(const TablaFuerzas &tabla, qint16 distancia, int altura);

// Maximum initial and maximum sustained force; frecuencia 1 to 7, columna 1 to 18.
double inicial(const TablaFuerzas &tabla, qint16 frecuencia, qint16 columna);
double sostenida(const TablaFuerzas &tabla, qint16 frecuencia, qint16 columna);

// Both forces that the answers give, by the option index of each question
// step (distance, frequency, height of the hands; from 0, each within its
// step's options): how the answers pick the row and the column, written
// once for the windows and for the evaluation without them.
Valores valores(const TablaFuerzas &tabla, const QList<qint16> &opciones);

} // namespace fuerzas
