// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/actividad.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// What one evaluation asked and what it found: handed by the question window
// to the results window, and kept by the report and the study.

// One question step as the window left it with Next.
struct Respuesta {
    QString pregunta;  // the step's question: its frame caption, as shown
    QString respuesta; // the caption of the option the lookup used, as shown
    qint16 opcion = 0; // that option's index in the step, from 0

    friend bool operator==(const Respuesta &, const Respuesta &) = default;
};

// What the tables give for one evaluation's answers, in pounds.
struct Valores {
    double peso_resultado = 0; // kSinValor when there is none
    double peso_sostenido = 0; // two-hand push and pull only
};

struct Registro {
    qint16 tipo_actividad = 0;   // 0 to 6, as in the menu
    QList<Respuesta> respuestas; // the question steps, in order
    double peso_resultado = 0;   // pounds; kSinValor when no value exists
    double peso_sostenido = 0;   // pounds; two-hand push and pull only
    QDateTime momento;           // when the results window opened

    friend bool operator==(const Registro &, const Registro &) = default;
};

// An evaluation as its question window finishes it and its results window
// shows it: the record and the unit it is shown in (unidad_medida: 0 Libras,
// 1 Kilogramos), which the results window switches.
struct Resultado {
    Registro registro;
    qint16 unidad_medida = 0;
};
