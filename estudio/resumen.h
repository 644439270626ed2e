// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the study shows of each evaluation, in the study's unit: the same
// texts in the table, the summary page and the exports.
namespace resumen {

// Real load ÷ recommended value; for two-hand push and pull the larger of
// the two forces' indices. Nothing without a real load or a value.
std::optional<double> indice(const EvaluacionEstudio &e);

// Index of the evaluation that sets the job's risk (the highest index; the
// first of equals), -1 when none has an index.
int mayorIndice(const QList<EvaluacionEstudio> &evaluaciones);

QString fecha(const EvaluacionEstudio &e);
QString actividad(const EvaluacionEstudio &e);
QString respuestas(const EvaluacionEstudio &e);
QString recomendado(const EvaluacionEstudio &e, qint16 unidad);
QString cargaReal(const EvaluacionEstudio &e, qint16 unidad);
QString textoIndice(const EvaluacionEstudio &e);
QString veredicto(const EvaluacionEstudio &e);

// The study's summary page as HTML for a text document: its fields, the
// task that sets the job's risk and a table of the evaluations, worst
// index first.
QString htmlResumen(const DatosEstudio &datos);

// "1 evaluación", "2 evaluaciones".
QString cuantasEvaluaciones(qsizetype n);

// The sentence that names the task that sets the job's risk.
QString textoMayorIndice(const QList<EvaluacionEstudio> &evaluaciones);

} // namespace resumen
