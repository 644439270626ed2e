// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/dibujos.h"

#include "base/plataforma.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// Far above the shipped pictures, far below what could stall the window.
constexpr qint64 kBytesMaximos = 32 * 1024 * 1024;
constexpr int kLadoMaximo = 4096;
constexpr int kMegasDecodificador = 64;

struct Descripcion {
    const char *archivo;
    const char *texto;
};

constexpr Descripcion kDescripciones[] = {
    {"pdm0.BMP", "Persona que levanta una caja con las dos manos"},
    {"pdm1.BMP", "Persona que levanta un objeto con una mano"},
    {"pdm2.BMP", "Persona que acarrea una caja con las dos manos"},
    {"pdm3.BMP", "Persona que acarrea un objeto con una mano"},
    {"pdm4.BMP", "Persona que empuja un carro con las dos manos"},
    {"pdm5.BMP", "Persona que jala un carro con las dos manos"},
    {"pdm6.BMP", "Persona que empuja o jala con una mano"},
    {"pdm7.BMP", "Persona que maneja material en una postura difícil"},
    {"umedida.bmp", "Las dos unidades de medida: libras y kilogramos"},
    {"tcaja.bmp", "Caja con su tamaño y las alturas de los codos y de las rodillas"},
};

quint32 entero(const QByteArray &datos, int desde, int bytes)
{
    quint32 valor = 0;
    for (int i = bytes - 1; i >= 0; --i)
        valor = (valor << 8) | quint8(datos[desde + i]);
    return valor;
}

// Whether an uncompressed bitmap holds all the pixel rows its header
// promises: the decoder would show a cut file's missing rows as garbage.
bool filasCompletas(const QByteArray &datos)
{
    if (datos.size() < 26 || !datos.startsWith("BM"))
        return false;
    const quint32 inicio = entero(datos, 10, 4);
    const quint32 cabecera = entero(datos, 14, 4);
    qint64 ancho, alto, bits, compresion = 0;
    if (cabecera == 12) { // the old OS/2 header
        ancho = entero(datos, 18, 2);
        alto = entero(datos, 20, 2);
        bits = entero(datos, 24, 2);
    } else {
        if (datos.size() < 34)
            return false;
        ancho = qint32(entero(datos, 18, 4));
        alto = qAbs(qint32(entero(datos, 22, 4)));
        bits = entero(datos, 28, 2);
        compresion = entero(datos, 30, 4);
    }
    if (ancho <= 0 || alto <= 0 || ancho > kLadoMaximo || alto > kLadoMaximo || bits <= 0 || bits > 64)
        return false;
    constexpr quint32 kSinComprimir = 0, kMascaras = 3;
    if (compresion != kSinComprimir && compresion != kMascaras)
        return true; // run-length data: its length is only known to the decoder
    const qint64 bytesPorFila = (ancho * bits + 31) / 32 * 4;
    return qint64(inicio) + bytesPorFila * alto <= datos.size();
}

} // namespace

QImage leerDibujo(const QString &ruta)
{
    QFile archivo;
    if (!abrirArchivoRegular(archivo, ruta) || archivo.size() > kBytesMaximos)
        return {};
    // As many bytes as the file holds, and one more to notice a file that
    // grows while it is read: it is still being written, not a picture yet.
    const qint64 bytes = archivo.size();
    QByteArray datos = archivo.read(bytes + 1);
    if (datos.size() != bytes || !filasCompletas(datos))
        return {};

    QBuffer buffer(&datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, "bmp");
    // Qt's own decoder, without first loading every image plugin to ask
    // whether one of them would rather read bitmaps.
    lector.setAutoDetectImageFormat(false);
    lector.setAllocationLimit(kMegasDecodificador);
    const QSize tamano = lector.size();
    if (!tamano.isValid() || tamano.width() > kLadoMaximo || tamano.height() > kLadoMaximo)
        return {};
    QImage dibujo;
    if (!lector.read(&dibujo))
        return {};
    return dibujo;
}

QString nombreDoble(const QString &archivo)
{
    const qsizetype punto = archivo.lastIndexOf(u'.');
    if (punto < 0)
        return archivo + QStringLiteral("@2x");
    return archivo.left(punto) + QStringLiteral("@2x") + archivo.mid(punto);
}

QImage leerDibujoPara(const QString &carpeta, const QString &archivo, qreal ratio)
{
    if (ratio > 1) {
        QImage doble = leerDibujo(carpeta + nombreDoble(archivo));
        if (!doble.isNull()) {
            doble.setDevicePixelRatio(2);
            return doble;
        }
    }
    return leerDibujo(carpeta + archivo);
}

QString descripcionDibujo(const QString &archivo)
{
    for (const Descripcion &d : kDescripciones) {
        if (archivo == QLatin1String(d.archivo))
            return QString::fromUtf8(d.texto);
    }
    return {};
}
