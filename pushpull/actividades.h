// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/descriptor.h"
#include "pushpull/preguntas.h"
#include "pushpull/tabla_pp1.h"
#include "pushpull/tabla_pull2.h"
#include "pushpull/tabla_push2.h"

// The pushing and pulling activities, as the rest of the program knows them.

namespace push2 {

// Describes each pushing and pulling activity by one constant record that joins its menu data,
// guide section, window factory, questions and calculation. Callers can therefore show the
// questions or compute the values without creating the window. The two-hand activities share one
// calculation and differ in the force table they pass to it.
QWidget *crearVentana();

inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::Push2,
    .menu = {2400, 4400, 270},
    .seccionGuia = "Empujar a dos manos",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = [](const QList<qint16> &o) { return fuerzas::valores(kFuerzas, o); },
};

} // namespace push2

namespace pull2 {

QWidget *crearVentana();

// Inside this namespace the unqualified pregunta and kFuerzas are the pull ones. The second lambda
// parameter is ignored because these questions depend on the step alone.
inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::Pull2,
    .menu = {2880, 4400, 270},
    .seccionGuia = "Jalar a dos manos",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = [](const QList<qint16> &o) { return fuerzas::valores(kFuerzas, o); },
};

} // namespace pull2

namespace pp1 {

QWidget *crearVentana();

inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::PP1,
    .menu = {3360, 4400, 270},
    .seccionGuia = "Empujar o jalar a una mano",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = valores,
};

} // namespace pp1
