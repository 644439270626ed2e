// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cuadrodibujo.h"

#include "shell/compartido.h"
#include "shell/controles.h"
#include "shell/dibujos.h"

#include <QPixmap>

namespace {
const char *const kSinDibujo = "Sin dibujo";
}

CuadroDibujo::CuadroDibujo(QWidget *padre, const QRect &twipsRect)
    : QLabel(padre)
{
    setObjectName(QStringLiteral("Imagen"));
    setGeometry(rectTwips(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    // The picture is stretched to the box, so its own size does not change the layout.
    setScaledContents(true);
    setAccessibleName(QString::fromUtf8(kSinDibujo));
}

void CuadroDibujo::cargar(const QString &archivo)
{
    // A high-density screen gets the double-size picture, drawn pixel for
    // pixel instead of stretched.
    const QImage dibujo = leerDibujoPara(compartido::ruta_dibujos, archivo, devicePixelRatioF());
    // A picture that cannot be read leaves the box as it was: the earlier picture, archivo_ and
    // the accessible name stay together.
    if (dibujo.isNull())
        return;
    setPixmap(QPixmap::fromImage(dibujo));
    archivo_ = archivo;
    const QString descripcion = descripcionDibujo(archivo);
    // A file without a description is announced by its file name, so a loaded picture is not
    // called "Sin dibujo".
    setAccessibleName(descripcion.isEmpty() ? archivo : descripcion);
}

void CuadroDibujo::limpiar()
{
    // Picture, file name and accessible name are reset together, back to the constructor's state.
    clear();
    archivo_.clear();
    setAccessibleName(QString::fromUtf8(kSinDibujo));
}
