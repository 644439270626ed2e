// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "dialogos.h"
#include "disco.h"

#include "actividades/evaluacion.h"
#include "app/acciones.h"
#include "app/aplicacion.h"
#include "app/programa.h"
#include "app/sesion.h"
#include "base/ventanas.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/recuperacion.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList copiasEn(const QString &carpeta)
{
    return QDir(carpeta).entryList({QStringLiteral("*.recuperacion")}, QDir::Files | QDir::Hidden);
}

// An evaluation of `actividad`, the first option of every step but the
// last, which is `ultima`; each one made at a moment of its own.
EvaluacionEstudio unaEvaluacion(qint16 actividad, qint16 ultima)
{
    static int hechas = 0;
    QList<qint16> opciones(evaluacion::pasos(actividad), 0);
    opciones.last() = ultima;
    EvaluacionEstudio e;
    if (const std::optional<Registro> r = evaluacion::reconstruir(actividad, opciones))
        e.informe.registro = *r;
    e.informe.registro.momento = QDateTime(QDate(2027, 1, 3), QTime(10, 42)).addSecs(++hechas);
    return e;
}

// What the program killed had done: its study renamed and one evaluation
// more, and a report with a load typed that it never added.
const QString kNombreCambiado = QStringLiteral("Cambiado antes del fallo");
const QString kCargaTecleada = QStringLiteral("17.5");

// The program that will be killed, as a child of the test: it opens the
// study, changes it and types a load in a report, waits until its
// recovery copies are written, says so and waits to be killed.
int programaQueFalla(const QString &copias, const QString &ruta)
{
    programa::preparar();
    Recuperacion recuperacion(copias);
    ventanas::mostrarMenu();
    if (!acciones::abrirArchivo(ventanas::menu(), ruta))
        return 2;
    estudio::actual()->ponerNombre(kNombreCambiado);
    estudio::actual()->agregar(unaEvaluacion(3, 1));
    informe::Informe sinAnadir;
    sinAnadir.registro = unaEvaluacion(0, 0).registro();
    sinAnadir.campos.puesto = QStringLiteral("Paletizado");
    aplicacion::abrirInformeRecuperado(sinAnadir, ventanas::menu());
    QWidget *informe = ventana(QStringLiteral("Informe"));
    auto *carga = control<QLineEdit>(informe, QStringLiteral("carga"));
    if (!carga)
        return 3;
    QTest::keyClicks(carga, kCargaTecleada);
    if (!QTest::qWaitFor([&] { return copiasEn(copias).size() == 2; }, 3 * Recuperacion::kEspera))
        return 4;
    QFile salida;
    salida.open(stdout, QIODevice::WriteOnly);
    salida.write("listo\n");
    salida.flush();
    return QApplication::exec();
}

} // namespace

// Recovery after a crash: what a program killed with -9 had not saved is
// offered at the next start, given back whole, or let go.
class TstRecuperacion : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void trasUnFallo_data();
    void trasUnFallo();
    void copiaMientrasHayCambios();
    void discoLleno();

private:
    QTemporaryDir trabajo;
};

void TstRecuperacion::init()
{
    PruebaDeVentanas::init();
    dialogos::vistos();
}

void TstRecuperacion::cleanup()
{
    QCOMPARE(dialogos::sinContestar(), 0);
    PruebaDeVentanas::cleanup();
    estudio::abrir(nullptr);
}

void TstRecuperacion::trasUnFallo_data()
{
    QTest::addColumn<QString>("boton");
    QTest::newRow("Recuperar") << "cb_recuperar";
    QTest::newRow("Descartar") << "cb_descartar";
    QTest::newRow("Más tarde") << "cb_mas_tarde";
}

