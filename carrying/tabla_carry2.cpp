// SPDX-License-Identifier: GPL-3.0-or-later
#include "carrying/tabla_carry2.h"

namespace carry2 {
namespace {

// Pounds; row = frecuencia, column = columna: columns 1-3 at elbow height,
// 4-6 at knee height, each over 2 m 13 cm (7 ft), 4 m 27 cm (14 ft) and
// 8 m 54 cm (28 ft).
// clang-format off
static constexpr double tabla_pesos[7][6] = {
    //  Al nivel de los codos      Al nivel de las rodillas
    //  7 pies  14 pies  28 pies   7 pies  14 pies  28 pies
    {   29,     24,      24,       33,     24,      24 },  // 6 segundos
    {   31,     26,      26,       37,     29,      29 },  // 12 segundos
    {   33,     33,      31,       40,     35,      35 },  // 1 minuto
    {   33,     33,      31,       40,     35,      35 },  // 2 minutos
    {   35,     35,      31,       42,     37,      37 },  // 5 minutos
    {   35,     35,      31,       42,     37,      37 },  // 30 minutos
    {   46,     46,      42,       55,     51,      51 },  // 8 horas
};
// clang-format on

} // namespace

double peso(qint16 frecuencia, qint16 columna)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 7 && columna >= 1 && columna <= 6);
    return tabla_pesos[frecuencia - 1][columna - 1];
}

qint16 columna(qint16 distancia, int nivel)
{
    return static_cast<qint16>(distancia + 3 * nivel);
}

// Distance, frequency, carry height.
Valores valores(const QList<qint16> &o)
{
    return {peso(static_cast<qint16>(o[1] + 1), columna(static_cast<qint16>(o[0] + 1), o[2]))};
}

} // namespace carry2
