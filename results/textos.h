// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QString>
#include <QtGlobal>

// Heading of the results window for activity 0 to 7.
QString tituloActividad(qint16 tipo_actividad);

// The words a report's file name gives the evaluation's activity, the
// one-hand push or pull named by the action answered: "empujar a una mano".
QString archivoEnDocumento(const Registro &registro);

// "Libras" for unit 0, "Kilogramos" for unit 1.
QString nombreUnidad(qint16 unidad_medida);

// Pounds to kilograms, as the results show them.
constexpr double kKilosPorLibra = 0.453;

// The text of the results window for the values of an evaluation:
// the weight line, or for two-hand push and pull (activities 4 and 5) the
// two-force sentence or the no-value sentence.
QString textoResultado(qint16 tipo_actividad, double peso_resultado, double peso_sostenido, qint16 unidad_medida);
