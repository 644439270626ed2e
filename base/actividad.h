// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <iterator>

// The kinds of material handling, in the menu's order: the number of each
// is what a record keeps as its activity.
enum class Actividad : qint16 {
    L2Manos,  // lift or lower with two hands
    L1Mano,   // lift or lower with one hand
    Carry2,   // carry with two hands
    Carry1,   // carry with one hand
    Push2,    // push with two hands
    Pull2,    // pull with two hands
    PP1,      // push or pull with one hand
    Posturas, // awkward postures: no evaluation yet
};

// The unit of the results, as a Resultado keeps it in unidad_medida.
enum class Unidad : qint16 {
    Libras,
    Kilogramos,
};

// What peso_resultado holds when the tables have no value for the
// frequency chosen (two-hand push and pull).
inline constexpr double kSinValor = -1;

// Everything the program says about one activity, wherever it says it.
struct DescripcionActividad {
    Actividad actividad;
    const char *menu;     // its option's caption in the menu
    const char *ventana;  // its question window's name; null without one
    const char *titulo;   // the heading of its results and of its report's questions
    const char *dibujo;   // the menu's picture of it
    const char *archivo;  // the words its report's file name gives it
    int pasos;            // question steps; 0 without an evaluation
    bool dosFuerzas;      // gives the initial and the sustained force
    unsigned persona = 0; // the steps that describe the person, a bit per step (bit 0 the first)
};

// clang-format off
inline constexpr DescripcionActividad kDescripciones[] = {
    {Actividad::L2Manos, "Levantar o bajar a dos manos.", "L2Manos",
     "Peso recomendado para levantamientos a dos manos (75% mujeres)",
     "pdm0.BMP", "levantar o bajar a dos manos", 3, false},
    {Actividad::L1Mano, "Levantar o bajar a una mano", "L1MANO",
     "Peso recomendado para levantamientos a una mano",
     "pdm1.BMP", "levantar o bajar a una mano", 5, false, 0b00110}, // sex and age
    {Actividad::Carry2, "Acarrear a dos manos   ", "CARRY2",
     "Peso máximo recomendado para acarreos a dos mano",
     "pdm2.BMP", "acarrear a dos manos", 3, false},
    {Actividad::Carry1, "Acarrear a una mano", "CARRY1",
     "Peso máximo recomendado para acarreos a una mano",
     "pdm3.BMP", "acarrear a una mano", 2, false},
    {Actividad::Push2, "Empujar a dos manos", "PUSH2",
     "Pesos recomendados para empujar objetos a dos manos",
     "pdm4.BMP", "empujar a dos manos", 3, true},
    {Actividad::Pull2, "Jala a dos manos", "PULL2",
     "Pesos recomendados para jalar objetos a dos manos",
     "pdm5.BMP", "jalar a dos manos", 3, true},
    {Actividad::PP1, "Empujar o jalar a una mano", "PP1",
     "Peso recomendados para jalar objetos a una mano",
     "pdm6.BMP", "empujar o jalar a una mano", 3, false},
    {Actividad::Posturas, "Manejo de materiales en posturas dificiles", nullptr,
     "Peso recomendado para levantar objetos en posturas difíciles",
     "pdm7.BMP", nullptr, 0, false},
};
// clang-format on

inline constexpr int kNumeroActividades = int(std::size(kDescripciones));

// The description of activity number `numero`; null for a number that is
// none.
constexpr const DescripcionActividad *describir(qint16 numero)
{
    return numero >= 0 && numero < kNumeroActividades ? &kDescripciones[numero] : nullptr;
}

constexpr const DescripcionActividad &describir(Actividad actividad)
{
    return kDescripciones[qint16(actividad)];
}

// Whether activity number `numero` gives two forces.
constexpr bool dosFuerzas(qint16 numero)
{
    const DescripcionActividad *d = describir(numero);
    return d && d->dosFuerzas;
}

// Question steps of activity number `numero`; 0 for one without an
// evaluation and for a number that is none.
constexpr int pasosDe(qint16 numero)
{
    const DescripcionActividad *d = describir(numero);
    return d ? d->pasos : 0;
}

// Whether a unit kept as a number (unidad_medida) is kilograms; any other
// number is pounds.
constexpr bool enKilogramos(qint16 unidad)
{
    return unidad == qint16(Unidad::Kilogramos);
}

// The table is in the enum's order, so that an activity's number finds its row.
static_assert([] {
    for (int i = 0; i < kNumeroActividades; ++i) {
        if (qint16(kDescripciones[i].actividad) != i)
            return false;
    }
    return true;
}());
