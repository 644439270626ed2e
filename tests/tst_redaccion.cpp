// SPDX-License-Identifier: GPL-3.0-or-later
#include "actividades/evaluacion.h"
#include "estudio/evaluaciones.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "exportar/csv.h"
#include "exportar/tabla.h"
#include "guia/guia.h"
#include "informe/informe.h"
#include "results/redaccion.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

// The program's own documents are written in correct Spanish: the
// misspellings the question and results windows keep never reach them.
class TstRedaccion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sinErratas_data();
    void sinErratas();
    void deLaTabla();
    void mismaCantidadMismoTexto_data();
    void mismaCantidadMismoTexto();
    void accionEnElTitulo();
};

namespace {

// What the question and results windows write and no document may: each a
// pattern, named by what it is.
struct Errata {
    const char *nombre;
    const char *patron;
};
constexpr Errata kErratas[] = {
    {"Frecuancia", "Frecuancia"},
    {"centimetros", "centimetros"},
    {"puldadas", "puldadas"},
    {"Mas de, without its accent", "\\bMas de\\b"},
    {"mas aproximada, without its accent", "\\bmas aproximad"},
    {"Levantanmiento", "Levantanmiento"},
    {"a dos mano, without its s", "dos mano\\b"},
    {"Peso recomendados", "Peso recomendados"},
    {"Jala a dos manos", "\\bJala a dos"},
    {"dificiles", "dificiles"},
    {"distacia", "distacia"},
    {"a el", "\\ba el\\b"},
    {"Caracteristicas", "Caracteristicas"},
    {"ó between words", "\\só\\s"},
    {"a space before a closing parenthesis", "\\s\\)"},
    {"a space after an opening parenthesis", "\\(\\s"},
    {"an unclosed parenthesis", "\\([^)]*$"},
    {"two spaces", "\\S  +\\S"},
    {"a space before a colon", "\\S :"},
};

// A number of an answer parted from its unit, which a line may then break.
constexpr const char *kSinEspacioFijo = "\\d (m|cm|pies|pulgadas|segundos|minutos|horas|años)\\b";

// Every combination of answers of every activity, each step's options
// counted through the evaluation itself (the one-hand lift's reach lists
// depend on its posture).
QList<QList<qint16>> combinaciones(qint16 actividad)
{
    QList<QList<qint16>> todas{{}};
    for (int paso = 1; paso <= evaluacion::pasos(actividad); ++paso) {
        QList<QList<qint16>> siguientes;
        for (const QList<qint16> &antes : todas) {
            const qsizetype n = evaluacion::pregunta(actividad, paso, antes).opciones.size();
            for (qint16 i = 0; i < n; ++i)
                siguientes << (QList<qint16>(antes) << i);
        }
        todas = siguientes;
    }
    return todas;
}

// A study of every combination of every activity, each with a load above
// its value (and, for the two forces, a sustained one within), so that the
// reports list their changes.
// The day the plan's documents are written on.
const QDate kDiaDelPlan(2027, 3, 1);

DatosEstudio todas()
{
    DatosEstudio d;
    d.nombre = QStringLiteral("Todas");
    d.empresa = QStringLiteral("Almacén");
    d.evaluador = QStringLiteral("Ana");
    for (qint16 a = 0; a < 7; ++a) {
        for (const QList<qint16> &o : combinaciones(a)) {
            EvaluacionEstudio e = evaluacionDe(a, o);
            const Registro &r = e.informe.registro;
            const double valor = r.peso_resultado > 0 ? r.peso_resultado : 30;
            e.informe.carga = informe::Carga{valor * 1.2, qint16(o.size() % 2)};
            if (dosFuerzas(a))
                e.informe.sostenida = informe::Carga{1, 0};
            e.informe.campos.puesto = QStringLiteral("Tarea");
            d.evaluaciones << e;
        }
    }
    // Every answer in a measure taken from a proposal: each evaluation's
    // measure from the last combination of its activity, the last one's
    // from the first; one in three overdue on the plan's day.
    qsizetype primera = 0;
    for (qsizetype i = 0; i < d.evaluaciones.size(); ++i) {
        const qint16 a = d.evaluaciones[i].informe.registro.tipo_actividad;
        qsizetype ultima = i;
        while (ultima + 1 < d.evaluaciones.size() && d.evaluaciones[ultima + 1].informe.registro.tipo_actividad == a)
            ++ultima;
        if (i > 0 && d.evaluaciones[i - 1].informe.registro.tipo_actividad != a)
            primera = i;
        plan::Medida m = plan::desdePropuesta(d.evaluaciones[i], d.evaluaciones[i == ultima ? primera : ultima]);
        m.responsable = QStringLiteral("Ana");
        m.fecha = kDiaDelPlan.addDays(i % 3 == 0 ? -1 : 1);
        m.coste = double(i);
        d.evaluaciones[i].medida = m;
    }
    return d;
}

// A document's text as laid out, its non-breaking spaces kept (which
// toPlainText makes plain).
QString escrito(const QTextDocument &documento)
{
    return documento.toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

// Every text the documents give for the study, line by line, with where it
// comes from.
QList<QPair<QString, QString>> textos()
{
    static const QList<QPair<QString, QString>> hechos = [] {
        QList<QPair<QString, QString>> t;
        const auto lineas = [&t](const QString &de, const QString &texto) {
            for (const QString &l : texto.split(u'\n'))
                t << qMakePair(de, l);
        };
        const DatosEstudio d = todas();
        for (const EvaluacionEstudio &e : d.evaluaciones) {
            const QString de = QStringLiteral("report of activity %1").arg(e.informe.registro.tipo_actividad);
            lineas(de + QStringLiteral(" (copied)"), informe::textoPlano(e.informe));
            QTextDocument html;
            html.setHtml(informe::html(e.informe));
            lineas(de + QStringLiteral(" (printed)"), escrito(html));
            for (const informe::Cambio &c : informe::cambiosPropuestos(e.informe))
                lineas(de + QStringLiteral(" (change to try)"), c.texto);
        }
        QTextDocument pagina;
        pagina.setHtml(resumen::htmlResumen(d));
        lineas(QStringLiteral("study summary"), escrito(pagina));
        QTextDocument plan;
        plan.setHtml(resumen::htmlPlan(d, kDiaDelPlan));
        lineas(QStringLiteral("plan of action"), escrito(plan));
        for (const QList<exportar::Celda> &fila : exportar::filasPlan(d, kDiaDelPlan)) {
            for (const exportar::Celda &c : fila)
                lineas(QStringLiteral("workbook's plan"), c.texto);
        }
        for (const QList<exportar::Celda> &fila : exportar::filas(d)) {
            for (const exportar::Celda &c : fila) {
                lineas(QStringLiteral("study table and workbook"), c.texto);
                for (const QString &l : c.lineas)
                    lineas(QStringLiteral("workbook answers"), l);
            }
        }
        for (const exportar::ConvencionCsv &c : exportar::kConvencionesCsv)
            lineas(QStringLiteral("CSV"), QString::fromUtf8(exportar::csv(d, c)).remove(u'\r'));
        return t;
    }();
    return hechos;
}

} // namespace

void TstRedaccion::initTestCase()
{
    QVERIFY(textos().size() > 10000);
}

void TstRedaccion::sinErratas_data()
{
    QTest::addColumn<QString>("patron");
    QTest::addColumn<bool>("enLaGuia");
    for (const Errata &e : kErratas)
        QTest::newRow(e.nombre) << QString::fromUtf8(e.patron) << true;
    QTest::newRow("a number parted from its unit") << QString::fromUtf8(kSinEspacioFijo) << false;
}

void TstRedaccion::sinErratas()
{
    QFETCH(QString, patron);
    QFETCH(bool, enLaGuia);
    const QRegularExpression errata(patron);
    QVERIFY(errata.isValid());
    for (const auto &[de, linea] : textos())
        QVERIFY2(!errata.match(linea).hasMatch(), qPrintable(de + QStringLiteral(": ") + linea));
    if (!enLaGuia)
        return;
    // The guide writes a field's typed text in Markdown code, which may hold anything.
    const QString guia = guia::texto();
    QVERIFY(!guia.isEmpty());
    for (const QString &linea : guia.split(u'\n')) {
        if (!linea.contains(u'`') && !linea.trimmed().startsWith(u'!') && patron != QLatin1String("\\([^)]*$"))
            QVERIFY2(!errata.match(linea).hasMatch(), qPrintable(QStringLiteral("guide: ") + linea));
    }
}

// Every answer of every activity is the table's: a record whose captions
// were anything else words it the same.
void TstRedaccion::deLaTabla()
{
    for (qint16 a = 0; a < 7; ++a) {
        for (const QList<qint16> &o : combinaciones(a)) {
            const Registro r = *evaluacion::reconstruir(a, o);
            Registro otro = r;
            for (Respuesta &x : otro.respuestas)
                x = Respuesta{QStringLiteral("?"), QStringLiteral("?"), x.opcion};
            for (int paso = 0; paso < r.respuestas.size(); ++paso) {
                QVERIFY(!redaccion::respuesta(r, paso).isEmpty());
                QCOMPARE(redaccion::pregunta(otro, paso), redaccion::pregunta(r, paso));
                QCOMPARE(redaccion::respuesta(otro, paso), redaccion::respuesta(r, paso));
            }
        }
    }
}

void TstRedaccion::mismaCantidadMismoTexto_data()
{
    QTest::addColumn<QList<qint16>>("una");
    QTest::addColumn<QList<qint16>>("otra");
    QTest::addColumn<int>("paso");
    // " 5 centimetros ( 2.0 pulgadas)" standing, " 5 centimetros (2.0 pulgadas)" seated.
    QTest::newRow("a 5 cm reach, standing and seated")
        << QList<qint16>{0, 0, 0, 5, 0} << QList<qint16>{1, 0, 0, 5, 0} << 3;
    // "15 centimetros (5.9 puldadas)" seated, "15 centimetros ( 5.9 pulgadas" kneeling.
    QTest::newRow("a 15 cm reach, seated and kneeling")
        << QList<qint16>{1, 0, 0, 4, 0} << QList<qint16>{2, 0, 0, 5, 0} << 3;
}

// The same quantity is worded the same however its captions are spaced.
void TstRedaccion::mismaCantidadMismoTexto()
{
    QFETCH(QList<qint16>, una);
    QFETCH(QList<qint16>, otra);
    QFETCH(int, paso);
    const Registro a = *evaluacion::reconstruir(1, una);
    const Registro b = *evaluacion::reconstruir(1, otra);
    QVERIFY(a.respuestas[paso].respuesta != b.respuestas[paso].respuesta);
    QCOMPARE(redaccion::respuesta(a, paso), redaccion::respuesta(b, paso));
}

// The one-hand push or pull is headed by the action answered.
void TstRedaccion::accionEnElTitulo()
{
    QCOMPARE(redaccion::titulo(*evaluacion::reconstruir(6, {0, 0, 0})),
             QStringLiteral("Peso recomendado para empujar objetos a una mano"));
    QCOMPARE(redaccion::titulo(*evaluacion::reconstruir(6, {1, 0, 0})),
             QStringLiteral("Peso recomendado para jalar objetos a una mano"));
}

QTEST_MAIN(TstRedaccion)
#include "tst_redaccion.moc"
