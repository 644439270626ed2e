// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/cuadrodibujo.h"
#include "base/dibujos.h"
#include "base/estilo.h"
#include "base/opcion.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>

// How the shared controls look: drawn by the program's own code, they must
// look as the style and the style sheets they replace drew them.
class TstControles : public QObject
{
    Q_OBJECT

private slots:
    void marcoSinTitulo_data();
    void marcoSinTitulo();
    void marcoConTituloBajoOpcion_data();
    void marcoConTituloBajoOpcion();
    void pista_data();
    void pista();
    void dibujoInactivo_data();
    void dibujoInactivo();
};

namespace {

QImage pintar(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TstControles::marcoSinTitulo_data()
{
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<bool>("activo");
    QTest::newRow("menu's picture frame") << QRect(4920, 960, 4125, 5415) << true;
    QTest::newRow("question window's picture frame") << QRect(4080, 480, 2655, 3255) << true;
    QTest::newRow("title frame, disabled") << QRect(240, 0, 8775, 855) << false;
}

// Pixel for pixel what the style draws for a plain group box.
void TstControles::marcoSinTitulo()
{
    QFETCH(QRect, twipsRect);
    QFETCH(bool, activo);
    if (nombreDelEstilo(QApplication::style()).compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QSKIP("the frame is drawn by this style itself");
    QWidget ventana;
    ventana.resize(twips(9075), twips(7185));
    QGroupBox *marco = crearMarco(&ventana, QStringLiteral("Frame3"), twipsRect);
    auto *delEstilo = new QGroupBox(&ventana);
    delEstilo->setGeometry(marco->geometry());
    ventana.setEnabled(activo);
    delEstilo->hide();
    const QImage nuestro = pintar(marco);
    delEstilo->show();
    marco->hide();
    const QImage esperado = pintar(delEstilo);
    QCOMPARE(nuestro.size(), esperado.size());
    QVERIFY(nuestro == esperado);
}

void TstControles::marcoConTituloBajoOpcion_data()
{
    QTest::addColumn<QRect>("opcionTwips");
    QTest::addColumn<bool>("activo");
    QTest::newRow("inside") << QRect(480, 240, 3200, 375) << true;
    QTest::newRow("inside, disabled") << QRect(480, 600, 3200, 375) << false;
    QTest::newRow("over the caption") << QRect(480, 60, 3200, 375) << true;
    QTest::newRow("over the left line") << QRect(150, 960, 600, 375) << true;
    QTest::newRow("over the bottom line") << QRect(480, 3000, 3200, 375) << true;
    QTest::newRow("over the top right corner") << QRect(3500, 0, 600, 375) << true;
}

// An option lies over a frame with a caption, as in the question windows: a
// click repaints the option and the frame under it, and the window must look
// as it does painted whole.
void TstControles::marcoConTituloBajoOpcion()
{
    QFETCH(QRect, opcionTwips);
    QFETCH(bool, activo);
    QWidget ventana;
    ventana.resize(twips(7050), twips(4995));
    QGroupBox *marco = crearMarcoConTitulo(&ventana, QStringLiteral("Frame1"), {240, 0, 3615, 3255}, arial(8.25));
    marco->setTitle(QStringLiteral("Rango de levantamiento"));
    Opcion *opcion = crearOpcion(&ventana, QStringLiteral("Rangos1(0)"), opcionTwips, arial(8.25));
    opcion->ponerTexto(QStringLiteral("De 0 a 25 cm"));
    ventana.setEnabled(activo);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    auto pantalla = [&ventana] {
        return ventana.screen()->grabWindow(ventana.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (bool marcada : {true, false}) {
        opcion->setChecked(marcada);
        opcion->repaint();
        const QImage trasElClic = pantalla();
        ventana.repaint();
        const QImage entera = pantalla();
        QVERIFY(!entera.isNull());
        QVERIFY2(trasElClic == entera, marcada ? "selected" : "cleared");
    }
}

void TstControles::pista_data()
{
    QTest::addColumn<bool>("activo");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled window") << false;
}

// A black line all round and dark-blue text, whether the window is
// enabled or not (the menu is disabled while a question window is open).
void TstControles::pista()
{
    QFETCH(bool, activo);
    QWidget ventana;
    ventana.resize(twips(9075), twips(7185));
    QLabel *info = crearInfo(&ventana, QStringLiteral("Seleccione la opción que corresponda al manejo de material"),
                             {360, 6600, 8655, 375});
    ventana.setEnabled(activo);
    const QImage imagen = pintar(info);
    const QRgb negro = qRgb(0, 0, 0);
    for (int x = 0; x < imagen.width(); ++x) {
        QCOMPARE(imagen.pixel(x, 0), negro);
        QCOMPARE(imagen.pixel(x, imagen.height() - 1), negro);
    }
    for (int y = 0; y < imagen.height(); ++y) {
        QCOMPARE(imagen.pixel(0, y), negro);
        QCOMPARE(imagen.pixel(imagen.width() - 1, y), negro);
    }
    // Inside the line, the text's colour and its blend with the background
    // only: no grey of a disabled text.
    const QColor fondo = info->palette().color(QPalette::Window);
    int azules = 0;
    for (int y = 1; y < imagen.height() - 1; ++y) {
        for (int x = 1; x < imagen.width() - 1; ++x) {
            const QColor c(imagen.pixel(x, y));
            if (c == QColor(0, 0, 192))
                ++azules;
            else if (c != fondo)
                QVERIFY2(c.blue() > c.red() && c.blue() > c.green(), qPrintable(c.name()));
        }
    }
    QVERIFY(azules > 0);
}

void TstControles::dibujoInactivo_data()
{
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<QStringList>("dibujos");
    QTest::newRow("menu's box, the same picture again")
        << QRect(120, 240, 3855, 5055) << QStringList{"pdm0.BMP", "pdm0.BMP"};
    QTest::newRow("menu's box, pictures in turn")
        << QRect(120, 240, 3855, 5055) << QStringList{"pdm3.BMP", "pdm5.BMP", "pdm3.BMP"};
    QTest::newRow("question window's box, stretched")
        << QRect(120, 240, 2385, 2925) << QStringList{"pdm1.BMP", "umedida.bmp", "pdm1.BMP"};
}

// The disabled box keeps each greyed picture for the next time: every time
// it looks as a disabled label showing the same picture, pixel for pixel.
void TstControles::dibujoInactivo()
{
    QFETCH(QRect, twipsRect);
    QFETCH(QStringList, dibujos);
    ruta_dibujos = QStringLiteral(QUILMAR_FUENTE_DIBUJOS "/");
    QWidget ventana;
    ventana.resize(twips(9075), twips(7185));
    auto *cuadro = new CuadroDibujo(&ventana, twipsRect);
    auto *etiqueta = new QLabel(&ventana);
    etiqueta->setGeometry(cuadro->geometry());
    etiqueta->setScaledContents(true);
    ventana.setEnabled(false);
    for (const QString &dibujo : dibujos) {
        cuadro->cargar(dibujo);
        QCOMPARE(cuadro->archivo(), dibujo);
        etiqueta->setPixmap(QPixmap::fromImage(leerDibujo(ruta_dibujos + dibujo)));
        const QImage nuestro = pintar(cuadro);
        const QImage esperado = pintar(etiqueta);
        QCOMPARE(nuestro.size(), esperado.size());
        QVERIFY2(nuestro == esperado, qPrintable(dibujo));
        QVERIFY(pintar(cuadro) == esperado);
    }
    // Enabled again, the picture in colour.
    ventana.setEnabled(true);
    QVERIFY(pintar(cuadro) == pintar(etiqueta));
    QVERIFY(pintar(cuadro)
            != pintar(etiqueta).convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32));
    ruta_dibujos.clear();
}

QTEST_MAIN(TstControles)
#include "tst_controles.moc"
