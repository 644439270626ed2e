// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QString>
#include <QtGlobal>

// How the program's own documents (the report, its PDF and copy, the task
// changes, the study and its exports) word an evaluation: in correct
// Spanish, from the option indices a record keeps. The question windows and
// the results window keep their own captions, which the record holds too.
namespace redaccion {

// The heading of the evaluation's activity, for the one-hand push or pull
// named by the action answered.
QString titulo(const Registro &registro);

// Step `paso` (from 0) of the record: its question and its answer. A step
// the table does not know (a record of another version) is written with its
// captions, trimmed.
QString pregunta(const Registro &registro, int paso);
QString respuesta(const Registro &registro, int paso);

} // namespace redaccion
