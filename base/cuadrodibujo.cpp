// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cuadrodibujo.h"

#include "base/carpeta.h"
#include "base/controles.h"
#include "base/dibujos.h"
#include "base/estilo.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

CuadroDibujo::CuadroDibujo(QWidget *padre, const QRect &twipsRect)
    : QLabel(padre)
{
    setObjectName(QStringLiteral("Imagen"));
    setGeometry(rectTwips(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    setScaledContents(true);
    // An empty box has nothing to say: a screen reader passes it by, as the
    // eye does.
}

void CuadroDibujo::cargar(const QString &archivo)
{
    // A high-density screen gets the double-size picture, drawn pixel for
    // pixel instead of stretched.
    QImage dibujo = leerDibujoPara(ruta_dibujos, archivo, devicePixelRatioF());
    if (dibujo.isNull())
        return;
    // Handed over, not copied: a second copy of the picture, for a moment,
    // is a third of a megabyte more at the program's peak.
    setPixmap(QPixmap::fromImage(std::move(dibujo)));
    archivo_ = archivo;
    const QString descripcion = descripcionDibujo(archivo);
    setAccessibleName(descripcion.isEmpty() ? archivo : descripcion);
}

void CuadroDibujo::limpiar()
{
    clear();
    archivo_.clear();
    setAccessibleName(QString());
}

// A disabled label greys its picture anew at every paint, a millisecond for
// the menu's when the menu is disabled under every window opened over it.
// The box draws it the same way but greys each picture once, keeping it
// for the next time, for the colours and the size it was made for.
void CuadroDibujo::paintEvent(QPaintEvent *evento)
{
    if (isEnabled() || archivo_.isEmpty() || pixmap().isNull()) {
        QLabel::paintEvent(evento);
        return;
    }
    QStyleOption opcion;
    opcion.initFrom(this);
    QRect cr = contentsRect();
    cr.adjust(margin(), margin(), -margin(), -margin());
    const qreal ratio = devicePixelRatio();
    const QString clave = QStringLiteral("quilmar_gris:%1:%2x%3@%4:%5:%6")
                              .arg(archivo_)
                              .arg(cr.width())
                              .arg(cr.height())
                              .arg(ratio)
                              .arg(opcion.palette.color(QPalette::Disabled, QPalette::Window).rgba(), 0, 16)
                              .arg(nombreDelEstilo(style()));
    QPixmap gris;
    if (!QPixmapCache::find(clave, &gris)) {
        // The picture stretched to the box as the label stretches it.
        QPixmap dibujo = pixmap();
        const QSize tamano = cr.size() * ratio;
        if (dibujo.size() != tamano) {
            dibujo =
                QPixmap::fromImage(dibujo.toImage().scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        dibujo.setDevicePixelRatio(ratio);
        gris = style()->generatedIconPixmap(QIcon::Disabled, dibujo, &opcion);
        QPixmapCache::insert(clave, gris);
    }
    QPainter pintor(this);
    drawFrame(&pintor);
    style()->drawItemPixmap(&pintor, cr, QStyle::visualAlignment(layoutDirection(), alignment()), gris);
}
