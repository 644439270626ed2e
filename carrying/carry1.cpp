// SPDX-License-Identifier: GPL-3.0-or-later
#include "carrying/carry1.h"

#include "carrying/actividades.h"
#include "carrying/preguntas.h"
#include "carrying/tabla_carry1.h"

#include <QPushButton>

namespace {

// Asks for distance and frequency, then shows the table's weight and asks for the unit. `paso`
// holds the step on screen: Siguiente stores the answer and moves on, Anterior goes back. The
// three options are what the longer question, the distance, needs.
const VentanaPasos::Disposicion kDisposicion{
    .actividad = Actividad::Carry1,
    .titulo = "Acarreos a una mano (mujeres)",
    .opciones = 3,
};

} // namespace

CARRY1::CARRY1()
    : VentanaPasos(kDisposicion)
{
    mostrarDistancias();
}

void CARRY1::mostrarDistancias()
{
    ponerPregunta(carry1::pregunta(1));
    ponerInfo(QStringLiteral("Seleccione la distancia aproximada"));
}

void CARRY1::mostrarFrecuencias()
{
    ponerPregunta(carry1::pregunta(2));
    ponerInfo(QStringLiteral("Seleccione la frecuencia de los acarreos "));
}

void CARRY1::Siguiente()
{
    switch (paso) {
    case 1:
        // Options count from 0 and the stored answers from 1, so the third distance, option 2, is
        // kept as 3. It must be read before seleccionar(0) below replaces the selection.
        distancia = static_cast<qint16>(opcion_sel + 1);
        cb_anterior->show();
        mostrarFrecuencias();
        seleccionar(0);
        paso = 2;
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        cargarDibujo(QStringLiteral("umedida.bmp"));
        ponerValores(carry1::valores(opcionesRespondidas()));
        PideUnidades();
        paso = 3;
        break;
    }
}

void CARRY1::Anterior()
{
    // Still at the step being left: at the units step this sets the unit back to 0.
    seleccionar(0);
    switch (paso) {
    case 2:
        cb_anterior->hide();
        mostrarDistancias();
        paso = 1;
        break;
    case 3:
        mostrarFrecuencias();
        paso = 2;
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        break;
    }
}

QWidget *carry1::crearVentana()
{
    return new CARRY1;
}
