// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/pp1.h"

#include "pushpull/actividades.h"
#include "pushpull/preguntas.h"
#include "pushpull/tabla_pp1.h"

namespace {

// Runs the wizard for pushing or pulling with one hand: three questions with two options each,
// followed by the result. PreparaPaso supplies the texts of a step, Registrar records its answer,
// and the answer to the third question triggers the calculation from all the option indexes.
const VentanaPasos::Disposicion kDisposicion{
    .actividad = Actividad::PP1,
    .titulo = "Empujar ó jalar a una mano",
    .opciones = 2,
    .estilo = VentanaPasos::Estilo::MuestraPaso,
    .opcionLeft = 600,
    .opcionTop = 240,
    .opcionSeparacion = 480,
    .opcionAncho = 3195,
    .botonesLeft = 960,
    .redimensionable = true,
};

} // namespace

PP1::PP1()
    : VentanaPasos(kDisposicion)
{
    MuestraPaso(1);
}

void PP1::Registrar(qint16 n)
{
    switch (n) {
    case 1:
        // Stored from 1, so "Empujar" (index 0) becomes 1 and "Jalar" becomes 2.
        actividad_pp = static_cast<qint16>(opcion_sel + 1);
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        break;
    case 3:
        // Unlike the two fields before it, this one keeps the index from 0.
        mano = opcion_sel;
        ponerValores(pp1::valores(opcionesRespondidas()));
        break;
    }
}

void PP1::PreparaPaso(qint16 n)
{
    switch (n) {
    case 1:
        ponerPregunta(pp1::pregunta(1));
        ponerInfo(QStringLiteral("Seleccione la actividad"));
        break;
    case 2:
        ponerPregunta(pp1::pregunta(2));
        ponerInfo(QStringLiteral("Seleccione la frecuencia con que empuja o jala"));
        break;
    case 3:
        ponerPregunta(pp1::pregunta(3));
        // An empty text replaces the hint of the previous step, which would otherwise stay under
        // this question.
        ponerInfo(QString());
        break;
    }
}

QWidget *pp1::crearVentana()
{
    return new PP1;
}
