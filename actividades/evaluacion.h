// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/pregunta.h"
#include "base/registro.h"

#include <QList>

#include <optional>

// Every evaluation without its window: the questions each activity asks,
// the options each step offers and the value the answers give, by the same
// rules and tables as the question windows (each activity's descriptor).
namespace evaluacion {

// Question steps of activity 0 to 6; 0 for any other.
int pasos(qint16 actividad);

// The question of step `paso` (from 1) of the activity, given the option
// indices answered at the steps before it (only the one-hand lift's reach
// distances depend on them); an empty question when there is no such step.
Pregunta pregunta(qint16 actividad, int paso, const QList<qint16> &anteriores);

// What the answer of step `paso` (from 1) means, for telling two records'
// answers apart: the same number for two options that mean the same
// quantity, whatever their captions. The option index, except where a
// step's options depend on an earlier answer (the one-hand lift's reach in
// centimetres). `opciones` holds at least the answers up to that step.
int significado(qint16 actividad, int paso, const QList<qint16> &opciones);

// The record that answering activity `actividad` with these option indices,
// one per question step, gives: questions, answer captions and values, as
// the window shows and computes them (momento left empty). Nothing when the
// activity has no evaluation, the count of answers is wrong or an index is
// out of the options its step offers.
std::optional<Registro> reconstruir(qint16 actividad, const QList<qint16> &opciones);

} // namespace evaluacion
