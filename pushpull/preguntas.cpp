// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/preguntas.h"

namespace {

// Supplies the questions of the pushing and pulling wizards by step number. The pull questions are
// built from the push ones, so a change to an option here reaches both windows. The order of the
// options must match the force tables, which are indexed by option position.
static constexpr PreguntaFija kPush2[] = {
    {"Distancia empujada",
     {"2 m 13 cm (7 pies)", "7 m 62 cm (25 pies)", "15 m 24 cm (50 pies)", "30 m 48 cm (100 pies)",
      "45 m 72 cm (150 pies)", "60 m 96 cm (200 pies)"}},
    {"Frecuencia de empuje",
     {"6 segundos", "12 segundos", "1 minuto", "2 minutos", "5 minutos", "30 minutos", "8 horas"}},
    {"Altura", {"Al nivel de los hombros", "Al nivel de los codos", "Al nivel de las rodillas"}},
};

// Only the frame captions of the pull window differ from the push window's.
static constexpr const char *kMarcosPull2[] = {"Distancia ", "Frecuencia", "Altura"};

static constexpr PreguntaFija kPP1[] = {
    {"Actividad", {"Empujar", "Jalar"}},
    {"Frecuencia", {"Menos de una vez por minuto", "Mas de una vez por minuto"}},
    {"Mano que usa", {"La mano que usa es la mano que domina", "La mano que usa es la mano que no domina"}},
};

} // namespace

Pregunta push2::pregunta(int paso)
{
    return desplegar(kPush2, paso);
}

Pregunta pull2::pregunta(int paso)
{
    Pregunta p = push2::pregunta(paso);
    // The replacement array has just three entries, so it is indexed only when the push lookup
    // gave a caption. At step 1 "Distancia empujada" becomes "Distancia ".
    if (!p.marco.isEmpty())
        p.marco = QString::fromUtf8(kMarcosPull2[paso - 1]);
    return p;
}

Pregunta pp1::pregunta(int paso)
{
    return desplegar(kPP1, paso);
}
