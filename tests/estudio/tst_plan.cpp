// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluaciones.h"

#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "results/formato.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// The plan of action: measures decided, followed and checked, undone, and
// kept in the study file.
class TstPlan : public QObject
{
    Q_OBJECT

private slots:
    void necesitaMedida_data();
    void necesitaMedida();
    void cambiosDeshechos_data();
    void cambiosDeshechos();
    void reevaluacion_data();
    void reevaluacion();
    void loQueHallo_data();
    void loQueHallo();
    void respuestasParaComprobar_data();
    void respuestasParaComprobar();
    void vencida_data();
    void vencida();
    void archivoIdaYVuelta();
    void versionAnterior();
    void medidaMala_data();
    void medidaMala();
    void vista_data();
    void vista();
    void resumenDelPlan_data();
    void resumenDelPlan();
    void seccionDelPlan_data();
    void seccionDelPlan();

private:
    QTemporaryDir dir;
};

namespace {

// The two-hand lift of the first options with `kilos` lifted: 100 kg is
// over its value, 1 kg within it.
EvaluacionEstudio levantar(double kilos, int segundos = 0)
{
    EvaluacionEstudio e = evaluacionDe(0, {0, 0, 1});
    e.informe.registro.momento = e.informe.registro.momento.addSecs(segundos);
    e.informe.campos.puesto = QStringLiteral("Paletizado");
    e.informe.carga = informe::Carga{kilos, 1};
    return e;
}

// A study with a task over its value (0), its proposal (1) and one within (2).
DatosEstudio conPropuesta()
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Planta");
    d.unidad = 1;
    d.evaluaciones << levantar(100);
    EvaluacionEstudio p = evaluacionDe(0, {0, 0, 2});
    p.informe.registro.momento = d.evaluaciones[0].informe.registro.momento.addSecs(600);
    p.informe.campos.puesto = QStringLiteral("Paletizado");
    p.informe.carga = informe::Carga{100, 1};
    p.informe.propuestaDe = informe::originalDe(d.evaluaciones[0].informe);
    d.evaluaciones << p << levantar(1, 1200);
    return d;
}

plan::Medida unaMedida()
{
    plan::Medida m;
    m.texto = QStringLiteral("Mesa elevadora «tijera», 2 unidades");
    m.responsable = QStringLiteral("Ana Muñoz");
    m.fecha = QDate(2027, 2, 15);
    m.coste = 1250.5;
    return m;
}

} // namespace

void TstPlan::necesitaMedida_data()
{
    QTest::addColumn<EvaluacionEstudio>("evaluacion");
    QTest::addColumn<bool>("necesita");
    QTest::newRow("over its value") << levantar(100) << true;
    QTest::newRow("within its value") << levantar(1) << false;
    EvaluacionEstudio sinCarga = levantar(1);
    sinCarga.informe.carga.reset();
    QTest::newRow("no load measured") << sinCarga << false;
    EvaluacionEstudio fuera = levantar(1);
    fuera.informe.registro.peso_resultado = kSinValor;
    QTest::newRow("no value in the tables") << fuera << true;
}

void TstPlan::necesitaMedida()
{
    QFETCH(EvaluacionEstudio, evaluacion);
    QFETCH(bool, necesita);
    QCOMPARE(plan::necesitaMedida(evaluacion), necesita);
}

void TstPlan::cambiosDeshechos_data()
{
    QTest::addColumn<std::optional<plan::Medida>>("antes");
    QTest::addColumn<std::optional<plan::Medida>>("despues");
    QTest::addColumn<QString>("accion");
    const DatosEstudio d = conPropuesta();
    plan::Medida editada = unaMedida();
    editada.responsable = QStringLiteral("Luis Peña");
    editada.coste.reset();
    editada.estado = plan::Estado::EnCurso;
    plan::Medida hecha = unaMedida();
    hecha.estado = plan::Estado::Hecha;
    QTest::newRow("added") << std::optional<plan::Medida>() << std::optional(unaMedida()) << "Añadir medida";
    QTest::newRow("edited") << std::optional(unaMedida()) << std::optional(editada) << "Editar medida";
    QTest::newRow("taken from a proposal")
        << std::optional<plan::Medida>() << std::optional(plan::desdePropuesta(d.evaluaciones[0], d.evaluaciones[1]))
        << "Añadir medida";
    QTest::newRow("done") << std::optional(unaMedida()) << std::optional(hecha) << "Editar medida";
    QTest::newRow("removed") << std::optional(unaMedida()) << std::optional<plan::Medida>() << "Quitar medida";
}

