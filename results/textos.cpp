// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textos.h"

#include "results/formato.h"

namespace {

// Indexed as the results window's own list: headings 0 to 7, then the
// pieces of the push and pull sentences.
constexpr const char *titulos[11] = {
    "Peso recomendado para levantamientos a dos manos (75% mujeres)",
    "Peso recomendado para levantamientos a una mano",
    "Peso máximo recomendado para acarreos a dos mano",
    "Peso máximo recomendado para acarreos a una mano",
    "Pesos recomendados para empujar objetos a dos manos",
    "Pesos recomendados para jalar objetos a dos manos",
    "Peso recomendados para jalar objetos a una mano",
    "Peso recomendado para levantar objetos en posturas difíciles",
    "Peso máximo inicial: ",
    "peso máximo sostenido: ",
    "No se puede calcular el peso máximo para la frecuencia dada",
};

constexpr const char *unidades[2] = {"Libras", "Kilogramos"};

constexpr int kEspaciosAntesDelPeso = 50;

QString titulo(int i)
{
    return QString::fromUtf8(titulos[i]);
}

} // namespace

QString tituloActividad(qint16 tipo_actividad)
{
    return tipo_actividad >= 0 && tipo_actividad <= 7 ? titulo(tipo_actividad) : QString();
}

QString nombreUnidad(qint16 unidad_medida)
{
    return QString::fromUtf8(unidades[unidad_medida == 1 ? 1 : 0]);
}

QString textoResultado(qint16 tipo_actividad, double peso_resultado,
                       double peso_sostenido, qint16 unidad_medida)
{
    const bool kilos = unidad_medida == 1;
    const double peso = kilos ? peso_resultado * kKilosPorLibra : peso_resultado;
    const double sostenido = kilos ? peso_sostenido * kKilosPorLibra : peso_sostenido;
    const QString unidad = nombreUnidad(unidad_medida);

    if (tipo_actividad == 4 || tipo_actividad == 5) {
        if (peso_resultado == -1)
            return titulo(10);
        return titulo(8) + formatoNumero(peso) + u' ' + unidad + QStringLiteral(",  ")
               + titulo(9) + formatoNumero(sostenido) + u' ' + unidad;
    }
    return QString(kEspaciosAntesDelPeso, u' ') + formatoNumero(peso) + QStringLiteral("  ")
           + unidad;
}
