// SPDX-License-Identifier: GPL-3.0-or-later
#include "carrying/preguntas.h"

namespace {

// Holds the fixed questions of both carrying windows, which `pregunta` unfolds by step number,
// from 1.
static constexpr PreguntaFija kCarry1[] = {
    {"Distancia del acarreo", {"30 m 50 cm (100 pies )", "60 m 95 cm (200 pies)", "91 m 45 cm (300 pies)"}},
    {"Frecuencia del acarreo", {"Menos de un acarreo por minuto", "Mas de un acarreo por minuto"}},
};

// The order of the options matters: their index picks the table row, so "1 minuto", option 2,
// reads row 3 of the weights.
static constexpr PreguntaFija kCarry2[] = {
    {"Distancia del acarreo", {"2 m 13 cm (7 pies)", "4 m 27 cm (14 pies)", "8 m 54 cm (28 pies)"}},
    {"Frecuencia del acarreo",
     {"6 segundos", "12 segundos", "1 minuto", "2 minutos", "5 minutos", "30 minutos", "8 horas"}},
    {"Nivel del acarreo", {"Al nivel de los codos", "Al nivel de las rodillas"}},
};

} // namespace

Pregunta carry1::pregunta(int n)
{
    return desplegar(kCarry1, n);
}

Pregunta carry2::pregunta(int n)
{
    return desplegar(kCarry2, n);
}
