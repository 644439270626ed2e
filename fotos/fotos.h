// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fotos/foto.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <variant>

// The photos of a task, as a study keeps them: read from a JPEG or PNG file
// (or pasted), turned upright as the camera recorded, scaled down to a
// size a report shows and written again, so that nothing of the camera's
// record (place, camera, owner) goes with them. Widget-free.
namespace fotos {

// The longest side a photo is kept at, in pixels.
inline constexpr int kLadoMaximo = 1600;
// The largest file a photo is read from, and the most pixels its picture
// may claim: far above any camera's, far below what would stall the
// program (a small file claiming a huge picture is a decompression bomb).
inline constexpr qint64 kBytesMaximos = 64 * 1024 * 1024;
inline constexpr qint64 kPixelesMaximos = 120'000'000;

// The photo of a file's contents, or the reason (a Spanish phrase) why they
// hold none: not JPEG or PNG, cut short, or claiming too many pixels.
std::variant<Foto, QString> deDatos(const QByteArray &datos);

// The same from the file `ruta`, the message naming the file.
std::variant<Foto, QString> deArchivo(const QString &ruta);

// A picture pasted: scaled down and written as JPEG (as PNG when it has
// transparent parts).
Foto deImagen(const QImage &imagen);

// The size of the stored photo's picture, read from its header alone
// (upright, as imagen gives it); empty when it cannot be read.
QSize tamano(const Foto &foto);

// The stored photo as a picture, read under the same guards; null when it
// cannot be (a damaged study).
QImage imagen(const Foto &foto);

} // namespace fotos
