// SPDX-License-Identifier: GPL-3.0-or-later
#include "carrying/tabla_carry1.h"

namespace carry1 {
namespace {

// Pounds; row = frecuencia, column = distancia.
// clang-format off
static constexpr double tabla_pesos[2][3] = {
    //  30 m 50 cm   60 m 95 cm   91 m 45 cm
    //  (100 pies)   (200 pies)   (300 pies)
    {   15.4,        14.3,        13.2 },  // Menos de un acarreo por minuto
    {   10.8,        10,          9.2  },  // Mas de un acarreo por minuto
};
// clang-format on

} // namespace

double peso(qint16 frecuencia, qint16 distancia)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 2 && distancia >= 1 && distancia <= 3);
    return tabla_pesos[frecuencia - 1][distancia - 1];
}

// Distance, frequency.
Valores valores(const QList<qint16> &o)
{
    return {peso(static_cast<qint16>(o[1] + 1), static_cast<qint16>(o[0] + 1))};
}

} // namespace carry1
