// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/tabla_fuerzas.h"

namespace fuerzas {

// Turns the answers of the two-hand wizards into a row and column and reads both forces there.
// Ranges are checked by Q_ASSERT, which does nothing when QT_NO_DEBUG is defined, so callers must
// pass valid values.
qint16 distancia(const TablaFuerzas &tabla, int opcion)
{
    Q_ASSERT(opcion >= 0 && opcion <= 5);
    return static_cast<qint16>(opcion + tabla.primeraDistancia);
}

qint16 columna(const TablaFuerzas &tabla, qint16 distancia, int altura)
{
    // Removes the table's own starting number to get a position from 0. The third distance at
    // elbow height gives 2 + 6 * 1 + 1 = column 9.
    const int d = distancia - tabla.primeraDistancia;
    Q_ASSERT(d >= 0 && d <= 5 && altura >= 0 && altura <= 2);
    return static_cast<qint16>(d + 6 * altura + 1);
}

double inicial(const TablaFuerzas &tabla, qint16 frecuencia, qint16 columna)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 7 && columna >= 1 && columna <= 18);
    return tabla.inicial[frecuencia - 1][columna - 1];
}

double sostenida(const TablaFuerzas &tabla, qint16 frecuencia, qint16 columna)
{
    Q_ASSERT(frecuencia >= 1 && frecuencia <= 7 && columna >= 1 && columna <= 18);
    return tabla.sostenida[frecuencia - 1][columna - 1];
}

Valores valores(const TablaFuerzas &tabla, const QList<qint16> &o)
{
    const qint16 c = columna(tabla, distancia(tabla, o[0]), o[2]);
    const auto frecuencia = static_cast<qint16>(o[1] + 1);
    // A -1 entry is passed on unchanged.
    return {inicial(tabla, frecuencia, c), sostenida(tabla, frecuencia, c)};
}

} // namespace fuerzas
