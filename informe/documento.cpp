// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/documento.h"

#include "fotos/fotos.h"
#include "informe/informe.h"
#include "informe/pdf.h"

#include <QGuiApplication>

DocumentoInforme::DocumentoInforme(Destino destino, QObject *padre)
    : QTextDocument(padre)
    , destino_(destino)
{
    setDefaultFont(informe::fuenteInforme());
}

void DocumentoInforme::ponerFotos(const QList<fotos::Foto> &fotos)
{
    QHash<QUrl, fotos::Foto> nuevas;
    for (const fotos::Foto &f : fotos)
        nuevas.insert(informe::direccionFoto(f), f);
    // A picture kept for a photo no longer shown goes.
    for (auto i = vistas_.begin(); i != vistas_.end();)
        i = nuevas.contains(i.key()) ? std::next(i) : vistas_.erase(i);
    fotos_ = std::move(nuevas);
}

QVariant DocumentoInforme::loadResource(int tipo, const QUrl &nombre)
{
    if (tipo != QTextDocument::ImageResource || nombre.scheme() != u"foto")
        return QTextDocument::loadResource(tipo, nombre);
    const auto foto = fotos_.constFind(nombre);
    if (foto == fotos_.constEnd())
        return {};
    if (destino_ == Destino::Papel) {
        // Whole, for the PDF to hold it; kept by the copy Qt prints from.
        const QImage imagen = fotos::imagen(*foto);
        return imagen.isNull() ? QVariant() : QVariant(imagen);
    }
    if (const auto vista = vistas_.constFind(nombre); vista != vistas_.constEnd())
        return *vista;
    const QImage imagen = fotos::imagen(*foto);
    if (imagen.isNull())
        return {};
    // At the size shown on the sharpest screen, drawn smoothly once.
    const qreal escala = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QSize t = informe::tamanoMostrado(*foto) * escala;
    QPixmap vista = QPixmap::fromImage(
        imagen.size() == t ? imagen : imagen.scaled(t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    vista.setDevicePixelRatio(escala);
    vistas_.insert(nombre, vista);
    return vista;
}
