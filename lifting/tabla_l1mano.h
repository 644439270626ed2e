// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace l1mano {

// Pounds from the table that `frecuencia` chooses (0 less than once a
// minute, 1 more than once a minute), at row alcance 1 to 18 and column
// edad 1 to 3, as recorded by the wizard.
double tabla(qint16 frecuencia, qint16 edad, qint16 alcance);

// Recommended weight in pounds for lifting with one hand: the table value,
// times 0.65 for a woman (sexo 1), unrounded.
double peso(qint16 frecuencia, qint16 sexo, qint16 edad, qint16 alcance);

} // namespace l1mano
