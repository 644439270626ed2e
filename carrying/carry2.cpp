// SPDX-License-Identifier: GPL-3.0-or-later
#include "carrying/carry2.h"

#include "carrying/actividades.h"
#include "carrying/preguntas.h"
#include "carrying/tabla_carry2.h"

#include <QPushButton>

namespace {

// Asks for distance, frequency and carry height, then shows the table's weight and asks for the
// unit. `paso` holds the step on screen and changes last or nearly so in each move, so what runs
// before it still sees the step being left. The seven options are those of the frequency, the
// longest question.
const VentanaPasos::Disposicion kDisposicion{
    .actividad = Actividad::Carry2,
    .titulo = "Acarreos a dos manos (mujeres)",
    .opciones = 7,
};

const char *const kInfoDistancia = "Seleccione la distancia mas aproximada";
const char *const kInfoNivel = "Seleccione el nivel del levantamiento";

} // namespace

CARRY2::CARRY2()
    : VentanaPasos(kDisposicion)
{
    mostrarDistancias();
    ponerInfo(QString::fromUtf8(kInfoDistancia));
}

void CARRY2::mostrarDistancias()
{
    ponerPregunta(carry2::pregunta(1));
}

void CARRY2::mostrarFrecuencias()
{
    ponerPregunta(carry2::pregunta(2));
}

void CARRY2::mostrarNiveles()
{
    ponerPregunta(carry2::pregunta(3));
}

// The frequency step's hint echoes the frequency of option `i`.
void CARRY2::repetirFrecuencia(int i)
{
    ponerInfo(QStringLiteral("Un acarreo cada ") + textoOpcion(i));
}

// Only the frequency step echoes its option; the other steps keep a fixed hint.
void CARRY2::OpcionPulsada(int i)
{
    if (paso == 2)
        repetirFrecuencia(i);
}

void CARRY2::Siguiente()
{
    switch (paso) {
    case 1:
        distancia = static_cast<qint16>(opcion_sel + 1);
        cb_anterior->show();
        mostrarFrecuencias();
        // Called directly because `paso` is still 1 when seleccionar(0) runs, so OpcionPulsada
        // would not echo anything. Going back from step 3 needs the same call.
        repetirFrecuencia(0);
        seleccionar(0);
        paso = 2;
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        mostrarNiveles();
        seleccionar(0); // still at step 2: echoes once more, replaced below
        ponerInfo(QString::fromUtf8(kInfoNivel));
        paso = 3;
        break;
    // The first three columns are for elbow height and the next three for knee height: distance 2
    // at the knees, option 1, gives column 2 + 3 * 1 = 5.
    case 3:
        cargarDibujo(QStringLiteral("umedida.bmp"));
        // The carry height is still the selected option.
        columna = carry2::columna(distancia, opcion_sel);
        ponerValores(carry2::valores(opcionesRespondidas()));
        PideUnidades();
        paso = 4;
        break;
    }
}

void CARRY2::Anterior()
{
    switch (paso) {
    case 2:
        cb_anterior->hide();
        mostrarDistancias();
        seleccionar(0); // still at step 2: echoes once more, replaced below
        paso = 1;
        ponerInfo(QString::fromUtf8(kInfoDistancia));
        break;
    case 3:
        mostrarFrecuencias();
        repetirFrecuencia(0);
        seleccionar(0);
        paso = 2;
        break;
    case 4:
        cargarDibujo(QStringLiteral("tcaja.bmp"));
        mostrarNiveles();
        seleccionar(0); // still at the units step: the unit goes back to Libras
        ponerInfo(QString::fromUtf8(kInfoNivel));
        paso = 3;
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        break;
    }
}

QWidget *carry2::crearVentana()
{
    return new CARRY2;
}
