// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

// The study as a CSV file in one of the two conventions spreadsheets read
// by the regional settings: ";" with the decimal comma where numbers are
// written with a comma, "," with the point elsewhere.
namespace exportar {

struct ConvencionCsv {
    char separador;
    char decimal;
    const char *filtro; // its name in the save dialog
};

inline constexpr ConvencionCsv kCsvPuntoYComa{';', ',', "CSV, separado por punto y coma (coma decimal) (*.csv)"};
inline constexpr ConvencionCsv kCsvComas{',', '.', "CSV, separado por comas (punto decimal) (*.csv)"};
inline constexpr ConvencionCsv kConvencionesCsv[] = {kCsvPuntoYComa, kCsvComas};

// The convention of a locale: by the mark it writes decimals with.
const ConvencionCsv &convencionDe(const QLocale &locale);

// UTF-8 with a byte-order mark (so that spreadsheets know the encoding),
// the header row, one row per evaluation; a field holding either separator,
// a quote or a line break quoted as RFC 4180 says; a typed text that starts
// like a formula with an apostrophe before it.
QByteArray csv(const DatosEstudio &datos, const ConvencionCsv &convencion);

} // namespace exportar
