// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "base/dibujos.h"
#include "base/ventanas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace apoyo;

// A picture folder may hold anything under a picture's name: the program
// must go on as if the picture were missing, at once and without a word.
class TstDibujosHostiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lectura_data();
    void lectura();
    void lecturaDoble_data();
    void lecturaDoble();
    void enElMenu_data();
    void enElMenu();
    void dobleEnElMenu_data();
    void dobleEnElMenu();
    void enLasUnidades_data();
    void enLasUnidades();
    void enLaCaja_data();
    void enLaCaja();
    void carpetaConEspaciosYAcentos();

private:
    void casos();
};

namespace {

// The 40 by 30 size is what lectura() and lecturaDoble() compare against, so changing it here
// means changing it there too.
QByteArray bitmapValido()
{
    QImage dibujo(40, 30, QImage::Format_RGB32);
    dibujo.fill(Qt::darkCyan);
    QByteArray datos;
    QBuffer buffer(&datos);
    // QImage::save() to a device needs it open for writing; the bytes land in `datos` through the
    // buffer.
    buffer.open(QIODevice::WriteOnly);
    dibujo.save(&buffer, "BMP");
    return datos;
}

// A Windows bitmap header that claims a picture far larger than any screen.
QByteArray bitmapEnorme()
{
    QByteArray datos = bitmapValido();
    // The two sides claim 200000 x 200000 = 40,000,000,000 pixels, while the file keeps the few
    // bytes of a 40 by 30 picture. The fields start at byte 18, past the 14-byte file header and
    // the 4-byte length that opens the next one.
    const qint32 lado = 200000;
    memcpy(datos.data() + 18, &lado, 4); // width
    memcpy(datos.data() + 22, &lado, 4); // height
    return datos;
}

QByteArray bytesAlAzar()
{
    // A fixed seed gives the same 4096 bytes on every run, so a failing row can be repeated.
    QRandomGenerator azar(20261222);
    QByteArray datos(4096, Qt::Uninitialized);
    for (char &c : datos)
        c = char(azar.bounded(256));
    return datos;
}

// Writes the case `caso` under `ruta`; false when this system cannot make it.
bool crear(const QString &caso, const QString &ruta)
{
    // Building the QFile touches nothing on disk, so "missing" can succeed with no file made.
    QFile archivo(ruta);
    if (caso == "missing")
        return true;
    if (caso == "folder")
        return QDir().mkpath(ruta);
    // "empty" has no branch of its own below: the file is opened, gets no bytes and is closed with
    // length zero.
    if (caso == "empty" || caso == "truncated bitmap" || caso == "random bytes" || caso == "enormous dimensions"
        || caso == "no read permission") {
        if (!archivo.open(QIODevice::WriteOnly))
            return false;
        // Half of the bytes still hold the whole header, so the file starts like a good bitmap and
        // then runs out of pixels.
        if (caso == "truncated bitmap")
            archivo.write(bitmapValido().left(bitmapValido().size() / 2));
        else if (caso == "random bytes")
            archivo.write(bytesAlAzar());
        else if (caso == "enormous dimensions")
            archivo.write(bitmapEnorme());
        else if (caso == "no read permission")
            archivo.write(bitmapValido());
        archivo.close();
        // The picture is written and closed before the read permission goes, so whoever can still
        // open the file finds a whole bitmap. legible() tells the two outcomes apart.
        if (caso == "no read permission")
            return archivo.setPermissions(QFileDevice::WriteOwner);
        return true;
    }
    if (caso == "huge file") {
        if (!archivo.open(QIODevice::WriteOnly))
            return false;
        // The start is a valid bitmap and only the length, 1 << 30 = 1,073,741,824 bytes, is out
        // of the ordinary. lectura() still expects a null image for it.
        archivo.write(bitmapValido());
        return archivo.resize(qint64(1) << 30); // sparse: takes no disk space
    }
#if defined(Q_OS_UNIX)
    // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever.
    if (caso == "named pipe")
        return ::mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0;
    // The device has no end: a reader that goes on until end of file would never finish.
    if (caso == "link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), ruta);
    if (caso == "link to /dev/urandom")
        return QFile::link(QStringLiteral("/dev/urandom"), ruta);
    // Each link points at the other, so following either never reaches a file. The first is made
    // while its target does not exist yet, which a symbolic link allows.
    if (caso == "link loop")
        return QFile::link(ruta + QStringLiteral(".otro"), ruta) && QFile::link(ruta, ruta + QStringLiteral(".otro"));
#endif
    // Reached by a name not handled above, which includes the pipe and link cases where Q_OS_UNIX
    // is not defined. The callers turn false into a skipped row.
    return false;
}

// Whether this process can read what crear() wrote for "no read permission"
// (a superuser can).
bool legible(const QString &ruta)
{
    // Opening the file asks the system itself; the permission bits alone would not show what a
    // superuser may do.
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly);
}

// These names must match the strings in crear() exactly: a misspelt one returns false there and
// its rows are skipped, not failed.
const QStringList kCasos = {
    "missing", "empty",      "truncated bitmap",  "random bytes",         "enormous dimensions", "huge file",
    "folder",  "named pipe", "link to /dev/zero", "link to /dev/urandom", "link loop",           "no read permission"};

} // namespace

