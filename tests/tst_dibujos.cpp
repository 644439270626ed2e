// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/carpeta.h"
#include "shell/dibujos.h"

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
    void separadorFinal_data();
    void separadorFinal();
    void carpetaJuntoAlPrograma();
    void carpetaDesdeElPrograma_data();
    void carpetaDesdeElPrograma();
    void carpetaFijada();
    void dibujosDelPrograma_data();
    void dibujosDelPrograma();
    void archivosQueNoSonDibujos_data();
    void archivosQueNoSonDibujos();
    void descripciones();
};

void TstDibujos::separadorFinal_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("adds one") << "/opt/quilmar/pictures" << "/opt/quilmar/pictures/";
    QTest::newRow("keeps one") << "/opt/quilmar/pictures/" << "/opt/quilmar/pictures/";
    QTest::newRow("never doubles") << "/opt/quilmar/pictures//" << "/opt/quilmar/pictures/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("spaces and accents") << "/home/José María/dibujos" << "/home/José María/dibujos/";
#ifdef Q_OS_WIN
    QTest::newRow("native separators") << "C:\\Quilmar\\pictures" << "C:/Quilmar/pictures/";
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
    QTest::newRow("build tree")
        << QStringList{"build/pictures"} << QStringList{} << "build" << "build/pictures/";
    QTest::newRow("installed")
        << QStringList{"usr/bin", "usr/share/quilmar/pictures"} << QStringList{} << "usr/bin"
        << "usr/share/quilmar/pictures/";
    QTest::newRow("installed under spaces and accents")
        << QStringList{"Programas de José/Quilmar 1/bin",
                       "Programas de José/Quilmar 1/share/quilmar/pictures"}
        << QStringList{} << "Programas de José/Quilmar 1/bin"
        << "Programas de José/Quilmar 1/share/quilmar/pictures/";
    QTest::newRow("beside wins")
        << QStringList{"opt/q/bin/pictures", "opt/q/share/quilmar/pictures"} << QStringList{}
        << "opt/q/bin" << "opt/q/bin/pictures/";
    QTest::newRow("a file beside is no folder")
        << QStringList{"usr/bin", "usr/share/quilmar/pictures"}
        << QStringList{"usr/bin/pictures"} << "usr/bin" << "usr/share/quilmar/pictures/";
    QTest::newRow("installed folder is a file")
        << QStringList{"usr/bin", "usr/share/quilmar"}
        << QStringList{"usr/share/quilmar/pictures"} << "usr/bin" << "usr/bin/pictures/";
    QTest::newRow("neither: beside")
        << QStringList{"usr/bin"} << QStringList{} << "usr/bin" << "usr/bin/pictures/";
    QTest::newRow("other program's pictures")
        << QStringList{"usr/bin", "usr/share/otro/pictures", "usr/share/pictures"}
        << QStringList{} << "usr/bin" << "usr/bin/pictures/";
}

// A built program finds the pictures beside it, an installed one those of
// its prefix, wherever the prefix is.
void TstDibujos::carpetaDesdeElPrograma()
{
    QFETCH(QStringList, carpetas);
    QFETCH(QStringList, archivos);
    QFETCH(QString, programa);
    QFETCH(QString, esperado);
    if (QStringLiteral(QUILMAR_PICTURES_FROM_BIN_CONFIGURADA) != "../share/quilmar/pictures")
        QSKIP("this build installs its pictures elsewhere");
    QTemporaryDir raiz;
    QVERIFY(raiz.isValid());
    const QDir dir(raiz.path());
    for (const QString &carpeta : carpetas)
        QVERIFY(dir.mkpath(carpeta));
    for (const QString &archivo : archivos) {
        QFile f(dir.filePath(archivo));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString encontrada = carpetaDesdePrograma(dir.filePath(programa));
    QCOMPARE(encontrada, raiz.path() + u'/' + esperado);
}

void TstDibujos::carpetaFijada()
{
    fijarCarpetaDibujos(QStringLiteral("/srv/dibujos"));
    QCOMPARE(carpetaDibujos(), QStringLiteral("/srv/dibujos/"));
    fijarCarpetaDibujos(QString());
}

void TstDibujos::dibujosDelPrograma_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QSize>("tamano");
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("pdm%1.BMP").arg(i)))
            << QStringLiteral("pdm%1.BMP").arg(i) << QSize(514, 674);
    QTest::newRow("umedida.bmp") << "umedida.bmp" << QSize(318, 390);
    QTest::newRow("tcaja.bmp") << "tcaja.bmp" << QSize(318, 390);
}

// The shipped pictures are bitmaps in the proportions of their boxes.
void TstDibujos::dibujosDelPrograma()
{
    QFETCH(QString, archivo);
    QFETCH(QSize, tamano);
    const QImage dibujo = leerDibujo(QStringLiteral(QUILMAR_FUENTE_DIBUJOS "/") + archivo);
    QVERIFY(!dibujo.isNull());
    QCOMPARE(dibujo.size(), tamano);
}

void TstDibujos::archivosQueNoSonDibujos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("contenido");
    QTest::newRow("empty") << "vacio.bmp" << QByteArray();
    QTest::newRow("not a bitmap") << "texto.bmp" << QByteArray("esto no es un dibujo");
    QTest::newRow("a bitmap cut short") << "corto.bmp" << QByteArray("BM\x36\x00\x00\x00", 6);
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
    QVERIFY(descripcionDibujo(QStringLiteral("otro.bmp")).isEmpty());
}

QTEST_GUILESS_MAIN(TstDibujos)
#include "tst_dibujos.moc"
