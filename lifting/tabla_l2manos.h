// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace l2manos {

// Recommended weight in pounds for lifting or lowering with two hands
// (women): frecuencia 1 to 8, columna 1 to 18, as recorded by the wizard.
double peso(qint16 frecuencia, qint16 columna);

} // namespace l2manos
