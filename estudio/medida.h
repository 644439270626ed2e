// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "informe/informe.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// The measure decided for an evaluation that exceeds its value or has none:
// what is done, who does it, by when, what it costs, and how far it got.
namespace plan {

// "Estado", in the order a measure goes through; stored by number.
enum class Estado : qint16 { Pendiente, EnCurso, Hecha, Comprobada };
inline constexpr qint16 kEstados = 4;

struct Medida {
    QString texto;               // "Medida"
    QString responsable;         // "Responsable"
    QDate fecha;                 // "Fecha prevista"; null for none
    std::optional<double> coste; // "Coste estimado"
    Estado estado = Estado::Pendiente;
    // The proposal of the study it was taken from, if any.
    std::optional<informe::Original> propuesta;
    // The evaluation of the study that re-evaluated the task once done.
    std::optional<informe::Original> reevaluacion;

    friend bool operator==(const Medida &, const Medida &) = default;
};

} // namespace plan
