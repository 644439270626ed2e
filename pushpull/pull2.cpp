// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/pull2.h"

#include "pushpull/actividades.h"
#include "pushpull/preguntas.h"
#include "pushpull/tabla_pull2.h"

namespace {

// Configures the shared two-hand wizard for pulling, with its own texts and force table. The
// variant has static storage because the windows keep a reference to it. Seven options are needed
// for the frequency step, the longest.
const FuerzaDosManos::Variante kVariante{
    .disposicion =
        {
            .actividad = Actividad::Pull2,
            .titulo = "Jalar a dos manos",
            .opciones = 7,
            .estilo = VentanaPasos::Estilo::MuestraPaso,
        },
    .pregunta = pull2::pregunta,
    .infoDistancia = "Seleccione la distancia",
    .ecoFrecuencia = "Uno cada ",
    .tabla = &pull2::kFuerzas,
};

} // namespace

PULL2::PULL2()
    : FuerzaDosManos(kVariante)
{
}

QWidget *pull2::crearVentana()
{
    return new PULL2;
}
