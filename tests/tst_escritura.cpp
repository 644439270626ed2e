// SPDX-License-Identifier: GPL-3.0-or-later
#include "disco.h"

#include "actividades/evaluacion.h"
#include "base/escritura.h"
#include "estudio/archivo.h"
#include "exportar/csv.h"
#include "exportar/libro.h"
#include "informe/pdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every file the program writes (a study, its CSV, a report's PDF) goes
// through one writer; here it fails for real, on a full file system, a
// read-only one, a folder without permission, and each time the earlier
// file is left byte for byte and the message names the file and why.
class TstEscritura : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void fallos_data();
    void fallos();
    void reemplazaEntero_data();
    void reemplazaEntero();

private:
    QTemporaryDir temporal;
    int filas = 0;    // rows started
    int corridas = 0; // rows that ran to their end
};

namespace {

DatosEstudio estudioPequeno()
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Andén ñ");
    EvaluacionEstudio e;
    // Taking the value unchecked relies on activity 3 accepting exactly two answers, both in
    // range; otherwise there would be no record to take.
    e.informe.registro = *evaluacion::reconstruir(3, {0, 0});
    // A rebuilt record carries no time, so a fixed one is set here.
    e.informe.registro.momento = QDateTime(QDate(2026, 12, 24), QTime(9, 30));
    e.informe.carga = informe::Carga{12.5, 1};
    d.evaluaciones.append(e);
    return d;
}

// Saves what `que` names into `ruta` as the program does; the message.
QString guardar(const QString &que, const QString &ruta)
{
    const DatosEstudio d = estudioPequeno();
    // An empty message means success. The callers rely on that in both directions: a failed save
    // must explain itself and a good one must say nothing.
    if (que == u"estudio")
        return archivo_estudio::guardar(ruta, d);
    if (que == u"csv")
        return escritura::escribir(ruta, exportar::csv(d, exportar::kCsvPuntoYComa));
    if (que == u"xlsx") {
        // The workbook may fail to be built before any writing starts; the text returned then is
        // not empty, so it cannot pass for success.
        const std::optional<QByteArray> libro = exportar::libro(d);
        return libro ? escritura::escribir(ruta, *libro) : QStringLiteral("(no workbook)");
    }
    // "pdf" ends here, as would any unknown name. Only the first evaluation is written, as a
    // report covers one.
    return informe::guardarPdf(d.evaluaciones[0].informe, ruta);
}

// The marker text keeps a file that cannot be opened from passing for an empty one.
QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

void TstEscritura::init()
{
    ++filas;
}

// How many rows ran here, and as whom: the other half runs the rest as the
// other kind of user (otra_mitad.sh); each skipped row says why above.
void TstEscritura::cleanupTestCase()
{
    const QString quien = qEnvironmentVariableIsSet("QUILMAR_MITAD") ? qEnvironmentVariable("QUILMAR_MITAD")
                          : comoRoot()                               ? QStringLiteral("as root")
                                                                     : QStringLiteral("as a user");
    qInfo("tst_escritura %s: %d of %d rows ran", qPrintable(quien), corridas, filas);
}

void TstEscritura::fallos_data()
{
    QTest::addColumn<QString>("que");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    const QList<std::pair<const char *, const char *>> casos = {
        {"disco lleno", "¿el disco está lleno?"},
        {"disco de solo lectura", "el disco es de solo lectura"},
        {"carpeta sin permiso", "no tiene permiso para escribir en esa carpeta"},
        {"archivo protegido", "el archivo está protegido contra escritura"},
        {"nombre de carpeta", "ese nombre es el de una carpeta"},
        {"carpeta que no existe", "no hay» no existe"},
    };
    for (const char *que : {"estudio", "csv", "xlsx", "pdf"}) {
        for (const auto &[caso, motivo] : casos)
            QTest::addRow("%s, %s", que, caso)
                << QString::fromLatin1(que) << QString::fromUtf8(caso) << QString::fromUtf8(motivo);
    }
}

