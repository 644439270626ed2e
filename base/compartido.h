// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QString>
#include <QtGlobal>

// The values through which the windows hand an evaluation to each other.
// They live for the whole run; each evaluation overwrites them.
namespace compartido {

// Picture folder, always ending with '/'; set each time the menu loads.
inline QString ruta_dibujos;

// Activity 0 to 7 chosen in the menu by its last "Continuar".
inline qint16 tipo_actividad = 0;

// Recommended weight in pounds (for two-hand push and pull the maximum
// initial force); kSinValor when no value exists for the chosen frequency.
inline double peso_resultado = 0;

// Maximum sustained force in pounds (two-hand push and pull only).
inline double peso_sostenido = 0;

// Unit of the results: 0 Libras, 1 Kilogramos.
inline qint16 unidad_medida = 0;

} // namespace compartido
