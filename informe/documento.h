// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fotos/foto.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QTextDocument>

// A rich text document in the report's font that finds the pictures of the
// photos its HTML shows (informe::html with Fotos::Mostradas) among those
// it is given. Each picture is decoded when drawn, under the photos' own
// guards; on screen it is kept at the size it is shown, on paper it is the
// photo's own, so that the PDF holds it whole.
class DocumentoInforme : public QTextDocument
{
public:
    enum class Destino { Pantalla, Papel };

    explicit DocumentoInforme(Destino destino, QObject *padre = nullptr);

    // The photos whose pictures the document shows: those of the report,
    // or of every report of a study.
    void ponerFotos(const QList<fotos::Foto> &fotos);

protected:
    QVariant loadResource(int tipo, const QUrl &nombre) override;

private:
    const Destino destino_;
    QHash<QUrl, fotos::Foto> fotos_;
    QHash<QUrl, QPixmap> vistas_; // on screen: each picture at the size it is shown
};
