// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actividades/evaluacion.h"
#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "estudio/plan.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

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

// A study's plan of action as looked at on the day `hoy`, in `unidad`
// (loads typed in both): a measure in every state, each task named:
//   0 "Paletizado", over its value: "Pendiente", due two weeks before
//     `hoy` (overdue), with a cost and a text to escape;
//   1 "Reposición de estantes", over its value: "En curso", due two months
//     after, no cost;
//   2 "Carga de camiones", over its value: done a month before and
//     re-evaluated by 3, still over: "Hecha";
//   3 its re-evaluation;
//   4 "Descarga de bobinas", over its value: re-evaluated by 5, within:
//     "Comprobada";
//   5 its re-evaluation;
//   6 "Embalaje", over its value, without a measure;
//   7 "Etiquetado", within its value, without one;
//   8 "Traslado de carros", a push the tables give no value: "Pendiente",
//     without a date.
inline DatosEstudio conUnPlan(const QDate &hoy, qint16 unidad)
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Planta «Sur»");
    d.unidad = unidad;
    const auto tarea = [&d](qint16 actividad, const QList<qint16> &opciones, const char *puesto,
                            std::optional<informe::Carga> carga) {
        EvaluacionEstudio e = evaluacionDe(actividad, opciones);
        e.informe.registro.momento = e.informe.registro.momento.addSecs(600 * d.evaluaciones.size());
        e.informe.campos.puesto = QString::fromUtf8(puesto);
        e.informe.carga = carga;
        d.evaluaciones << e;
    };
    const auto medida = [](const char *texto, const char *responsable, plan::Estado estado, const QDate &fecha) {
        plan::Medida m;
        m.texto = QString::fromUtf8(texto);
        m.responsable = QString::fromUtf8(responsable);
        m.estado = estado;
        m.fecha = fecha;
        return m;
    };
    tarea(0, {0, 0, 1}, "Paletizado", informe::Carga{100, 1});
    tarea(3, {1, 1}, "Reposición de estantes", informe::Carga{30, 0});
    tarea(0, {0, 0, 1}, "Carga de camiones", informe::Carga{60, 1});
    tarea(0, {0, 0, 1}, "Carga de camiones", informe::Carga{40, 1});
    tarea(0, {0, 0, 1}, "Descarga de bobinas", informe::Carga{80, 0});
    tarea(0, {0, 0, 1}, "Descarga de bobinas", informe::Carga{5, 1});
    tarea(0, {0, 0, 1}, "Embalaje", informe::Carga{70, 1});
    tarea(0, {0, 0, 1}, "Etiquetado", informe::Carga{1, 1});
    tarea(4, {1, 0, 0}, "Traslado de carros", informe::Carga{20, 0});
    QList<EvaluacionEstudio> &e = d.evaluaciones;
    e[0].medida =
        medida("Mesa elevadora «tijera» para cargas < 25 kg", "Ana Muñoz", plan::Estado::Pendiente, hoy.addDays(-14));
    e[0].medida->coste = 1250.5;
    e[1].medida = medida("Estantes a la altura del codo", "Luis Peña", plan::Estado::EnCurso, hoy.addDays(60));
    e[2].medida =
        plan::conReevaluacion(medida("Rampa de carga", "Ana Muñoz", plan::Estado::Hecha, hoy.addDays(-30)), e[3]);
    e[2].medida->coste = 300;
    e[4].medida = plan::conReevaluacion(
        medida("Bobinas de media carga", "Eva Ríos", plan::Estado::Hecha, hoy.addDays(-45)), e[5]);
    e[8].medida = medida("Carros con ruedas grandes", "Luis Peña", plan::Estado::Pendiente, QDate());
    return d;
}

// The rows of a test of conUnPlan's study: in kilograms and in pounds, and
// with every measure removed; see planDeLaFila.
inline void filasConUnPlan()
{
    QTest::addColumn<qint16>("unidad");
    QTest::addColumn<bool>("conMedidas");
    QTest::newRow("kilograms") << qint16(1) << true;
    QTest::newRow("pounds") << qint16(0) << true;
    QTest::newRow("no measure at all") << qint16(1) << false;
}

// The study of conUnPlan on the day `hoy` for the row of filasConUnPlan
// being run.
inline DatosEstudio planDeLaFila(const QDate &hoy)
{
    QFETCH(qint16, unidad);
    QFETCH(bool, conMedidas);
    DatosEstudio d = conUnPlan(hoy, unidad);
    if (!conMedidas) {
        for (EvaluacionEstudio &e : d.evaluaciones)
            e.medida.reset();
    }
    return d;
}

// `datos` saved to `ruta` and read back: empty when they come back equal
// and are written again byte for byte, else what differs. `bytes` gets the
// file as saved.
inline QString idaYVuelta(const QString &ruta, const DatosEstudio &datos, QByteArray *bytes = nullptr)
{
    if (const QString error = archivo_estudio::guardar(ruta, datos); !error.isEmpty())
        return error;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("the saved file cannot be read");
    const QByteArray guardado = f.readAll();
    if (bytes)
        *bytes = guardado;
    const auto leido = archivo_estudio::leer(ruta);
    if (const QString *error = std::get_if<QString>(&leido))
        return *error;
    const DatosEstudio &d = std::get<DatosEstudio>(leido);
    if (!(d == datos))
        return QStringLiteral("the study read back differs from the one saved");
    if (archivo_estudio::aJson(d) != guardado)
        return QStringLiteral("the study read back is written with other bytes");
    return {};
}
