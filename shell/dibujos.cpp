/*
 * Loads bitmaps under strict limits and gives the spoken description of the known pictures. A file
 * passes through checks of kind and size, is copied into memory, and is decoded from that copy
 * once its header shows acceptable dimensions. Failures at these steps end in a null image, so
 * callers need one test.
 */
#include "shell/dibujos.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Far above the shipped pictures, far below what could stall the window.
constexpr qint64 kBytesMaximos = 32 * 1024 * 1024;
constexpr int kLadoMaximo = 4096;
// In megabytes: 4096 by 4096 pixels at 4 bytes each come to exactly 64.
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

} // namespace

QImage leerDibujo(const QString &ruta)
{
    // QFileInfo follows links, so a link to a device or a pipe is no file.
    const QFileInfo info(ruta);
    if (!info.isFile() || !info.isReadable() || info.size() > kBytesMaximos)
        return {};

    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte above the limit, so a file that grew after the size check is caught by the
    // next test instead of being cut short.
    QByteArray datos = archivo.read(kBytesMaximos + 1);
    if (datos.isEmpty() || datos.size() > kBytesMaximos)
        return {};

    QBuffer buffer(&datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, "bmp");
    lector.setAllocationLimit(kMegasDecodificador);
    // The size comes from the header, so oversized pictures are refused before their pixels are
    // decoded.
    const QSize tamano = lector.size();
    if (!tamano.isValid() || tamano.width() > kLadoMaximo || tamano.height() > kLadoMaximo)
        return {};
    return lector.read();
}

QString descripcionDibujo(const QString &archivo)
{
    for (const Descripcion &d : kDescripciones) {
        // The comparison is case-sensitive: "pdm3.BMP" is found, "pdm3.bmp" is not.
        if (archivo == QLatin1String(d.archivo))
            return QString::fromUtf8(d.texto);
    }
    return {};
}
