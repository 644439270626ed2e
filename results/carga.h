// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "results/formato.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A real load (or measured force) and how it stands against a recommended
// value: what the report's verdict says and what a search for task changes
// must agree with to the hundredth.
namespace cargas {

// A real load (or measured force) as the user gave it.
struct Carga {
    double valor = 0;  // in `unidad`, at most two decimals as typed
    qint16 unidad = 0; // 0 Libras, 1 Kilogramos

    friend bool operator==(const Carga &, const Carga &) = default;
};

// A real load against a recommended value in pounds, taken from the figures
// the report shows: both in the load's unit with two decimals, as the
// documents round them. So the verdict, the index and the excess are what a
// reader works out from the two figures printed side by side. Nothing when
// the evaluation gives no value (-1) or the value shows as nothing.
struct Comparacion {
    double razon = 0;      // shown load / shown value, unrounded: what an order of loads goes by
    double indice = 0;     // that index rounded to two decimals, as written
    bool dentro = true;    // the shown load is at most the shown value
    double exceso = 0;     // shown load minus shown value, in the load's unit; 0 when within
    double carga = 0;      // the load as shown, in its unit
    double referencia = 0; // the value as shown, in the load's unit
    qint16 unidad = 0;     // the load's unit, the one all the above are in
};
std::optional<Comparacion> comparar(const Carga &carga, double recomendadoLibras);

// Whether the tables give no value for the record's answers (the two-hand
// push and pull at some distances and frequencies): a task outside what
// they accept, which needs attention before any with a value.
inline bool sinValor(const Registro &registro)
{
    return registro.peso_resultado <= 0;
}

// The conclusion of such an evaluation, wherever it is given.
inline constexpr const char *kFueraDeLasTablas = "Fuera de las tablas: no hay valor recomendado para esta tarea";

// The index as the documents write it: two decimals, "0,85", "1,00".
QString textoIndice(const Comparacion &c, QChar marca = marcaDecimal());

// The load in pounds and in kilograms.
double enLibras(const Carga &carga);
double enKilos(const Carga &carga);

// The load as shown, two decimals at most, in its own unit.
double mostrada(const Carga &carga);

} // namespace cargas
