// SPDX-License-Identifier: GPL-3.0-or-later
#include "../estudio/evaluaciones.h"
#include "actividades/evaluacion.h"
#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "fotos/fotos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// Photos of a task: upright, scaled, without the camera's record, hostile
// files refused, and kept in the study file.
class TstFotos : public QObject
{
    Q_OBJECT

private slots:
    void orientacionSinUbicacion();
    void escala_data();
    void escala();
    void rechazadas_data();
    void rechazadas();
    void pegada_data();
    void pegada();
    void enElEstudio();
    void base64EnElArchivo_data();
    void base64EnElArchivo();
    void limiteAntesDeEscribir();

private:
    QTemporaryDir dir;
};

namespace {

QByteArray codificar(const QImage &imagen, const char *formato)
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    escritor.write(imagen);
    return datos;
}

// A picture `ancho` × `alto`, red on its left half and blue on its right.
QImage mitades(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho / 2; ++x)
            imagen.setPixel(x, y, qRgb(255, 0, 0));
    return imagen;
}

void poner16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void poner32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void entrada(QByteArray &b, quint16 etiqueta, quint16 tipo, quint32 cuantos, quint32 valor)
{
    poner16(b, etiqueta);
    poner16(b, tipo);
    poner32(b, cuantos);
    poner32(b, valor);
}

// The camera's record as a phone writes it: orientation 6 (turn a quarter
// clockwise to see it upright), the camera's make and a place (40° 25' N),
// and `miniatura` after them, where a camera puts its thumbnail.
QByteArray exif(const QByteArray &miniatura = {})
{
    QByteArray t("II*\0\x08\0\0\0", 8);
    const QByteArray marca("CamaraPrueba\0", 13);
    poner16(t, 3);
    entrada(t, 0x010F, 2, quint32(marca.size()), 50); // make
    entrada(t, 0x0112, 3, 1, 6);                      // orientation
    entrada(t, 0x8825, 4, 1, 64);                     // the place's directory
    poner32(t, 0);
    t += marca;
    t.append('\0'); // to 64
    poner16(t, 2);
    entrada(t, 0x0001, 2, 2, 'N');     // latitude north
    entrada(t, 0x0002, 5, 3, 64 + 30); // latitude
    poner32(t, 0);
    for (quint32 x : {40u, 1u, 25u, 1u, 0u, 1u})
        poner32(t, x);
    t += miniatura;
    QByteArray app1("\xFF\xE1", 2);
    const quint16 largo = quint16(2 + 6 + t.size());
    app1.append(char(largo >> 8)).append(char(largo & 0xFF));
    app1 += QByteArray("Exif\0\0", 6) + t;
    return app1;
}

QImage leida(const QByteArray &datos, bool girar = true)
{
    QBuffer buffer;
    buffer.setData(datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    lector.setAutoTransform(girar);
    return lector.read();
}

QByteArray formatoDe(const QByteArray &datos)
{
    QBuffer b;
    b.setData(datos);
    b.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&b);
}

const fotos::Foto &foto(const std::variant<fotos::Foto, QString> &r)
{
    static const fotos::Foto ninguna;
    return std::holds_alternative<fotos::Foto>(r) ? std::get<fotos::Foto>(r) : ninguna;
}

QString motivo(const std::variant<fotos::Foto, QString> &r)
{
    return std::holds_alternative<QString>(r) ? std::get<QString>(r) : QString();
}

// A JPEG whose frame claims `ancho` × `alto`, its data those of a small one.
QByteArray conTamanoFalso(QByteArray jpeg, quint16 ancho, quint16 alto)
{
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        return {};
    jpeg[sof + 5] = char(alto >> 8);
    jpeg[sof + 6] = char(alto & 0xFF);
    jpeg[sof + 7] = char(ancho >> 8);
    jpeg[sof + 8] = char(ancho & 0xFF);
    return jpeg;
}

} // namespace