void TstRecuperacion::trasUnFallo()
{
#if !defined(Q_OS_UNIX)
    QSKIP("kill -9 is a Unix signal");
#endif
    QFETCH(QString, boton);
    const QString copias = trabajo.filePath(QStringLiteral("copias %1").arg(QTest::currentDataTag()));
    const QString ruta = trabajo.filePath(QStringLiteral("guardado %1.quilmar").arg(QTest::currentDataTag()));
    DatosEstudio antes;
    antes.nombre = QStringLiteral("Guardado");
    antes.evaluaciones << unaEvaluacion(4, 0);
    QCOMPARE(archivo_estudio::guardar(ruta, antes), QString());
    const QByteArray enDisco = bytesDe(ruta);

    QProcess fallara;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QUILMAR_FALLARA"), copias + u'\n' + ruta);
    fallara.setProcessEnvironment(entorno);
    fallara.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(fallara.waitForStarted());
    QVERIFY2(fallara.waitForReadyRead(60000), fallara.readAllStandardError().constData());
    QCOMPARE(fallara.readAllStandardOutput(), QByteArray("listo\n"));
    fallara.kill();
    QVERIFY(fallara.waitForFinished());
    QCOMPARE(copiasEn(copias).size(), 2);
    QCOMPARE(bytesDe(ruta), enDisco); // a copy never goes over the study

    ventanas::mostrarMenu();
    dialogos::pulsarEn(QStringLiteral("pregunta_recuperar"), boton);
    acciones::ofrecerRecuperacion(ventanas::menu(), copias);
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QCOMPARE(vistos.size(), 1);
    QVERIFY2(vistos[0].contains(QStringLiteral("• Estudio «%1» (%2), cambios de las ")
                                    .arg(kNombreCambiado, QDir::toNativeSeparators(ruta))),
             qPrintable(vistos[0]));
    QVERIFY2(vistos[0].contains(QStringLiteral("• Informe de «Peso recomendado para levantamientos a dos manos")),
             qPrintable(vistos[0]));
    QVERIFY2(vistos[0].contains(QStringLiteral("«Paletizado», cambios de las ")), qPrintable(vistos[0]));

    if (boton == u"cb_mas_tarde") {
        QVERIFY(!estudio::actual());
        QCOMPARE(copiasEn(copias).size(), 2); // offered again next time
    } else if (boton == u"cb_descartar") {
        QVERIFY(!estudio::actual());
        QCOMPARE(copiasEn(copias), QStringList());
    } else {
        // Every change back, unsaved, over its file, which this program now locks.
        Estudio *e = estudio::actual();
        QVERIFY(e);
        QCOMPARE(e->ruta(), ruta);
        QVERIFY(e->modificado());
        QVERIFY(e->bloqueado());
        QVERIFY(!e->soloLectura());
        QCOMPARE(e->datos().nombre, kNombreCambiado);
        QCOMPARE(e->evaluaciones().size(), 2);
        QCOMPARE(e->evaluaciones()[0], antes.evaluaciones[0]);
        QCOMPARE(e->evaluaciones()[1].registro().tipo_actividad, qint16(3));
        QWidget *informe = ventana(QStringLiteral("Informe"));
        QVERIFY(informe);
        auto *carga = control<QLineEdit>(informe, QStringLiteral("carga"));
        QVERIFY(carga);
        QCOMPARE(carga->text(), kCargaTecleada);
        QVERIFY(control<QWidget>(informe, QStringLiteral("cb_agregar")));
        QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
        QVERIFY(sesion().informeSinGuardar);
        QCOMPARE(copiasEn(copias), QStringList());
        QVERIFY(pulsar(ventana(QStringLiteral("Estudio")), QStringLiteral("cb_cerrar")));
        // Saved, it is the file.
        QVERIFY(acciones::guardar(ventanas::menu()));
        QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)).nombre, kNombreCambiado);
    }
    QCOMPARE(bytesDe(ruta) == enDisco, boton != u"cb_recuperar");
    sesion().informeSinGuardar.reset();
}

