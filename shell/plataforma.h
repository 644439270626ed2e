// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFile;
class QString;
class QWidget;

// The one place that knows about a desktop's peculiarities; everything
// else uses only what Qt offers on every desktop.

// Keeps a top-level window out of the taskbar. Call before the window is shown.
void sinBotonEnBarraDeTareas(QWidget *ventana);

// Opens `ruta` for reading only if it is a regular file, without ever
// blocking on a pipe or a device, even one swapped in after a check.
bool abrirArchivoRegular(QFile &archivo, const QString &ruta);
