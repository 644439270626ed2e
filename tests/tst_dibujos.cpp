// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/carpeta.h"
#include "base/dibujos.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The picture folder and the bitmap reader.
class TstDibujos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending, and
    // runs the second once per row. Rename both together, or the test loses its rows.
    void separadorFinal_data();
    void separadorFinal();
    void carpetaJuntoAlPrograma();
    void carpetaDesdeElPrograma_data();
    void carpetaDesdeElPrograma();
    void carpetaFijada();
    void dibujosDelPrograma_data();
    void dibujosDelPrograma();
    void nombresDobles_data();
    void nombresDobles();
    void dobleSegunPantalla_data();
    void dobleSegunPantalla();
    void archivosQueNoSonDibujos_data();
    void archivosQueNoSonDibujos();
    void descripciones();
};

void TstDibujos::separadorFinal_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("adds one") << "/opt/quilmar/pictures"
                              << "/opt/quilmar/pictures/";
    QTest::newRow("keeps one") << "/opt/quilmar/pictures/"
                               << "/opt/quilmar/pictures/";
    // Two slashes at the end must come out as one, so checking that the text ends in a slash would
    // not be enough.
    QTest::newRow("never doubles") << "/opt/quilmar/pictures//"
                                   << "/opt/quilmar/pictures/";
    // The root is itself a separator: stripping the end and adding a slash must give "/" again,
    // neither "//" nor nothing.
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("spaces and accents") << "/home/José María/dibujos"
                                        << "/home/José María/dibujos/";
#ifdef Q_OS_WIN
    // Tested on Windows only, since elsewhere a backslash is an ordinary character in a file name.
    QTest::newRow("native separators") << "C:\\Quilmar\\pictures"
                                       << "C:/Quilmar/pictures/";
#endif
}

void TstDibujos::separadorFinal()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, esperado);
    QCOMPARE(conSeparadorFinal(carpeta), esperado);
}

void TstDibujos::carpetaJuntoAlPrograma()
{
    // Clears any folder fixed earlier in this process, so that the default is what gets compared.
    fijarCarpetaDibujos(QString());
    if (!QStringLiteral(QUILMAR_PICTURE_DIR_CONFIGURADA).isEmpty())
        QSKIP("this build reads its pictures from a configured folder");
    QCOMPARE(carpetaDibujos(), QCoreApplication::applicationDirPath() + QStringLiteral("/pictures/"));
}

void TstDibujos::carpetaDesdeElPrograma_data()
{
    // Folders and plain files made under a temporary root, the program's
    // folder there, and the picture folder it must find ("" for the root).
    QTest::addColumn<QStringList>("carpetas");
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("programa");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("build tree") << QStringList{"build/pictures"} << QStringList{} << "build"
                                << "build/pictures/";
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/quilmar/pictures"} << QStringList{} << "usr/bin"
                               << "usr/share/quilmar/pictures/";
    QTest::newRow("installed under spaces and accents")
        << QStringList{"Programas de José/Quilmar 1/bin", "Programas de José/Quilmar 1/share/quilmar/pictures"}
        << QStringList{} << "Programas de José/Quilmar 1/bin"
        << "Programas de José/Quilmar 1/share/quilmar/pictures/";
    // Both folders exist here, so the row settles the order of the search and not just what is
    // found.
    QTest::newRow("beside wins") << QStringList{"opt/q/bin/pictures", "opt/q/share/quilmar/pictures"} << QStringList{}
                                 << "opt/q/bin"
                                 << "opt/q/bin/pictures/";
    // The name beside the program exists but as a plain file: a bare test for existence would stop
    // there and miss the installed folder.
    QTest::newRow("a file beside is no folder")
        << QStringList{"usr/bin", "usr/share/quilmar/pictures"} << QStringList{"usr/bin/pictures"} << "usr/bin"
        << "usr/share/quilmar/pictures/";
    // The reverse case: the installed name is a file, so the answer falls back to the folder
    // beside the program, although nothing made it.
    QTest::newRow("installed folder is a file")
        << QStringList{"usr/bin", "usr/share/quilmar"} << QStringList{"usr/share/quilmar/pictures"} << "usr/bin"
        << "usr/bin/pictures/";
    QTest::newRow("neither: beside") << QStringList{"usr/bin"} << QStringList{} << "usr/bin"
                                     << "usr/bin/pictures/";
    // Neither another program's folder nor one directly under share may be taken for ours, so the
    // fallback is expected.
    QTest::newRow("other program's pictures")
        << QStringList{"usr/bin", "usr/share/otro/pictures", "usr/share/pictures"} << QStringList{} << "usr/bin"
        << "usr/bin/pictures/";
}