// Each change of a measure signals the study once, marks it changed, and
// undoing it gives back the study as it was; redoing, the change again.
void TstPlan::cambiosDeshechos()
{
    QFETCH(std::optional<plan::Medida>, antes);
    QFETCH(std::optional<plan::Medida>, despues);
    QFETCH(QString, accion);
    DatosEstudio d = conPropuesta();
    d.evaluaciones[0].medida = antes;
    Estudio estudio(d);
    QSignalSpy cambios(&estudio, &Estudio::cambiado);
    QUndoStack deshacer;
    deshacer.push(new plan::PonerMedida(&estudio, 0, despues));
    QCOMPARE(deshacer.undoText(), accion);
    QCOMPARE(cambios.size(), 1);
    QVERIFY(estudio.modificado());
    QCOMPARE(estudio.evaluaciones()[0].medida, despues);
    QCOMPARE(estudio.evaluaciones()[1].medida, std::optional<plan::Medida>());
    deshacer.undo();
    QCOMPARE(estudio.datos(), d);
    deshacer.redo();
    QCOMPARE(estudio.evaluaciones()[0].medida, despues);
}

void TstPlan::reevaluacion_data()
{
    QTest::addColumn<double>("kilos");
    QTest::addColumn<plan::Estado>("estado");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("within: checked") << 1.0 << plan::Estado::Comprobada << true;
    QTest::newRow("still over: stays done") << 60.0 << plan::Estado::Hecha << false;
}

// A done measure re-evaluated: the new evaluation joins the study linked
// from the measure, which is checked when the task is within its value, and
// keeps the index after; undoing takes both back.
void TstPlan::reevaluacion()
{
    QFETCH(double, kilos);
    QFETCH(plan::Estado, estado);
    QFETCH(bool, dentro);
    DatosEstudio d = conPropuesta();
    plan::Medida hecha = plan::desdePropuesta(d.evaluaciones[0], d.evaluaciones[1]);
    hecha.estado = plan::Estado::Hecha;
    d.evaluaciones[0].medida = hecha;
    Estudio estudio(d);
    QUndoStack deshacer;
    const EvaluacionEstudio nueva = levantar(kilos, 86400 * 30);
    deshacer.push(new plan::Reevaluar(&estudio, 0, nueva));
    QCOMPARE(deshacer.undoText(), QStringLiteral("Comprobar medida"));

    QCOMPARE(estudio.evaluaciones().size(), d.evaluaciones.size() + 1);
    const plan::Medida m = *estudio.evaluaciones()[0].medida;
    QCOMPARE(m.estado, estado);
    QCOMPARE(m.propuesta, hecha.propuesta);
    const int j = plan::reevaluacionDe(estudio.evaluaciones(), m);
    QCOMPARE(j, int(d.evaluaciones.size()));
    QCOMPARE(estudio.evaluaciones()[j], nueva);
    QCOMPARE(resumen::conValorDentro(estudio.evaluaciones()[j]), dentro);
    const std::optional<double> despues = resumen::indice(estudio.evaluaciones()[j]);
    QVERIFY(despues);
    QCOMPARE(*despues <= 1, dentro);
    QVERIFY(*despues < *resumen::indice(estudio.evaluaciones()[0]));

    deshacer.undo();
    QCOMPARE(estudio.datos(), d);
    QCOMPARE(plan::reevaluacionDe(estudio.evaluaciones(), m), -1);
    deshacer.redo();
    QCOMPARE(estudio.evaluaciones()[0].medida->estado, estado);
}

void TstPlan::loQueHallo_data()
{
    QTest::addColumn<int>("caso"); // 0 within, 1 over, 2 no load, 3 re-evaluation removed
    QTest::addColumn<QString>("empieza");
    QTest::newRow("within") << 0 << "Medida comprobada, índice después ";
    QTest::newRow("over") << 1 << "Medida hecha, índice después ";
    QTest::newRow("no load typed") << 2 << "Medida hecha, reevaluada sin carga real";
    QTest::newRow("re-evaluation removed from the study") << 3 << "";
}

