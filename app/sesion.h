// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/control.h"
#include "estudio/estudio.h"
#include "informe/informe.h"

#include <memory>
#include <optional>

// What a run of the program keeps beyond its windows, in one object the
// application owns (the open study is the study controller's,
// estudio/control.h). It outlives every window, since the menu itself is
// unloaded by one evaluation; a fresh one is the state the program starts
// in.
struct Sesion {
    // The unit chosen last, at a units step or in the results: a new study's.
    qint16 unidad_medida = 0;
    // The report fields typed last, offered again in the next report: an
    // ergonomist evaluates several tasks of one workplace in a row.
    informe::Campos campos;
    // The last report closed with a real load typed that went neither into
    // the study nor to paper, a PDF or the clipboard: asked about before
    // the program ends.
    std::optional<informe::Informe> informeSinGuardar;
};

// The run's one.
Sesion &sesion();
