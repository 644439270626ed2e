// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The number format of the results window: the value's plain decimal text
// (15 significant digits at most), then the pattern "###.##": rounded to two
// decimals on that text, halves away from zero; no leading zero before the
// point, no trailing zeros after it, and the point always written.
// 22 -> "22.", 15 * 0.453 -> "6.8", 0.45 -> ".45". Independent of the locale.
QString formatoNumero(double x);

// The value's plain decimal text alone: "6.795" for 15 * 0.453, "22" for 22.
QString textoDecimal(double x);

// The decimal mark of the user's system: "," in Spain, "." in Mexico.
QChar marcaDecimal();

// How the program's own documents write a number (the report, the study and
// its window, the PDFs, the copied text, the proposals and the exports; the
// results window alone keeps formatoNumero): rounded to two decimals as
// formatoNumero rounds, a zero before the mark of a value under one, no mark
// without decimals after it, and the mark of the user's system. 37 -> "37",
// 0.85 -> "0,85", 15 * 0.453 -> "6,8". `fijos` keeps both decimals, as an
// index is written: 1 -> "1,00".
enum class Decimales { Necesarios, Fijos };
QString numeroDocumento(double x, Decimales decimales = Decimales::Necesarios, QChar marca = marcaDecimal());

// A number and its unit as a document writes them, joined by a
// non-breaking space so that no line ever ends between them: "37 Libras".
QString cantidadDocumento(double x, const QString &unidad);

// The non-breaking space that holds a number to its unit.
inline constexpr QChar kEspacioFijo = QChar(0x00A0);

// A date as the user's locale writes it short, but with its whole year
// ("12/12/2026", not "12/12/26"): a deadline read on paper years later must
// not be taken for another century's. The format alone is for date fields.
QString formatoFechaCorta();
QString fechaCorta(QDate fecha);
