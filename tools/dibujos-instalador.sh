#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the Windows installer's own pictures from the program's icon, as
# NSIS wants them (24-bit BMP): the welcome and finish pages' side picture
# (164 x 314) and the header picture of the other pages (150 x 57), into
# packaging/windows/. Needs the host's Qt (qt6-base-dev) and g++.
set -eu
cd "$(dirname "$0")/.."
obra="$(mktemp -d)"
trap 'rm -rf "$obra"' EXIT
cat >"$obra/dibujos.cpp" <<'FIN'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

// The icon on the icon's own light ground, with its frame's teal as a band.
static void dibujar(const QImage &icono, QSize tamano, int lado, QPoint donde, bool banda, const char *salida)
{
    QImage imagen(tamano, QImage::Format_RGB888);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (banda)
        p.fillRect(QRect(0, tamano.height() - 24, tamano.width(), 24), QColor(0x2a, 0x7f, 0x7a));
    p.drawImage(QRect(donde, QSize(lado, lado)), icono);
    p.end();
    if (!imagen.save(QString::fromLocal8Bit(salida), "BMP"))
        qFatal("cannot write %s", salida);
}

int main(int argc, char *argv[])
{
    QGuiApplication a(argc, argv);
    const QImage icono(QString::fromLocal8Bit(argv[1]));
    if (icono.isNull())
        qFatal("cannot read %s", argv[1]);
    dibujar(icono, QSize(164, 314), 128, QPoint(18, 60), true, argv[2]);
    dibujar(icono, QSize(150, 57), 48, QPoint(150 - 48 - 6, 4), false, argv[3]);
}
FIN
# shellcheck disable=SC2046 # pkg-config gives several words
g++ -std=c++17 -fPIC -o "$obra/dibujos" "$obra/dibujos.cpp" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$obra/dibujos" packaging/icons/quilmar-256.png \
    packaging/windows/bienvenida.bmp packaging/windows/cabecera.bmp
