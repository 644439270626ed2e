// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/descriptor.h"
#include "lifting/preguntas.h"
#include "lifting/tabla_l1mano.h"
#include "lifting/tabla_l2manos.h"

// The lifting activities, as the rest of the program knows them.

namespace l2manos {

QWidget *crearVentana();

inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::L2Manos,
    .menu = {360, 4395, 510},
    .seccionGuia = "Levantar o bajar a dos manos",
    .crearVentana = crearVentana,
    .pregunta = [](int paso, qint16) { return pregunta(paso); },
    .valores = valores,
};

} // namespace l2manos

namespace l1mano {

QWidget *crearVentana();

// Its reach distances (step 4) are those of the posture answered at step 1.
inline constexpr DescriptorActividad kDescriptor = {
    .actividad = Actividad::L1Mano,
    .menu = {960, 4400, 270},
    .seccionGuia = "Levantar o bajar a una mano",
    .crearVentana = crearVentana,
    .pregunta = pregunta,
    .valores = valores,
    .pasoQueDepende = 4,
    .pasoDelQueDepende = 1,
    .significado = alcanceCm,
};

} // namespace l1mano
