// SPDX-License-Identifier: GPL-3.0-or-later
#include "disco.h"
#include "evaluaciones.h"

#include "../documento.h"
#include "actividades/evaluacion.h"
#include "base/plataforma.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/resumen.h"
#include "exportar/csv.h"
#include "exportar/tabla.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

// The study file, read back and refused.
class TstArchivoEstudio : public QObject
{
    Q_OBJECT

private slots:
    void idaYVuelta();
    void propuestas_data();
    void propuestas();
    void agregarUnaVez();
    void valoresQueNoSonDeLasTablas_data();
    void valoresQueNoSonDeLasTablas();
    void contenidoMalo_data();
    void contenidoMalo();
    void archivosQueNoSonEstudios_data();
    void archivosQueNoSonEstudios();
    void guardarNoPierdeElArchivo_data();
    void guardarNoPierdeElArchivo();
    void tareaQueFijaElRiesgo_data();
    void tareaQueFijaElRiesgo();
    void mutaciones();
    void tamanoAlLimite_data();
    void tamanoAlLimite();
    void matarMientrasGuarda();
    void matarMientrasGuardaFotos_data();
    void matarMientrasGuardaFotos();
    void bloqueos_data();
    void bloqueos();

private:
    // Shared by the tests that touch the disk, so each uses file names or subfolders of its own;
    // removed with its contents when the test object goes.
    QTemporaryDir dir;
};

namespace {

// A study with every activity, real loads in both units and fields that
// need quoting in a CSV file.
DatosEstudio ejemplo()
{
    DatosEstudio d = unaDeCadaActividad(QStringLiteral("Almacén «Norte», turno 1"));
    for (qint16 a = 0; a <= 6; ++a) {
        // unaDeCadaActividad() appends activities 0 to 6 in order, so the position in the list is
        // the activity's number. The tests rely on it when they take evaluation 0 as activity 0.
        EvaluacionEstudio &e = d.evaluaciones[a];
        e.informe.campos.puesto = QStringLiteral("Tarea %1, \"caja\" grande").arg(a);
        e.informe.campos.observaciones = QStringLiteral("Línea uno,\nlínea dos");
        // Activities 0, 2, 4 and 6 get 12.5 kg and 1, 3 and 5 get no load, so both cases go
        // through the file. The first evaluation having one is what lets contenidoMalo_data()
        // repeat a key inside a load.
        if (a % 2 == 0)
            e.informe.carga = informe::Carga{12.5, 1};
        // The one held force, in pounds (unit 0), so the file carries both units. Activity 0
        // refuses this field, as the row "sostenida sin dos fuerzas" checks.
        if (a == 4)
            e.informe.sostenida = informe::Carga{30, 0};
    }
    return d;
}

QByteArray jsonDe(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QJsonObject raizEjemplo()
{
    // Starts from what the program itself writes, so a helper that changes one field leaves the
    // rest valid and a refusal can be put down to that change.
    return QJsonDocument::fromJson(archivo_estudio::aJson(ejemplo())).object();
}

// The example with one field of its first evaluation replaced.
QByteArray conCampo(const QString &campo, const QJsonValue &valor)
{
    QJsonObject raiz = raizEjemplo();
    QJsonArray evaluaciones = raiz.value(QStringLiteral("evaluaciones")).toArray();
    QJsonObject primera = evaluaciones[0].toObject();
    // Passing QJsonValue::Undefined takes the field out, which is how the row "sin momento" gets
    // an evaluation without its time.
    if (valor.isUndefined())
        primera.remove(campo);
    else
        primera[campo] = valor;
    // toObject() and toArray() return copies, so each changed level has to be put back into the
    // one above it; without these lines the JSON would come out undamaged.
    evaluaciones[0] = primera;
    raiz[QStringLiteral("evaluaciones")] = evaluaciones;
    return jsonDe(raiz);
}

QByteArray conRespuesta(const QString &campo, const QJsonValue &valor)
{
    // The same copying out and putting back, one level deeper: it changes the first answer of the
    // first evaluation, so the expected messages speak of «evaluación 1, respuesta 1».
    QJsonObject raiz = raizEjemplo();
    QJsonArray evaluaciones = raiz.value(QStringLiteral("evaluaciones")).toArray();
    QJsonObject primera = evaluaciones[0].toObject();
    QJsonArray respuestas = primera.value(QStringLiteral("respuestas")).toArray();
    QJsonObject r = respuestas[0].toObject();
    r[campo] = valor;
    respuestas[0] = r;
    primera[QStringLiteral("respuestas")] = respuestas;
    evaluaciones[0] = primera;
    raiz[QStringLiteral("evaluaciones")] = evaluaciones;
    return jsonDe(raiz);
}

// The example, written compactly, with `texto` put in right after the
// first `tras` (the opening of an object).
QByteArray conTexto(const QByteArray &tras, const QByteArray &texto)
{
    // Compact, so that a search text such as `"evaluaciones":[{` matches with no spaces or line
    // breaks between. The change is made on the bytes because a QJsonObject holds a key once and
    // cannot carry a duplicate.
    QByteArray json = QJsonDocument(raizEjemplo()).toJson(QJsonDocument::Compact);
    const qsizetype en = json.indexOf(tras);
    // If `tras` is not found the result is empty, and the row fails because deJson() calls the
    // content empty instead of giving the expected reason.
    return en < 0 ? QByteArray() : json.insert(en + tras.size(), texto);
}

QByteArray conRaiz(const QString &campo, const QJsonValue &valor)
{
    QJsonObject raiz = raizEjemplo();
    raiz[campo] = valor;
    return jsonDe(raiz);
}

} // namespace

void TstArchivoEstudio::idaYVuelta()
{
    const DatosEstudio datos = ejemplo();
    for (const EvaluacionEstudio &e : datos.evaluaciones)
        QVERIFY(!e.informe.registro.respuestas.isEmpty());
    const QString ruta = dir.filePath(QStringLiteral("ida y vuelta ñ.quilmar"));
    QCOMPARE(archivo_estudio::guardar(ruta, datos), QString());
    const auto leido = archivo_estudio::leer(ruta);
    QVERIFY2(std::holds_alternative<DatosEstudio>(leido),
             qPrintable(std::get_if<QString>(&leido) ? *std::get_if<QString>(&leido) : QString()));
    QCOMPARE(std::get<DatosEstudio>(leido), datos);

    // UTF-8 on disk, the format named first.
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains(QStringLiteral("Logística Ñandú").toUtf8()));
    const QJsonObject raiz = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(raiz.value(QStringLiteral("formato")).toString(), QStringLiteral("quilmar-estudio"));
    QCOMPARE(raiz.value(QStringLiteral("version")).toInt(), archivo_estudio::kVersion);
}

