// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textos.h"

#include "base/actividad.h"
#include "results/formato.h"

#include <iterator>

namespace {

// The pieces of the two-force sentences.
constexpr const char *kInicial = "Peso máximo inicial: ";
constexpr const char *kSostenido = "peso máximo sostenido: ";
constexpr const char *kSinValorParaFrecuencia = "No se puede calcular el peso máximo para la frecuencia dada";

constexpr const char *unidades[2] = {"Libras", "Kilogramos"};

// Only the single-weight line gets these leading spaces; the two-force sentence starts at the
// margin.
constexpr int kEspaciosAntesDelPeso = 50;

// The words a report's file name gives each activity, in the activities'
// order; the one-hand push or pull by the answer of its first step.
static constexpr const char *kArchivos[] = {
    "levantar o bajar a dos manos", "levantar o bajar a una mano", "acarrear a dos manos", "acarrear a una mano",
    "empujar a dos manos",          "jalar a dos manos",           "empujar a una mano",   nullptr,
};
static constexpr const char *kJalarAUnaMano = "jalar a una mano";
// archivoEnDocumento() indexes the table with the activity number, so a table of another length
// must stop the build.
static_assert(std::size(kArchivos) == kNumeroActividades);

} // namespace

QString tituloActividad(qint16 tipo_actividad)
{
    // An activity number that describir() does not know comes back as null and gives an empty
    // title.
    const DescripcionActividad *d = describir(tipo_actividad);
    return d ? QString::fromUtf8(d->titulo) : QString();
}

QString archivoEnDocumento(const Registro &r)
{
    // The range check comes before the table is indexed; a number outside it gives an empty name.
    // The null entry at the end of the table gives an empty name too, since QString::fromUtf8
    // accepts a null pointer.
    if (r.tipo_actividad < 0 || r.tipo_actividad >= kNumeroActividades)
        return {};
    // Step 1 of the one-hand push or pull: 0 "Empujar", 1 "Jalar".
    if (r.tipo_actividad == qint16(Actividad::PP1) && !r.respuestas.isEmpty() && r.respuestas[0].opcion == 1)
        return QString::fromUtf8(kJalarAUnaMano);
    return QString::fromUtf8(kArchivos[r.tipo_actividad]);
}

QString nombreUnidad(qint16 unidad_medida)
{
    return QString::fromUtf8(unidades[enKilogramos(unidad_medida) ? 1 : 0]);
}

QString textoResultado(qint16 tipo_actividad, double peso_resultado, double peso_sostenido, qint16 unidad_medida)
{
    const bool kilos = enKilogramos(unidad_medida);
    // The values arrive in pounds and are converted only for the text: 20 becomes 9.06 when
    // kilograms are chosen.
    const double peso = kilos ? peso_resultado * kKilosPorLibra : peso_resultado;
    const double sostenido = kilos ? peso_sostenido * kKilosPorLibra : peso_sostenido;
    const QString unidad = nombreUnidad(unidad_medida);

    if (dosFuerzas(tipo_actividad)) {
        // The test reads the value as it came, not `peso`, because the conversion could turn the
        // marker into another number.
        if (peso_resultado == kSinValor)
            return QString::fromUtf8(kSinValorParaFrecuencia);
        return QString::fromUtf8(kInicial) + formatoNumero(peso) + u' ' + unidad + QStringLiteral(",  ")
               + QString::fromUtf8(kSostenido) + formatoNumero(sostenido) + u' ' + unidad;
    }
    return QString(kEspaciosAntesDelPeso, u' ') + formatoNumero(peso) + QStringLiteral("  ") + unidad;
}
