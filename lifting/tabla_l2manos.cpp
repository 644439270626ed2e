// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifting/tabla_l2manos.h"

namespace l2manos {
namespace {

// Pounds; row = frecuencia, column = columna. Each lifting range owns three
// columns, one per box size: 75 cm (29.5 in), 48 cm (19.0 in), 33 cm (13.0 in).
//
//   columns  1- 3  Del piso a las rodillas
//   columns  4- 6  Del piso a los hombros
//   columns  7- 9  Del piso a la altura de la cabeza
//   columns 10-12  De las rodillas a los hombros
//   columns 13-15  De las rodillas a la altura de la cabeza
//   columns 16-18  De los hombros a la altura de la cabeza
// clang-format off
static constexpr double tabla_pesos[8][18] = {
    //  1     2     3       4     5     6       7     8     9      10    11    12      13    14    15      16    17    18
    { 30.8, 35.2, 41.8,   26.4, 28.6, 35.2,   24.2, 26.4, 30.8,   33,   33,   37.4,   28.6, 28.6, 33,     24.2, 26.4, 30.8 },  // 8 por hora
    { 24.2, 26.4, 30.8,   19.8, 22,   25.3,   17.6, 19.8, 22,     28.6, 28.6, 30.8,   24.2, 24.2, 26.4,   19.8, 22,   26.4 },  // 1 cada 30 minutos
    { 21.5, 22,   28.6,   17.6, 17.6, 24.2,   15.4, 15.4, 22,     26.4, 26.4, 28.6,   23.1, 23.1, 24.2,   19.8, 19.8, 24.2 },  // 1 cada 5 minutos
    { 19.8, 22,   26.4,   16.5, 17.6, 22,     15.4, 15.4, 19.8,   24.2, 24.2, 26.4,   20.9, 20.9, 23.1,   17.6, 19.8, 24.2 },  // 1 por minuto
    { 19.8, 19.8, 24.2,   16.5, 16.5, 19.8,   15.4, 15.4, 17.6,   19.8, 19.8, 24.2,   17.6, 17.6, 22,     17.6, 17.6, 19.8 },  // 4 por minuto
    { 17.6, 17.6, 19.8,   14.3, 14.3, 17.6,   13.2, 13.2, 15.4,   15.4, 15.4, 18.7,   13.2, 13.2, 16.5,   13.2, 13.2, 15.4 },  // 8 por minuto
    { 15.4, 15.4, 17.6,   13.2, 13.2, 14.3,   15.4, 15.4, 16.5,   15.4, 15.4, 18.7,   13.2, 13.2, 16.5,   11,   11,   15.4 },  // 12 por minuto
    { 13.2, 13.2, 15.4,   11,   11,   12.1,   9.9,  9.9,  11,     13.2, 13.2, 17.6,   11,   11,   15.4,   8.8,  8.8,  15.4 },  // 16 por minuto
};
// clang-format on

} // namespace

double peso(qint16 frecuencia, qint16 columna)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 8 && columna >= 1 && columna <= 18);
    return tabla_pesos[frecuencia - 1][columna - 1];
}

qint16 columna(qint16 rango, int caja)
{
    return static_cast<qint16>((caja + 1) + (rango - 1) * 3);
}

// Range, frequency, box size.
Valores valores(const QList<qint16> &o)
{
    return {peso(static_cast<qint16>(o[1] + 1), columna(static_cast<qint16>(o[0] + 1), o[2]))};
}

} // namespace l2manos
