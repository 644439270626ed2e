// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the pictures are read from. It is chosen at build time; without
// a choice it is found from the program's own folder (carpetaDesdePrograma),
// so the program finds its pictures from any working directory, built or
// installed.
QString carpetaDibujos();

// The picture folder of the run, always ending with '/': set each time the
// menu loads, read by every picture box.
inline QString ruta_dibujos;

// The picture folder of a program that lives in `carpetaPrograma`: the
// "pictures" folder beside it when there is one (the build tree), else the
// installed one, share/quilmar/pictures of the prefix whose bin folder holds
// the program. Without either it is the folder beside the program.
QString carpetaDesdePrograma(const QString &carpetaPrograma);

// Replaces the configured folder for the rest of the run (an empty text goes
// back to the built-in choice).
void fijarCarpetaDibujos(const QString &carpeta);

// The folder as text that file names can be appended to: '/' separators and
// exactly one '/' at the end.
QString conSeparadorFinal(const QString &carpeta);
