// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifting/l1mano.h"

#include "lifting/actividades.h"
#include "lifting/preguntas.h"
#include "lifting/tabla_l1mano.h"

#include <QPushButton>

namespace {

// Asks five questions about a one-handed lift, one step at a time, then moves on to the units as
// step 6. The step number paso drives both directions: Siguiente stores the selected option, shows
// the next question and advances paso, while Anterior shows the previous question and lowers it.
// The functions that show a question leave paso alone, so their caller must set it.
const VentanaPasos::Disposicion kDisposicion{
    .actividad = Actividad::L1Mano,
    .titulo = "Levantamientos a una mano",
    .opciones = 6,
    .alto = 5010,
    .info = {240, 3480, 6495, 615},
    .enBarraDeTareas = false,
    .descargaMenuAlTerminar = true,
};

} // namespace

L1MANO::L1MANO()
    : VentanaPasos(kDisposicion)
{
    mostrarPosturas();
}

void L1MANO::mostrarPosturas()
{
    ponerPregunta(l1mano::pregunta(1, postura));
    ponerInfo(QStringLiteral("Seleccione la postura en que se realiza la actividad"));
}

void L1MANO::mostrarSexos()
{
    ponerPregunta(l1mano::pregunta(2, postura));
    ponerInfo(QStringLiteral("Sexo del trabajador"));
}

void L1MANO::mostrarEdades()
{
    ponerPregunta(l1mano::pregunta(3, postura));
    ponerInfo(QStringLiteral("Edad del trabajador"));
}

// The distances offered depend on the posture, so postura must already hold the answer to step 1.
void L1MANO::mostrarAlcances()
{
    ponerPregunta(l1mano::pregunta(4, postura));
    ponerInfo(QStringLiteral("Seleccione la distacia de alcance aproximada (medida desde los hombros)"));
}

void L1MANO::mostrarFrecuencias()
{
    ponerPregunta(l1mano::pregunta(5, postura));
    ponerInfo(QStringLiteral("Seleccione la frecuencia con que se realizan los levantamientos"));
}

void L1MANO::Siguiente()
{
    switch (paso) {
    case 1:
        postura = opcion_sel;
        cb_anterior->show();
        mostrarSexos();
        paso = 2;
        seleccionar(0);
        break;
    case 2:
        sexo = opcion_sel;
        mostrarEdades();
        paso = 3;
        seleccionar(0);
        break;
    case 3:
        // Stored counting from 1: option 0 becomes 1, option 2 becomes 3.
        edad = static_cast<qint16>(opcion_sel + 1);
        mostrarAlcances();
        paso = 4;
        seleccionar(0);
        break;
    case 4:
        // The option is converted with the posture it was offered for. Changing the posture means
        // passing through this step again, so the two stay in agreement.
        alcance = l1mano::alcance(postura, opcion_sel);
        mostrarFrecuencias();
        paso = 5;
        seleccionar(0);
        break;
    case 5:
        frecuencia = opcion_sel;
        ponerValores(l1mano::valores(opcionesRespondidas()));
        paso = 6;
        PideUnidades();
        break;
    }
}

// Fields already answered are not cleared; going forward again overwrites them. At step 1 no case
// applies.
void L1MANO::Anterior()
{
    // Still at the step being left: at the units step this sets the unit back to 0.
    seleccionar(0);
    switch (paso) {
    case 2:
        mostrarPosturas();
        cb_anterior->hide();
        paso = 1;
        break;
    case 3:
        mostrarSexos();
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        paso = 2;
        break;
    case 4:
        mostrarEdades();
        paso = 3;
        break;
    case 5:
        mostrarAlcances();
        paso = 4;
        break;
    case 6:
        mostrarFrecuencias();
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        paso = 5;
        break;
    }
}

QWidget *l1mano::crearVentana()
{
    return new L1MANO;
}