void TstFotos::orientacionSinUbicacion()
{
    QByteArray jpeg = codificar(mitades(40, 20), "jpeg");
    jpeg.insert(2, exif());
    // The fixture is what a camera writes: a reader that turns it shows it
    // upright, one that does not shows it as stored.
    QCOMPARE(leida(jpeg).size(), QSize(20, 40));
    QCOMPARE(leida(jpeg, false).size(), QSize(40, 20));
    QVERIFY(jpeg.contains("CamaraPrueba"));

    const auto r = fotos::deDatos(jpeg);
    QVERIFY2(std::holds_alternative<fotos::Foto>(r), qPrintable(motivo(r)));
    const QByteArray salida = foto(r).datos;
    QVERIFY(salida.startsWith("\xFF\xD8\xFF"));
    QVERIFY(!salida.contains("Exif"));
    QVERIFY(!salida.contains("CamaraPrueba"));
    QVERIFY(!salida.contains("\xFF\xE1"));
    // Upright without any reader's help: the left half on top.
    const QImage vista = leida(salida, false);
    QCOMPARE(vista.size(), QSize(20, 40));
    QVERIFY(qRed(vista.pixel(10, 5)) > 200 && qBlue(vista.pixel(10, 5)) < 60);
    QVERIFY(qBlue(vista.pixel(10, 35)) > 200 && qRed(vista.pixel(10, 35)) < 60);
}

void TstFotos::escala_data()
{
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<QSize>("guardado");
    QTest::newRow("12 megapixel JPEG") << QSize(4000, 3000) << QByteArray("jpeg") << QSize(1600, 1200);
    QTest::newRow("tall PNG") << QSize(900, 2700) << QByteArray("png") << QSize(533, 1600);
    QTest::newRow("exactly 1600") << QSize(1600, 900) << QByteArray("jpeg") << QSize(1600, 900);
    QTest::newRow("small, kept") << QSize(640, 480) << QByteArray("png") << QSize(640, 480);
}

void TstFotos::escala()
{
    QFETCH(QSize, tamano);
    QFETCH(QByteArray, formato);
    QFETCH(QSize, guardado);
    const auto r = fotos::deDatos(codificar(mitades(tamano.width(), tamano.height()), formato));
    QVERIFY2(std::holds_alternative<fotos::Foto>(r), qPrintable(motivo(r)));
    const QImage vista = fotos::imagen(foto(r));
    QCOMPARE(vista.size(), guardado);
    QCOMPARE(formatoDe(foto(r).datos), formato);
}

void TstFotos::rechazadas_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QString>("motivo");
    const QByteArray jpeg = codificar(mitades(300, 200), "jpeg");
    const QByteArray png = codificar(mitades(300, 200), "png");
    QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() * 2 / 3) << "está incompleta";
    QByteArray conMiniatura = jpeg;
    conMiniatura.insert(2, exif(QByteArray("\xFF\xD8\xFF\xD9", 4))); // a thumbnail's end in the record
    QTest::newRow("truncated JPEG, an end in its record")
        << conMiniatura.left(conMiniatura.size() - 300) << "está incompleta";
    QTest::newRow("truncated PNG") << png.left(png.size() - 20) << "está incompleta";
    QTest::newRow("JPEG bomb") << conTamanoFalso(jpeg, 60000, 60000) << "dice medir 60000 × 60000 píxeles";
    QTest::newRow("bitmap") << codificar(mitades(30, 20), "bmp") << "no es una imagen JPEG ni PNG";
    QTest::newRow("empty") << QByteArray() << "no es una imagen JPEG ni PNG";
    QTest::newRow("too big") << QByteArray("\xFF\xD8\xFF") + QByteArray(fotos::kBytesMaximos, 'x')
                             << "ocupa más de 64 MiB";
}

