// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/pdf.h"

#include "base/escritura.h"

#include <QPdfWriter>
#include <QTextDocument>

namespace informe {

QFont fuenteInforme()
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(11);
    return fuente;
}

void componerDocumento(const Informe &informe, QTextDocument &documento)
{
    documento.setDefaultFont(fuenteInforme());
    documento.setHtml(html(informe));
}

void imprimirEn(const Informe &informe, QPagedPaintDevice &dispositivo)
{
    QTextDocument documento;
    componerDocumento(informe, documento);
    documento.print(&dispositivo);
}

QString guardarPdf(const Informe &informe, const QString &archivo)
{
    return escritura::escribir(archivo, [&informe](QIODevice &salida) {
        QPdfWriter pdf(&salida);
        pdf.setTitle(QStringLiteral("Informe de la evaluación"));
        pdf.setCreator(QStringLiteral("Quilmar"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The text document keeps 2 cm of margin inside the page by itself.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        imprimirEn(informe, pdf);
        return true;
    });
}

} // namespace informe
