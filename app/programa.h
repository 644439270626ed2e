// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program sets up once, after the application object exists and
// before its first window: Qt's own dialogs in Spanish, every text in the
// windows' face, F1 for the guide from any window. The program and its
// start-up benchmark run it, so that what is measured is what is run.
namespace programa {

void preparar();

// What `quilmar --version` and `quilmar --help` print, as command-line
// programs do; nothing for any other arguments (a study to open, or none),
// which start the windows.
std::optional<QString> respuestaSinVentanas(const QStringList &argumentos);

} // namespace programa
