// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The number format of the results window: the value's plain decimal text
// (15 significant digits at most), then the pattern "###.##": rounded to two
// decimals on that text, halves away from zero; no leading zero before the
// point, no trailing zeros after it, and the point always written.
// 22 -> "22.", 15 * 0.453 -> "6.8", 0.45 -> ".45". Independent of the locale.
QString formatoNumero(double x);

// The value's plain decimal text alone: "6.795" for 15 * 0.453, "22" for 22.
QString textoDecimal(double x);
