// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/fuerzadosmanos.h"

#include "shell/compartido.h"

namespace {

const QStringList &distancias()
{
    static const QStringList textos = {
        QStringLiteral("2 m 13 cm (7 pies)"),    QStringLiteral("7 m 62 cm (25 pies)"),
        QStringLiteral("15 m 24 cm (50 pies)"),  QStringLiteral("30 m 48 cm (100 pies)"),
        QStringLiteral("45 m 72 cm (150 pies)"), QStringLiteral("60 m 96 cm (200 pies)"),
    };
    return textos;
}

const QStringList &frecuencias()
{
    static const QStringList textos = {
        QStringLiteral("6 segundos"), QStringLiteral("12 segundos"), QStringLiteral("1 minuto"),
        QStringLiteral("2 minutos"),  QStringLiteral("5 minutos"),   QStringLiteral("30 minutos"),
        QStringLiteral("8 horas"),
    };
    return textos;
}

const QStringList &alturas()
{
    static const QStringList textos = {
        QStringLiteral("Al nivel de los hombros"),
        QStringLiteral("Al nivel de los codos"),
        QStringLiteral("Al nivel de las rodillas"),
    };
    return textos;
}

} // namespace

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
        distancia = variante.distancia(opcion_sel);
        break;
    case 2:
        frecuencia = static_cast<qint16>(opcion_sel + 1);
        break;
    case 3:
        // The height is not kept: it only picks the column.
        columna = variante.columna(distancia, opcion_sel);
        compartido::peso_resultado = variante.inicial(frecuencia, columna);
        compartido::peso_sostenido = variante.sostenida(frecuencia, columna);
        break;
    }
}

void FuerzaDosManos::PreparaPaso(qint16 n)
{
    switch (n) {
    case 1:
        ponerPregunta(QString::fromUtf8(variante.marcoDistancia), distancias());
        ponerInfo(QString::fromUtf8(variante.infoDistancia));
        break;
    case 2:
        ponerPregunta(QString::fromUtf8(variante.marcoFrecuencia), frecuencias());
        // Option 0 is the selected one on the way in, either way.
        ponerInfo(ecoFrecuencia(0));
        break;
    case 3:
        ponerPregunta(QStringLiteral("Altura"), alturas());
        ponerInfo(QStringLiteral("Seleccione la altura de las manos"));
        break;
    }
}

void FuerzaDosManos::OpcionPulsada(int i)
{
    if (paso == 2)
        ponerInfo(ecoFrecuencia(i));
}

QString FuerzaDosManos::ecoFrecuencia(int i) const
{
    return QString::fromUtf8(variante.ecoFrecuencia) + textoOpcion(i);
}
