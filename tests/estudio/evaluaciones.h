// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"
#include "results/evaluacion.h"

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
