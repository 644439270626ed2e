// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Reads the Windows bitmap at `ruta`. Anything that is not a regular,
// readable file of reasonable size holding a bitmap of reasonable dimensions
// gives a null image: picture failures are never reported to the user.
QImage leerDibujo(const QString &ruta);

// What a picture shows, for assistive technology; `archivo` is the bare file
// name ("pdm3.BMP"). Empty for a name the program does not ship.
QString descripcionDibujo(const QString &archivo);