// A built program finds the pictures beside it, an installed one those of
// its prefix, wherever the prefix is.
void TstDibujos::carpetaDesdeElPrograma()
{
    QFETCH(QStringList, carpetas);
    QFETCH(QStringList, archivos);
    QFETCH(QString, programa);
    QFETCH(QString, esperado);
    // The rows spell out this relative path: from usr/bin it leads to usr/share/quilmar/pictures.
    // With any other value the installed rows would expect the wrong folder.
    if (QStringLiteral(QUILMAR_PICTURES_FROM_BIN_CONFIGURADA) != "../share/quilmar/pictures")
        QSKIP("this build installs its pictures elsewhere");
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir dir(raiz.path());
    // Folders come before files, because opening a QFile for writing does not create its parent
    // folder.
    for (const QString &carpeta : carpetas)
        QVERIFY(dir.mkpath(carpeta));
    for (const QString &archivo : archivos) {
        // An empty file is enough, as only its kind matters. It closes at the end of each turn,
        // before the search begins.
        QFile f(dir.filePath(archivo));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString encontrada = carpetaDesdePrograma(dir.filePath(programa));
    // Compared as text, so the result must have its ".." resolved and end in one slash:
    // "usr/bin/../share/quilmar/pictures/" would fail although it names the same folder.
    QCOMPARE(encontrada, raiz.path() + u'/' + esperado);
}

void TstDibujos::carpetaFijada()
{
    fijarCarpetaDibujos(QStringLiteral("/srv/dibujos"));
    // Nothing here creates this folder: the comparison counts on a fixed path being returned, with
    // its slash added, without a look at the disk.
    QCOMPARE(carpetaDibujos(), QStringLiteral("/srv/dibujos/"));
    // The fixed folder outlives the test, so it is cleared for whatever runs next.
    fijarCarpetaDibujos(QString());
}

void TstDibujos::dibujosDelPrograma_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QSize>("tamano");
    for (int i = 0; i < 8; ++i) {
        for (const char *forma : {"pdm%1.BMP", "pdm%1@2x.BMP"}) {
            const QString archivo = QString::fromLatin1(forma).arg(i);
            QTest::newRow(qPrintable(archivo))
                << archivo << (archivo.contains(u'@') ? QSize(514, 674) : QSize(257, 337));
        }
    }
    QTest::newRow("umedida.bmp") << "umedida.bmp" << QSize(159, 195);
    QTest::newRow("tcaja.bmp") << "tcaja.bmp" << QSize(159, 195);
    QTest::newRow("umedida@2x.bmp") << "umedida@2x.bmp" << QSize(318, 390);
    QTest::newRow("tcaja@2x.bmp") << "tcaja@2x.bmp" << QSize(318, 390);
}

// The shipped pictures are bitmaps of the size of their boxes at 96 DPI
// (the menu's 257 x 337, the question windows' 159 x 195), and twice that
// for high-density screens.
void TstDibujos::dibujosDelPrograma()
{
    QFETCH(QString, archivo);
    QFETCH(QSize, tamano);
    const QImage dibujo = leerDibujo(QStringLiteral(QUILMAR_FUENTE_DIBUJOS "/") + archivo);
    // Checked before the size, so that a picture that could not be read is not reported as one of
    // the wrong size.
    QVERIFY(!dibujo.isNull());
    QCOMPARE(dibujo.size(), tamano);
}

void TstDibujos::nombresDobles_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("doble");
    QTest::newRow("menu") << "pdm3.BMP"
                          << "pdm3@2x.BMP";
    QTest::newRow("lower case") << "umedida.bmp"
                                << "umedida@2x.bmp";
    QTest::newRow("last dot") << "caja.v2.bmp"
                              << "caja.v2@2x.bmp";
    QTest::newRow("no extension") << "caja"
                                  << "caja@2x";
}

void TstDibujos::nombresDobles()
{
    QFETCH(QString, archivo);
    QFETCH(QString, doble);
    QCOMPARE(nombreDoble(archivo), doble);
}

