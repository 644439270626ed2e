// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/carga.h"

#include "base/actividad.h"
#include "results/formato.h"
#include "results/textos.h"

namespace cargas {
namespace {

// Whole hundredths of a non-negative value, rounded half away from zero on
// its decimal text, as every shown figure is.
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

QString textoIndice(const Comparacion &c, QChar marca)
{
    return numeroDocumento(c.indice, Decimales::Fijos, marca);
}

double mostrada(const Carga &carga)
{
    return static_cast<double>(centesimas(carga.valor)) / 100;
}

std::optional<Comparacion> comparar(const Carga &carga, double recomendado)
{
    if (recomendado <= 0)
        return std::nullopt;
    // In whole hundredths of the load's unit, as both figures are printed:
    // a load typed as the value shown is within it, and any load above it,
    // however little, is not, by at least the hundredth the report shows.
    const qint64 referencia = centesimas(enKilogramos(carga.unidad) ? recomendado * kKilosPorLibra : recomendado);
    if (referencia <= 0)
        return std::nullopt;
    const qint64 valor = centesimas(carga.valor);
    Comparacion c;
    c.unidad = carga.unidad;
    c.carga = static_cast<double>(valor) / 100;
    c.referencia = static_cast<double>(referencia) / 100;
    c.razon = static_cast<double>(valor) / static_cast<double>(referencia);
    c.indice = static_cast<double>(centesimas(c.razon)) / 100;
    c.dentro = valor <= referencia;
    c.exceso = c.dentro ? 0 : static_cast<double>(valor - referencia) / 100;
    return c;
}

} // namespace cargas
