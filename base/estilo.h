// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QStyle;

// The desktop's own style, with one difference nobody sees: the icons a
// menu bar asks for when it is built, for the arrow it shows only when its
// menus do not fit, are read when that arrow is first drawn. Reading them
// there and then loads every image plugin Qt has, to ask each whether it
// reads PNG, before the first window shows. Call once, after the
// application object exists and before the first window.
void ponerEstiloDelPrograma();

// The name QStyleFactory knows a style by ("fusion", "windowsvista"), that
// of the style under the program's own where it is that one.
QString nombreDelEstilo(const QStyle *estilo);
