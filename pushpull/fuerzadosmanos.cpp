// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/fuerzadosmanos.h"

// Runs the two-hand push and pull wizard, with layout, questions, hints and force tables taken
// from a Variante. PreparaPaso fills a step and Registrar stores its answer; the distance stored
// at step 1 is needed at step 3 to find the column. The variant is held by reference, so it must
// outlive the window.
FuerzaDosManos::FuerzaDosManos(const Variante &v)
    : VentanaPasos(v.disposicion)
    , variante(v)
{
    MuestraPaso(1);
}

void FuerzaDosManos::Registrar(qint16 n)
{
    switch (n) {
    case 1:
        distancia = fuerzas::distancia(*variante.tabla, opcion_sel);
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        break;
    case 3:
        // The height is not kept: it only picks the column.
        columna = fuerzas::columna(*variante.tabla, distancia, opcion_sel);
        // The forces are derived from the option indexes of all the answers, not from the fields
        // recorded above.
        ponerValores(fuerzas::valores(*variante.tabla, opcionesRespondidas()));
        break;
    }
}

void FuerzaDosManos::PreparaPaso(qint16 n)
{
    switch (n) {
    case 1:
        ponerPregunta(variante.pregunta(1));
        ponerInfo(QString::fromUtf8(variante.infoDistancia));
        break;
    case 2:
        ponerPregunta(variante.pregunta(2));
        // Option 0 is the selected one on the way in, either way.
        ponerInfo(ecoFrecuencia(0));
        break;
    case 3:
        ponerPregunta(variante.pregunta(3));
        ponerInfo(QStringLiteral("Seleccione la altura de las manos"));
        break;
    }
}

void FuerzaDosManos::OpcionPulsada(int i)
{
    // Only the frequency step echoes the selection; the other steps keep the hint that PreparaPaso
    // set.
    if (paso == 2)
        ponerInfo(ecoFrecuencia(i));
}

QString FuerzaDosManos::ecoFrecuencia(int i) const
{
    return QString::fromUtf8(variante.ecoFrecuencia) + textoOpcion(i);
}
