// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "informe/informe.h"

#include <QFont>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace informe {

// The font the report is written in, on screen and on paper.
QFont fuenteInforme();

// Fills `documento` with the report, in its font.
void componerDocumento(const Informe &informe, QTextDocument &documento);

// Lays the report out on the pages of a printer or a PDF writer.
void imprimirEn(const Informe &informe, QPagedPaintDevice &dispositivo);

// Saves the report as a PDF in `archivo`, its fonts embedded, whole or not
// at all (escritura::escribir). Empty on success, otherwise the Spanish
// message for the user, naming the file and the reason.
QString guardarPdf(const Informe &informe, const QString &archivo);

} // namespace informe
