// SPDX-License-Identifier: GPL-3.0-or-later
#include "cambios/cambios.h"

#include "actividades/evaluacion.h"
#include "base/actividad.h"

#include <algorithm>
#include <tuple>

namespace cambios {
namespace {

// The comparisons of one record with the measured loads, or nothing when the
// record gives no value for a load that was measured (or no value at all).
bool comparar(Alternativa &a, const std::optional<cargas::Carga> &carga, const std::optional<cargas::Carga> &sostenida)
{
    const Registro &r = a.registro;
    if (r.peso_resultado <= 0)
        return false;
    a.razon = 0;
    if (carga) {
        a.inicial = cargas::comparar(*carga, r.peso_resultado);
        if (!a.inicial)
            return false;
        a.razon = a.inicial->razon;
    }
    if (sostenida) {
        a.sostenida = cargas::comparar(*sostenida, r.peso_sostenido);
        if (!a.sostenida)
            return false;
        a.razon = std::max(a.razon, a.sostenida->razon);
    }
    return true;
}

bool dentro(const Alternativa &a)
{
    return (!a.inicial || a.inicial->dentro) && (!a.sostenida || a.sostenida->dentro);
}

auto clave(const Alternativa &a)
{
    QList<qint16> nuevas;
    for (const int paso : a.cambiadas)
        nuevas << a.registro.respuestas[paso].opcion;
    return std::make_tuple(a.cambiadas.size(), a.razon, a.cambiadas, nuevas);
}

// Every combination of answers the activity offers, the person's answers
// kept, handed to `visitar` as option indices.
template <typename F>
void recorrer(qint16 actividad, const QList<qint16> &original, QList<qint16> &opciones, F &&visitar)
{
    const int paso = int(opciones.size());
    if (paso == evaluacion::pasos(actividad)) {
        visitar(opciones);
        return;
    }
    if (dePersona(actividad, paso)) {
        opciones << original[paso];
        recorrer(actividad, original, opciones, visitar);
        opciones.removeLast();
        return;
    }
    const auto cuantas = evaluacion::pregunta(actividad, paso + 1, opciones).opciones.size();
    for (qint16 i = 0; i < cuantas; ++i) {
        opciones << i;
        recorrer(actividad, original, opciones, visitar);
        opciones.removeLast();
    }
}

} // namespace

QList<qint16> Alternativa::opciones() const
{
    QList<qint16> o;
    for (const Respuesta &r : registro.respuestas)
        o << r.opcion;
    return o;
}

bool dePersona(qint16 actividad, int paso)
{
    const DescripcionActividad *d = describir(actividad);
    return d && paso >= 0 && paso < 32 && (d->persona >> paso & 1u);
}

Busqueda buscar(const Registro &registro, const std::optional<cargas::Carga> &carga,
                const std::optional<cargas::Carga> &sostenida, int maximo)
{
    Busqueda b;
    Alternativa actual{registro, {}, {}, {}, 0};
    // A task outside the tables is searched whether or not a load was
    // measured: it needs a change before anything can be said of it.
    const bool sinValor = cargas::sinValor(registro);
    if (!sinValor && (!comparar(actual, carga, sostenida) || dentro(actual)))
        return b;
    b.supera = true;

    QList<qint16> original;
    for (const Respuesta &r : registro.respuestas)
        original << r.opcion;
    if (original.size() != evaluacion::pasos(registro.tipo_actividad))
        return b;

    // Answers the program offers now, whatever a stored record says.
    if (!evaluacion::reconstruir(registro.tipo_actividad, original))
        return b;

    QList<Alternativa> posibles;
    std::optional<Alternativa> mejor;
    QList<qint16> opciones;
    recorrer(registro.tipo_actividad, original, opciones, [&](const QList<qint16> &o) {
        std::optional<Registro> r = evaluacion::reconstruir(registro.tipo_actividad, o);
        if (!r)
            return;
        Alternativa a{std::move(*r), {}, {}, {}, 0};
        // A step changes when its answer means otherwise: the one-hand
        // lift's reach may keep its option but not its distance when the
        // posture changes, and the user must be told; and may keep its
        // distance under another option and caption, which is no change.
        for (int paso = 0; paso < o.size(); ++paso) {
            if (evaluacion::significado(registro.tipo_actividad, paso + 1, o)
                != evaluacion::significado(registro.tipo_actividad, paso + 1, original))
                a.cambiadas << paso;
        }
        if (!comparar(a, carga, sostenida))
            return;
        if (dentro(a)) {
            posibles << std::move(a);
        } else if (posibles.isEmpty()) {
            // The highest value is the lowest index; of equal ones, the
            // alternatives' order.
            if (!mejor
                || std::tuple_cat(std::tie(a.razon), clave(a)) < std::tuple_cat(std::tie(mejor->razon), clave(*mejor)))
                mejor = std::move(a);
        }
    });

    if (posibles.isEmpty()) {
        b.mejor = mejor; // the record's own answers are among those tried
        return b;
    }
    // A change that holds a smaller one that works already is no smaller
    // change: it would only take a place in the list from a real choice.
    const auto contiene = [&registro](const Alternativa &x, const Alternativa &y) {
        if (y.cambiadas.size() >= x.cambiadas.size())
            return false;
        const QList<qint16> ox = x.opciones();
        const QList<qint16> oy = y.opciones();
        for (const int paso : y.cambiadas) {
            if (!x.cambiadas.contains(paso)
                || evaluacion::significado(registro.tipo_actividad, paso + 1, ox)
                       != evaluacion::significado(registro.tipo_actividad, paso + 1, oy))
                return false;
        }
        return true;
    };
    QList<Alternativa> menores;
    for (const Alternativa &x : posibles) {
        if (std::none_of(posibles.cbegin(), posibles.cend(), [&](const Alternativa &y) { return contiene(x, y); }))
            menores << x;
    }
    posibles = std::move(menores);
    const auto cuantas = std::min<qsizetype>(maximo, posibles.size());
    std::partial_sort(posibles.begin(), posibles.begin() + cuantas, posibles.end(),
                      [](const Alternativa &x, const Alternativa &y) { return clave(x) < clave(y); });
    b.alternativas = posibles.mid(0, cuantas);
    return b;
}

} // namespace cambios
