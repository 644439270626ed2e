// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actividades/evaluacion.h"
#include "estudio/estudio.h"

#include <QDateTime>
#include <QList>

// An evaluation of a study as the windows would have added it: the record
// of `actividad` for the option indices `opciones`, at a fixed moment a
// minute apart per activity (seconds and milliseconds included, which the
// exports drop).
inline EvaluacionEstudio evaluacionDe(qint16 actividad, const QList<qint16> &opciones)
{
    EvaluacionEstudio e;
    const std::optional<Registro> r = evaluacion::reconstruir(actividad, opciones);
    if (r)
        e.informe.registro = *r;
    e.informe.registro.momento = QDateTime(QDate(2026, 12, 22), QTime(10, 41, 7, 250)).addSecs(60 * actividad);
    return e;
}

// A study in kilograms with one evaluation of each activity (the first
// option of every step, the second of the last), its fields named with
// accents; the tests add their own loads and typed fields.
inline DatosEstudio unaDeCadaActividad(const QString &nombre)
{
    DatosEstudio d;
    d.nombre = nombre;
    d.empresa = QStringLiteral("Logística Ñandú");
    d.evaluador = QStringLiteral("José Núñez");
    d.unidad = 1;
    for (qint16 a = 0; a <= 6; ++a) {
        QList<qint16> opciones(evaluacion::pasos(a), 0);
        if (!opciones.isEmpty())
            opciones.last() = 1;
        d.evaluaciones.append(evaluacionDe(a, opciones));
    }
    return d;
}
