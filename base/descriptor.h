// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/actividad.h"
#include "base/pregunta.h"
#include "base/registro.h"

#include <QList>
#include <QtGlobal>

class QWidget;

// Where an activity's option lies in the menu's frame, in twips; every one
// is at left 120.
struct PosicionMenu {
    int top;
    int ancho;
    int alto;
};

// All the program needs of one activity beyond its texts (kDescripciones):
// each activity's folder exports its own, and the registry
// (actividades/registro.h) holds them in the activities' order.
struct DescriptorActividad {
    Actividad actividad;
    PosicionMenu menu;
    // The section of the user guide that F1 opens from its question window;
    // null without one.
    const char *seccionGuia = nullptr;
    // Its question window, new and not shown; null without one.
    QWidget *(*crearVentana)() = nullptr;
    // Its question of step `paso` (from 1) as the window asks it; `anterior`
    // is the option answered at step pasoDelQueDepende when `paso` is
    // pasoQueDepende, otherwise 0. Null without an evaluation.
    Pregunta (*pregunta)(int paso, qint16 anterior) = nullptr;
    // What the option indices answered, one per question step, give.
    Valores (*valores)(const QList<qint16> &opciones) = nullptr;
    int pasoQueDepende = 0; // the step whose options depend on an earlier answer
    int pasoDelQueDepende = 0;
    // What an option of that step means, given the earlier answer.
    int (*significado)(qint16 anterior, qint16 opcion) = nullptr;
};
