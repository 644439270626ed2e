// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/push2.h"

#include "pushpull/actividades.h"
#include "pushpull/preguntas.h"
#include "pushpull/tabla_push2.h"

namespace {

// Configures the shared two-hand wizard for pushing, with its own layout, texts and force table.
// The base class keeps a reference to this variant, so it must live as long as any window. The
// frequency prefix ends in a space because the option text is appended directly, as in "1 empuje
// cada 6 segundos".
const FuerzaDosManos::Variante kVariante{
    .disposicion =
        {
            .actividad = Actividad::Push2,
            .titulo = "Empujar a dos manos",
            .opciones = 7,
            .estilo = VentanaPasos::Estilo::MuestraPaso,
            .marcosTop = 120,
            .opcionTop = 360,
            .info = {240, 3840, 6495, 375},
            .botonesLeft = 960,
            .botonesTop = 4440,
            .enBarraDeTareas = false,
        },
    .pregunta = push2::pregunta,
    .infoDistancia = "Seleccione la distancia empujada",
    .ecoFrecuencia = "1 empuje cada ",
    .tabla = &push2::kFuerzas,
};

} // namespace

PUSH2::PUSH2()
    : FuerzaDosManos(kVariante)
{
}

QWidget *push2::crearVentana()
{
    return new PUSH2;
}
