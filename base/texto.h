// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Lengths of text as the user counts them: in characters as they show (an
// accented letter typed as two code points, an emoji made of several, a
// flag: one each), never in the code units a QString holds.
namespace texto {

// How many characters `t` shows.
qsizetype caracteres(const QString &t);

// `t` up to its first `maximo` characters, cut at a character's end.
QString hasta(const QString &t, qsizetype maximo);

// The most characters a one-line field takes (a name, a company, a task):
// more than any real one, few enough to fit a table cell and a page line.
inline constexpr qsizetype kMaximoLinea = 200;

} // namespace texto
