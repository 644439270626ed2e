// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportar/tabla.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What goes into a workbook, worked out from the study beforehand, so that
// the part that writes it needs nothing of the program but Qt: on Linux it
// is a module of its own, loaded with the Excel library (and the OpenSSL
// library that one links) only when a workbook is first written.
namespace exportar {

struct Contenido {
    QStringList cabecera;      // sheet "Evaluaciones"
    QList<QList<Celda>> filas; // one per evaluation, as many cells as the header
    // Sheet "Resumen": each field's name and its value, a cell of its own
    // ("Evaluaciones" is written as the whole number `evaluaciones`).
    QList<std::pair<QString, Celda>> resumen;
    qsizetype evaluaciones = 0;
    QStringList cabeceraPlan;      // sheet "Plan de acción"
    QList<QList<Celda>> filasPlan; // one per measure
    // The workbook's properties.
    QString titulo, programa, autor, empresa;
};

// The workbook's bytes; nothing when it could not be made (the temporary
// folder it is made in is not writable or is full).
std::optional<QByteArray> escribirLibro(const Contenido &contenido);

// The module's file and its entry point, which calls escribirLibro.
inline constexpr char kModuloExcel[] = "quilmar_excel";
inline constexpr char kEntradaExcel[] = "quilmar_escribir_libro";
using EntradaExcel = bool (*)(const Contenido *contenido, QByteArray *bytes);

} // namespace exportar
