// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "base/carpeta.h"
#include "base/cuadrodibujo.h"
#include "base/dibujos.h"
#include "base/ventanas.h"
#include "exportar/libro.h"
#include "informe/impresion.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <memory>

using namespace apoyo;

// An installed program and its pictures. The install test puts this program
// in the bin folder of a fresh installation, beside the installed program,
// runs it from another folder and names the prefix in QUILMAR_PREFIJO.
class TstInstalacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void besideTheInstalledProgram();
    void carpetaInstalada();
    void dibujosInstalados_data();
    void dibujosInstalados();
    void menuMuestraLosDibujosInstalados_data();
    void menuMuestraLosDibujosInstalados();
    void libroDeExcel();
    void dialogoDeImprimir();

private:
    QString prefijo;
    QString instalada; // the installed picture folder
};

// Runs once before the tests. A failure or a skip in here keeps all of them from running, so the
// others can take both paths as set.
void TstInstalacion::initTestCase()
{
    prefijo = qEnvironmentVariable("QUILMAR_PREFIJO");
    QVERIFY2(!prefijo.isEmpty(), "run by the install test, with QUILMAR_PREFIJO set");
    if (!QStringLiteral(QUILMAR_PICTURE_DIR_CONFIGURADA).isEmpty())
        QSKIP("this build reads its pictures from a configured folder");
    instalada = QDir(prefijo).filePath(QStringLiteral(QUILMAR_CARPETA_INSTALADA));
    QVERIFY2(QFileInfo(instalada).isDir(), qPrintable(instalada));
}

void TstInstalacion::cleanup()
{
    // limpiar() fills this list, which becomes the failure message; a failure in cleanup() counts
    // against the test that has just run.
    QStringList sobrantes;
    QVERIFY2(limpiar(&sobrantes), qPrintable(sobrantes.join(u", ")));
}

void TstInstalacion::besideTheInstalledProgram()
{
    const QString bin = QCoreApplication::applicationDirPath();
    QVERIFY2(QFileInfo(QDir(bin).filePath(QStringLiteral(QUILMAR_PROGRAMA))).isExecutable(), qPrintable(bin));
    QVERIFY2(QFileInfo(QDir::currentPath()).canonicalFilePath() != QFileInfo(bin).canonicalFilePath(),
             "must run from another working folder");
}

void TstInstalacion::carpetaInstalada()
{
    fijarCarpetaDibujos(QString());
    const QString carpeta = carpetaDibujos();
    // dibujosInstalados() appends the file name directly to this path, so the closing slash is
    // part of what the function must return.
    QVERIFY2(carpeta.endsWith(u'/'), qPrintable(carpeta));
    // Compared in canonical form, since the trailing slash or a symbolic link would make two
    // spellings of one folder differ.
    QCOMPARE(QFileInfo(carpeta).canonicalFilePath(), QFileInfo(instalada).canonicalFilePath());
}

void TstInstalacion::dibujosInstalados_data()
{
    QTest::addColumn<QString>("archivo");
    // The rows come from the program's own list of pictures, so a name added there is checked here
    // without further changes.
    for (const QString &nombre : nombresDibujos())
        QTest::newRow(qPrintable(nombre)) << nombre;
}

void TstInstalacion::dibujosInstalados()
{
    QFETCH(QString, archivo);
    fijarCarpetaDibujos(QString());
    QVERIFY(!leerDibujo(carpetaDibujos() + archivo).isNull());
}

void TstInstalacion::menuMuestraLosDibujosInstalados_data()
{
    QTest::addColumn<int>("actividad");
    // -1 means that no option is clicked; qMax(-1, 0) then makes the expected picture pdm0.BMP,
    // while 3 gives pdm3.BMP.
    QTest::newRow("at start") << -1;
    QTest::newRow("one-hand carry") << 3;
    QTest::newRow("awkward postures") << 7;
}

// The menu as the installed program opens it, with no folder set by anyone.
void TstInstalacion::menuMuestraLosDibujosInstalados()
{
    QFETCH(int, actividad);
    reiniciar(QString());
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    if (actividad >= 0)
        QVERIFY(pulsar(menu, QStringLiteral("Option1(%1)").arg(actividad)));
    const QString archivo = QStringLiteral("pdm%1.BMP").arg(qMax(actividad, 0));
    const QImage esperado = leerDibujo(QDir(instalada).filePath(archivo));
    QVERIFY(!esperado.isNull());
    QCOMPARE(QFileInfo(ruta_dibujos).canonicalFilePath(), QFileInfo(instalada).canonicalFilePath());
    auto *imagen = control<CuadroDibujo>(menu, QStringLiteral("Imagen"));
    QVERIFY(imagen);
    QVERIFY2(!imagen->pixmap().isNull(), "the menu shows no picture");
    QVERIFY(imagen->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
            == esperado.convertToFormat(QImage::Format_RGB32));
}

// The macro needs the class declaration alone, so the two slots defined below it run like the
// rest.
QTEST_MAIN(TstInstalacion)
// The installed program finds the module that writes workbooks.
void TstInstalacion::libroDeExcel()
{
    QVERIFY(qEnvironmentVariableIsEmpty("QUILMAR_MODULOS"));
    const QString falta = exportar::faltaEscritor();
    QVERIFY2(falta.isEmpty(), qPrintable(falta));
    DatosEstudio datos;
    datos.nombre = QStringLiteral("Almacén");
    const std::optional<QByteArray> libro = exportar::libro(datos);
    QVERIFY(libro);
    // A workbook in the xlsx format is a ZIP archive, and those begin with the letters PK.
    QVERIFY(libro->startsWith("PK"));
}

// And the one that shows the print dialog.
void TstInstalacion::dialogoDeImprimir()
{
    QVERIFY(qEnvironmentVariableIsEmpty("QUILMAR_MODULOS"));
    QString error;
    // The dialog has no parent, so the pointer here is what deletes it. It is built but never
    // shown, so the test does not wait for anybody to close it.
    std::unique_ptr<QDialog> dialogo(informe::dialogoImprimir(nullptr, QStringLiteral("Prueba"), {}, &error));
    QVERIFY2(dialogo, qPrintable(error));
    QCOMPARE(dialogo->objectName(), QStringLiteral("dialogo_imprimir"));
}

#include "tst_instalacion.moc"