void TstDibujos::dobleSegunPantalla_data()
{
    // The screen's device pixel ratio, what is under the double name
    // ("bitmap", "text", "folder" or "" for nothing), whether the plain one
    // is there, and the size and ratio of the picture read (0 x 0: none).
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("doble");
    QTest::addColumn<bool>("sencillo");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<qreal>("ratioLeido");
    QTest::newRow("96 DPI: plain") << 1.0 << "bitmap" << true << QSize(20, 30) << 1.0;
    // The double is there but must not stand in for the missing plain picture, so a null image is
    // expected.
    QTest::newRow("96 DPI never reads the double") << 1.0 << "bitmap" << false << QSize(0, 0) << 1.0;
    QTest::newRow("ratio 2: double") << 2.0 << "bitmap" << true << QSize(40, 60) << 2.0;
    // A ratio between 1 and 2 also takes the double, and the image keeps its own ratio of 2, not
    // the screen's 1.5: 40 x 60 pixels still cover 20 x 30 units.
    QTest::newRow("ratio 1.5: double") << 1.5 << "bitmap" << true << QSize(40, 60) << 2.0;
    QTest::newRow("ratio 2, double alone") << 2.0 << "bitmap" << false << QSize(40, 60) << 2.0;
    QTest::newRow("ratio 2, no double: plain") << 2.0 << "" << true << QSize(20, 30) << 1.0;
    QTest::newRow("ratio 2, double not a bitmap: plain") << 2.0 << "text" << true << QSize(20, 30) << 1.0;
    QTest::newRow("ratio 2, double a folder: plain") << 2.0 << "folder" << true << QSize(20, 30) << 1.0;
    // With no picture the ratio in the last column is not compared.
    QTest::newRow("ratio 2, neither") << 2.0 << "" << false << QSize(0, 0) << 1.0;
}

void TstDibujos::dobleSegunPantalla()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, doble);
    QFETCH(bool, sencillo);
    QFETCH(QSize, tamano);
    QFETCH(qreal, ratioLeido);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carpeta = dir.path() + u'/';
    if (sencillo) {
        // The two pictures differ in size and colour, so the result shows which file was read.
        QImage plano(20, 30, QImage::Format_RGB32);
        plano.fill(Qt::darkGreen);
        QVERIFY(plano.save(carpeta + QStringLiteral("pdm2.BMP"), "BMP"));
    }
    const QString rutaDoble = carpeta + QStringLiteral("pdm2@2x.BMP");
    if (doble == "bitmap") {
        QImage grande(40, 60, QImage::Format_RGB32);
        grande.fill(Qt::darkRed);
        QVERIFY(grande.save(rutaDoble, "BMP"));
    } else if (doble == "text") {
        // Declared inside the branch so that it closes, and its text reaches the disk, before the
        // picture is read.
        QFile archivo(rutaDoble);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("esto no es un dibujo");
    } else if (doble == "folder") {
        QVERIFY(QDir().mkdir(rutaDoble));
    }
    // Only the plain name is passed; the double must be found from it, under the name written
    // above.
    const QImage dibujo = leerDibujoPara(carpeta, QStringLiteral("pdm2.BMP"), ratio);
    // QImage gives its size in pixels, not divided by the ratio, hence 40 x 60 for the double.
    QCOMPARE(dibujo.size(), tamano);
    if (!dibujo.isNull()) {
        QCOMPARE(dibujo.devicePixelRatio(), ratioLeido);
        QCOMPARE(QColor(dibujo.pixel(0, 0)), QColor(ratioLeido > 1 ? Qt::darkRed : Qt::darkGreen));
    }
}

void TstDibujos::archivosQueNoSonDibujos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("contenido");
    QTest::newRow("empty") << "vacio.bmp" << QByteArray();
    QTest::newRow("not a bitmap") << "texto.bmp" << QByteArray("esto no es un dibujo");
    // The length is given because the text holds zero bytes: without it the array would end at the
    // first one, after three bytes.
    QTest::newRow("a bitmap cut short") << "corto.bmp" << QByteArray("BM\x36\x00\x00\x00", 6);
    // The values in brackets are marks for the test, not contents: this one leaves the file
    // unmade, the next makes a folder. An empty array still creates a file, of zero bytes.
    QTest::newRow("missing") << "no-existe.bmp" << QByteArray("(none)");
    QTest::newRow("a folder") << "carpeta.bmp" << QByteArray("(folder)");
}

void TstDibujos::archivosQueNoSonDibujos()
{
    QFETCH(QString, nombre);
    QFETCH(QByteArray, contenido);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(nombre);
    if (contenido == "(folder)") {
        QVERIFY(QDir().mkdir(ruta));
    } else if (contenido != "(none)") {
        // The file must be closed by the end of this block, or the reader could find it without
        // its buffered contents.
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
    }
    QVERIFY(leerDibujo(ruta).isNull());
}

void TstDibujos::descripciones()
{
    QCOMPARE(descripcionDibujo(QStringLiteral("pdm3.BMP")),
             QStringLiteral("Persona que acarrea un objeto con una mano"));
    QVERIFY(!descripcionDibujo(QStringLiteral("umedida.bmp")).isEmpty());
    // An unknown name gives an empty description, so a caller can tell that there is none.
    QVERIFY(descripcionDibujo(QStringLiteral("otro.bmp")).isEmpty());
}

// Creates a QCoreApplication only, which applicationDirPath() needs. QImage works without a GUI
// application, but a test added here cannot use QPixmap or widgets.
QTEST_GUILESS_MAIN(TstDibujos)
#include "tst_dibujos.moc"