void TstArchivoEstudio::propuestas_data()
{
    QTest::addColumn<int>("columna");
    QTest::addColumn<bool>("ascendente");
    for (int c = 0; c < ModeloEstudio::Columnas; ++c) {
        QTest::addRow("column %d, ascending", c) << c << true;
        QTest::addRow("column %d, descending", c) << c << false;
    }
}

// A change tried from a report and added to the study keeps its original:
// in the file, under it in the table in any order, in the summary's before
// and after, and in the export's column that names it.
void TstArchivoEstudio::propuestas()
{
    QFETCH(int, columna);
    QFETCH(bool, ascendente);
    DatosEstudio d = ejemplo(); // the two-hand lift first, with 12.5 kg
    const int original = 0;
    EvaluacionEstudio p = evaluacionDe(0, {0, 0, 2});
    p.informe.registro.momento = d.evaluaciones[original].informe.registro.momento.addSecs(600);
    p.informe.campos = d.evaluaciones[original].informe.campos;
    p.informe.carga = d.evaluaciones[original].informe.carga;
    p.informe.propuestaDe = informe::originalDe(d.evaluaciones[original].informe);
    // One whose original is not in the study.
    EvaluacionEstudio huerfana = evaluacionDe(3, {0, 1});
    huerfana.informe.propuestaDe =
        informe::Original{3, QDateTime(QDate(2025, 1, 2), QTime(9, 0)), QStringLiteral("Otra")};
    d.evaluaciones << p << huerfana;
    const int propuesta = int(d.evaluaciones.size()) - 2;
    const int otra = propuesta + 1;

    // The file keeps the link; a file of the version before, which has
    // none, opens as it always did.
    const auto leido = archivo_estudio::deJson(archivo_estudio::aJson(d));
    QVERIFY(std::holds_alternative<DatosEstudio>(leido));
    QCOMPARE(std::get<DatosEstudio>(leido), d);
    QJsonObject anterior = raizEjemplo();
    anterior[QStringLiteral("version")] = 1;
    const auto viejo = archivo_estudio::deJson(jsonDe(anterior));
    QVERIFY(std::holds_alternative<DatosEstudio>(viejo));
    QCOMPARE(std::get<DatosEstudio>(viejo), ejemplo());

    QList<int> esperados(d.evaluaciones.size(), -1);
    esperados[propuesta] = original;
    QCOMPARE(resumen::originales(d.evaluaciones), esperados);

    // The table: right under its original, "Propuesta" in its note.
    Estudio estudio(d);
    OrdenEstudio orden(&estudio);
    orden.sort(columna, ascendente ? Qt::AscendingOrder : Qt::DescendingOrder);
    QCOMPARE(orden.filaDe(propuesta), orden.filaDe(original) + 1);
    const auto nota = [&orden](int i) { return orden.index(orden.filaDe(i), ModeloEstudio::Nota).data().toString(); };
    QVERIFY2(nota(propuesta).contains(QStringLiteral("Propuesta")), qPrintable(nota(propuesta)));
    QVERIFY(!nota(original).contains(QStringLiteral("Propuesta")));
    QVERIFY(!nota(otra).contains(QStringLiteral("Propuesta")));

    // The summary: the original with its proposal, index before and after.
    const QString h = resumen::htmlResumen(d);
    QVERIFY(h.contains(QStringLiteral("Antes y después de los cambios propuestos")));
    QVERIFY2(h.contains(QStringLiteral("índice antes %1").arg(resumen::textoIndice(d.evaluaciones[original]))),
             qPrintable(h));
    QVERIFY(h.contains(QStringLiteral("índice después %1").arg(resumen::textoIndice(p))));

    // The export names the original of each proposal.
    const int cual = int(exportar::cabecera().indexOf(QStringLiteral("Propuesta para")));
    QVERIFY(cual >= 0);
    const QList<QList<exportar::Celda>> filas = exportar::filas(d);
    QCOMPARE(filas[propuesta][cual].texto,
             d.evaluaciones[original].informe.campos.puesto + QStringLiteral(", ")
                 + d.evaluaciones[original].informe.registro.momento.toLocalTime().toString(
                     QStringLiteral("yyyy-MM-dd HH:mm")));
    QCOMPARE(filas[otra][cual].texto, QStringLiteral("Otra, 2025-01-02 09:00"));
    QVERIFY(filas[original][cual].texto.isEmpty());
}

void TstArchivoEstudio::agregarUnaVez()
{
    Estudio estudio;
    QVERIFY(!estudio.modificado());
    const EvaluacionEstudio a = evaluacionDe(3, {2, 1});
    EvaluacionEstudio b = evaluacionDe(3, {2, 1});
    b.informe.registro.momento = b.informe.registro.momento.addSecs(5);
    QVERIFY(estudio.agregar(a));
    QVERIFY(estudio.modificado());
    EvaluacionEstudio otraVez = a;
    otraVez.informe.carga = informe::Carga{3, 0}; // the same evaluation with a load typed since
    QVERIFY(!estudio.agregar(otraVez));
    QVERIFY(estudio.agregar(b)); // the same answers another time: another evaluation
    QCOMPARE(estudio.evaluaciones().size(), 2);

    // agregar() and quitar() leave the study modified and guardadoEn() clears that, so the next
    // check shows that quitar() sets it by itself.
    estudio.guardadoEn(dir.filePath(QStringLiteral("x.quilmar")));
    QVERIFY(!estudio.modificado());
    const EvaluacionEstudio quitada = estudio.quitar(0);
    QCOMPARE(quitada, a);
    QVERIFY(estudio.modificado());
    // quitar() hands back the whole evaluation, so putting it in at the same place restores the
    // list in its order, as an undo needs.
    estudio.insertar(0, quitada);
    QCOMPARE(estudio.evaluaciones(), (QList<EvaluacionEstudio>{a, b}));
}

void TstArchivoEstudio::valoresQueNoSonDeLasTablas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QJsonValue>("valor");
    QTest::addColumn<QString>("diferencia");
    QTest::newRow("peso") << "peso_resultado" << QJsonValue(99.5) << doc("El valor recomendado guardado (99,5 Libras)");
    QTest::newRow("sin valor") << "peso_resultado" << QJsonValue(-1) << "(sin valor)";
    QTest::newRow("sostenido") << "peso_sostenido" << QJsonValue(7) << doc("La fuerza sostenida guardada (7 Libras)");
}