// Qt Test calls this before each data row. Tests that need a picture folder call reiniciar() again
// with its path before opening a window.
void TstDibujosHostiles::init()
{
    reiniciar(QString());
}

void TstDibujosHostiles::cleanup()
{
    // When limpiar() returns false the row fails, and the names collected here become its message.
    QStringList sobrantes;
    QVERIFY2(limpiar(&sobrantes), qPrintable(sobrantes.join(u", ")));
}

// Crosses every picture name with every case for both reading tests. The values are streamed in
// column order, `caso` and then `archivo`, although the row's title puts the file first.
void TstDibujosHostiles::casos()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("archivo");
    for (const QString &archivo : nombresDibujos()) {
        for (const QString &caso : kCasos)
            QTest::addRow("%s, %s", qPrintable(archivo), qPrintable(caso)) << caso << archivo;
    }
}

void TstDibujosHostiles::lectura_data()
{
    casos();
}

void TstDibujosHostiles::lectura()
{
    QFETCH(QString, caso);
    QFETCH(QString, archivo);
    // A new folder for each row, deleted with its contents when the test function returns, so no
    // case meets the file of another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(archivo);
    if (!crear(caso, ruta))
        QSKIP("this system cannot make such a file");
    // A read that blocks (a pipe, a device) hangs here until the test's
    // time-out: no clock is needed to see it.
    const QImage dibujo = leerDibujo(ruta);
    // If this process can read the file in spite of its permissions, the whole 40 by 30 picture is
    // due; in all other cases the image must be null.
    if (caso == "no read permission" && legible(ruta))
        QCOMPARE(dibujo.size(), QSize(40, 30));
    else
        QVERIFY(dibujo.isNull());
}

void TstDibujosHostiles::lecturaDoble_data()
{
    casos();
}

// A high-density screen reads the double-size pictures by the same rules;
// where one cannot be read, the plain one shows.
void TstDibujosHostiles::lecturaDoble()
{
    QFETCH(QString, caso);
    QFETCH(QString, archivo);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carpeta = dir.path() + u'/';
    QFile sencillo(carpeta + archivo);
    QVERIFY(sencillo.open(QIODevice::WriteOnly));
    sencillo.write(bitmapValido());
    sencillo.close();
    const QString doble = nombreDoble(archivo);
    if (!crear(caso, carpeta + doble))
        QSKIP("this system cannot make such a file");
    const QImage dibujo = leerDibujoPara(carpeta, archivo, 2.0);
    // The plain and the double file hold the same 40 by 30 bitmap, so the size is the same
    // whichever was read. Only the pixel ratio below shows which one it was: 2.0 for the double,
    // 1.0 for the plain.
    QCOMPARE(dibujo.size(), QSize(40, 30));
    const bool leido = caso == "no read permission" && legible(carpeta + doble);
    QCOMPARE(dibujo.devicePixelRatio(), leido ? 2.0 : 1.0);
}