// What the check found, said beside the task, and the re-evaluation marked
// in the notes while it is in the study.
void TstPlan::loQueHallo()
{
    QFETCH(int, caso);
    QFETCH(QString, empieza);
    DatosEstudio d = conPropuesta();
    plan::Medida hecha = plan::desdePropuesta(d.evaluaciones[0], d.evaluaciones[1]);
    hecha.estado = plan::Estado::Hecha;
    d.evaluaciones[0].medida = hecha;
    Estudio estudio(d);
    EvaluacionEstudio nueva = levantar(caso == 0 ? 1 : 100, 86400);
    if (caso == 2)
        nueva.informe.carga.reset();
    plan::Reevaluar(&estudio, 0, nueva).redo();
    const int j = int(estudio.evaluaciones().size()) - 1;
    if (caso == 3)
        estudio.quitar(j);
    const QList<EvaluacionEstudio> &todas = estudio.evaluaciones();
    const QString dicho = plan::textoComprobacion(todas, *todas[0].medida);
    QVERIFY2(empieza.isEmpty() ? dicho.isEmpty() : dicho.startsWith(empieza), qPrintable(dicho));
    if (caso < 2)
        QCOMPARE(dicho, empieza + resumen::textoIndice(todas[j]));
    const QList<int> originales = resumen::originales(todas);
    for (int i = 0; i < todas.size(); ++i) {
        const bool marcada = resumen::nota(todas, i, -1, originales).contains(QStringLiteral("Reevaluación"));
        QVERIFY2(marcada == (i == j && caso != 3), qPrintable(QString::number(i)));
    }
}

void TstPlan::respuestasParaComprobar_data()
{
    QTest::addColumn<int>("caso"); // 0 its proposal, 1 typed, 2 proposal removed
    QTest::addColumn<QList<qint16>>("respuestas");
    QTest::newRow("taken from its proposal") << 0 << QList<qint16>{0, 0, 2};
    QTest::newRow("typed") << 1 << QList<qint16>{0, 0, 1};
    QTest::newRow("its proposal no longer in the study") << 2 << QList<qint16>{0, 0, 1};
}

// "Comprobar..." starts from the answers of the proposal the measure was
// taken from while it is there to take them from, else the task's own.
void TstPlan::respuestasParaComprobar()
{
    QFETCH(int, caso);
    QFETCH(QList<qint16>, respuestas);
    DatosEstudio d = conPropuesta();
    plan::Medida m = caso == 1 ? unaMedida() : plan::desdePropuesta(d.evaluaciones[0], d.evaluaciones[1]);
    m.estado = plan::Estado::Hecha;
    d.evaluaciones[0].medida = m;
    if (caso == 2)
        d.evaluaciones.removeAt(1);
    QCOMPARE(plan::respuestasParaComprobar(d.evaluaciones, 0), respuestas);
    QVERIFY(plan::respuestasParaComprobar(d.evaluaciones, int(d.evaluaciones.size())).isEmpty());
}

void TstPlan::vencida_data()
{
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<plan::Estado>("estado");
    QTest::addColumn<bool>("vencida");
    const QDate hoy(2027, 1, 3);
    QTest::newRow("pending, yesterday") << hoy.addDays(-1) << plan::Estado::Pendiente << true;
    QTest::newRow("under way, a year ago") << hoy.addYears(-1) << plan::Estado::EnCurso << true;
    QTest::newRow("pending, today") << hoy << plan::Estado::Pendiente << false;
    QTest::newRow("pending, tomorrow") << hoy.addDays(1) << plan::Estado::Pendiente << false;
    QTest::newRow("done, yesterday") << hoy.addDays(-1) << plan::Estado::Hecha << false;
    QTest::newRow("checked, yesterday") << hoy.addDays(-1) << plan::Estado::Comprobada << false;
    QTest::newRow("pending, no date") << QDate() << plan::Estado::Pendiente << false;
}

void TstPlan::vencida()
{
    QFETCH(QDate, fecha);
    QFETCH(plan::Estado, estado);
    QFETCH(bool, vencida);
    plan::Medida m = unaMedida();
    m.fecha = fecha;
    m.estado = estado;
    QCOMPARE(plan::vencida(m, QDate(2027, 1, 3)), vencida);
    // Never stored: the file holds the same whatever the day.
    EvaluacionEstudio e = levantar(100);
    e.medida = m;
    QVERIFY(!archivo_estudio::aJson(DatosEstudio{{}, {}, {}, 1, {e}}).contains("encida"));
}

