// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/tabla_pp1.h"

namespace pp1 {
namespace {

// Pounds; row = frecuencia, column = actividad_pp.
// clang-format off
static constexpr double tabla_pesos[2][2] = {
    //  Empujar   Jalar
    {   24,       22 },  // Menos de una vez por minuto
    {   16.5,     15 },  // Mas de una vez por minuto
};
// clang-format on

// The part of the force left to the hand that is not the dominant one.
constexpr double kFactorManoQueNoDomina = 0.9;

} // namespace

double peso(qint16 frecuencia, qint16 actividad_pp, qint16 mano)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 2 && actividad_pp >= 1 && actividad_pp <= 2);
    double libras = tabla_pesos[frecuencia - 1][actividad_pp - 1];
    if (mano > 0)
        libras = libras * kFactorManoQueNoDomina;
    return libras;
}

// Push or pull, frequency, hand used.
Valores valores(const QList<qint16> &o)
{
    return {peso(static_cast<qint16>(o[1] + 1), static_cast<qint16>(o[0] + 1), o[2])};
}

} // namespace pp1
