// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMenuBar;
class QWidget;
class VentanaInforme;
struct EvaluacionEstudio;
struct Registro;
namespace informe {
struct Informe;
}

// What the user does with studies, from the activity menu's menu bar, the
// report and the results window. Every question and message is a window-
// modal dialog over `padre`.
namespace acciones {

// The activity menu's menu bar, "&Estudio" and "A&yuda", whose commands
// act over `ventana`; the menu lays it out above its controls.
QMenuBar *crearBarra(QWidget *ventana);

// Before the open study is closed or the program ends: with unsaved
// changes asks "¿Guardar los cambios del estudio?" and saves when told.
// True when the caller may go on (nothing to save, saved, or not wanted);
// false when the user cancelled or the save failed.
bool guardarCambios(QWidget *padre);

// Before the program ends: a report closed with a real load typed that
// went nowhere (not into the study, nor to paper, a PDF or the clipboard)
// is offered to the study first ("Añadir al estudio", "No añadir",
// "Cancelar"); then guardarCambios. True when the program may end.
bool antesDeTerminar(QWidget *padre);

// Whether the study holds this report's evaluation with these loads.
bool enElEstudio(const informe::Informe &informe);

void nuevo(QWidget *padre);
void abrir(QWidget *padre);
// Opens the study of file `ruta`; on failure says why and keeps the open
// study. True when opened.
bool abrirArchivo(QWidget *padre, const QString &ruta);
// At start-up, with the program's arguments: `quilmar FILE` opens the
// study FILE over the menu, once the menu is on the screen.
void alArrancar(const QStringList &argumentos);

// At start-up, over the menu: what programs that are gone left in the
// recovery folder `carpeta` is listed in one question, "Recuperar" (the
// latest study as unsaved changes over its file, the latest report as a
// report), "Descartar" (the copies go) or "Más tarde" (asked again at the
// next start).
void ofrecerRecuperacion(QWidget *padre, const QString &carpeta);

// A recovery copy could not be written (`error`): said over the active
// window; the study itself is not touched.
void avisarCopiaFallida(const QString &error);

bool guardar(QWidget *padre);
bool guardarComo(QWidget *padre);
void verEstudio(QWidget *padre);
// The study for spreadsheets: a CSV file in the convention the save
// dialog's filter names (the system locale's preselected), an Excel workbook.
void exportarCsv(QWidget *padre);
void exportarExcel(QWidget *padre);
void acercaDe(QWidget *padre);

// Adds an evaluation to the open study, to a new one when none is open.
// One already there unchanged is said to be there; changed (its fields or
// loads), the user is asked whether to replace it ("Reemplazar", undone in
// the study window), add it as a new one or cancel. True when added or
// replaced.
bool agregar(QWidget *padre, const EvaluacionEstudio &evaluacion);

// "Probar el cambio..." on a report not in the study: the report goes into
// the study (a new one when none is open) before the change is tried.
void agregarOriginal(const informe::Informe &original);

// The proposal's report says that its original was added and offers to
// take it back out ("&Deshacer"), while the proposal is not in the study.
void ponerDeshacerOriginal(VentanaInforme *ventana, const informe::Informe &original);

// Gives a report window its "&Añadir al estudio" button.
void ponerBotonAgregar(VentanaInforme *ventana);

// The study window's "&Editar...": its question window opens with the
// evaluation's answers and `unidad` selected; the report it leads to
// replaces the evaluation (ponerBotonReemplazar).
void editar(const EvaluacionEstudio &evaluacion, qint16 unidad);

// "Probar el cambio..." in the report of a study's evaluation: its question
// window opens with the change's answers `opciones` and `unidad`; the
// report it leads to is a proposal for `original`, which is in the study.
void probarCambio(const informe::Informe &original, const QList<qint16> &opciones, qint16 unidad);

// "Comprobar..." on the done measure `medida` of a study's evaluation
// `original`: its question window opens with `opciones` (the answers of the
// proposal the measure was taken from, else its own) and `unidad`; the
// report it leads to is the task's re-evaluation (ponerBotonReevaluacion),
// and says so after that measure.
void comprobar(const informe::Informe &original, const QString &medida, const QList<qint16> &opciones, qint16 unidad);

// Gives the report of a task checked again its "&Añadir al estudio": it is
// added as the re-evaluation of the study's evaluation of record
// `original`, whose measure becomes "Comprobada" when the task is within
// its value and stays "Hecha" otherwise, in the study window, where
// "Deshacer" takes it back.
void ponerBotonReevaluacion(VentanaInforme *ventana, const Registro &original);

// Gives the report of a corrected evaluation its "Reempla&zar en el
// estudio" button: the study's evaluation of record `original` is replaced
// by it in the study window, where "Deshacer" brings the old one back.
void ponerBotonReemplazar(VentanaInforme *ventana, const Registro &original);

} // namespace acciones