// A plan with every field, and with the optional ones empty, is read back
// the same and written again byte for byte.
void TstPlan::archivoIdaYVuelta()
{
    DatosEstudio d = conPropuesta();
    plan::Medida completa = plan::desdePropuesta(d.evaluaciones[0], d.evaluaciones[1]);
    completa.responsable = QStringLiteral("Ana Muñoz");
    completa.fecha = QDate(2027, 2, 28);
    completa.coste = 0.1 + 0.2; // a cost with every digit of a double
    completa = plan::conReevaluacion(completa, d.evaluaciones[2]);
    QCOMPARE(completa.estado, plan::Estado::Comprobada);
    d.evaluaciones[0].medida = completa;
    // The re-evaluation's report names its task and the measure, with
    // text that needs escaping.
    d.evaluaciones[2].informe.reevaluacionDe =
        informe::Reevaluacion{informe::originalDe(d.evaluaciones[0].informe), QStringLiteral("Mesa \"elevadora\"\nñ")};
    plan::Medida minima;
    minima.estado = plan::Estado::EnCurso;
    d.evaluaciones[1].medida = minima;

    QByteArray bytes;
    QCOMPARE(idaYVuelta(dir.filePath(QStringLiteral("plan.quilmar")), d, &bytes), QString());
    QCOMPARE(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("version")).toInt(), 3);
}

// A file of the version before, which knows no measures, opens as it did,
// and is written again as it was but for its version.
void TstPlan::versionAnterior()
{
    const DatosEstudio d = conPropuesta();
    QJsonObject raiz = QJsonDocument::fromJson(archivo_estudio::aJson(d)).object();
    raiz[QStringLiteral("version")] = archivo_estudio::kVersion - 1;
    const QByteArray anterior = QJsonDocument(raiz).toJson(QJsonDocument::Compact);
    const auto leido = archivo_estudio::deJson(anterior);
    QVERIFY(std::holds_alternative<DatosEstudio>(leido));
    QCOMPARE(std::get<DatosEstudio>(leido), d);
    for (const EvaluacionEstudio &e : std::get<DatosEstudio>(leido).evaluaciones)
        QVERIFY(!e.medida);
    raiz[QStringLiteral("version")] = archivo_estudio::kVersion;
    QCOMPARE(archivo_estudio::aJson(std::get<DatosEstudio>(leido)), QJsonDocument(raiz).toJson(QJsonDocument::Compact));
}

void TstPlan::medidaMala_data()
{
    QTest::addColumn<QJsonValue>("medida");
    QTest::addColumn<QString>("motivo");
    DatosEstudio d = conPropuesta();
    d.evaluaciones[0].medida = unaMedida();
    const QJsonObject buena = QJsonDocument::fromJson(archivo_estudio::aJson(d))
                                  .object()[QStringLiteral("evaluaciones")][0][QStringLiteral("medida")]
                                  .toObject();
    QVERIFY(!buena.isEmpty());
    const auto con = [&buena](const char *campo, const QJsonValue &v) {
        QJsonObject o = buena;
        if (v.isUndefined())
            o.remove(QLatin1String(campo));
        else
            o[QLatin1String(campo)] = v;
        return QJsonValue(o);
    };
    QTest::newRow("a number") << QJsonValue(3) << "la evaluación 1: el campo «medida» debe ser una medida o null";
    QTest::newRow("no text") << con("texto", QJsonValue::Undefined)
                             << "la evaluación 1, «medida»: el campo «texto» debe ser un texto";
    QTest::newRow("state 4") << con("estado", 4) << "el campo «estado» debe ser un número entero de 0 a 3";
    QTest::newRow("state as text") << con("estado", QStringLiteral("Hecha"))
                                   << "el campo «estado» debe ser un número entero de 0 a 3";
    QTest::newRow("date 31 February") << con("fecha", QStringLiteral("2027-02-31"))
                                      << "el campo «fecha» debe ser una fecha ISO 8601";
    QTest::newRow("date as number") << con("fecha", 20270215) << "el campo «fecha» debe ser una fecha ISO 8601";
    QTest::newRow("negative cost") << con("coste", -1) << "el campo «coste» debe ser un número de 0 a";
    QTest::newRow("cost as text") << con("coste", QStringLiteral("12")) << "el campo «coste» debe ser un número de 0 a";
    QTest::newRow("proposal as text") << con(
        "propuesta",
        QStringLiteral("x")) << "el campo «propuesta» debe ser una evaluación (actividad, momento y puesto) o null";
    QTest::newRow("re-evaluation of activity 9")
        << con("reevaluacion",
               QJsonObject{{"actividad", 9}, {"momento", "2026-12-22T10:41:07.250+01:00"}, {"puesto", ""}})
        << "«reevaluacion»: el campo «actividad» debe ser un número entero de 0 a 6";
}

