// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/evaluacion.h"

#include "base/actividad.h"
#include "carrying/preguntas.h"
#include "carrying/tabla_carry1.h"
#include "carrying/tabla_carry2.h"
#include "lifting/preguntas.h"
#include "lifting/tabla_l1mano.h"
#include "lifting/tabla_l2manos.h"
#include "pushpull/preguntas.h"
#include "pushpull/tabla_pp1.h"
#include "pushpull/tabla_pull2.h"
#include "pushpull/tabla_push2.h"

#include <iterator>

namespace evaluacion {
namespace {

// How each activity without a window asks and looks up, in the
// activities' order. Only the one-hand lift's reach distances depend on an
// earlier answer: its step 4 offers the distances of the posture answered
// at step 1.
struct Evaluador {
    Pregunta (*pregunta)(int paso, qint16 anterior);
    Valores (*valores)(const QList<qint16> &opciones);
    int pasoQueDepende = 0; // the step whose options depend on an earlier answer
    int pasoDelQueDepende = 0;
    // What an option of that step means, given the earlier answer.
    int (*significado)(qint16 anterior, qint16 opcion) = nullptr;
};

constexpr Evaluador kEvaluadores[] = {
    {[](int paso, qint16) { return l2manos::pregunta(paso); }, l2manos::valores},
    {l1mano::pregunta, l1mano::valores, 4, 1, l1mano::alcanceCm},
    {[](int paso, qint16) { return carry2::pregunta(paso); }, carry2::valores},
    {[](int paso, qint16) { return carry1::pregunta(paso); }, carry1::valores},
    {[](int paso, qint16) { return push2::pregunta(paso); }, push2::valores},
    {[](int paso, qint16) { return pull2::pregunta(paso); }, pull2::valores},
    {[](int paso, qint16) { return pp1::pregunta(paso); }, pp1::valores},
    {nullptr, nullptr}, // awkward postures: no evaluation yet
};
static_assert(std::size(kEvaluadores) == kNumeroActividades);

const Evaluador *evaluador(qint16 actividad)
{
    return pasosDe(actividad) > 0 ? &kEvaluadores[actividad] : nullptr;
}

} // namespace

int pasos(qint16 actividad)
{
    return pasosDe(actividad);
}

Pregunta pregunta(qint16 actividad, int paso, const QList<qint16> &anteriores)
{
    const Evaluador *e = evaluador(actividad);
    if (!e)
        return {};
    if (paso != e->pasoQueDepende)
        return e->pregunta(paso, 0);
    if (anteriores.size() < e->pasoDelQueDepende)
        return {};
    return e->pregunta(paso, anteriores[e->pasoDelQueDepende - 1]);
}

int significado(qint16 actividad, int paso, const QList<qint16> &o)
{
    const Evaluador *e = evaluador(actividad);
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
    r.actividad = actividad;
    for (int paso = 1; paso <= n; ++paso) {
        const Pregunta p = pregunta(actividad, paso, o.mid(0, paso - 1));
        const qint16 i = o[paso - 1];
        if (i < 0 || i >= p.opciones.size())
            return std::nullopt;
        r.respuestas.append(Respuesta{p.marco, p.opciones[i], i});
    }
    const Valores v = evaluador(actividad)->valores(o);
    r.peso_resultado = v.peso_resultado;
    r.peso_sostenido = v.peso_sostenido;
    return r;
}

} // namespace evaluacion
