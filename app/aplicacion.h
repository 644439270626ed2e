// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "informe/informe.h"

#include <memory>

class QWidget;
class Respuestas;
class VentanaPasos;
struct Resultado;

// What an evaluation answered again from an earlier one carries from its
// question window to its results and its report: that earlier report, and
// whether a change of it is tried ("&Probar el cambio..."), it is being
// corrected in the study ("&Editar...") or its task checked once its
// measure was done ("Comprobar..."). The windows' connections hold it, so
// that it goes when they do (a cancelled question window takes it along,
// and with it the whole errand).
struct Continuacion {
    informe::Informe original;
    informe::Que que = informe::Que::Propuesta;
    // A change tried from a report that was not in the study: its original
    // was added first, and the proposal's report can take that back.
    bool originalAnadido = false;
    // A check: the text of the measure it checks, for its report to name.
    QString medida;
};

// How the application ties its windows together: each window it creates
// is connected here, when it is created, to what comes after it.
namespace aplicacion {

// A new activity menu, not shown yet: what ventanas::mostrarMenu loads.
QWidget *crearMenu();

// The question window `pasos` just opened: when it finishes, its results
// open over the menu, carrying `continuacion` (null from the menu).
void conectarPreguntas(VentanaPasos *pasos, std::shared_ptr<const Continuacion> continuacion);

// A new results window for `resultado`, not shown yet, stamped with the
// moment it opens: "&Informe..." opens the report of it over it (with
// `continuacion`, null for a new evaluation), "&Salir del programa" asks
// before the program ends.
Respuestas *crearResultados(const Resultado &resultado, std::shared_ptr<const Continuacion> continuacion = nullptr);

// A report recovered after a crash, over `padre` (the menu), with its
// "&Añadir al estudio".
void abrirInformeRecuperado(const informe::Informe &informe, QWidget *padre);

} // namespace aplicacion
