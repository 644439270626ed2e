// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class Estudio;

namespace estudio {

// The study open in the program, null when none is; kept for the whole run.
Estudio *actual();

// Opens `nuevo` in place of the current one (which is destroyed); null
// closes the study.
void abrir(std::unique_ptr<Estudio> nuevo);

} // namespace estudio

// What the study's opening and saving ask the user on the way. The windows
// answer with message boxes and file dialogs (PreguntasVentana); the
// policy itself needs no widget.
class PreguntasEstudio
{
public:
    // The file changed on the disk since it was read or saved here.
    enum class AnteCambio { Reemplazar, GuardarComo, Cancelar };
    // "¿Guardar los cambios del estudio?"
    enum class AnteCambios { Guardar, NoGuardar, Cancelar };
    // The study's folder takes no lock.
    enum class SinBloqueo { SoloLeer, GuardarComo, Cancelar };

    virtual ~PreguntasEstudio() = default;

    virtual void avisar(const QString &mensaje) = 0;
    virtual AnteCambio archivoCambiado(const QString &ruta) = 0;
    virtual AnteCambios guardarCambios() = 0;
    virtual SinBloqueo sinBloqueo(const QString &ruta) = 0;
    // The file dialogs, from `carpeta` (empty for the user's Documents)
    // and a proposed file name (a bare name goes into Documents); empty
    // when the user cancels.
    virtual QString archivoParaAbrir(const QString &carpeta) = 0;
    virtual QString archivoParaGuardar(const QString &propuesta) = 0;
};

// The open study's file: opening, saving, its lock and what to do when the
// file changed under it. The study window and the menu bar both act
// through it.
namespace control_estudio {

// Where the open study's file dialogs start: beside its file; empty when it
// has none (the dialogs start in Documents).
QString carpetaInicial();

// A file name made from the study's name, without what a file name cannot hold.
QString nombreSugerido(const QString &extension);

// Reads the study of `ruta` and opens it in place of the open one, locked
// for this program, read-only when another program holds it (said so).
// On failure says why and keeps the open study. True when opened.
bool abrirArchivo(PreguntasEstudio &preguntas, const QString &ruta);

// "Guardar": into the study's file, or as "Guardar como" when it has none
// or is read-only. True when saved (or when no study is open).
bool guardar(PreguntasEstudio &preguntas);
bool guardarComo(PreguntasEstudio &preguntas);

// Before the open study is closed or the program ends: with unsaved
// changes asks "¿Guardar los cambios del estudio?" and saves when told.
// True when the caller may go on (nothing to save, saved, or not wanted);
// false when the user cancelled or the save failed.
bool guardarCambios(PreguntasEstudio &preguntas);

} // namespace control_estudio
