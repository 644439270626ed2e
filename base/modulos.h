// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The parts of the program loaded when first needed (on Linux; the Windows
// build links them in).
namespace modulos {

// The file of the module `nombre` ("quilmar_excel"): in the folder
// QUILMAR_MODULOS names (the tests', run from a folder of their own),
// beside the program (a build tree), or where an installation puts it;
// empty when it is in none of them.
QString ruta(const char *nombre);

// Its file name, as a message names what is missing.
QString archivo(const char *nombre);

// The function `entrada` of the module `nombre`, the module loaded the
// first time and kept; null when it is missing or cannot be loaded, with
// `error` saying so in Spanish ("falta el componente que <que> ...").
QFunctionPointer entrada(const char *nombre, const char *entrada, const QString &que, QString *error);

} // namespace modulos
