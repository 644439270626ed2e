// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// How every file the program writes is written: whole or not at all. The
// bytes go into a temporary file beside the target, every write is checked,
// the file is synced to the disk and only then renamed over the target, so
// that a full disk, a missing permission or a crash leaves the earlier file
// byte for byte as it was.
namespace escritura {

// Writes `contenido` into `ruta`. Empty on success, else the Spanish
// message for the user, naming the file and the reason.
QString escribir(const QString &ruta, const QByteArray &contenido);

// The same for contents made by `producir` (a PDF writer, say), which
// returns false when it could not make them. They are made in memory first,
// so that nothing reaches the disk before they are whole.
QString escribir(const QString &ruta, const std::function<bool(QIODevice &)> &producir);

// Creates `ruta` with `contenido`, written as escribir writes, but only
// where no file has that name yet: the whole file is made beside it and
// then given the name, never in place of another file. Empty on success;
// else `existia` says whether another file held the name, and the message
// why not.
QString crear(const QString &ruta, const QByteArray &contenido, bool *existia = nullptr);

// The message of a save of `ruta` that failed for `motivo` (a clause
// without a full stop): "No se pudo guardar «ruta»: motivo. ..."
QString mensaje(const QString &ruta, const QString &motivo);

// The reason a write of a whole file failed, for a full disk and the like.
inline constexpr char kDiscoLleno[] = "no se pudo escribir el archivo completo (¿el disco está lleno?)";

} // namespace escritura
