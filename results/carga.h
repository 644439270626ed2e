// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A real load (or measured force) and how it stands against a recommended
// value: what the report's verdict says and what a search for task changes
// must agree with to the hundredth.
namespace cargas {

// A real load (or measured force) as the user gave it.
struct Carga {
    double valor = 0;  // in `unidad`
    qint16 unidad = 0; // 0 Libras, 1 Kilogramos

    friend bool operator==(const Carga &, const Carga &) = default;
};

// A real load against a recommended value in pounds, taken as the user
// reads it: in the load's unit, with two decimals as the number format
// rounds. The index (load / that value) with two decimals, rounded the same
// way; whether the load is within the value (at most it: an index that reads
// 1.00 may still be above) and by how much it exceeds it otherwise. Nothing
// when the evaluation gives no value (-1).
struct Comparacion {
    double razon = 0;    // the index unrounded: what an order of loads goes by
    QString indice;      // "0.78", "1.00"
    bool dentro = true;  // the load is at most the recommended value
    double exceso = 0;   // load minus recommended value, pounds
};
std::optional<Comparacion> comparar(const Carga &carga, double recomendadoLibras);

// The load in pounds and in kilograms.
double enLibras(const Carga &carga);
double enKilos(const Carga &carga);

} // namespace cargas
