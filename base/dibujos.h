// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Reads the Windows bitmap at `ruta`. Anything that is not a regular,
// readable file of reasonable size holding a bitmap of reasonable dimensions
// gives a null image: picture failures are never reported to the user.
QImage leerDibujo(const QString &ruta);

// The name of the double-size picture of `archivo` for high-density
// screens: "pdm3.BMP" gives "pdm3@2x.BMP".
QString nombreDoble(const QString &archivo);

// The picture `archivo` of the folder `carpeta` (ending in a separator) for a
// screen of device pixel ratio `ratio`: above 1, the double-size one, marked
// as such, when it can be read; otherwise the plain one. Both are read by
// leerDibujo's rules.
QImage leerDibujoPara(const QString &carpeta, const QString &archivo, qreal ratio);

// What a picture shows, for assistive technology; `archivo` is the bare file
// name ("pdm3.BMP"). Empty for a name the program does not ship.
QString descripcionDibujo(const QString &archivo);
