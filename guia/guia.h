// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// The user guide the program shows: the README's "Guía para el usuario",
// carried in the program with the pictures it shows, so that there is one
// text only and it reads the same offline. Widget-free.
namespace guia {

// The guide's Markdown, as the program carries it.
QString texto();

// The user guide of a README: from its "## Guía para el usuario" heading to
// the next heading of that level; empty when it has none.
QString extraer(const QString &readme);

// The paths of the pictures a Markdown text shows, as written in it.
QStringList dibujos(const QString &markdown);

// The titles of a Markdown text's headings, in order.
QStringList titulos(const QString &markdown);

// The folder, inside the program, that the guide's picture paths start from.
QString carpetaDibujos();

// The section F1 opens from the window named `ventana`: a question window's
// activity, what a results, report or study window does; empty (the
// guide's start) for any other.
QString seccionDe(const QString &ventana);

// The number of the block of `documento` that is the heading `titulo`,
// -1 when there is none.
int bloqueDe(const QTextDocument &documento, const QString &titulo);

// The number of the first heading after block `desde` (before it, when not
// `adelante`), -1 when there is none.
int encabezadoCercano(const QTextDocument &documento, int desde, bool adelante);

// A block as a screen reader says it: its text and, for a heading, its
// level ("Estudios, encabezado de nivel 3").
QString bloqueHablado(const QTextDocument &documento, int bloque);

} // namespace guia
