// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "estudio/estudio.h"
#include "informe/informe.h"

#include <memory>
#include <optional>

// What a run of the program keeps beyond the shared values of an
// evaluation (compartido.h), in one object the application owns and hands
// to the windows below it through base/aplicacion.h. It outlives every
// window, since the menu itself is unloaded by one evaluation; a fresh one
// is the state the program starts in.
struct Sesion {
    // The record the question window just finished handed to the results
    // window, stamped by it with the moment it opened.
    Registro registro;
    // The report fields typed last, offered again in the next report: an
    // ergonomist evaluates several tasks of one workplace in a row.
    informe::Campos campos;
    // The open study; null when none is.
    std::unique_ptr<Estudio> estudio;
    // The last report closed with a real load typed that went neither into
    // the study nor to paper, a PDF or the clipboard: asked about before
    // the program ends.
    std::optional<informe::Informe> informeSinGuardar;
};

// The run's one.
Sesion &sesion();

namespace estudio {

// The study open in the program (the session's), null when none is.
Estudio *actual();

// Opens `nuevo` in place of the current one (which is destroyed); null
// closes the study.
void abrir(std::unique_ptr<Estudio> nuevo);

} // namespace estudio
