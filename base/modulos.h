// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The parts of the program loaded when first needed (on Linux; the Windows
// build links them in).
namespace modulos {

// The function `entrada` of the module `nombre` ("quilmar_excel"), the
// module loaded the first time and kept. It is looked for in the folder
// QUILMAR_MODULOS names (the tests', run from a folder of their own),
// beside the program (a build tree), then where an installation puts it.
// Null when it is missing or cannot be loaded, with `error` saying so in
// Spanish ("falta el componente que <que> (<file>); ...").
QFunctionPointer entrada(const char *nombre, const char *entrada, const QString &que, QString *error);

} // namespace modulos
