// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Loading and unloading of the program's windows. A window is loaded when
// it is created (its constructor is its load handler) and unloaded when it
// is hidden and destroyed; a window shown again after that starts afresh.
namespace ventanas {

// The activity menu while it is loaded, otherwise null.
QWidget *menu();

// Makes the menu visible, enabled and focused, loading it afresh first when
// it is not loaded.
void mostrarMenu();

// What loads the menu (mostrarMenu): the application's, told once before
// the first window.
void alCargarMenu(std::function<QWidget *()> crear);

// Unloads a window: it disappears at once and is destroyed as soon as the
// event being handled is over, so a handler may unload its own window.
void descargar(QWidget *ventana);

// Ends the program: unloads every window and leaves the event loop.
void terminar();

// What ending the program does after unloading the windows (leaving the
// application's event loop unless told otherwise).
void alTerminar(std::function<void()> accion);

} // namespace ventanas
