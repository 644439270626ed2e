// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A study as a spreadsheet gets it: a header and one row per evaluation,
// each cell a text, a number or a date. The CSV file and the workbook are
// written from these same rows, so that both hold the same values.
namespace exportar {

struct Celda {
    enum Tipo { Texto, Numero, Fecha };
    Tipo tipo = Texto;
    // Texto: the text. Numero: the number as the table shows it, with "."
    // as the decimal point; empty for no value. Fecha: unused.
    QString texto;
    double numero = 0;     // Numero: the value of `texto`, so both agree
    QDateTime fecha;       // Fecha: the local day, at 00:00
    bool tecleado = false; // typed by someone: a text no formula may come from
    // The answers: one line per question, "question: answer", for a
    // wrapped cell; `texto` holds the answers alone on one line.
    QStringList lineas;
    // An index: whether its load is within the recommended value.
    std::optional<bool> dentro;
    // A load given in the other unit, converted: only about, since the
    // verdict is reached in the load's own unit.
    bool aproximada = false;
    // What needs attention ("Vencida"): in the colours of a value exceeded.
    bool alerta = false;
};

QStringList cabecera();

// One row per evaluation, in the study's order and unit; each as many
// cells as the header.
QList<QList<Celda>> filas(const DatosEstudio &datos);

// The plan of action: its columns as the plan shows them, one row per
// measure by its planned date, "Vencida" on the day `hoy`; the indices
// as numbers (for the two forces the higher), the date as a date, the
// cost as a number.
QStringList cabeceraPlan();
QList<QList<Celda>> filasPlan(const DatosEstudio &datos, const QDate &hoy);

} // namespace exportar