void TstArchivoEstudio::valoresQueNoSonDeLasTablas()
{
    QFETCH(QString, campo);
    QFETCH(QJsonValue, valor);
    QFETCH(QString, diferencia);
    const auto leido = archivo_estudio::deJson(conCampo(campo, valor));
    QVERIFY(std::holds_alternative<DatosEstudio>(leido));
    const DatosEstudio &d = std::get<DatosEstudio>(leido);
    const EvaluacionEstudio &e = d.evaluaciones[0];
    // Kept as stored, and said to differ.
    QCOMPARE(e.informe.registro.peso_resultado,
             campo == u"peso_resultado" ? valor.toDouble() : ejemplo().evaluaciones[0].informe.registro.peso_resultado);
    QCOMPARE(e.diferencias.size(), 1);
    QVERIFY2(e.diferencias[0].contains(diferencia), qPrintable(e.diferencias[0]));
    for (int i = 1; i < d.evaluaciones.size(); ++i)
        QVERIFY(d.evaluaciones[i].diferencias.isEmpty());

    // A caption edited by hand is kept and marked too.
    const auto editado = archivo_estudio::deJson(conRespuesta(QStringLiteral("respuesta"), QStringLiteral("otra")));
    QVERIFY(std::holds_alternative<DatosEstudio>(editado));
    const EvaluacionEstudio &x = std::get<DatosEstudio>(editado).evaluaciones[0];
    QCOMPARE(x.informe.registro.respuestas[0].respuesta, QStringLiteral("otra"));
    QCOMPARE(x.diferencias.size(), 1);
    QVERIFY(x.diferencias[0].startsWith(QStringLiteral("La respuesta 1 guardada («otra»)")));
}

void TstArchivoEstudio::contenidoMalo_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("motivo");
    const QByteArray bueno = archivo_estudio::aJson(ejemplo());
    QTest::newRow("vacío") << QByteArray() << "está vacío";
    QTest::newRow("no JSON") << QByteArray("Nombre;Peso\nA;3\n") << "no es un archivo JSON válido";
    QTest::newRow("cortado") << bueno.left(bueno.size() / 2) << "está incompleto";
    QTest::newRow("cortado al final") << bueno.chopped(3) << "está incompleto";
    QTest::newRow("lista") << QByteArray("[1, 2]") << "no es un estudio de Quilmar";
    QTest::newRow("otro formato") << conRaiz(QStringLiteral("formato"), QStringLiteral("otra-cosa"))
                                  << "no es un estudio de Quilmar";
    QTest::newRow("versión nueva") << conRaiz(QStringLiteral("version"), 4)
                                   << "lo guardó una versión más nueva de Quilmar (formato 4; esta lee hasta el 3)";
    QTest::newRow("versión texto") << conRaiz(QStringLiteral("version"), QStringLiteral("1"))
                                   << "su número de versión no es válido";
    QTest::newRow("nombre número") << conRaiz(QStringLiteral("nombre"), 3) << "el campo «nombre» debe ser un texto";
    QTest::newRow("unidad 2") << conRaiz(QStringLiteral("unidad"), 2)
                              << "el campo «unidad» debe ser un número entero de 0 a 1";
    QTest::newRow("evaluaciones objeto") << conRaiz(QStringLiteral("evaluaciones"), QJsonObject())
                                         << "el campo «evaluaciones» debe ser una lista";
    QTest::newRow("actividad texto") << conCampo(QStringLiteral("actividad"), QStringLiteral("0"))
                                     << "la evaluación 1: el campo «actividad» debe ser un número entero de 0 a 6";
    QTest::newRow("actividad 7") << conCampo(QStringLiteral("actividad"), 7)
                                 << "la evaluación 1: el campo «actividad» debe ser un número entero de 0 a 6";
    QTest::newRow("actividad 1.5") << conCampo(QStringLiteral("actividad"), 1.5)
                                   << "la evaluación 1: el campo «actividad» debe ser un número entero de 0 a 6";
    QTest::newRow("sin momento") << conCampo(QStringLiteral("momento"), QJsonValue::Undefined)
                                 << "el campo «momento» debe ser un texto";
    QTest::newRow("momento malo") << conCampo(QStringLiteral("momento"), QStringLiteral("ayer"))
                                  << "el campo «momento» debe ser una fecha y hora ISO 8601";
    QTest::newRow("sin respuestas") << conCampo(QStringLiteral("respuestas"), QJsonArray())
                                    << "la evaluación 1: tiene 0 respuestas, y esa actividad hace";
    QTest::newRow("opción 99") << conRespuesta(QStringLiteral("opcion"), 99)
                               << "la evaluación 1: una respuesta tiene un índice fuera de las opciones de su pregunta";
    QTest::newRow("opción -1") << conRespuesta(QStringLiteral("opcion"), -1)
                               << "la evaluación 1, respuesta 1: el campo «opcion» debe ser un número entero de 0 a 99";
    QTest::newRow("pregunta nula") << conRespuesta(QStringLiteral("pregunta"), QJsonValue::Null)
                                   << "la evaluación 1, respuesta 1: el campo «pregunta» debe ser un texto";
    QTest::newRow("peso texto") << conCampo(QStringLiteral("peso_resultado"), QStringLiteral("10"))
                                << "el campo «peso_resultado» debe ser un peso en libras";
    QTest::newRow("peso negativo") << conCampo(QStringLiteral("peso_resultado"), -3)
                                   << "el campo «peso_resultado» debe ser un peso en libras";
    QTest::newRow("carga cero") << conCampo(QStringLiteral("carga"), QJsonObject{{"valor", 0}, {"unidad", 1}})
                                << "la evaluación 1, «carga»: el campo «valor» debe ser un número de 0.005 a 1000 kg";
    QTest::newRow("carga 0.004 kg")
        << conCampo(QStringLiteral("carga"), QJsonObject{{"valor", 0.004}, {"unidad", 1}})
        << "la evaluación 1, «carga»: el campo «valor» debe ser un número de 0.005 a 1000 kg";
    QTest::newRow("carga 0.01 libras")
        << conCampo(QStringLiteral("carga"), QJsonObject{{"valor", 0.01}, {"unidad", 0}})
        << "la evaluación 1, «carga»: el campo «valor» debe ser un número de 0.005 a 1000 kg";
    QTest::newRow("carga 1001 kg") << conCampo(QStringLiteral("carga"), QJsonObject{{"valor", 1001}, {"unidad", 1}})
                                   << "«valor» debe ser un número de 0.005 a 1000 kg";
    QTest::newRow("carga unidad 3") << conCampo(QStringLiteral("carga"), QJsonObject{{"valor", 10}, {"unidad", 3}})
                                    << "la evaluación 1, «carga»: el campo «unidad» debe ser";
    QTest::newRow("carga número") << conCampo(QStringLiteral("carga"), 12) << "el campo «carga» debe ser una carga";
    QTest::newRow("sostenida sin dos fuerzas")
        << conCampo(QStringLiteral("carga_sostenida"), QJsonObject{{"valor", 10}, {"unidad", 0}})
        << "el campo «carga_sostenida» solo vale para empujar o jalar a dos manos";
    // What JSON readers take differently: the same key twice, at every
    // level, however it is written, and half a character.
    QTest::newRow("clave dos veces en la raíz")
        << conTexto("{", "\"nombre\":\"otro\",") << "la clave «nombre» está dos veces en un mismo objeto";
    QTest::newRow("evaluaciones dos veces")
        << conTexto("{", "\"evaluaciones\":[],") << "la clave «evaluaciones» está dos veces";
    QTest::newRow("clave escrita de otro modo")
        << conTexto("{", "\"\\u006eombre\":\"otro\",") << "la clave «nombre» está dos veces";
    QTest::newRow("clave dos veces en una evaluación")
        << conTexto("\"evaluaciones\":[{", "\"puesto\":\"x\",") << "la clave «puesto» está dos veces";
    QTest::newRow("clave dos veces en una respuesta")
        << conTexto("\"respuestas\":[{", "\"opcion\":0,") << "la clave «opcion» está dos veces";
    QTest::newRow("clave dos veces en una carga")
        << conTexto("\"carga\":{", "\"valor\":3,") << "la clave «valor» está dos veces";
    QTest::newRow("media letra sola") << conTexto("\"nombre\":\"", "\\ud83d")
                                      << "tiene un carácter escapado que no es un carácter Unicode";
    QTest::newRow("segunda mitad sola") << conTexto("\"nombre\":\"", "a\\ude00")
                                        << "tiene un carácter escapado que no es un carácter Unicode";
    QTest::newRow("propuesta número") << conCampo(QStringLiteral("propuesta_de"), 3)
                                      << "la evaluación 1: el campo «propuesta_de» debe ser la evaluación original";
    QTest::newRow("propuesta sin momento")
        << conCampo(QStringLiteral("propuesta_de"), QJsonObject{{"actividad", 0}, {"puesto", "x"}})
        << "la evaluación 1, «propuesta_de»: el campo «momento» debe ser un texto";
    QTest::newRow("propuesta de otra actividad")
        << conCampo(QStringLiteral("propuesta_de"),
                    QJsonObject{{"actividad", 3}, {"momento", "2026-12-22T10:41:07.250+01:00"}, {"puesto", ""}})
        << "la evaluación 1: el campo «propuesta_de» debe ser una evaluación de la misma actividad";
    const QJsonObject reevaluada{
        {"actividad", 0}, {"momento", "2026-12-22T10:41:07.250+01:00"}, {"puesto", "x"}, {"medida", "Mesa"}};
    const auto sin = [](QJsonObject o, const char *campo) {
        o.remove(QLatin1String(campo));
        return o;
    };
    QTest::newRow("reevaluación texto")
        << conCampo(QStringLiteral("reevaluacion_de"), QStringLiteral("x"))
        << "la evaluación 1: el campo «reevaluacion_de» debe ser la evaluación reevaluada (actividad, momento, "
           "puesto y medida) o null";
    QTest::newRow("reevaluación sin medida")
        << conCampo(QStringLiteral("reevaluacion_de"), sin(reevaluada, "medida"))
        << "la evaluación 1, «reevaluacion_de»: el campo «medida» debe ser un texto";
    QTest::newRow("reevaluación sin puesto")
        << conCampo(QStringLiteral("reevaluacion_de"), sin(reevaluada, "puesto"))
        << "la evaluación 1, «reevaluacion_de»: el campo «puesto» debe ser un texto";
    QJsonObject deOtra = reevaluada;
    deOtra[QStringLiteral("actividad")] = 3;
    QTest::newRow("reevaluación de otra actividad")
        << conCampo(QStringLiteral("reevaluacion_de"), deOtra)
        << "la evaluación 1: el campo «reevaluacion_de» debe ser una evaluación de la misma actividad";
    QJsonObject propuesta = QJsonDocument::fromJson(conCampo(QStringLiteral("reevaluacion_de"), reevaluada)).object();
    QJsonArray lista = propuesta[QStringLiteral("evaluaciones")].toArray();
    QJsonObject primera = lista[0].toObject();
    primera[QStringLiteral("propuesta_de")] = sin(reevaluada, "medida");
    lista[0] = primera;
    propuesta[QStringLiteral("evaluaciones")] = lista;
    QTest::newRow("reevaluación que es propuesta")
        << jsonDe(propuesta) << "la evaluación 1: el campo «reevaluacion_de» no vale en una propuesta";
    QTest::newRow("observaciones lista") << conCampo(QStringLiteral("observaciones"), QJsonArray())
                                         << "el campo «observaciones» debe ser un texto";
}