void TstFotos::rechazadas()
{
    QFETCH(QByteArray, datos);
    QFETCH(QString, motivo);
    const auto r = fotos::deDatos(datos);
    QVERIFY(std::holds_alternative<QString>(r));
    QVERIFY2(std::get<QString>(r).contains(motivo), qPrintable(std::get<QString>(r)));

    // From a file the message names it.
    const QString ruta = dir.filePath(QStringLiteral("foto ñ.jpg"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
    f.close();
    const QString mensaje = ::motivo(fotos::deArchivo(ruta));
    QVERIFY2(
        mensaje.startsWith(QStringLiteral("No se puede añadir la foto «%1»: ").arg(QDir::toNativeSeparators(ruta))),
        qPrintable(mensaje));
    QVERIFY(mensaje.contains(motivo));
}

void TstFotos::pegada_data()
{
    QTest::addColumn<bool>("transparente");
    QTest::addColumn<QByteArray>("formato");
    QTest::newRow("opaque: JPEG") << false << QByteArray("jpeg");
    QTest::newRow("with transparency: PNG") << true << QByteArray("png");
}

void TstFotos::pegada()
{
    QFETCH(bool, transparente);
    QFETCH(QByteArray, formato);
    QImage imagen(3200, 1000, transparente ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    imagen.fill(transparente ? QColor(0, 0, 255, 100) : QColor(Qt::blue));
    imagen.setText(QStringLiteral("Author"), QStringLiteral("AutorPrueba"));
    const fotos::Foto f = fotos::deImagen(imagen);
    QCOMPARE(fotos::imagen(f).size(), QSize(1600, 500));
    QCOMPARE(formatoDe(f.datos), formato);
    QVERIFY(!f.datos.contains("AutorPrueba"));
}

// Photos with their captions are saved and read back byte for byte.
void TstFotos::enElEstudio()
{
    const auto a = fotos::deDatos(codificar(mitades(300, 200), "jpeg"));
    const auto b = fotos::deDatos(codificar(mitades(200, 300), "png"));
    QVERIFY(std::holds_alternative<fotos::Foto>(a) && std::holds_alternative<fotos::Foto>(b));
    DatosEstudio d;
    d.nombre = QStringLiteral("Con fotos");
    EvaluacionEstudio e;
    e.informe.registro = *evaluacion::reconstruir(3, {0, 1});
    e.informe.registro.momento = QDateTime(QDate(2027, 1, 3), QTime(9, 30));
    fotos::Foto conPie = foto(a);
    conPie.pie = QStringLiteral("Vista lateral, «estante» alto");
    e.informe.fotos << conPie << foto(b);
    d.evaluaciones << e;

    QByteArray bytes;
    QCOMPARE(idaYVuelta(dir.filePath(QStringLiteral("fotos.quilmar")), d, &bytes), QString());
    QVERIFY(bytes.contains(conPie.datos.toBase64()));

    // What is no photo is refused as the rest of a damaged file is.
    QByteArray mala = bytes;
    const QByteArray base64 = conPie.datos.toBase64();
    mala.replace(base64, QByteArray("Qk0=")); // "BM", a bitmap's start
    const auto r = archivo_estudio::deJson(mala);
    QVERIFY(std::holds_alternative<QString>(r));
    QVERIFY2(std::get<QString>(r).contains(
                 QStringLiteral("la evaluación 1, foto 1: el campo «datos» debe ser una imagen JPEG o PNG en base64")),
             qPrintable(std::get<QString>(r)));
}

namespace {

// A study of one evaluation with one photo of `datos`.
DatosEstudio conFoto(const QByteArray &datos)
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Una foto");
    EvaluacionEstudio e;
    e.informe.registro = *evaluacion::reconstruir(3, {0, 1});
    e.informe.registro.momento = QDateTime(QDate(2027, 1, 3), QTime(9, 30));
    e.informe.fotos << fotos::Foto{datos, QStringLiteral("pie")};
    d.evaluaciones << e;
    return d;
}

} // namespace

void TstFotos::base64EnElArchivo_data()
{
    // The photo's bytes after a JPEG's start (every length modulo three:
    // no padding, two and one "="), and the stored text replaced.
    QTest::addColumn<QByteArray>("resto");
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hacia");
    QTest::addColumn<bool>("vale");
    const QByteArray bytes("\x00\x01\xFE\xFFtodos los bytes\x7F\x80", 21);
    for (int n = 0; n < 3; ++n)
        QTest::addRow("%d bytes over whole groups", n) << bytes.left(18 + n) << QString() << QString() << true;
    const QString cabeza = QStringLiteral("/9j/"); // "\xFF\xD8\xFF" in base64
    QTest::newRow("a letter outside the alphabet") << bytes << cabeza << QStringLiteral("/9j*") << false;
    QTest::newRow("a dash of the web alphabet") << bytes << cabeza << QStringLiteral("/9j-") << false;
    QTest::newRow("an accented letter") << bytes << cabeza << QStringLiteral("/9jé") << false;
    QTest::newRow("padding in the middle") << bytes << cabeza << QStringLiteral("/9j=") << false;
    QTest::newRow("a line break") << bytes << cabeza << QStringLiteral("/9j/\\n") << false; // escaped in the JSON
    QTest::newRow("a character missing") << bytes << cabeza << QStringLiteral("/9j") << false;
    QTest::newRow("no padding") << bytes.left(19) << QStringLiteral("==\"") << QStringLiteral("\"") << false;
    QTest::newRow("a bad last group") << bytes.left(19) << QStringLiteral("==\"") << QStringLiteral("*=\"") << false;
}

// The photos' text in the file is read back to the same bytes whatever its
// padding, and anything else than base64 as the program writes it is a
// damaged file.
void TstFotos::base64EnElArchivo()
{
    QFETCH(QByteArray, resto);
    QFETCH(QString, desde);
    QFETCH(QString, hacia);
    QFETCH(bool, vale);
    const DatosEstudio d = conFoto(QByteArray("\xFF\xD8\xFF") + resto);
    QString json = QString::fromUtf8(archivo_estudio::aJson(d));
    if (!desde.isEmpty()) {
        const qsizetype en = json.indexOf(desde, json.indexOf(QStringLiteral("\"datos\"")));
        QVERIFY(en > 0);
        json.replace(en, desde.size(), hacia);
    }
    const auto leido = archivo_estudio::deJson(json.toUtf8());
    if (vale) {
        QVERIFY2(std::holds_alternative<DatosEstudio>(leido),
                 qPrintable(std::get_if<QString>(&leido) ? *std::get_if<QString>(&leido) : QString()));
        QCOMPARE(std::get<DatosEstudio>(leido).evaluaciones[0].informe.fotos[0].datos,
                 d.evaluaciones[0].informe.fotos[0].datos);
    } else {
        const QString *motivo = std::get_if<QString>(&leido);
        QVERIFY(motivo);
        QVERIFY2(motivo->contains(QStringLiteral("foto 1: el campo «datos» debe ser una imagen")), qPrintable(*motivo));
    }
}

// A study its photos make too big is refused before anything is written:
// the file saved before stays as it was.
void TstFotos::limiteAntesDeEscribir()
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Demasiadas fotos");
    EvaluacionEstudio e;
    e.informe.registro = *evaluacion::reconstruir(3, {0, 1});
    e.informe.registro.momento = QDateTime(QDate(2027, 1, 3), QTime(9, 30));
    d.evaluaciones << e;
    const QString ruta = dir.filePath(QStringLiteral("límite.quilmar"));
    QCOMPARE(archivo_estudio::guardar(ruta, d), QString());
    const QByteArray antes = [&ruta] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Photos stored as text take a third more than their bytes.
    d.evaluaciones[0].informe.fotos << fotos::Foto{
        QByteArray("\xFF\xD8\xFF") + QByteArray(archivo_estudio::kTamanoMaximo * 3 / 4, 'x'), {}};
    const QString mensaje = archivo_estudio::guardar(ruta, d);
    QVERIFY2(mensaje.contains(QStringLiteral("un estudio puede ocupar 256 MiB a lo sumo; quite fotos")),
             qPrintable(mensaje));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    // Nor anything beside it.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*límite*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("límite.quilmar")});
}

QTEST_MAIN(TstFotos)
#include "tst_fotos.moc"