void TstEscritura::fallos()
{
    QFETCH(QString, que);
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    DiscoPequeno disco;
    const bool enDisco = caso.startsWith(u"disco");
    if (enDisco && !disco.listo())
        QSKIP(qPrintable(disco.porQue()));
    if (caso == u"carpeta sin permiso" && !sinPermisosQueQuitar().isEmpty())
        QSKIP(qPrintable(sinPermisosQueQuitar()));
    if (caso == u"archivo protegido" && comoRoot())
        QSKIP("root writes everywhere");
    QTemporaryDir local(temporal.filePath(QStringLiteral("fallo-XXXXXX")));
    const QString carpeta = enDisco ? disco.carpeta() : local.path();
    const QString anterior = QDir(carpeta).filePath(QStringLiteral("anterior ñ"));
    QString ruta = anterior;
    const QByteArray antes = "lo que guardó ayer\n";
    {
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(antes), antes.size());
    }
    if (caso == u"disco lleno") {
        QVERIFY(disco.llenar());
    } else if (caso == u"disco de solo lectura") {
        QVERIFY(disco.soloLectura(true));
    } else if (caso == u"carpeta sin permiso") {
        QVERIFY(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
    } else if (caso == u"archivo protegido") {
        QVERIFY(QFile::setPermissions(anterior, QFile::ReadOwner));
    } else if (caso == u"nombre de carpeta") {
        ruta = QDir(carpeta).filePath(QStringLiteral("una carpeta"));
        QVERIFY(QDir().mkpath(ruta));
    } else {
        ruta = QDir(carpeta).filePath(QStringLiteral("no hay/archivo"));
    }
    const QString mensaje = guardar(que, ruta);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(mensaje.startsWith(QStringLiteral("No se pudo guardar «%1»: ").arg(QDir::toNativeSeparators(ruta))),
             qPrintable(mensaje));
    QVERIFY2(mensaje.contains(motivo), qPrintable(mensaje));
    QVERIFY(mensaje.endsWith(QStringLiteral("Si el archivo existía, quedó como estaba.")));
    QCOMPARE(bytesDe(anterior), antes);
    // No temporary file left behind.
    QStringList quedan = QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
    quedan.removeAll(QStringLiteral(".relleno"));
    QCOMPARE(quedan, QStringList{QStringLiteral("anterior ñ")});
    // Once there is room again, the same save goes through.
    disco.vaciar();
    disco.soloLectura(false);
    QFile::setPermissions(anterior, QFile::ReadOwner | QFile::WriteOwner);
    if (caso != u"nombre de carpeta" && caso != u"carpeta que no existe") {
        QCOMPARE(guardar(que, ruta), QString());
        QVERIFY(bytesDe(ruta) != antes);
    }
    ++corridas;
}

void TstEscritura::reemplazaEntero_data()
{
    QTest::addColumn<bool>("enDiscoPequeno");
    QTest::newRow("disco normal") << false;
    QTest::newRow("disco pequeño casi lleno") << true;
}

// What is written is what was given, whole, in place of a longer file.
void TstEscritura::reemplazaEntero()
{
    QFETCH(bool, enDiscoPequeno);
    DiscoPequeno disco(64);
    if (enDiscoPequeno && !disco.listo())
        QSKIP(qPrintable(disco.porQue()));
    const QString ruta =
        (enDiscoPequeno ? QDir(disco.carpeta()) : QDir(temporal.path())).filePath(QStringLiteral("x.csv"));
    QCOMPARE(escritura::escribir(ruta, QByteArray(20000, 'a')), QString());
    const QByteArray nuevo = "corto\r\n";
    QCOMPARE(escritura::escribir(ruta, nuevo), QString());
    QCOMPARE(bytesDe(ruta), nuevo);
    ++corridas;
}

QTEST_MAIN(TstEscritura)
#include "tst_escritura.moc"