void TstPlan::medidaMala()
{
    QFETCH(QJsonValue, medida);
    QFETCH(QString, motivo);
    DatosEstudio d = conPropuesta();
    QJsonObject raiz = QJsonDocument::fromJson(archivo_estudio::aJson(d)).object();
    QJsonArray evaluaciones = raiz[QStringLiteral("evaluaciones")].toArray();
    QJsonObject primera = evaluaciones[0].toObject();
    primera[QStringLiteral("medida")] = medida;
    evaluaciones[0] = primera;
    raiz[QStringLiteral("evaluaciones")] = evaluaciones;
    const auto leido = archivo_estudio::deJson(QJsonDocument(raiz).toJson());
    QVERIFY(std::holds_alternative<QString>(leido));
    QVERIFY2(std::get<QString>(leido).contains(motivo), qPrintable(std::get<QString>(leido)));
}

namespace {

// Four tasks over their value with measures: "A" Ana's, pending and past
// its date; "B" Luis's, under way, due later; "C" ana's again (another
// spelling), done and past its date; "D" nobody's, pending, without a date.
Estudio *conCuatroMedidas(QObject *padre)
{
    DatosEstudio d;
    const struct {
        const char *puesto;
        const char *responsable;
        plan::Estado estado;
        QDate fecha;
    } kMedidas[] = {
        {"A", "Ana Muñoz", plan::Estado::Pendiente, QDate(2026, 12, 1)},
        {"B", "Luis Peña", plan::Estado::EnCurso, QDate(2027, 3, 1)},
        {"C", " ana  muñoz", plan::Estado::Hecha, QDate(2026, 11, 1)},
        {"D", "", plan::Estado::Pendiente, QDate()},
    };
    int n = 0;
    for (const auto &m : kMedidas) {
        EvaluacionEstudio e = levantar(100 + n, 60 * n);
        e.informe.campos.puesto = QString::fromUtf8(m.puesto);
        plan::Medida medida;
        medida.texto = QStringLiteral("Medida ") + e.informe.campos.puesto;
        medida.responsable = QString::fromUtf8(m.responsable);
        medida.estado = m.estado;
        medida.fecha = m.fecha;
        e.medida = medida;
        d.evaluaciones << e;
        ++n;
    }
    d.evaluaciones << levantar(1, 600); // within its value: no measure, no row
    auto *estudio = new Estudio(d);
    estudio->setParent(padre);
    return estudio;
}

} // namespace

void TstPlan::vista_data()
{
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QString>("responsable");
    QTest::addColumn<int>("columna");
    QTest::addColumn<bool>("ascendente");
    QTest::addColumn<QString>("tareas");
    const int fecha = ModeloPlan::Fecha;
    QTest::newRow("all, by date") << 0 << QString() << fecha << true << "CABD";
    QTest::newRow("all, by date descending") << 0 << QString() << fecha << false << "DBAC";
    QTest::newRow("all, by state") << 0 << QString() << int(ModeloPlan::Estado) << true << "ADBC";
    QTest::newRow("all, by person") << 0 << QString() << int(ModeloPlan::Responsable) << true << "DACB";
    QTest::newRow("all, by index before") << 0 << QString() << int(ModeloPlan::IndiceAntes) << false << "DCBA";
    QTest::newRow("pending") << 1 << QString() << fecha << true << "ABD";
    QTest::newRow("overdue") << 2 << QString() << fecha << true << "A";
    QTest::newRow("Ana's, spelt otherwise") << 0 << QStringLiteral("ANA MUÑOZ ") << fecha << true << "CA";
    QTest::newRow("Ana's pending") << 1 << QStringLiteral("Ana Muñoz") << fecha << true << "A";
    QTest::newRow("nobody of that name") << 0 << QStringLiteral("Eva") << fecha << true << "";
}