void TstDibujosHostiles::enElMenu_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("opcion");
    for (const QString &caso : kCasos) {
        // Left out because its outcome depends on who runs the test, and enElMenu() expects an
        // empty box in every row.
        if (caso != "no read permission")
            QTest::addRow("pdm4.BMP, %s", qPrintable(caso)) << caso << 4;
    }
    // Option 0 is the picture the menu shows as it is built, so these rows meet the bad file
    // before any button is pressed.
    QTest::newRow("pdm0.BMP at load, named pipe") << QStringLiteral("named pipe") << 0;
    QTest::newRow("pdm0.BMP at load, random bytes") << QStringLiteral("random bytes") << 0;
}

// The menu empties its picture box before each load, so it stays empty.
void TstDibujosHostiles::enElMenu()
{
    QFETCH(QString, caso);
    QFETCH(int, opcion);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString archivo = QStringLiteral("pdm%1.BMP").arg(opcion);
    const QString carpeta = crearCarpetaDibujos(dir.filePath(QStringLiteral("d")), {archivo});
    // The name must be free at this point: mkfifo() and QFile::link() fail on an existing file,
    // and the row would be skipped.
    if (!crear(caso, carpeta + u'/' + archivo))
        QSKIP("this system cannot make such a file");
    reiniciar(carpeta);
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(pulsar(menu, QStringLiteral("Option1(%1)").arg(opcion)));
    QVERIFY(!colorDibujo(menu).isValid());
    // The menu must be the only name listed, so a further window listed after the bad picture
    // fails the row.
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    // And the next picture shows as usual.
    QVERIFY(pulsar(menu, QStringLiteral("Option1(%1)").arg(opcion == 0 ? 1 : 0)));
    // The second picture must differ from the bad one: after option 4 it is pdm0.BMP, after option
    // 0 it is pdm1.BMP.
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm%1.BMP").arg(opcion == 0 ? 1 : 0)));
}

void TstDibujosHostiles::dobleEnElMenu_data()
{
    QTest::addColumn<QString>("caso");
    // "bitmap" is not a case crear() knows; dobleEnElMenu() writes that good picture itself.
    QTest::newRow("double there") << QStringLiteral("bitmap");
    for (const char *caso : {"missing", "truncated bitmap", "random bytes", "named pipe", "folder"})
        QTest::newRow(caso) << QString::fromLatin1(caso);
}

// The menu shows the double-size picture on a high-density screen (this
// test runs once more with QT_SCALE_FACTOR=2), the plain one otherwise and
// wherever the double one cannot be read.
void TstDibujosHostiles::dobleEnElMenu()
{
    QFETCH(QString, caso);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carpeta = crearCarpetaDibujos(dir.filePath(QStringLiteral("d")));
    const QString doble = carpeta + QStringLiteral("/pdm2@2x.BMP");
    const QColor colorDoble(Qt::darkMagenta);
    if (caso == "bitmap") {
        QImage dibujo(16, 20, QImage::Format_RGB32);
        dibujo.fill(colorDoble);
        QVERIFY(dibujo.save(doble, "BMP"));
    } else if (!crear(caso, doble)) {
        QSKIP("this system cannot make such a file");
    }
    // The first picture, shown while the menu is built, before it is on
    // screen.
    QImage primero(16, 20, QImage::Format_RGB32);
    primero.fill(Qt::darkYellow);
    QVERIFY(primero.save(carpeta + QStringLiteral("/pdm0@2x.BMP"), "BMP"));
    reiniciar(carpeta);
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    // The ratio is taken from the window itself, so the same expectations hold at either scale.
    const bool densa = menu->devicePixelRatioF() > 1;
    QCOMPARE(colorDibujo(menu), densa ? QColor(Qt::darkYellow) : colorDe(QStringLiteral("pdm0.BMP")));
    QVERIFY(pulsar(menu, QStringLiteral("Option1(2)")));
    // Both conditions are needed: on an ordinary screen even a good double picture stays unused.
    const bool seVeDoble = densa && caso == "bitmap";
    QCOMPARE(colorDibujo(menu), seVeDoble ? colorDoble : colorDe(QStringLiteral("pdm2.BMP")));
    auto *cuadro = control<QLabel>(menu, QStringLiteral("Imagen"));
    QVERIFY(cuadro);
    QCOMPARE(cuadro->pixmap().devicePixelRatio(), seVeDoble ? 2.0 : 1.0);
    // The description belongs to the plain name, whichever of the two files is on show.
    QCOMPARE(cuadro->accessibleName(), descripcionDibujo(QStringLiteral("pdm2.BMP")));
}

