// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/pdf.h"

#include "base/escritura.h"
#include "informe/documento.h"

#include <QPdfWriter>

namespace informe {

QFont fuenteInforme()
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(11);
    // As the windows' texts: the same widths on every system.
    fuente.setHintingPreference(QFont::PreferVerticalHinting);
    return fuente;
}

void imprimirEn(const Informe &informe, QPagedPaintDevice &dispositivo)
{
    imprimirEn(html(informe, Fotos::Mostradas), dispositivo, informe.fotos);
}

void imprimirEn(const QString &texto, QPagedPaintDevice &dispositivo, const QList<fotos::Foto> &fotos)
{
    DocumentoInforme documento(DocumentoInforme::Destino::Papel);
    documento.ponerFotos(fotos);
    documento.setHtml(texto);
    documento.print(&dispositivo);
}

QString guardarPdf(const QString &texto, const PaginasPdf &paginas, const QString &archivo,
                   const QList<fotos::Foto> &fotos)
{
    return escritura::escribir(archivo, [&](QIODevice &salida) {
        QPdfWriter pdf(&salida);
        pdf.setTitle(paginas.titulo);
        pdf.setCreator(QStringLiteral("Quilmar"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        if (paginas.margenes)
            pdf.setPageMargins(*paginas.margenes, QPageLayout::Millimeter);
        if (paginas.resolucion > 0)
            pdf.setResolution(paginas.resolucion);
        imprimirEn(texto, pdf, fotos);
        return true;
    });
}

QString guardarPdf(const Informe &informe, const QString &archivo)
{
    // The text document keeps 2 cm of margin inside the page by itself.
    return guardarPdf(html(informe, Fotos::Mostradas),
                      {QStringLiteral("Informe de la evaluación"), QMarginsF(0, 0, 0, 0), 0}, archivo, informe.fotos);
}

} // namespace informe
