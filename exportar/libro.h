// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

// The study as an Excel workbook (.xlsx). Sheet "Evaluaciones": the bold,
// frozen header with an autofilter and one row per evaluation, numbers as
// number cells with two decimals, dates as date cells, everything else as
// text cells (a text cell is never calculated, whatever it starts with),
// each index coloured by its verdict, the columns as wide as their words.
// Sheet "Resumen": the study's fields and the task that sets the job's
// risk. Sheet "Plan de acción": the measures as the plan shows them,
// "Vencida" in the colours of a value exceeded. Its properties name the
// study and the program with its version.
namespace exportar {

// The workbook's bytes, the measures overdue on the day `hoy`; nothing
// when it could not be made (the temporary folder it is made in is not
// writable or is full).
std::optional<QByteArray> libro(const DatosEstudio &datos, const QDate &hoy = QDate::currentDate());

// Why no workbook can be written at all (the part that writes them is
// missing or cannot be loaded), as a clause for a message; empty when it can.
QString faltaEscritor();

} // namespace exportar