void TstArchivoEstudio::contenidoMalo()
{
    // The same keys in different objects, an escaped pair and an escaped
    // quote before a key-like text are all fine.
    QVERIFY(std::holds_alternative<DatosEstudio>(
        archivo_estudio::deJson(conTexto("\"nombre\":\"", "\\ud83d\\ude00 \\\",\\\"nombre\\\": "))));
    QFETCH(QByteArray, contenido);
    QFETCH(QString, motivo);
    const auto leido = archivo_estudio::deJson(contenido);
    QVERIFY(std::holds_alternative<QString>(leido));
    QVERIFY2(std::get<QString>(leido).contains(motivo), qPrintable(std::get<QString>(leido)));
}

void TstArchivoEstudio::archivosQueNoSonEstudios_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("no existe") << "no existe"
                               << "el archivo no existe";
    QTest::newRow("carpeta") << "carpeta"
                             << "es una carpeta, no un archivo";
    QTest::newRow("tubería") << "tubería"
                             << "no es un archivo común";
    QTest::newRow("sin permiso") << "sin permiso"
                                 << "no tiene permiso para leerlo";
    QTest::newRow("enorme") << "enorme"
                            << "ocupa más de 256 MiB, el máximo de un estudio";
    QTest::newRow("texto") << "texto"
                           << "no es un archivo JSON válido";
}