// This program's own copy: written within a few seconds of a change while
// the study holds changes, gone once it is saved, and at a clean end.
void TstRecuperacion::copiaMientrasHayCambios()
{
    const QString copias = trabajo.filePath(QStringLiteral("propias"));
    const QString ruta = trabajo.filePath(QStringLiteral("propio.quilmar"));
    auto recuperacion = std::make_unique<Recuperacion>(copias);
    estudio::abrir(std::make_unique<Estudio>());
    QElapsedTimer reloj;
    reloj.start();
    estudio::actual()->agregar(unaEvaluacion(3, 1));
    // Changes that keep coming do not put the copy off.
    while (!QFile::exists(recuperacion->archivoEstudio()) && reloj.elapsed() < 3 * Recuperacion::kEspera) {
        estudio::actual()->ponerNombre(QString::number(reloj.elapsed()));
        QTest::qWait(100);
    }
    QVERIFY(QFile::exists(recuperacion->archivoEstudio()));
    QVERIFY(reloj.elapsed() < Recuperacion::kEspera + 1000);
    // This run's copy is never offered while it runs.
    QCOMPARE(recuperacion::pendientes(copias).size(), 0);
    const std::optional<recuperacion::Copia> copia = recuperacion::leer(recuperacion->archivoEstudio());
    QVERIFY(copia);
    QCOMPARE(copia->ruta, QString());
    estudio::actual()->ponerNombre(QStringLiteral("Último"));
    recuperacion->escribirYa();
    QCOMPARE(recuperacion::leer(recuperacion->archivoEstudio())->datos, estudio::actual()->datos());

    dialogos::elegirArchivo(ruta);
    ventanas::mostrarMenu();
    QVERIFY(acciones::guardar(ventanas::menu()));
    QVERIFY(!QFile::exists(recuperacion->archivoEstudio()));
    estudio::actual()->ponerNombre(QStringLiteral("Cambiado otra vez"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recuperacion->archivoEstudio()), 3 * Recuperacion::kEspera);
    QCOMPARE(recuperacion::leer(recuperacion->archivoEstudio())->ruta, ruta);
    recuperacion.reset(); // the clean end
    QCOMPARE(copiasEn(copias), QStringList());
}

// On a full disk the copy fails once, said once, and the study and its file
// stay as they were.
void TstRecuperacion::discoLleno()
{
    DiscoPequeno disco;
    if (!disco.listo())
        QSKIP(qPrintable(disco.porQue()));
    const QString ruta = trabajo.filePath(QStringLiteral("lleno.quilmar"));
    DatosEstudio d;
    d.nombre = QStringLiteral("En otro disco");
    QCOMPARE(archivo_estudio::guardar(ruta, d), QString());
    const QByteArray enDisco = bytesDe(ruta);
    ventanas::mostrarMenu();
    QVERIFY(acciones::abrirArchivo(ventanas::menu(), ruta));
    QVERIFY(pulsar(ventana(QStringLiteral("Estudio")), QStringLiteral("cb_cerrar")));
    Recuperacion recuperacion(QDir(disco.carpeta()).filePath(QStringLiteral("copias")));
    QVERIFY(QDir().mkpath(QDir(disco.carpeta()).filePath(QStringLiteral("copias"))));
    QVERIFY(disco.llenar());
    QSignalSpy fallos(&recuperacion, &Recuperacion::fallo);
    for (int i = 0; i < 5; ++i) {
        estudio::actual()->agregar(unaEvaluacion(3, qint16(i % 2)));
        estudio::actual()->ponerNombre(QStringLiteral("cambio %1").arg(i));
        recuperacion.escribirYa();
    }
    QCOMPARE(fallos.size(), 1);
    QVERIFY2(fallos[0][0].toString().contains(QStringLiteral("¿el disco está lleno?")),
             qPrintable(fallos[0][0].toString()));
    QCOMPARE(bytesDe(ruta), enDisco);
    QVERIFY(estudio::actual()->modificado());
    QCOMPARE(estudio::actual()->datos().nombre, QStringLiteral("cambio 4"));
    // Room again: the copy is written, and a later failure is said again.
    disco.vaciar();
    recuperacion.escribirYa();
    QVERIFY(QFile::exists(recuperacion.archivoEstudio()));
    QCOMPARE(fallos.size(), 1);
    estudio::abrir(nullptr);
}

int main(int argc, char **argv)
{
    QApplication aplicacion(argc, argv);
    if (qEnvironmentVariableIsSet("QUILMAR_FALLARA")) {
        const QStringList donde = qEnvironmentVariable("QUILMAR_FALLARA").split(u'\n');
        return programaQueFalla(donde.value(0), donde.value(1));
    }
    aplicacion.setAttribute(Qt::AA_Use96Dpi, true);
    TstRecuperacion prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_recuperacion.moc"
