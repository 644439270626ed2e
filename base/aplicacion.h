// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
struct Registro;
namespace informe {
struct Campos;
}

// What the windows of the lower folders ask of the application above them:
// declared here and defined by the application (app/aplicacion.cpp), so
// that no folder includes one above it.
namespace aplicacion {

// A new activity menu, not shown yet.
QWidget *crearMenu();

// A new results window for the evaluation just finished by the question
// window `pasos`, not shown yet.
QWidget *crearResultados(QWidget *pasos);

// The record of the evaluation just finished, which the question window
// fills in when it finishes and the results window stamps when it opens.
Registro &registro();

// Keeps the report fields as typed, for the next report of the run.
void recordarCampos(const informe::Campos &campos);

// The results window's "&Informe...": the report of its evaluation over it.
void abrirInforme(QWidget *resultados);

// The study window's "Exportar a E&xcel...": the open study to a workbook.
void exportarExcel(QWidget *padre);

// Before the program ends: true when it may (see acciones::guardarCambios).
bool guardarCambios(QWidget *padre);

} // namespace aplicacion
