// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace carry1 {

// Recommended weight in pounds for carrying with one hand (women):
// frecuencia 1 or 2, distancia 1 to 3, as recorded by the wizard.
double peso(qint16 frecuencia, qint16 distancia);

} // namespace carry1
