// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifting/l2manos.h"

#include "base/controles.h"
#include "base/grupoopciones.h"
#include "base/opcion.h"
#include "lifting/actividades.h"
#include "lifting/preguntas.h"
#include "lifting/tabla_l2manos.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace {

const VentanaPasos::Disposicion kDisposicion{
    .actividad = Actividad::L2Manos,
    .titulo = "Levantanmiento a dos manos (mujeres).",
    .opciones = 8,
    .marcosTop = 120,
    .opcionTop = 360,
    .info = {240, 3840, 6495, 375},
    .botonesLeft = 960,
    .botonesTop = 4440,
    .enBarraDeTareas = false,
};

// What the range step shows before any click, also after Back to it.
const char *const kAlturaInicial = "Del piso a 80 cm (31.5 pulgadas)";

// The approximate heights of each lifting range, shown when it is clicked.
const char *const kAlturas[] = {
    "Del piso a 80 cm (0 - 31.5 pulgadas)",      "Del piso a 132 cm (0 - 52.0 pulgadas)",
    "Del piso a 183 cm (0 - 72.0 pulgadas)",     "De 80 cm  a 132 cm (31.5 - 52.0 pulgadas)",
    "De 80 cm  a 183 cm (31.5 - 72.0 pulgadas)", "De 132 cm  a 183 cm (52.0 - 72.0 pulgadas)",
};

const char *const kInfoFrecuencia = "Seleccione la frecuencia de levantamiento mas aproximada a la deseada";
const char *const kInfoCaja = "Seleccione el tamaño de la caja mas aproximado a el deseado";

} // namespace

L2Manos::L2Manos()
    : VentanaPasos(kDisposicion)
{
    // The last option is drawn a little narrower than the others.
    Rangos1->opcion(7)->resize(twips(3195), Rangos1->opcion(7)->height());

    Label1 = crearEtiqueta(this, QStringLiteral("Label1"), QStringLiteral("Levantamiento aproximado:"),
                           {240, 3600, 3735, 255}, arial(9.75));
    mostrarRangos();
    ponerInfo(QString::fromUtf8(kAlturaInicial));
}

void L2Manos::mostrarRangos()
{
    ponerPregunta(l2manos::pregunta(1));
}

void L2Manos::mostrarFrecuencias()
{
    ponerPregunta(l2manos::pregunta(2));
}

void L2Manos::mostrarCajas()
{
    ponerPregunta(l2manos::pregunta(3));
}

void L2Manos::OpcionPulsada(int)
{
    if (paso == 1 && opcion_sel >= 0 && opcion_sel < int(std::size(kAlturas)))
        ponerInfo(QString::fromUtf8(kAlturas[opcion_sel]));
}

void L2Manos::Siguiente()
{
    switch (paso) {
    case 1:
        rango = static_cast<qint16>(opcion_sel + 1);
        cb_anterior->show();
        mostrarFrecuencias();
        ponerInfo(QString::fromUtf8(kInfoFrecuencia));
        Label1->clear();
        // Already at step 2, so selecting the first frequency keeps the hint.
        paso = 2;
        seleccionar(0);
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        mostrarCajas();
        ponerInfo(QString::fromUtf8(kInfoCaja));
        paso = 3;
        seleccionar(0);
        break;
    case 3:
        // The box size is still the selected option.
        columna = l2manos::columna(rango, opcion_sel);
        ponerValores(l2manos::valores(opcionesRespondidas()));
        paso = 4;
        PideUnidades();
        break;
    }
}

void L2Manos::Anterior()
{
    switch (paso) {
    case 2:
        cb_anterior->hide();
        seleccionar(0); // still at step 2: the hint is set below
        mostrarRangos();
        ponerInfo(QString::fromUtf8(kAlturaInicial));
        Label1->setText(QStringLiteral("Levantamiento aproximado"));
        paso = 1;
        break;
    case 3:
        // No option is selected: the box size chosen stays selected, now under
        // a frequency caption, and Next records it as the frequency.
        mostrarFrecuencias();
        ponerInfo(QString::fromUtf8(kInfoFrecuencia));
        Label1->clear();
        paso = 2;
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        break;
    case 4:
        cargarDibujo(QStringLiteral("tcaja.bmp"));
        mostrarCajas();
        seleccionar(0); // still at the units step: the unit goes back to Libras
        ponerInfo(QString::fromUtf8(kInfoCaja));
        paso = 3;
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
        break;
    }
}

QWidget *l2manos::crearVentana()
{
    return new L2Manos;
}