// The plan view on a fixed day: its rows as sorted and filtered, "Vencida"
// in red where it is due, and the people named once each.
void TstPlan::vista()
{
    QFETCH(int, filtro);
    QFETCH(QString, responsable);
    QFETCH(int, columna);
    QFETCH(bool, ascendente);
    QFETCH(QString, tareas);
    QObject padre;
    Estudio *estudio = conCuatroMedidas(&padre);
    OrdenPlan orden(estudio, QDate(2027, 1, 3));
    QCOMPARE(orden.modelo().rowCount(), 4);
    orden.ponerFiltro(OrdenPlan::Filtro(filtro));
    orden.ponerResponsable(responsable);
    orden.sort(columna, ascendente ? Qt::AscendingOrder : Qt::DescendingOrder);
    QString vistas;
    for (int f = 0; f < orden.rowCount(); ++f) {
        vistas += orden.index(f, ModeloPlan::Puesto).data().toString();
        const int i = orden.evaluacionDe(f);
        QCOMPARE(estudio->evaluaciones()[i].informe.campos.puesto,
                 orden.index(f, ModeloPlan::Puesto).data().toString());
        const bool vencida = vistas.endsWith(u'A');
        QCOMPARE(orden.index(f, ModeloPlan::Plazo).data().toString(), vencida ? QStringLiteral("Vencida") : QString());
        QCOMPARE(orden.index(f, ModeloPlan::Plazo).data(Qt::ForegroundRole).isValid(), vencida);
    }
    QCOMPARE(vistas, tareas);
    QCOMPARE(orden.responsables(), (QStringList{QStringLiteral("Ana Muñoz"), QStringLiteral("Luis Peña")}));
    // A change of the study shows at once, under the same filter.
    plan::Medida otra = *estudio->evaluaciones()[0].medida;
    otra.estado = plan::Estado::Hecha;
    estudio->ponerMedida(0, otra);
    QCOMPARE(orden.rowCount(), int(tareas.size()) - int(tareas.contains(u'A') && filtro != 0));
}

