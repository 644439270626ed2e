// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "informe/informe.h"

#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace informe {

// The font the report is written in, on screen and on paper.
QFont fuenteInforme();

// Lays the report out on the pages of a printer or a PDF writer.
void imprimirEn(const Informe &informe, QPagedPaintDevice &dispositivo);

// The same for any rich text in the report's font (a study: its summary
// page, then the report of each evaluation), showing the pictures of
// `fotos` where it shows photos.
void imprimirEn(const QString &html, QPagedPaintDevice &dispositivo, const QList<fotos::Foto> &fotos = {});

// How a PDF's A4 pages are set up.
struct PaginasPdf {
    QString titulo;
    std::optional<QMarginsF> margenes; // millimetres; the PDF writer's own when none
    int resolucion = 0;                // dots per inch; the PDF writer's own when 0
};

// Saves the rich text `html`, in the report's font, as a PDF in `archivo`
// with its fonts embedded, whole or not at all (escritura::escribir). Empty
// on success, otherwise the Spanish message for the user, naming the file
// and the reason. Every PDF the program writes is written here. The
// pictures of `fotos` are shown where the text shows photos.
QString guardarPdf(const QString &html, const PaginasPdf &paginas, const QString &archivo,
                   const QList<fotos::Foto> &fotos = {});

// Saves the report as a PDF in `archivo`, its fonts embedded, whole or not
// at all (escritura::escribir). Empty on success, otherwise the Spanish
// message for the user, naming the file and the reason.
QString guardarPdf(const Informe &informe, const QString &archivo);

} // namespace informe
