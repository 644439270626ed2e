// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/pdf.h"

#include "base/escritura.h"
#include "informe/documento.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextFrame>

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

namespace {

// The resolution a document's pixels stand for, as Qt takes it to lay a
// document out on paper.
QPointF resolucionDeOrigen()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return {96, 96};
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        return {qreal(qRound(pantalla->logicalDotsPerInchX())), qreal(qRound(pantalla->logicalDotsPerInchY()))};
    return {100, 100};
}

// Page `pagina` of `documento`, laid out on pages of `cuerpo`, with its
// number at `numero`, as QTextDocument::print draws one.
void imprimirPagina(int pagina, QPainter &pintor, QTextDocument &documento, const QRectF &cuerpo, const QPointF &numero)
{
    pintor.save();
    pintor.translate(cuerpo.left(), cuerpo.top() - (pagina - 1) * cuerpo.height());
    const QRectF vista(0, (pagina - 1) * cuerpo.height(), cuerpo.width(), cuerpo.height());
    QAbstractTextDocumentLayout::PaintContext contexto;
    pintor.setClipRect(vista);
    contexto.clip = vista;
    // Black on the paper, whatever the desktop's text colour.
    contexto.palette.setColor(QPalette::Text, Qt::black);
    documento.documentLayout()->draw(&pintor, contexto);
    pintor.setClipping(false);
    pintor.setFont(documento.defaultFont());
    const QString texto = QString::number(pagina);
    pintor.drawText(qRound(numero.x() - pintor.fontMetrics().horizontalAdvance(texto)),
                    qRound(numero.y() + vista.top()), texto);
    pintor.restore();
}

} // namespace

void imprimirEn(const QString &texto, QPagedPaintDevice &dispositivo, const QList<fotos::Foto> &fotos)
{
    // Laid out and drawn as QTextDocument::print lays out a document
    // without pages of its own (2 cm of margin, each page's number at its
    // foot), but from this document rather than from a copy of it, which
    // would keep every picture it drew decoded until the last page: some
    // 7 MB a photo, too much for a study of many.
    QMarginsF margenes = dispositivo.pageLayout().margins(QPageLayout::Millimeter);
    if (margenes.isNull())
        dispositivo.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter pintor(&dispositivo);
    if (!pintor.isActive())
        return;
    DocumentoInforme documento(DocumentoInforme::Destino::Papel);
    documento.ponerFotos(fotos);
    documento.documentLayout()->setPaintDevice(pintor.device());
    documento.setHtml(texto);
    // The margin in the document's pixels: the layout scales it to the paper.
    const QPointF origen = resolucionDeOrigen();
    const int margenX = int((2 / 2.54) * origen.x());
    const int margenY = int((2 / 2.54) * origen.y());
    QTextFrameFormat marco = documento.rootFrame()->frameFormat();
    marco.setLeftMargin(margenX);
    marco.setRightMargin(margenX);
    marco.setTopMargin(margenY);
    marco.setBottomMargin(margenY);
    documento.rootFrame()->setFrameFormat(marco);
    const QRectF cuerpo(0, 0, pintor.device()->width(), pintor.device()->height());
    const qreal escalaX = pintor.device()->logicalDpiX() / origen.x();
    const qreal escalaY = pintor.device()->logicalDpiY() / origen.y();
    const QPointF numero(cuerpo.width() - margenX * escalaX,
                         cuerpo.height() - margenY * escalaY
                             + QFontMetrics(documento.defaultFont(), pintor.device()).ascent()
                             + 5 * pintor.device()->logicalDpiY() / 72.0);
    documento.setPageSize(cuerpo.size());
    const int paginas = documento.pageCount();
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (pagina > 1)
            dispositivo.newPage();
        imprimirPagina(pagina, pintor, documento, cuerpo, numero);
    }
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