namespace {

// The tables of an HTML text, each as its rows of cells' texts: the
// markup left out, a line break read as a space, the entities read back.
QList<QList<QStringList>> tablasDe(const QString &html)
{
    static const QRegularExpression tabla(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fila(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression celda(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
    static const QRegularExpression salto(QStringLiteral("<br>"));
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    QList<QList<QStringList>> tablas;
    for (const QRegularExpressionMatch &t : tabla.globalMatch(html)) {
        QList<QStringList> filas;
        for (const QRegularExpressionMatch &f : fila.globalMatch(t.captured(1))) {
            QStringList celdas;
            for (const QRegularExpressionMatch &c : celda.globalMatch(f.captured(1))) {
                QString texto = c.captured(1);
                texto.replace(salto, QStringLiteral(" ")).remove(marca);
                texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                    .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                    .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                    .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                celdas << texto;
            }
            filas << celdas;
        }
        tablas << filas;
    }
    return tablas;
}

// What the study window's table shows as the index of evaluation `i`.
QString indiceEnLaTabla(Estudio &estudio, int i)
{
    ModeloEstudio modelo(&estudio);
    return modelo.index(i, ModeloEstudio::Indice).data().toString();
}

} // namespace

void TstPlan::resumenDelPlan_data()
{
    filasConUnPlan();
}

// The summary's measures of the tasks: each task with a measure, or over
// its value without one, in the order of the summary's table (never a
// re-evaluation on its own); its index before and after what the study's
// table and the summary's own table show for the evaluations, in either
// unit, "Vencida" under the state of the one overdue on the day; nothing
// of it when no task has a measure.
void TstPlan::resumenDelPlan()
{
    QFETCH(bool, conMedidas);
    const DatosEstudio d = planDeLaFila(QDate(2027, 3, 1));
    for (int i : {0, 1, 2, 4, 6})
        QVERIFY(plan::necesitaMedida(d.evaluaciones[i]));
    QVERIFY(!plan::necesitaMedida(d.evaluaciones[5]) && !plan::necesitaMedida(d.evaluaciones[7]));
    Estudio estudio(d);
    const QString html = resumen::htmlResumen(d, QDate(2027, 3, 1));
    // Without a day to look at, nothing is overdue.
    QVERIFY(!resumen::htmlResumen(d).contains(QStringLiteral("Vencida")));
    const QList<QList<QStringList>> tablas = tablasDe(html);
    QVERIFY(!tablas.isEmpty());
    if (!conMedidas) {
        QCOMPARE(tablas.size(), 1);
        QVERIFY(!html.contains(QStringLiteral("Medidas de las tareas")));
        return;
    }
    QVERIFY(html.contains(QStringLiteral("<h2 style=\"margin-top: 18px\">Medidas de las tareas</h2>")));
    QCOMPARE(tablas.size(), 2);
    const QList<QStringList> &resumen = tablas[0];
    const QList<QStringList> &medidas = tablas[1];
    QCOMPARE(medidas[0],
             (QStringList{QStringLiteral("Puesto o tarea"), QStringLiteral("Índice antes"), QStringLiteral("Medida"),
                          QStringLiteral("Estado"), QStringLiteral("Índice después")}));

    // The summary's table, by the evaluation of each row (its date).
    const int fecha = int(resumen[0].indexOf(QStringLiteral("Fecha")));
    const int indice = int(resumen[0].indexOf(QStringLiteral("Índice")));
    QVERIFY(fecha >= 0 && indice >= 0);
    QList<int> filaDe(d.evaluaciones.size(), -1);
    for (int f = 1; f < resumen.size(); ++f) {
        for (int i = 0; i < d.evaluaciones.size(); ++i) {
            if (resumen[f][fecha] == resumen::fecha(d.evaluaciones[i]))
                filaDe[i] = f;
        }
    }
    QVERIFY(!filaDe.contains(-1));

    struct Tarea {
        int evaluacion, despues;
        const char *estado;
    };
    const QList<Tarea> tareas = {{0, -1, "Pendiente Vencida"}, {1, -1, "En curso"}, {2, 3, "Hecha"},
                                 {4, 5, "Comprobada"},         {6, -1, ""},         {8, -1, "Pendiente"}};
    QCOMPARE(medidas.size(), tareas.size() + 1);
    QList<int> vistas;
    for (int f = 1; f < medidas.size(); ++f) {
        const QStringList &fila = medidas[f];
        QCOMPARE(fila.size(), 5);
        const auto t = std::find_if(tareas.begin(), tareas.end(), [&](const Tarea &t) {
            return d.evaluaciones[t.evaluacion].informe.campos.puesto == fila[0];
        });
        QVERIFY2(t != tareas.end(), qPrintable(fila.join(u'|')));
        const EvaluacionEstudio &e = d.evaluaciones[t->evaluacion];
        vistas << filaDe[t->evaluacion];
        const QString antes = resumen[filaDe[t->evaluacion]][indice];
        QCOMPARE(antes, indiceEnLaTabla(estudio, t->evaluacion));
        // The task without a value has no index: the start of its conclusion.
        QCOMPARE(fila[1], antes.isEmpty() ? QStringLiteral("Fuera de las tablas") : antes);
        QCOMPARE(antes.isEmpty(), t->evaluacion == 8);
        QCOMPARE(fila[2], e.medida ? e.medida->texto : QStringLiteral("Sin medida"));
        QCOMPARE(fila[3], QString::fromUtf8(t->estado));
        if (t->despues < 0) {
            QVERIFY(fila[4].isEmpty());
        } else {
            QCOMPARE(fila[4], resumen[filaDe[t->despues]][indice]);
            QCOMPARE(fila[4], indiceEnLaTabla(estudio, t->despues));
            QVERIFY(!fila[4].isEmpty());
        }
    }
    // In the summary's order: the task outside the tables first.
    QVERIFY(std::is_sorted(vistas.begin(), vistas.end()));
    QCOMPARE(medidas[1][0], QStringLiteral("Traslado de carros"));
}

void TstPlan::seccionDelPlan_data()
{
    QTest::addColumn<int>("dias");             // after the study's day
    QTest::addColumn<QStringList>("vencidas"); // the tasks overdue that day
    QTest::addColumn<QString>("frase");
    QTest::newRow("a year before") << -365 << QStringList() << QStringLiteral("5 medidas; ninguna vencida");
    QTest::newRow("the study's day") << 0 << QStringList{QStringLiteral("Paletizado")}
                                     << QStringLiteral("5 medidas; 1 vencida");
    QTest::newRow("the day one is due") << 60 << QStringList{QStringLiteral("Paletizado")}
                                        << QStringLiteral("5 medidas; 1 vencida");
    QTest::newRow("the day after") << 61
                                   << QStringList{QStringLiteral("Paletizado"),
                                                  QStringLiteral("Reposición de estantes")}
                                   << QStringLiteral("5 medidas; 2 vencidas");
}

// The PDF's plan of action on a fixed day: every measure by its planned
// date (none last), each column as the plan shows it, "Vencida" in red
// under the state of those overdue that day and of no other (a measure
// done is never overdue, one without a date neither, one due that day not
// yet), the day named; nothing without measures.
void TstPlan::seccionDelPlan()
{
    QFETCH(int, dias);
    QFETCH(QStringList, vencidas);
    QFETCH(QString, frase);
    const QDate dia(2027, 3, 1);
    DatosEstudio d = conUnPlan(dia, 1);
    const QDate hoy = dia.addDays(dias);
    const QString html = resumen::htmlPlan(d, hoy);
    QVERIFY(html.startsWith(QStringLiteral("<div style=\"page-break-before: always\"><h1>Plan de acción</h1>")));
    QVERIFY2(html.contains(frase + QStringLiteral(" a fecha de ") + fechaCorta(hoy)), qPrintable(html));
    const QList<QList<QStringList>> tablas = tablasDe(html);
    QCOMPARE(tablas.size(), 1);
    const QList<QStringList> &filas = tablas[0];
    const QList<int> columnas = {ModeloPlan::Puesto,      ModeloPlan::IndiceAntes,  ModeloPlan::Medida,
                                 ModeloPlan::Responsable, ModeloPlan::Fecha,        ModeloPlan::Coste,
                                 ModeloPlan::Estado,      ModeloPlan::IndiceDespues};
    QStringList titulos;
    for (int c : columnas)
        titulos << ModeloPlan::titulo(c);
    QCOMPARE(filas[0], titulos);
    // By date: the one done a month and a half before, a month before, the
    // overdue one, the one under way, the one without a date.
    const QList<int> orden = {4, 2, 0, 1, 8};
    QCOMPARE(filas.size(), orden.size() + 1);
    // As the plan view opens.
    Estudio estudio(d);
    OrdenPlan vista(&estudio, hoy);
    QList<int> enLaVista;
    for (int f = 0; f < vista.rowCount(); ++f)
        enLaVista << vista.evaluacionDe(f);
    QCOMPARE(enLaVista, orden);
    QStringList rojas;
    for (int f = 1; f < filas.size(); ++f) {
        const int i = orden[f - 1];
        const EvaluacionEstudio &e = d.evaluaciones[i];
        QCOMPARE(filas[f][0], e.informe.campos.puesto);
        const bool vencida = vencidas.contains(e.informe.campos.puesto);
        for (int c = 0; c < columnas.size(); ++c) {
            QString esperado = ModeloPlan::celda(d.evaluaciones, i, columnas[c], hoy).toString();
            if (columnas[c] == ModeloPlan::Estado && vencida)
                esperado += QStringLiteral(" Vencida");
            QCOMPARE(filas[f][c], esperado);
        }
        if (vencida)
            rojas << e.informe.campos.puesto;
    }
    const QString rojo = QStringLiteral("<span style=\"color: #be0000; font-weight: bold\">Vencida</span>");
    QCOMPARE(html.count(rojo), vencidas.size());
    QCOMPARE(rojas, vencidas);
    // The cost in the locale's figures, the date in its short form.
    QCOMPARE(filas[3][5], QLocale().toString(1250.5, 'f', 2));
    QCOMPARE(filas[3][4], fechaCorta(dia.addDays(-14)));
    QVERIFY(filas[5][4].isEmpty());

    for (EvaluacionEstudio &e : d.evaluaciones)
        e.medida.reset();
    QVERIFY(resumen::htmlPlan(d, hoy).isEmpty());
}

QTEST_GUILESS_MAIN(TstPlan)
#include "tst_plan.moc"