void TstArchivoEstudio::archivosQueNoSonEstudios()
{
    QFETCH(QString, clase);
    QFETCH(QString, motivo);
    QTemporaryDir aqui(dir.filePath(QStringLiteral("malo-XXXXXX")));
    const QString ruta = aqui.filePath(QStringLiteral("estudio ñ.quilmar"));
    if (clase == u"carpeta") {
        QVERIFY(QDir().mkpath(ruta));
    } else if (clase == u"tubería") {
#if defined(Q_OS_UNIX)
        QCOMPARE(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
#else
        QSKIP("no pipes here");
#endif
    } else if (clase != u"no existe") {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (clase == u"enorme") {
            f.write(archivo_estudio::aJson(ejemplo()));
            QVERIFY(f.resize(archivo_estudio::kTamanoMaximo + 1));
        } else {
            f.write(clase == u"texto" ? "hola" : archivo_estudio::aJson(ejemplo()).constData());
        }
        f.close();
        if (clase == u"sin permiso") {
            if (!sinPermisosQueQuitar().isEmpty())
                QSKIP(qPrintable(sinPermisosQueQuitar()));
            QVERIFY(f.setPermissions({}));
        }
    }
    // A pipe with no writer would block a plain open for ever.
    const auto leido = archivo_estudio::leer(ruta);
    QVERIFY(std::holds_alternative<QString>(leido));
    const QString mensaje = std::get<QString>(leido);
    QVERIFY2(
        mensaje.startsWith(QStringLiteral("No se puede abrir el estudio «%1»: ").arg(QDir::toNativeSeparators(ruta))),
        qPrintable(mensaje));
    QVERIFY2(mensaje.contains(motivo), qPrintable(mensaje));
}

void TstArchivoEstudio::guardarNoPierdeElArchivo_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("carpeta sin permiso") << "sin permiso"
                                         << "no tiene permiso para escribir en esa carpeta";
    QTest::newRow("nombre de carpeta") << "carpeta"
                                       << "ese nombre es el de una carpeta";
    QTest::newRow("carpeta que no existe") << "no existe"
                                           << "no existe";
}

