// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actividades/evaluacion.h"
#include "estudio/estudio.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// What the study benchmarks share: the study they time and how they time it.

// A study of `cuantas` evaluations of every activity, their answers walked
// through in turn, with real loads and filled fields, as a long study would
// hold them; `ademas`, when given, adds to each what it holds beyond that
// (a measure, a photo), by its place in the study.
inline DatosEstudio estudioDePrueba(const QString &nombre, int cuantas, const QDateTime &inicio,
                                    const std::function<void(EvaluacionEstudio &, int)> &ademas = {})
{
    DatosEstudio d;
    d.nombre = nombre;
    d.empresa = QStringLiteral("Logística Ñandú");
    d.evaluador = QStringLiteral("José Núñez");
    d.unidad = 1;
    for (int i = 0; d.evaluaciones.size() < cuantas; ++i) {
        const auto actividad = qint16(i % 7);
        QList<qint16> opciones;
        for (int paso = 1; paso <= evaluacion::pasos(actividad); ++paso) {
            const int opcionesDelPaso = int(evaluacion::pregunta(actividad, paso, opciones).opciones.size());
            opciones << qint16(opcionesDelPaso > 0 ? (i / 7 + paso) % opcionesDelPaso : 0);
        }
        const std::optional<Registro> r = evaluacion::reconstruir(actividad, opciones);
        if (!r)
            continue;
        EvaluacionEstudio e;
        e.informe.registro = *r;
        e.informe.registro.momento = inicio.addSecs(60 * i);
        e.informe.campos.puesto = QStringLiteral("Tarea %1, línea %2").arg(i).arg(i % 12);
        e.informe.campos.observaciones = QStringLiteral("Observada durante el turno de mañana; cajas de cartón.");
        e.informe.carga = informe::Carga{5.0 + i % 40, qint16(i % 2)};
        if (actividad == 4 || actividad == 5)
            e.informe.sostenida = informe::Carga{3.0 + i % 20, 0};
        if (ademas)
            ademas(e, int(d.evaluaciones.size()));
        d.evaluaciones << e;
    }
    return d;
}

// The wall time of `veces` runs of `hacer`, in milliseconds: the median, the
// lowest and the highest.
struct Cifra {
    double mediana, menor, mayor;
};

inline Cifra medir(int veces, const std::function<void()> &hacer)
{
    std::vector<double> ms;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        hacer();
        ms.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}
