// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture box: shows a bitmap stretched to its own size and tells
// assistive technology what the picture shows.
class CuadroDibujo : public QLabel
{
    Q_OBJECT

public:
    CuadroDibujo(QWidget *padre, const QRect &twipsRect);

    // Shows the bitmap `archivo` of the picture folder, or its double-size
    // one on a high-density screen. A file that cannot be read leaves the
    // box as it was; nothing is reported.
    void cargar(const QString &archivo);

    // Empties the box.
    void limpiar();

    // The file name of the picture shown ("pdm3.BMP"), empty when none is.
    QString archivo() const { return archivo_; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QString archivo_;
};
