#pragma once

#include <QString>

// The folder the pictures are read from. It is chosen at build time; without
// a choice it is the "pictures" folder beside the program itself, so the
// program finds its pictures from any working directory.
QString carpetaDibujos();

// Replaces the configured folder for the rest of the run (an empty text goes
// back to the built-in choice).
void fijarCarpetaDibujos(const QString &carpeta);

// The folder as text that file names can be appended to: '/' separators and
// exactly one '/' at the end.
QString conSeparadorFinal(const QString &carpeta);
