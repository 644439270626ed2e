// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace carry2 {

// Recommended weight in pounds for carrying with two hands (women):
// frecuencia 1 to 7, columna 1 to 6, as recorded by the wizard.
double peso(qint16 frecuencia, qint16 columna);

} // namespace carry2
