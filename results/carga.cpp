// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/carga.h"

#include "base/actividad.h"
#include "results/formato.h"
#include "results/textos.h"

namespace cargas {
namespace {

// Whole hundredths of a non-negative value, rounded half away from zero on
// its decimal text.
qint64 centesimas(double x)
{
    const QString texto = textoDecimal(x);
    const qsizetype punto = texto.indexOf(u'.');
    const QString entera = punto < 0 ? texto : texto.left(punto);
    const QString decimales = (punto < 0 ? QString() : texto.mid(punto + 1)) + QStringLiteral("000");
    qint64 c = entera.toLongLong() * 100 + decimales.left(2).toLongLong();
    if (decimales.at(2) >= u'5')
        ++c;
    return c;
}

} // namespace

double enLibras(const Carga &carga)
{
    return enKilogramos(carga.unidad) ? carga.valor / kKilosPorLibra : carga.valor;
}

double enKilos(const Carga &carga)
{
    return enKilogramos(carga.unidad) ? carga.valor : carga.valor * kKilosPorLibra;
}

std::optional<Comparacion> comparar(const Carga &carga, double recomendado)
{
    if (recomendado <= 0)
        return std::nullopt;
    // Against the recommended value as the user reads it, in the unit the
    // load was given: a load typed as the value shown is within it, and any
    // load above it, however little, is not.
    const double enUnidad = enKilogramos(carga.unidad) ? recomendado * kKilosPorLibra : recomendado;
    const double referencia = static_cast<double>(centesimas(enUnidad)) / 100;
    if (referencia <= 0)
        return std::nullopt;
    Comparacion comparacion;
    comparacion.razon = carga.valor / referencia;
    const qint64 c = centesimas(comparacion.razon);
    comparacion.indice = QStringLiteral("%1.%2").arg(c / 100).arg(c % 100, 2, 10, QChar(u'0'));
    comparacion.dentro = carga.valor <= referencia;
    if (!comparacion.dentro) {
        const double exceso = carga.valor - referencia;
        comparacion.exceso = enKilogramos(carga.unidad) ? exceso / kKilosPorLibra : exceso;
    }
    return comparacion;
}

} // namespace cargas
