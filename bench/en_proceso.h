// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What the in-process benchmarks share.

// Delivers whatever the last click caused, painting included, and has the
// display draw it; unloaded windows are destroyed.
void procesar();

// The visible top-level window of that name, or null.
QWidget *ventana(const QString &nombre);
