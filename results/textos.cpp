// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textos.h"

#include "base/actividad.h"
#include "results/formato.h"

namespace {

// The pieces of the two-force sentences.
constexpr const char *kInicial = "Peso máximo inicial: ";
// Starts in lower case because it continues the sentence begun by kInicial, after the comma.
constexpr const char *kSostenido = "peso máximo sostenido: ";
constexpr const char *kSinValorParaFrecuencia =
    "No se puede calcular el peso máximo para la frecuencia dada";

// The position is the unit number: 0 pounds, 1 kilograms.
constexpr const char *unidades[2] = {"Libras", "Kilogramos"};

// These spaces belong to the returned text, so whatever compares or speaks the single-weight line
// receives them too.
constexpr int kEspaciosAntesDelPeso = 50;

} // namespace

QString tituloActividad(qint16 tipo_actividad)
{
    // A type without a description gives an empty title.
    const DescripcionActividad *d = describir(tipo_actividad);
    return d ? QString::fromUtf8(d->titulo) : QString();
}

QString nombreUnidad(qint16 unidad_medida)
{
    return QString::fromUtf8(unidades[enKilogramos(unidad_medida) ? 1 : 0]);
}

// Both weights come in pounds, whatever the unit.
QString textoResultado(qint16 tipo_actividad, double peso_resultado,
                       double peso_sostenido, qint16 unidad_medida)
{
    const bool kilos = enKilogramos(unidad_medida);
    const double peso = kilos ? peso_resultado * kKilosPorLibra : peso_resultado;
    const double sostenido = kilos ? peso_sostenido * kKilosPorLibra : peso_sostenido;
    const QString unidad = nombreUnidad(unidad_medida);

    if (dosFuerzas(tipo_actividad)) {
        // Tests the weight as it came in: once multiplied by 0.453, the marker would no longer
        // equal kSinValor.
        if (peso_resultado == kSinValor)
            return QString::fromUtf8(kSinValorParaFrecuencia);
        return QString::fromUtf8(kInicial) + formatoNumero(peso) + u' ' + unidad + QStringLiteral(",  ")
               + QString::fromUtf8(kSostenido) + formatoNumero(sostenido) + u' ' + unidad;
    }
    // A weight of 15 gives "15.  Libras" for unit 0 and "6.8  Kilogramos" for unit 1, after the
    // spaces.
    return QString(kEspaciosAntesDelPeso, u' ') + formatoNumero(peso) + QStringLiteral("  ")
           + unidad;
}
