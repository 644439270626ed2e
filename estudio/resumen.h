// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// What the study shows of each evaluation, in the study's unit: the same
// texts in the table, the summary page and the exports.
namespace resumen {

// Real load ÷ recommended value; for two-hand push and pull the larger of
// the two forces' indices. Nothing without a real load or a value.
std::optional<double> indice(const EvaluacionEstudio &e);

// What the study ranks an evaluation by, worst first: above every index
// when the tables give no value for its answers (the task lies outside what
// they accept), else its index, else -1.
double orden(const EvaluacionEstudio &e);

// Index of the evaluation that sets the job's risk (the first outside the
// tables, else the highest index; the first of equals), -1 when none has an
// index and all have a value.
int mayorIndice(const QList<EvaluacionEstudio> &evaluaciones);

// For each evaluation, the evaluation of the study it is a proposal for
// (tried from its report with "Probar el cambio..."); -1 for one that is
// none or whose original is not in the study.
QList<int> originales(const QList<EvaluacionEstudio> &evaluaciones);

// The "Nota" of evaluation `i`: whether it sets the job's risk (the one
// `mayor` names), is a proposal of an evaluation in the study or the
// re-evaluation of a measure, or holds values the tables do not give.
QString nota(const QList<EvaluacionEstudio> &evaluaciones, int i, int mayor, const QList<int> &originales);

// An order of the evaluations with each proposal moved right under its
// original, proposals in the order they had.
QList<int> conPropuestasBajoSuOriginal(const QList<int> &orden, const QList<int> &originales);

QString fecha(const EvaluacionEstudio &e);
QString actividad(const EvaluacionEstudio &e);
QString respuestas(const EvaluacionEstudio &e);
// The figures with their unit, or alone where a heading names it.
enum class Unidades { EnCadaCifra, EnLaCabecera };
QString recomendado(const EvaluacionEstudio &e, qint16 unidad, Unidades u = Unidades::EnCadaCifra);
QString cargaReal(const EvaluacionEstudio &e, qint16 unidad, Unidades u = Unidades::EnCadaCifra);
QString textoIndice(const EvaluacionEstudio &e);
QString veredicto(const EvaluacionEstudio &e);
// Whether the verdict is the good one: a value, and every load within it.
bool conValorDentro(const EvaluacionEstudio &e);

// The study's summary page as HTML for a text document: its fields, the
// task that sets the job's risk and a table of the evaluations, worst
// index first; then, when the study has measures, each task's measure with
// its index before and after, those overdue on `hoy` (none without a day)
// marked "Vencida".
QString htmlResumen(const DatosEstudio &datos, const QDate &hoy = {});

// The plan of action as the study's PDF gives it after the summary, on a
// page of its own: every measure by its planned date, with its task, index
// before and after, person in charge, cost and state, those overdue on the
// day `hoy` marked "Vencida" in red. Nothing when no evaluation has one.
QString htmlPlan(const DatosEstudio &datos, const QDate &hoy);

// "1 evaluación", "2 evaluaciones".
QString cuantasEvaluaciones(qsizetype n);

// The sentence that names the task that sets the job's risk.
QString textoMayorIndice(const QList<EvaluacionEstudio> &evaluaciones);

} // namespace resumen
