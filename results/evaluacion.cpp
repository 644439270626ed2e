// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/evaluacion.h"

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

namespace evaluacion {
namespace {

qint16 mas(qint16 a, int b)
{
    return static_cast<qint16>(a + b);
}

} // namespace

int pasos(qint16 actividad)
{
    return pasosDe(actividad);
}

Pregunta pregunta(qint16 actividad, int paso, const QList<qint16> &anteriores)
{
    switch (actividad) {
    case 0:
        return l2manos::pregunta(paso);
    case 1:
        // The reach distances offered depend on the posture answered first.
        if (paso == 4 && anteriores.isEmpty())
            return {};
        return l1mano::pregunta(paso, paso == 4 ? anteriores[0] : 0);
    case 2:
        return carry2::pregunta(paso);
    case 3:
        return carry1::pregunta(paso);
    case 4:
        return push2::pregunta(paso);
    case 5:
        return pull2::pregunta(paso);
    case 6:
        return pp1::pregunta(paso);
    }
    return {};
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

    // Each window records its answers as its own variables and looks them
    // up as it does; the same steps, written from the option indices.
    switch (actividad) {
    case 0: { // rango = o0 + 1, frecuencia = o1 + 1, columna = (box + 1) + (rango - 1) * 3
        r.peso_resultado = l2manos::peso(mas(o[1], 1), mas(o[2], 1 + o[0] * 3));
        break;
    }
    case 1: // postura, sexo, edad = o2 + 1, alcance = (o3 + 1) + 6 * postura, frecuencia
        r.peso_resultado = l1mano::peso(o[4], o[1], mas(o[2], 1), mas(o[3], 1 + 6 * o[0]));
        break;
    case 2: // distancia = o0 + 1, frecuencia = o1 + 1, columna = distancia + 3 * height
        r.peso_resultado = carry2::peso(mas(o[1], 1), mas(o[0], 1 + 3 * o[2]));
        break;
    case 3: // distancia = o0 + 1, frecuencia = o1 + 1
        r.peso_resultado = carry1::peso(mas(o[1], 1), mas(o[0], 1));
        break;
    case 4: {
        const qint16 columna = push2::columna(push2::distancia(o[0]), o[2]);
        r.peso_resultado = push2::inicial(mas(o[1], 1), columna);
        r.peso_sostenido = push2::sostenida(mas(o[1], 1), columna);
        break;
    }
    case 5: {
        const qint16 columna = pull2::columna(pull2::distancia(o[0]), o[2]);
        r.peso_resultado = pull2::inicial(mas(o[1], 1), columna);
        r.peso_sostenido = pull2::sostenida(mas(o[1], 1), columna);
        break;
    }
    case 6: // actividad_pp = o0 + 1, frecuencia = o1 + 1, mano = o2
        r.peso_resultado = pp1::peso(mas(o[1], 1), mas(o[0], 1), o[2]);
        break;
    }
    return r;
}

} // namespace evaluacion
