// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/descriptor.h"
#include "carrying/preguntas.h"
#include "carrying/tabla_carry1.h"
#include "carrying/tabla_carry2.h"

// The carrying activities, as the rest of the program knows them.

namespace carry2 {

// Describes the two carrying activities to the rest of the program, each by a kDescriptor that
// ties its menu entry to its window, questions and table values.
QWidget *crearVentana();

// The lambda drops its second argument because these questions depend on the step alone, not on an
// earlier answer.
inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::Carry2,
    .menu = {1320, 4395, 510},
    .seccionGuia = "Acarrear a dos manos",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = valores,
};

} // namespace carry2

namespace carry1 {

QWidget *crearVentana();

inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::Carry1,
    .menu = {1800, 4395, 510},
    .seccionGuia = "Acarrear a una mano",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = valores,
};

} // namespace carry1
