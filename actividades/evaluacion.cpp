// SPDX-License-Identifier: GPL-3.0-or-later
#include "actividades/evaluacion.h"

#include "actividades/actividades.h"
#include "base/actividad.h"

namespace evaluacion {
namespace {

// The descriptor of an activity with an evaluation; null for any other.
const DescriptorActividad *evaluador(qint16 actividad)
{
    const DescriptorActividad *d = actividades::descriptor(actividad);
    return d && d->pregunta && d->valores && pasosDe(actividad) > 0 ? d : nullptr;
}

} // namespace

int pasos(qint16 actividad)
{
    return pasosDe(actividad);
}

Pregunta pregunta(qint16 actividad, int paso, const QList<qint16> &anteriores)
{
    const DescriptorActividad *e = evaluador(actividad);
    if (!e)
        return {};
    if (paso != e->pasoQueDepende)
        return e->pregunta(paso, 0);
    // The step numbers count from 1: with pasoDelQueDepende at 2, two earlier answers are needed
    // and the one at index 1 is handed on. A shorter list gives the empty question.
    if (anteriores.size() < e->pasoDelQueDepende)
        return {};
    return e->pregunta(paso, anteriores[e->pasoDelQueDepende - 1]);
}

int significado(qint16 actividad, int paso, const QList<qint16> &o)
{
    const DescriptorActividad *e = evaluador(actividad);
    if (!e || paso < 1 || paso > o.size())
        return -1;
    if (paso != e->pasoQueDepende || !e->significado)
        return o[paso - 1];
    return e->significado(o[e->pasoDelQueDepende - 1], o[paso - 1]);
}

std::optional<Registro> reconstruir(qint16 actividad, const QList<qint16> &o)
{
    const int n = pasos(actividad);
    if (n == 0 || o.size() != n)
        return std::nullopt;

    Registro r;
    r.tipo_actividad = actividad;
    for (int paso = 1; paso <= n; ++paso) {
        // Asked with the answers before this step alone, so the index is checked against the
        // options those answers lead to. An empty question has no options, and the range check
        // then turns down whatever index came.
        const Pregunta p = pregunta(actividad, paso, o.mid(0, paso - 1));
        const qint16 i = o[paso - 1];
        if (i < 0 || i >= p.opciones.size())
            return std::nullopt;
        r.respuestas.append(Respuesta{p.marco, p.opciones[i], i});
    }
    // evaluador is not null here: without one, pregunta would have given an empty question and the
    // first turn of the loop, which runs at least once, would have returned.
    const Valores v = evaluador(actividad)->valores(o);
    r.peso_resultado = v.peso_resultado;
    r.peso_sostenido = v.peso_sostenido;
    return r;
}

} // namespace evaluacion