void TstArchivoEstudio::guardarNoPierdeElArchivo()
{
    QFETCH(QString, clase);
    QFETCH(QString, motivo);
    QTemporaryDir aqui(dir.filePath(QStringLiteral("guardar-XXXXXX")));
    QString ruta = aqui.filePath(QStringLiteral("estudio.quilmar"));
    const QByteArray antes = archivo_estudio::aJson(DatosEstudio{QStringLiteral("antes"), {}, {}, 0, {}});
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(antes);
    f.close();
    if (clase == u"sin permiso") {
        if (!sinPermisosQueQuitar().isEmpty())
            QSKIP(qPrintable(sinPermisosQueQuitar()));
        QVERIFY(QFile::setPermissions(aqui.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (clase == u"carpeta") {
        ruta = aqui.path();
    } else {
        ruta = aqui.filePath(QStringLiteral("no hay/estudio.quilmar"));
    }
    const QString mensaje = archivo_estudio::guardar(ruta, ejemplo());
    QFile::setPermissions(aqui.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(mensaje.startsWith(QStringLiteral("No se pudo guardar «%1»: ").arg(QDir::toNativeSeparators(ruta))),
             qPrintable(mensaje));
    QVERIFY2(mensaje.contains(motivo), qPrintable(mensaje));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    // Nothing left behind beside it.
    QCOMPARE(QDir(aqui.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("estudio.quilmar")});
}

// Random damage to valid files: every result is a refusal or a study whose
// every evaluation the tables know; nothing crashes or trips the sanitizers.
void TstArchivoEstudio::tareaQueFijaElRiesgo_data()
{
    QTest::addColumn<double>("primera");
    QTest::addColumn<int>("unidadPrimera");
    QTest::addColumn<double>("segunda");
    QTest::addColumn<int>("unidadSegunda");
    QTest::addColumn<int>("mayor");
    QTest::addColumn<QString>("veredicto");
    // 15.4 pounds read as 6.98 kg: 6.98 kg is within it, 15.405 pounds not,
    // though 6.98 kg is the heavier load.
    QTest::newRow("a load above beats a heavier one within, as shown")
        << 6.98 << 1 << 15.405 << 0 << 1 << "Supera el valor recomendado";
    QTest::newRow("the heavier of two above") << 20.0 << 0 << 7.0 << 1 << 0 << "Supera el valor recomendado";
    QTest::newRow("two that read the value itself: the first")
        << 15.4 << 0 << 6.98 << 1 << 0 << "Dentro del valor recomendado";
}

// The task the study names as setting the job's risk is the one whose
// report reads the highest index, and its verdict is that report's.
void TstArchivoEstudio::tareaQueFijaElRiesgo()
{
    QFETCH(double, primera);
    QFETCH(int, unidadPrimera);
    QFETCH(double, segunda);
    QFETCH(int, unidadSegunda);
    QFETCH(int, mayor);
    QFETCH(QString, veredicto);
    QList<EvaluacionEstudio> evaluaciones;
    for (const auto &[valor, unidad] : {std::pair{primera, unidadPrimera}, std::pair{segunda, unidadSegunda}}) {
        EvaluacionEstudio e = evaluacionDe(3, {0, 0});
        // Replaces what the tables gave, so both evaluations share one value in pounds and their
        // loads alone decide.
        e.informe.registro.peso_resultado = 15.4;
        e.informe.carga = informe::Carga{valor, static_cast<qint16>(unidad)};
        evaluaciones.append(e);
    }
    QCOMPARE(resumen::mayorIndice(evaluaciones), mayor);
    QCOMPARE(resumen::veredicto(evaluaciones[mayor]), veredicto);
    QVERIFY2(resumen::textoMayorIndice(evaluaciones).contains(veredicto),
             qPrintable(resumen::textoMayorIndice(evaluaciones)));
}

void TstArchivoEstudio::mutaciones()
{
    QRandomGenerator azar(20261222);
    const QByteArray bueno = archivo_estudio::aJson(ejemplo());
    const QByteArray compacto = QJsonDocument::fromJson(bueno).toJson(QJsonDocument::Compact);
    const QList<QByteArray> trozos = {"{", "}",    "[",    "]", ",",  ":",       "\"",   "-1",   "1e308",
                                      "0", "null", "true", "7", "99", "\\u0000", "\xC3", "\xFF", "1.5"};
    int aceptados = 0;
    for (int vez = 0; vez < 3000; ++vez) {
        QByteArray a = (vez % 2) ? bueno : compacto;
        const int cambios = 1 + azar.bounded(4);
        for (int c = 0; c < cambios && !a.isEmpty(); ++c) {
            const int en = azar.bounded(int(a.size()));
            switch (azar.bounded(5)) {
            case 0:
                a[en] = char(azar.bounded(256));
                break;
            case 1:
                a.remove(en, 1 + azar.bounded(8));
                break;
            case 2:
                a.insert(en, trozos[azar.bounded(int(trozos.size()))]);
                break;
            case 3:
                a.truncate(en);
                break;
            default: {
                // A digit changed: an activity or answer index, or a value.
                const qsizetype d = a.indexOf(QByteArray::number(azar.bounded(10)), en);
                if (d >= 0)
                    a[d] = char('0' + azar.bounded(10));
            }
            }
        }
        const auto leido = archivo_estudio::deJson(a);
        if (const auto *motivo = std::get_if<QString>(&leido)) {
            QVERIFY(!motivo->isEmpty());
            continue;
        }
        ++aceptados;
        const DatosEstudio &d = std::get<DatosEstudio>(leido);
        for (const EvaluacionEstudio &e : d.evaluaciones) {
            QVERIFY(e.informe.registro.tipo_actividad >= 0 && e.informe.registro.tipo_actividad <= 6);
            QCOMPARE(e.informe.registro.respuestas.size(), evaluacion::pasos(e.informe.registro.tipo_actividad));
            QVERIFY(e.informe.registro.momento.isValid());
        }
        // What was accepted is written and read back the same.
        const auto otraVez = archivo_estudio::deJson(archivo_estudio::aJson(d));
        QVERIFY(std::holds_alternative<DatosEstudio>(otraVez));
        QCOMPARE(std::get<DatosEstudio>(otraVez), d);
        exportar::csv(d, exportar::kCsvPuntoYComa);
    }
    // Some damage leaves a valid study (a changed caption or value).
    QVERIFY(aceptados > 0);
}

void TstArchivoEstudio::tamanoAlLimite_data()
{
    QTest::addColumn<int>("deMas");
    QTest::newRow("at the limit") << 0;
    QTest::newRow("a byte over") << 1;
}

// The program writes no study it would refuse to open: one at the limit
// saves and opens again; one a byte over is refused before anything is
// written, and the earlier file stays, byte for byte, alone in its folder.
// Photos fill it, as they would: 768 KiB each, a MiB of the file, and the
// last one and its caption the rest (every three bytes of a photo take four
// characters of the file).
void TstArchivoEstudio::tamanoAlLimite()
{
    QFETCH(int, deMas);
    const qsizetype limite = archivo_estudio::kTamanoMaximo + deMas;
    DatosEstudio datos = ejemplo();
    QList<fotos::Foto> &lista = datos.evaluaciones[0].informe.fotos;
    lista << fotos::Foto{QByteArray("\xFF\xD8\xFF"), {}};
    const qsizetype base = archivo_estudio::aJson(datos).size();
    const fotos::Foto entera{QByteArray("\xFF\xD8\xFF") + QByteArray(768 * 1024 - 3, 'Z'), {}};
    lista.prepend(entera);
    const qsizetype cada = archivo_estudio::aJson(datos).size() - base;
    const qsizetype resto = (limite - base) % cada;
    lista.insert(0, (limite - base) / cada - 1, entera);
    lista.last().datos += QByteArray(resto / 4 * 3, 'Z');
    lista.last().pie = QString(resto % 4, u'x');
    QCOMPARE(archivo_estudio::aJson(datos).size(), limite);

    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("al límite.quilmar"));
    QCOMPARE(archivo_estudio::guardar(ruta, ejemplo()), QString());
    const QByteArray antes = bytesDe(ruta);
    const QString mensaje = archivo_estudio::guardar(ruta, datos);
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(ruta).fileName()});
    if (deMas == 0) {
        QCOMPARE(mensaje, QString());
        QCOMPARE(QFileInfo(ruta).size(), archivo_estudio::kTamanoMaximo);
        const auto leido = archivo_estudio::leer(ruta);
        QVERIFY2(std::holds_alternative<DatosEstudio>(leido),
                 qPrintable(std::get_if<QString>(&leido) ? *std::get_if<QString>(&leido) : QString()));
        QCOMPARE(std::get<DatosEstudio>(leido), datos);
    } else {
        QVERIFY2(mensaje.contains(QStringLiteral("un estudio puede ocupar 256 MiB a lo sumo")), qPrintable(mensaje));
        QCOMPARE(bytesDe(ruta), antes);
    }
}

namespace {

// A study that grows and shrinks from one save to the next.
DatosEstudio vuelta(int n)
{
    DatosEstudio d = ejemplo();
    // The number goes into the name so that matarMientrasGuarda() can read it back from the file
    // and rebuild the same study to compare.
    d.nombre = QStringLiteral("vuelta %1").arg(n);
    // Lengths run from 1 to 200000: save 25 has 197976 letters and save 26 only 5895. A short
    // study written over a long one in place would leave the old end behind, which the reader
    // would meet.
    d.evaluaciones[0].informe.campos.observaciones = QString(1 + (n * 7919) % 200000, u'n');
    return d;
}

// The child of matarMientrasGuarda: saves over `ruta` for ever, saying on
// its output the number of each save as it completes.
int guardarSinFin(const QString &ruta)
{
    QFile salida;
    if (!salida.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (int n = 1;; ++n) {
        if (!archivo_estudio::guardar(ruta, vuelta(n)).isEmpty())
            return 1;
        // Written after guardar() returns, so a number the parent reads belongs to a finished
        // save. Without the flush below it could stay in the buffer and be lost with the killed
        // process.
        salida.write(QByteArray::number(n) + '\n');
        salida.flush();
    }
}

} // namespace

// A program killed at any moment of its saves (kill -9: no clean-up of any
// kind) leaves a file that opens, and holds at least the last save it
// finished.
void TstArchivoEstudio::matarMientrasGuarda()
{
#if !defined(Q_OS_UNIX)
    QSKIP("kill -9 is a Unix signal");
#endif
    const QString ruta = dir.filePath(QStringLiteral("muerto ñ.quilmar"));
    QRandomGenerator azar(20261225);
    // The rounds share one path, so each later child saves over the file a killed one left,
    // counting again from 1.
    for (int vez = 0; vez < 25; ++vez) {
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // main() sees this variable and runs guardarSinFin() in place of the tests, so the child
        // can be this same program.
        entorno.insert(QStringLiteral("QUILMAR_GUARDAR_SIN_FIN"), ruta);
        hijo.setProcessEnvironment(entorno);
        hijo.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(hijo.waitForStarted());
        // At least one save finished, then a while more.
        QVERIFY(hijo.waitForReadyRead(30000));
        // From 1 to 39 ms, since the upper bound is left out; the changing wait lets the kills
        // fall at different points of a save.
        QTest::qWait(azar.bounded(1, 40));
        hijo.kill();
        // Waits for the end, so that no save is still going on when the file is read.
        QVERIFY(hijo.waitForFinished());
        const QList<QByteArray> hechas = hijo.readAllStandardOutput().split('\n');
        int ultima = 0;
        // Three saves give "1", "2", "3" and an empty piece after the last line break; skipping
        // empty pieces leaves 3.
        for (const QByteArray &h : hechas)
            ultima = h.isEmpty() ? ultima : h.toInt();
        QVERIFY(ultima > 0);
        const auto leido = archivo_estudio::leer(ruta);
        QVERIFY2(std::holds_alternative<DatosEstudio>(leido),
                 qPrintable(std::get_if<QString>(&leido) ? *std::get_if<QString>(&leido) : QString()));
        const DatosEstudio &d = std::get<DatosEstudio>(leido);
        const int n = d.nombre.section(u' ', 1).toInt();
        // If the last number read is 7, the file holds 7 when the kill fell during save 8, or 8
        // when it fell after that save was in place and before its number came out.
        QVERIFY2(n >= ultima && n <= ultima + 1, qPrintable(QStringLiteral("%1 after %2").arg(d.nombre).arg(ultima)));
        // The number alone could be right in a file mixed from two saves; comparing the whole
        // study rules that out.
        QCOMPARE(d, vuelta(n));
    }
}

namespace {

// A study of some 20 MiB of photos, its number `n` in its name; its first
// evaluation, with one photo more or less and a note of another length from
// one number to the next, so that every save changes its size. The photos
// are bytes that only start as a JPEG does (a study's reading checks no
// more) and do not compress, as a JPEG's.
DatosEstudio conFotos(int n)
{
    static const QList<fotos::Foto> kFotos = [] {
        QList<fotos::Foto> lista;
        QRandomGenerator azar(20270103);
        for (int i = 0; i < 30; ++i) {
            QByteArray datos(700 * 1024, Qt::Uninitialized);
            azar.fillRange(reinterpret_cast<quint32 *>(datos.data()), datos.size() / 4);
            datos.replace(0, 4, "\xFF\xD8\xFF\xE0");
            lista << fotos::Foto{datos, QStringLiteral("Foto %1").arg(i)};
        }
        return lista;
    }();
    DatosEstudio d = ejemplo();
    d.nombre = QStringLiteral("fotos %1").arg(n);
    for (int i = 0; i + 1 < kFotos.size(); ++i)
        d.evaluaciones[i % d.evaluaciones.size()].informe.fotos << kFotos[i];
    if (n % 2 == 0)
        d.evaluaciones[0].informe.fotos << kFotos.last();
    d.evaluaciones[0].informe.campos.observaciones = QString(1 + (n * 7919) % 20000, u'n');
    return d;
}

// What the child of matarMientrasGuardaFotos is asked: nothing, and any
// message is a failure.
class SinPreguntas : public PreguntasEstudio
{
public:
    void avisar(const QString &mensaje) override
    {
        std::fprintf(stdout, "aviso %s\n", qPrintable(mensaje));
        std::exit(1);
    }
    AnteCambio archivoCambiado(const QString &) override { return AnteCambio::Cancelar; }
    AnteCambios guardarCambios() override { return AnteCambios::Cancelar; }
    SinBloqueo sinBloqueo(const QString &) override { return SinBloqueo::Cancelar; }
    QString archivoParaAbrir(const QString &) override { return {}; }
    QString archivoParaGuardar(const QString &) override { return {}; }
};

// The child of matarMientrasGuardaFotos: opens the study of `ruta` as the
// program does (its lock taken) and saves it over its file for ever, the
// next number each time, saying on its output when each save starts and
// when it is done.
int guardarFotosSinFin(const QString &ruta)
{
    SinPreguntas preguntas;
    if (!control_estudio::abrirArchivo(preguntas, ruta) || estudio::actual()->soloLectura())
        return 1;
    Estudio *e = estudio::actual();
    for (int n = e->datos().nombre.section(u' ', 1).toInt() + 1;; ++n) {
        const DatosEstudio d = conFotos(n);
        e->ponerNombre(d.nombre);
        e->reemplazar(0, d.evaluaciones[0]);
        std::fprintf(stdout, "empieza %d\n", n);
        std::fflush(stdout);
        if (!control_estudio::guardar(preguntas))
            return 1;
        std::fprintf(stdout, "hecha %d\n", n);
        std::fflush(stdout);
    }
}

// The next line of the child's output, waited for.
QByteArray lineaDe(QProcess &hijo)
{
    while (!hijo.canReadLine())
        if (!hijo.waitForReadyRead(60000))
            return {};
    return hijo.readLine().trimmed();
}

// This test program started again to stand for another program: it waits
// (QUILMAR_ESPERAR seconds) and ends.
std::unique_ptr<QProcess> otroPrograma(int segundos)
{
    auto hijo = std::make_unique<QProcess>();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QUILMAR_ESPERAR"), QString::number(segundos));
    hijo->setProcessEnvironment(entorno);
    hijo->start(QCoreApplication::applicationFilePath(), {});
    if (!hijo->waitForStarted())
        return nullptr;
    return hijo;
}

} // namespace

void TstArchivoEstudio::bloqueos_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("tomado");
    QTest::addColumn<bool>("danado");
    QTest::newRow("this program's own process") << "propio" << true << false;
    QTest::newRow("a process that ended") << "terminado" << true << false;
    QTest::newRow("a process number given again") << "otro inicio" << true << false;
    QTest::newRow("an empty file") << "vacío" << true << true;
    QTest::newRow("fields missing") << "incompleto" << true << true;
    QTest::newRow("a process that is no number") << "sin número" << true << true;
    QTest::newRow("a running program") << "corre" << false << false;
    QTest::newRow("a running program, no start written") << "corre sin inicio" << false << false;
    QTest::newRow("another computer") << "otro equipo" << false << false;
}

// A lock frees itself: left by a program that is gone (or that is this
// very one, or whose process number was given again, or damaged), it is
// taken over without asking; one that a running program holds names that
// program, and stays. The lock taken goes with its holder.
void TstArchivoEstudio::bloqueos()
{
    QFETCH(QString, caso);
    QFETCH(bool, tomado);
    QFETCH(bool, danado);
    const QString ruta = dir.filePath(QStringLiteral("bloqueo %1.quilmar").arg(QTest::currentDataTag()));
    const QString archivoBloqueo = archivo_estudio::rutaBloqueo(ruta);
    QVERIFY(archivoBloqueo.endsWith(QStringLiteral("/.~lock.bloqueo %1.quilmar#").arg(QTest::currentDataTag())));
    const archivo_estudio::Dueno yo = archivo_estudio::esteProceso();
    archivo_estudio::Dueno otro = yo;
    otro.programa = QStringLiteral("quilmar");
    std::unique_ptr<QProcess> hijo;
    if (caso.startsWith(u"corre") || caso == u"otro inicio") {
        hijo = otroPrograma(60);
        QVERIFY(hijo);
        otro.proceso = hijo->processId();
        otro.inicio = caso == u"otro inicio" ? QStringLiteral("antes")
                      : caso == u"corre"     ? inicioProceso(otro.proceso)
                                             : QString();
        if (caso == u"otro inicio" && inicioProceso(otro.proceso).isEmpty())
            QSKIP("this system does not say when a process started");
    } else if (caso == u"terminado" || caso == u"otro equipo") {
        hijo = otroPrograma(0);
        QVERIFY(hijo);
        otro.proceso = hijo->processId();
        QVERIFY(hijo->waitForFinished());
        if (caso == u"otro equipo")
            otro.equipo = QStringLiteral("otro-equipo");
    }
    QByteArray dejado = archivo_estudio::contenido(otro);
    if (caso == u"propio")
        dejado = archivo_estudio::contenido(yo);
    else if (caso == u"vacío")
        dejado.clear();
    else if (caso == u"incompleto")
        dejado = QByteArray::number(otro.proceso) + '\n';
    else if (caso == u"sin número")
        dejado = "quilmar\nquilmar\nequipo\n\n";
    {
        QFile f(archivoBloqueo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(dejado), dejado.size());
    }

    archivo_estudio::Bloqueo b = archivo_estudio::bloquear(ruta);
    QCOMPARE(bool(b.archivo), tomado);
    QCOMPARE(b.danado, danado);
    if (tomado) {
        QCOMPARE(b.otro, QString());
        QCOMPARE(bytesDe(archivoBloqueo), archivo_estudio::contenido(yo));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".*bloqueo*")}, QDir::Files | QDir::Hidden).size(), 1);
        b.archivo.reset();
        QVERIFY(!QFile::exists(archivoBloqueo));
    } else {
        QCOMPARE(b.otro, QStringLiteral("quilmar, proceso %1 en el equipo «%2»").arg(otro.proceso).arg(otro.equipo));
        QCOMPARE(bytesDe(archivoBloqueo), dejado);
        QVERIFY(QFile::remove(archivoBloqueo));
    }
    if (hijo) {
        hijo->kill();
        hijo->waitForFinished();
    }
}

