// SPDX-License-Identifier: GPL-3.0-or-later
#include "fotos/fotos.h"

#include "base/plataforma.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace fotos {
namespace {

constexpr int kMegasDecodificador = 512; // a picture of kPixelesMaximos in 32 bits
constexpr int kCalidadJpeg = 88;

bool esJpeg(const QByteArray &datos)
{
    return datos.startsWith("\xFF\xD8\xFF");
}

bool esPng(const QByteArray &datos)
{
    return datos.startsWith("\x89PNG\r\n\x1A\n");
}

// Whether a JPEG file holds the end of its picture: its segments are walked
// from the start to the first scan (the camera's thumbnail, with an end of
// its own, lies inside a segment), and an end marker must follow. The
// decoder would show a cut file's missing part as grey.
bool jpegCompleto(const QByteArray &datos)
{
    qsizetype i = 2;
    while (i + 4 <= datos.size()) {
        if (quint8(datos[i]) != 0xFF)
            return false;
        const quint8 marca = quint8(datos[i + 1]);
        if (marca == 0xFF) { // padding before a marker
            ++i;
            continue;
        }
        const qsizetype largo = (qsizetype(quint8(datos[i + 2])) << 8) | quint8(datos[i + 3]);
        if (marca == 0xDA)
            return datos.indexOf("\xFF\xD9", i + 2 + largo) >= 0;
        i += 2 + largo;
    }
    return false;
}

// Whether a PNG file ends with its closing chunk.
bool pngCompleto(const QByteArray &datos)
{
    return datos.indexOf(QByteArrayLiteral("IEND\xAE\x42\x60\x82"), 8) >= 0;
}

// The picture scaled to at most kLadoMaximo a side and drawn afresh, so
// that no text the decoder kept (a JPEG comment, a PNG's text) goes on.
QImage limpia(const QImage &original)
{
    QImage escalada = original;
    if (original.width() > kLadoMaximo || original.height() > kLadoMaximo)
        escalada = original.scaled(kLadoMaximo, kLadoMaximo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage nueva(escalada.size(), escalada.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    nueva.fill(Qt::transparent);
    QPainter pintor(&nueva);
    pintor.drawImage(0, 0, escalada);
    return nueva;
}

QByteArray escribir(const QImage &imagen, const char *formato)
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    if (qstrcmp(formato, "jpeg") == 0)
        escritor.setQuality(kCalidadJpeg);
    escritor.write(imagen);
    return datos;
}

// Reads a picture of `datos` in `formato` under every guard; the reason in
// `motivo` when it cannot.
QImage leer(const QByteArray &datos, const char *formato, QString *motivo)
{
    QByteArray copia = datos;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, formato);
    lector.setAutoDetectImageFormat(false);
    lector.setAllocationLimit(kMegasDecodificador);
    lector.setAutoTransform(true);
    const QSize tamano = lector.size();
    if (!tamano.isValid()) {
        *motivo = QStringLiteral("está dañada");
        return {};
    }
    if (qint64(tamano.width()) * tamano.height() > kPixelesMaximos) {
        *motivo = QStringLiteral("dice medir %1 × %2 píxeles, más que cualquier foto (a lo sumo %3 megapíxeles)")
                      .arg(tamano.width())
                      .arg(tamano.height())
                      .arg(kPixelesMaximos / 1'000'000);
        return {};
    }
    QImage imagen;
    if (!lector.read(&imagen) || imagen.isNull()) {
        *motivo = QStringLiteral("está dañada");
        return {};
    }
    return imagen;
}

} // namespace

bool esJpegOPng(const QByteArray &datos)
{
    return esJpeg(datos) || esPng(datos);
}

std::variant<Foto, QString> deDatos(const QByteArray &datos)
{
    if (datos.size() > kBytesMaximos)
        return QStringLiteral("ocupa más de %1 MiB, más que cualquier foto").arg(kBytesMaximos / (1024 * 1024));
    const bool jpeg = esJpeg(datos);
    if (!jpeg && !esPng(datos))
        return QStringLiteral("no es una imagen JPEG ni PNG");
    if (jpeg ? !jpegCompleto(datos) : !pngCompleto(datos))
        return QStringLiteral("está incompleta: el archivo se corta antes del final de la imagen");
    QString motivo;
    const QImage imagen = leer(datos, jpeg ? "jpeg" : "png", &motivo);
    if (imagen.isNull())
        return motivo;
    return Foto{escribir(limpia(imagen), jpeg ? "jpeg" : "png"), {}};
}

std::variant<Foto, QString> deArchivo(const QString &ruta)
{
    const auto falla = [&ruta](const QString &motivo) {
        return QStringLiteral("No se puede añadir la foto «%1»: %2.").arg(QDir::toNativeSeparators(ruta), motivo);
    };
    QFile archivo;
    if (!abrirArchivoRegular(archivo, ruta)) {
        const QFileInfo info(ruta);
        if (!info.exists())
            return falla(QStringLiteral("el archivo no existe"));
        if (!info.isFile())
            return falla(QStringLiteral("no es un archivo común"));
        return falla(QStringLiteral("no tiene permiso para leerlo"));
    }
    const QByteArray datos = archivo.read(kBytesMaximos + 1);
    if (archivo.error() != QFileDevice::NoError)
        return falla(QStringLiteral("no se pudo leer"));
    auto foto = deDatos(datos);
    if (const QString *motivo = std::get_if<QString>(&foto))
        return falla(*motivo);
    return foto;
}

Foto deImagen(const QImage &imagen)
{
    const QImage nueva = limpia(imagen);
    return Foto{escribir(nueva, nueva.hasAlphaChannel() ? "png" : "jpeg"), {}};
}

QSize tamano(const Foto &foto)
{
    if (foto.datos.size() > kBytesMaximos || !esJpegOPng(foto.datos))
        return {};
    QByteArray copia = foto.datos;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, esJpeg(foto.datos) ? "jpeg" : "png");
    lector.setAutoDetectImageFormat(false);
    lector.setAutoTransform(true);
    const QSize t = lector.size();
    if (!t.isValid())
        return {};
    // A quarter turn, as a hand-edited file may still ask for, swaps the sides.
    return lector.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? t.transposed() : t;
}

QImage imagen(const Foto &foto)
{
    if (foto.datos.size() > kBytesMaximos || !esJpegOPng(foto.datos))
        return {};
    QString motivo;
    return leer(foto.datos, esJpeg(foto.datos) ? "jpeg" : "png", &motivo);
}

} // namespace fotos