void TstDibujosHostiles::enLasUnidades_data()
{
    QTest::addColumn<QString>("caso");
    for (const QString &caso : kCasos) {
        if (caso != "no read permission")
            QTest::newRow(qPrintable(caso)) << caso;
    }
}

// A question window leaves its picture box as it was.
void TstDibujosHostiles::enLasUnidades()
{
    QFETCH(QString, caso);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carpeta = crearCarpetaDibujos(dir.filePath(QStringLiteral("d")), {QStringLiteral("umedida.bmp")});
    if (!crear(caso, carpeta + QStringLiteral("/umedida.bmp")))
        QSKIP("this system cannot make such a file");
    reiniciar(carpeta);
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    // Two answers bring this activity to step 3, where umedida.bmp would show; the box was empty
    // before and must stay so.
    QVERIFY(responder(w, {0, 1}));
    QVERIFY(!colorDibujo(w).isValid());
    QCOMPARE(w->property("paso").toInt(), 3);
    QVERIFY(responder(w, {1}));
    // The evaluation still reaches its result without the picture. The text is compared whole,
    // with its fifty leading spaces.
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("4.89  Kilogramos"));
}

void TstDibujosHostiles::enLaCaja_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("hastaUnidades");
    QTest::addColumn<QString>("antes");
    for (const QString &caso : kCasos) {
        if (caso == "no read permission")
            continue;
        // The carry row expects umedida.bmp to stay in the box; the lift row below gives an empty
        // `antes`, meaning that no picture may show.
        QTest::addRow("two-hand carry, %s", qPrintable(caso))
            << caso << 2 << QList<int>{0, 0, 0} << QStringLiteral("umedida.bmp");
        QTest::addRow("two-hand lift, %s", qPrintable(caso)) << caso << 0 << QList<int>{0, 0, 0} << QString();
    }
}

// Back from the units step loads the box picture; a bad one leaves the box
// showing what it showed.
void TstDibujosHostiles::enLaCaja()
{
    QFETCH(QString, caso);
    QFETCH(int, actividad);
    QFETCH(QList<int>, hastaUnidades);
    QFETCH(QString, antes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString carpeta = crearCarpetaDibujos(dir.filePath(QStringLiteral("d")), {QStringLiteral("tcaja.bmp")});
    if (!crear(caso, carpeta + QStringLiteral("/tcaja.bmp")))
        QSKIP("this system cannot make such a file");
    reiniciar(carpeta);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, hastaUnidades));
    // Three answers lead to the units step, and going back from there returns to step 3, the last
    // question.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 3);
    if (antes.isEmpty())
        QVERIFY(!colorDibujo(w).isValid());
    else
        QCOMPARE(colorDibujo(w), colorDe(antes));
    // Answers the last question again and then the units, to show that the window still works to
    // its end after the bad picture.
    QVERIFY(responder(w, {1, 0}));
    QVERIFY(ventana(QStringLiteral("Respuestas")));
}

void TstDibujosHostiles::carpetaConEspaciosYAcentos()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both levels of the path have spaces and the inner one has accented letters, so a wrong
    // conversion of the name would leave the menu without pictures.
    const QString carpeta =
        crearCarpetaDibujos(dir.filePath(QStringLiteral("Carpeta con espacios/Dibujos de Ñandú y Pérez")));
    reiniciar(carpeta);
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm0.BMP")));
    QVERIFY(pulsar(menu, QStringLiteral("Option1(7)")));
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm7.BMP")));
}

// The windows opened here are widgets and need the application object that QTEST_MAIN creates.
QTEST_MAIN(TstDibujosHostiles)
#include "tst_dibujos_hostiles.moc"
