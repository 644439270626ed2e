// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/bloqueo.h"
#include "estudio/estudio.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>

// The study file (.quilmar): a JSON object in UTF-8 naming its format and
// version, the study's fields and every evaluation by its activity, the
// option indices of its answers with their captions, the values, the real
// load, the fields typed in the report, the measure decided for it and its
// photos (JPEG or PNG, in base64).
namespace archivo_estudio {

inline constexpr char kFormato[] = "quilmar-estudio";
inline constexpr int kVersion = 3; // 2: a proposal names its original; 3: measures, photos
inline constexpr char kExtension[] = ".quilmar";

// The largest file a study is read from and written to: 256 MiB, room for
// a few hundred photos of a report's size (some 0.5 MiB each, a third more
// as text) beside a thousand evaluations with long notes; anything bigger
// is not a study this program wrote, and reading it would only stall the
// program. Written compactly, a study read under it is written under it.
inline constexpr qint64 kTamanoMaximo = 256 * 1024 * 1024;

QByteArray aJson(const DatosEstudio &datos);

// The study a file's contents hold, or the reason (a Spanish sentence
// without the file's name) why they hold none. Every value is looked up
// again in the built-in tables; an evaluation whose stored values disagree
// keeps them and lists the disagreement in `diferencias`.
std::variant<DatosEstudio, QString> deJson(const QByteArray &contenido);

// Reads the study of file `ruta`; on failure the message names the file
// and the reason. Never blocks on a pipe or a device. `firma`, when given,
// gets the signature of the bytes read.
std::variant<DatosEstudio, QString> leer(const QString &ruta, QByteArray *firma = nullptr);

// The signature of a file's contents (BLAKE2b-256, faster than SHA-256,
// which took a third of the opening of a study with photos and two thirds
// of its saving), to tell whether the file on
// the disk is still the one read or written last.
QByteArray firma(const QByteArray &contenido);
// That of the file `ruta` as it is now; empty when there is no such file
// (or it cannot be read).
QByteArray firmaEnDisco(const QString &ruta);

// Writes the study into `ruta` as a whole or not at all. Empty on success,
// else a Spanish message naming the file and the reason; a file that was
// there survives a failure untouched. A study bigger than kTamanoMaximo is
// refused before anything is written.
QString guardar(const QString &ruta, const DatosEstudio &datos, QByteArray *firma = nullptr);

} // namespace archivo_estudio