void TstArchivoEstudio::matarMientrasGuardaFotos_data()
{
    // When the program is killed, as a share of the time one save takes,
    // from its start (making the JSON, writing and syncing it, renaming it,
    // taking its signature), and just after it.
    QTest::addColumn<double>("cuando");
    for (int parte = 0; parte <= 110; parte += 10)
        QTest::addRow("at %d%% of a save", parte) << parte / 100.0;
}

// The program killed (kill -9) at any moment of a save of a large study
// with photos, opened and saved as the program does, leaves the file whole,
// the last save done or the one it was in, and nothing beside it but its
// lock, which the next opening takes over; gone with it, nothing is left.
void TstArchivoEstudio::matarMientrasGuardaFotos()
{
#if !defined(Q_OS_UNIX)
    QSKIP("kill -9 is a Unix signal");
#endif
    QFETCH(double, cuando);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("con fotos ñ.quilmar"));
    QCOMPARE(archivo_estudio::guardar(ruta, conFotos(0)), QString());

    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QUILMAR_GUARDAR_FOTOS"), ruta);
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(hijo.waitForStarted());
    // The first save tells how long one takes; the second is killed.
    QCOMPARE(lineaDe(hijo), QByteArray("empieza 1"));
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(lineaDe(hijo), QByteArray("hecha 1"));
    const qint64 unaVez = reloj.nsecsElapsed();
    QCOMPARE(lineaDe(hijo), QByteArray("empieza 2"));
    QThread::usleep(quint64(cuando * double(unaVez) / 1000));
    hijo.kill();
    QVERIFY(hijo.waitForFinished());
    int hecha = 1;
    for (const QByteArray &linea : hijo.readAllStandardOutput().split('\n')) {
        QVERIFY2(linea.isEmpty() || linea.startsWith("empieza ") || linea.startsWith("hecha "), linea.constData());
        if (linea.startsWith("hecha "))
            hecha = linea.mid(6).toInt();
    }

    const auto leido = archivo_estudio::leer(ruta);
    QVERIFY2(std::holds_alternative<DatosEstudio>(leido),
             qPrintable(std::get_if<QString>(&leido) ? *std::get_if<QString>(&leido) : QString()));
    const DatosEstudio &d = std::get<DatosEstudio>(leido);
    const int n = d.nombre.section(u' ', 1).toInt();
    QVERIFY2(n == hecha || n == hecha + 1, qPrintable(QStringLiteral("%1 after %2").arg(d.nombre).arg(hecha)));
    QCOMPARE(d, conFotos(n));

    const QString bloqueo = QFileInfo(archivo_estudio::rutaBloqueo(ruta)).fileName();
    QStringList quedan = QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The writer gives its finished copy a name of its own beside the file
    // an instant before it renames it over the file; killed in between, it
    // leaves that copy, whole and new, beside the old file. Nothing is lost
    // then, and that copy is all it may leave.
    const QRegularExpression copia(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QFileInfo(ruta).fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    for (const QString &nombre : quedan.filter(copia)) {
        QCOMPARE(n, hecha);
        const auto nueva = archivo_estudio::leer(carpeta.filePath(nombre));
        QVERIFY(std::holds_alternative<DatosEstudio>(nueva));
        QCOMPARE(std::get<DatosEstudio>(nueva), conFotos(hecha + 1));
        QVERIFY(QFile::remove(carpeta.filePath(nombre)));
        quedan.removeOne(nombre);
    }
    QCOMPARE(quedan, (QStringList{bloqueo, QFileInfo(ruta).fileName()}));
    archivo_estudio::Bloqueo b = archivo_estudio::bloquear(ruta);
    QVERIFY(b.archivo);
    QCOMPARE(b.otro, QString());
    b.archivo.reset();
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(ruta).fileName()});
}

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (qEnvironmentVariableIsSet("QUILMAR_ESPERAR")) {
        QThread::sleep(qEnvironmentVariableIntValue("QUILMAR_ESPERAR"));
        return 0;
    }
    if (qEnvironmentVariableIsSet("QUILMAR_GUARDAR_SIN_FIN"))
        return guardarSinFin(qEnvironmentVariable("QUILMAR_GUARDAR_SIN_FIN"));
    if (qEnvironmentVariableIsSet("QUILMAR_GUARDAR_FOTOS"))
        return guardarFotosSinFin(qEnvironmentVariable("QUILMAR_GUARDAR_FOTOS"));
    TstArchivoEstudio prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}
#include "tst_archivo_estudio.moc"
