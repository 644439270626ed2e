// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "results/carga.h"

#include <QList>

#include <optional>

// The changes of a task that bring its measured load within the recommended
// value: every combination of the task's answers is evaluated as a record is
// rebuilt, and held against the loads exactly as the report's verdict holds
// them. The answers that describe the person, not the task, never change.
namespace cambios {

// One combination of answers and what it gives.
struct Alternativa {
    Registro registro;                            // the evaluation those answers give (momento empty)
    QList<int> cambiadas;                         // the steps whose answer reads otherwise, from 0, in order
    std::optional<cargas::Comparacion> inicial;   // the load (or initial force) against its value
    std::optional<cargas::Comparacion> sostenida; // the sustained force against its value
    double razon = 0;                             // the highest index of the measured loads, unrounded

    QList<qint16> opciones() const;
};

// What the search found for an evaluation and its measured loads.
struct Busqueda {
    bool supera = false;              // a measured load exceeds its value, or the task has
                                      // none: the report lists what changes it
    QList<Alternativa> alternativas;  // at most `kMaximo`, best first; empty when none is possible
    std::optional<Alternativa> mejor; // when none is possible: the highest value the task reaches
};

// The alternatives a report lists.
constexpr int kMaximo = 5;

// Whether step `paso` (from 0) of the activity describes the person (the
// one-hand lift's sex and age) and so is never changed.
bool dePersona(qint16 actividad, int paso);

// The alternatives for the record's answers against the load (for the
// two-hand push and pull, the initial force) and the sustained force. An
// alternative gives a value and puts every measured load within it, and
// holds no smaller alternative's changes. Ranked by
// the fewest changed answers, then the lowest index, then the steps that
// change (earlier first), then their new options (lower first). Nothing is
// searched when no load exceeds its value; for a task the tables give no
// value, the alternatives are those that give one (and put the measured
// loads within it, if any were measured).
Busqueda buscar(const Registro &registro, const std::optional<cargas::Carga> &carga,
                const std::optional<cargas::Carga> &sostenida, int maximo = kMaximo);

} // namespace cambios
