// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/plataforma.h"

#include <QWidget>

void sinBotonEnBarraDeTareas(QWidget *ventana)
{
#if defined(Q_OS_MACOS)
    // A tool window there floats above everything and hides when the program
    // is not active; the Dock has no per-window buttons to avoid anyway.
    Q_UNUSED(ventana);
#else
    // Windows and X11 desktops give tool windows no taskbar button.
    ventana->setWindowFlag(Qt::Tool, true);
#endif
}
