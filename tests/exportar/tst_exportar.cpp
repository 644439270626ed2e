// SPDX-License-Identifier: GPL-3.0-or-later
#include "../estudio/evaluaciones.h"
#include "actividades/evaluacion.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "exportar/csv.h"
#include "exportar/libro.h"
#include "exportar/tabla.h"
#include "results/textos.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>

// The study's exports read back by what users open them with: the CSV by
// Python's csv module (RFC 4180), the workbook by openpyxl, and all three
// by LibreOffice Calc under the Spanish locale.
class TstExportar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void convencionDelSistema_data();
    void convencionDelSistema();
    void csvLeidoDeVuelta_data();
    void csvLeidoDeVuelta();
    void csvSinFormulas_data();
    void csvSinFormulas();
    void libroLeidoDeVuelta();
    void libroConPlan_data();
    void libroConPlan();
    void libroConTextosLargos();
    void libroSinCarpetaTemporal();
    void libroSinModulo();
    void abiertoPorCalc();
    void nombresYSinValor();

private:
    QTemporaryDir dir;
};

namespace {

// Every activity, real loads in both units, a two-hand push with both
// forces (one within its value, one above), and typed fields holding both
// separators, quotes, line breaks, accents and the start of a formula.
DatosEstudio ejemplo()
{
    DatosEstudio d = unaDeCadaActividad(QStringLiteral("Almacén «Norte»; turno 1"));
    for (qint16 a = 0; a <= 6; ++a) {
        EvaluacionEstudio &e = d.evaluaciones[a];
        e.informe.campos.empresa = d.empresa;
        e.informe.campos.evaluador = a == 3 ? QStringLiteral("=SUMA(1;2)") : d.evaluador;
        e.informe.campos.puesto = QStringLiteral("Tarea %1; \"caja\", grande").arg(a);
        e.informe.campos.observaciones = QStringLiteral("Línea uno; sigue, sí\nlínea dos");
        if (a % 2 == 0)
            e.informe.carga = informe::Carga{12.5, 1};
        if (a == 4) {
            e.informe.carga = informe::Carga{1, 1};
            e.informe.sostenida = informe::Carga{300, 0};
        }
    }
    // Measures: one with a date, one without.
    plan::Medida m;
    m.texto = QStringLiteral("Carro; \"ruedas\", grandes");
    m.responsable = QStringLiteral("=Ana");
    m.fecha = QDate(2027, 2, 15);
    m.coste = 99.5;
    d.evaluaciones[0].medida = m;
    m.estado = plan::Estado::EnCurso;
    m.fecha = QDate();
    m.coste.reset();
    d.evaluaciones[4].medida = m;
    return d;
}

int columna(const QString &titulo)
{
    return int(exportar::cabecera().indexOf(titulo));
}

// Runs Python with `programa` and the arguments; its standard output as
// JSON, null when it failed (the failure is printed).
QJsonValue python(const QString &programa, const QStringList &argumentos)
{
    // Debian's own, whose modules (openpyxl) the set-up installs, before
    // any other on the path.
    const QString debian = QStringLiteral("/usr/bin/python3");
    QProcess p;
    p.start(QFile::exists(debian) ? debian : QStringLiteral("python3"),
            QStringList{QStringLiteral("-c"), programa} + argumentos);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("python3: %s", p.readAllStandardError().constData());
        return QJsonValue();
    }
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}

bool escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Every sheet of each workbook as openpyxl reads it: cells by row, each
// with its value (a date as ISO text), type, number format, boldness, wrap
// and fill; the frozen cell, the filter, column widths, the document's
// title and comments, its own properties' XML; and whether any worksheet
// holds a formula.
const QString kLeerLibros = QStringLiteral(R"(
import json, sys, zipfile, openpyxl
from openpyxl.utils import get_column_letter
libros = []
for ruta in sys.argv[1:]:
    libro = openpyxl.load_workbook(ruta)
    with zipfile.ZipFile(ruta) as z:
        formulas = any(b'<f>' in z.read(n) or b'<f ' in z.read(n) for n in z.namelist() if n.startswith('xl/worksheets/'))
        propias = z.read('docProps/custom.xml').decode() if 'docProps/custom.xml' in z.namelist() else ''
    hojas = []
    for hoja in libro.worksheets:
        filas = []
        for fila in hoja.iter_rows():
            celdas = []
            for c in fila:
                v = c.value
                if hasattr(v, 'isoformat'):
                    v = v.isoformat()
                celdas.append({'v': v, 't': 'd' if c.is_date else c.data_type, 'f': c.number_format,
                               'b': bool(c.font.b), 'w': bool(c.alignment.wrap_text),
                               'fondo': c.fill.fgColor.rgb if c.fill.fill_type == 'solid' else None})
            filas.append(celdas)
        anchos = [hoja.column_dimensions[get_column_letter(i + 1)].width for i in range(hoja.max_column)]
        hojas.append({'nombre': hoja.title, 'filas': filas, 'fija': hoja.freeze_panes,
                      'filtro': hoja.auto_filter.ref, 'anchos': anchos})
    libros.append({'hojas': hojas, 'titulo': libro.properties.title,
                   'comentario': libro.properties.description, 'formulas': formulas, 'propias': propias})
print(json.dumps(libros))
)");

QJsonArray leerLibros(const QStringList &rutas)
{
    return python(kLeerLibros, rutas).toArray();
}

// The cells' values of a sheet, row by row.
QList<QVariantList> valores(const QJsonObject &hoja)
{
    QList<QVariantList> filas;
    for (const QJsonValue &f : hoja.value(QStringLiteral("filas")).toArray()) {
        QVariantList fila;
        for (const QJsonValue &c : f.toArray())
            fila << c.toObject().value(QStringLiteral("v")).toVariant();
        filas << fila;
    }
    return filas;
}

// The day of the results, as a date cell reads back: "2026-12-22T00:00:00".
QString fechaIso(const EvaluacionEstudio &e)
{
    return QDateTime(e.informe.registro.momento.toLocalTime().date(), QTime(0, 0)).toString(Qt::ISODate);
}

// Its time, to the minute: "10:41".
QString hora(const EvaluacionEstudio &e)
{
    return e.informe.registro.momento.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// Whether every evaluation's "Fecha" in a sheet read back is a date cell
// of its day, and its measure's planned date one of that day (empty when
// it has none); empty when they are, else the first that is not.
QString fechasDe(const QJsonObject &hoja, const DatosEstudio &datos)
{
    const QJsonArray filas = hoja.value(QStringLiteral("filas")).toArray();
    for (int i = 0; i < datos.evaluaciones.size(); ++i) {
        const EvaluacionEstudio &e = datos.evaluaciones[i];
        const QJsonObject c = filas[i + 1].toArray()[columna(QStringLiteral("Fecha"))].toObject();
        if (c.value(QStringLiteral("t")).toString() != u"d" || c.value(QStringLiteral("v")).toString() != fechaIso(e))
            return QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact));
        const QJsonObject prevista =
            filas[i + 1].toArray()[columna(QStringLiteral("Fecha prevista de la medida"))].toObject();
        const QDate dia = e.medida ? e.medida->fecha : QDate();
        const bool bien = dia.isValid() ? prevista.value(QStringLiteral("t")).toString() == u"d"
                                              && prevista.value(QStringLiteral("v")).toString()
                                                     == QDateTime(dia, QTime(0, 0)).toString(Qt::ISODate)
                                        : prevista.value(QStringLiteral("v")).toString().isEmpty();
        if (!bien)
            return QStringLiteral("measure of %1: ").arg(i)
                   + QString::fromUtf8(QJsonDocument(prevista).toJson(QJsonDocument::Compact));
    }
    return {};
}

// What every reading of the study must give: the header, one row per
// evaluation with every column in place, the typed texts whole, numbers as
// numbers (when `numeros`), the values the table shows.
void comprobarFilas(const QList<QVariantList> &filas, const DatosEstudio &datos, bool numeros)
{
    const QStringList cabecera = exportar::cabecera();
    QVERIFY(cabecera.size() >= 14);
    QCOMPARE(filas.size(), datos.evaluaciones.size() + 1);
    QStringList titulos;
    for (const QVariant &v : filas[0])
        titulos << v.toString();
    while (!titulos.isEmpty() && titulos.last().isEmpty())
        titulos.removeLast();
    QCOMPARE(titulos, cabecera);
    const QList<QList<exportar::Celda>> celdas = exportar::filas(datos);
    for (int i = 0; i < datos.evaluaciones.size(); ++i) {
        const QVariantList &fila = filas[i + 1];
        const EvaluacionEstudio &e = datos.evaluaciones[i];
        QVERIFY2(fila.size() >= cabecera.size(), qPrintable(QString::number(i)));
        for (qsizetype c = cabecera.size(); c < fila.size(); ++c)
            QVERIFY(fila[c].toString().isEmpty()); // nothing shifted past the last column
        QCOMPARE(fila[columna(QStringLiteral("Puesto o tarea"))].toString(), e.informe.campos.puesto);
        QCOMPARE(fila[columna(QStringLiteral("Empresa o área"))].toString(), e.informe.campos.empresa);
        QCOMPARE(fila[columna(QStringLiteral("Actividad"))].toString(), resumen::actividad(e));
        QCOMPARE(fila[columna(QStringLiteral("Unidad"))].toString(), QStringLiteral("Kilogramos"));
        QCOMPARE(fila[columna(QStringLiteral("Resultado"))].toString(), resumen::veredicto(e));
        QCOMPARE(fila[columna(QStringLiteral("Estado de la medida"))].toString(),
                 e.medida ? plan::textoEstado(e.medida->estado) : QString());
        for (const char *titulo : {"Valor recomendado", "Fuerza sostenida recomendada", "Carga real",
                                   "Fuerza sostenida medida", "Índice", "Índice de la fuerza sostenida"}) {
            const int c = columna(QString::fromUtf8(titulo));
            const exportar::Celda &esperada = celdas[i][c];
            const QVariant leido = fila[c];
            if (esperada.texto.isEmpty()) {
                QVERIFY2(leido.toString().isEmpty(), titulo);
            } else if (numeros) {
                QVERIFY2(leido.typeId() == QMetaType::Double || leido.typeId() == QMetaType::LongLong,
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(titulo), leido.toString())));
                QCOMPARE(leido.toDouble(), esperada.numero);
            }
        }
    }
}

} // namespace

void TstExportar::init()
{
#if defined(Q_OS_WIN)
    // Python reads the exports back, with the modules Debian gives it.
    static constexpr const char *kLeidosPorPython[] = {"csvLeidoDeVuelta", "csvSinFormulas",       "libroLeidoDeVuelta",
                                                       "libroConPlan",     "libroConTextosLargos", "nombresYSinValor"};
    for (const char *prueba : kLeidosPorPython) {
        if (qstrcmp(QTest::currentTestFunction(), prueba) == 0)
            QSKIP("skipped on Windows: the file is read back by Debian's python3 and openpyxl");
    }
#endif
}

void TstExportar::convencionDelSistema_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("separador");
    QTest::addColumn<char>("decimal");
    for (const char *l : {"es_ES", "es_AR", "es_CO", "es_CL", "es_UY"})
        QTest::newRow(l) << QString::fromLatin1(l) << ';' << ',';
    for (const char *l : {"es_MX", "es_GT", "en_US"})
        QTest::newRow(l) << QString::fromLatin1(l) << ',' << '.';
}

// A locale that writes a decimal comma gets ";" with the comma; one that
// writes a point gets "," with the point.
void TstExportar::convencionDelSistema()
{
    QFETCH(QString, locale);
    QFETCH(char, separador);
    QFETCH(char, decimal);
    const exportar::ConvencionCsv &c = exportar::convencionDe(QLocale(locale));
    QCOMPARE(c.separador, separador);
    QCOMPARE(c.decimal, decimal);
}

void TstExportar::csvLeidoDeVuelta_data()
{
    QTest::addColumn<char>("separador");
    QTest::newRow("semicolon, decimal comma") << ';';
    QTest::newRow("comma, decimal point") << ',';
}

// Read back as RFC 4180 says, every row keeps every column, with the
// separator, quotes and line breaks inside the typed fields and the
// answers; numbers carry the convention's decimal mark.
void TstExportar::csvLeidoDeVuelta()
{
    QFETCH(char, separador);
    const exportar::ConvencionCsv &c = separador == ';' ? exportar::kCsvPuntoYComa : exportar::kCsvComas;
    const DatosEstudio datos = ejemplo();
    const QByteArray csv = exportar::csv(datos, c);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QString ruta = dir.filePath(QStringLiteral("estudio.csv"));
    QVERIFY(escribir(ruta, csv));
    const QJsonArray leidas =
        python(QStringLiteral("import csv, json, sys\n"
                              "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                              "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], strict=True))))\n"),
               {ruta, QString(QLatin1Char(separador))})
            .toArray();
    QList<QVariantList> filas;
    for (const QJsonValue &f : leidas)
        filas << f.toArray().toVariantList();
    comprobarFilas(filas, datos, false);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < datos.evaluaciones.size(); ++i) {
        const QVariantList &fila = filas[i + 1];
        const EvaluacionEstudio &e = datos.evaluaciones[i];
        QCOMPARE(fila[columna(QStringLiteral("Respuestas"))].toString(), resumen::respuestas(e));
        QCOMPARE(fila[columna(QStringLiteral("Observaciones"))].toString(), e.informe.campos.observaciones);
        QCOMPARE(fila[columna(QStringLiteral("Fecha"))].toString(), fechaIso(e).chopped(9));
        QCOMPARE(fila[columna(QStringLiteral("Fecha prevista de la medida"))].toString(),
                 e.medida && e.medida->fecha.isValid() ? e.medida->fecha.toString(Qt::ISODate) : QString());
        QCOMPARE(fila[columna(QStringLiteral("Hora"))].toString(), hora(e));
        // Worked out here: the value in kilograms, the load over the value
        // as the report shows it in the load's unit.
        const auto numero = [&c](const QVariant &v) {
            bool bien = false;
            const double x = v.toString().replace(QLatin1Char(c.decimal), u'.').toDouble(&bien);
            return bien ? x : -1;
        };
        const double valor = e.informe.registro.peso_resultado;
        if (valor > 0)
            QVERIFY(qAbs(numero(fila[columna(QStringLiteral("Valor recomendado"))]) - valor * 0.453) < 0.006);
        QCOMPARE(fila[columna(QStringLiteral("Carga real"))].toString(),
                 e.informe.carga
                     ? QString(e.informe.carga->valor == 1 ? "1" : "12.5").replace(u'.', QLatin1Char(c.decimal))
                     : QString());
        const auto indice = [&c](const std::optional<informe::Carga> &carga, double valor) {
            if (!carga || valor <= 0)
                return QString();
            const double enSuUnidad = carga->unidad == 1 ? std::round(valor * 0.453 * 100) / 100 : valor;
            return QString::number(carga->valor / enSuUnidad, 'f', 2).replace(u'.', QLatin1Char(c.decimal));
        };
        QCOMPARE(fila[columna(QStringLiteral("Índice"))].toString(), indice(e.informe.carga, valor));
        QCOMPARE(fila[columna(QStringLiteral("Índice de la fuerza sostenida"))].toString(),
                 indice(e.informe.sostenida, e.informe.registro.peso_sostenido));
    }
    // The push: 1 kg within its initial force, 300 lb above its sustained one.
    const QVariantList &empuje = filas[4 + 1];
    QVERIFY(!empuje[columna(QStringLiteral("Índice"))].toString().isEmpty());
    QVERIFY(!empuje[columna(QStringLiteral("Índice de la fuerza sostenida"))].toString().isEmpty());
    QCOMPARE(empuje[columna(QStringLiteral("Resultado"))].toString(), QStringLiteral("Supera el valor recomendado"));
}

void TstExportar::csvSinFormulas_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("enLaHoja");
    QTest::newRow("igual") << QStringLiteral("=HYPERLINK(\"http://x\",\"y\")")
                           << QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")");
    QTest::newRow("más") << QStringLiteral("+1+1") << QStringLiteral("'+1+1");
    QTest::newRow("menos") << QStringLiteral("-2+3") << QStringLiteral("'-2+3");
    QTest::newRow("arroba") << QStringLiteral("@SUMA(A1)") << QStringLiteral("'@SUMA(A1)");
    QTest::newRow("tabulador") << QStringLiteral("\t=1") << QStringLiteral("'\t=1");
    QTest::newRow("texto") << QStringLiteral("Almacén = norte") << QStringLiteral("Almacén = norte");
    QTest::newRow("vacío") << QString() << QString();
}

// A text the user typed, or that came in a study file, never reaches a
// spreadsheet as a formula; everything else is written as typed.
void TstExportar::csvSinFormulas()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, enLaHoja);
    DatosEstudio datos;
    EvaluacionEstudio e = evaluacionDe(3, {0, 0});
    e.informe.campos = {tecleado, tecleado, tecleado, tecleado};
    datos.evaluaciones.append(e);
    const QString ruta = dir.filePath(QStringLiteral("formulas.csv"));
    QVERIFY(escribir(ruta, exportar::csv(datos, exportar::kCsvPuntoYComa)));
    const QJsonArray filas =
        python(QStringLiteral("import csv, json, sys\n"
                              "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                              "    print(json.dumps(list(csv.reader(f, delimiter=';', strict=True))))\n"),
               {ruta})
            .toArray();
    QCOMPARE(filas.size(), 2);
    const QStringList fila = filas[1].toVariant().toStringList();
    QCOMPARE(fila.size(), exportar::cabecera().size());
    for (const char *c : {"Empresa o área", "Puesto o tarea", "Evaluador", "Observaciones"})
        QCOMPARE(fila[columna(QString::fromUtf8(c))], enLaHoja);
}

// The workbook as openpyxl reads it: its two sheets, the header bold and
// frozen with a filter, numbers, dates and texts in cells of their type
// (no formula anywhere, whatever a text starts with), indices coloured by
// their verdict, columns as wide as their words, and its properties.
void TstExportar::libroLeidoDeVuelta()
{
    const DatosEstudio datos = ejemplo();
    const std::optional<QByteArray> libro = exportar::libro(datos);
    QVERIFY(libro);
    const QString ruta = dir.filePath(QStringLiteral("estudio ñ.xlsx"));
    QVERIFY(escribir(ruta, *libro));
    const QJsonArray libros = leerLibros({ruta});
    QCOMPARE(libros.size(), 1);
    const QJsonObject l = libros[0].toObject();
    QCOMPARE(l.value(QStringLiteral("titulo")).toString(), QStringLiteral("Estudio: Almacén «Norte»; turno 1"));
    QVERIFY2(
        l.value(QStringLiteral("comentario")).toString().contains(QStringLiteral("Quilmar " QUILMAR_VERSION_ESPERADA)),
        qPrintable(l.value(QStringLiteral("comentario")).toString()));
    QCOMPARE(l.value(QStringLiteral("formulas")).toBool(), false);
    QVERIFY2(
        l.value(QStringLiteral("propias"))
            .toString()
            .contains(QStringLiteral("name=\"Programa\"><vt:lpwstr>Quilmar " QUILMAR_VERSION_ESPERADA "</vt:lpwstr>")),
        qPrintable(l.value(QStringLiteral("propias")).toString()));
    const QJsonArray hojas = l.value(QStringLiteral("hojas")).toArray();
    QCOMPARE(hojas.size(), 3);
    const QJsonObject ev = hojas[0].toObject();
    QCOMPARE(ev.value(QStringLiteral("nombre")).toString(), QStringLiteral("Evaluaciones"));
    QCOMPARE(hojas[1].toObject().value(QStringLiteral("nombre")).toString(), QStringLiteral("Resumen"));
    QCOMPARE(hojas[2].toObject().value(QStringLiteral("nombre")).toString(), QStringLiteral("Plan de acción"));
    QCOMPARE(ev.value(QStringLiteral("fija")).toString(), QStringLiteral("A2"));
    QCOMPARE(ev.value(QStringLiteral("filtro")).toString(), QStringLiteral("A1:T8"));

    comprobarFilas(valores(ev), datos, true);
    if (QTest::currentTestFailed())
        return;
    const QString fechas = fechasDe(ev, datos);
    QVERIFY2(fechas.isEmpty(), qPrintable(fechas));
    const QJsonArray filas = ev.value(QStringLiteral("filas")).toArray();
    const auto celda = [&filas](int fila, const char *titulo) {
        return filas[fila].toArray()[columna(QString::fromUtf8(titulo))].toObject();
    };
    const auto campo = [](const QJsonObject &c, const char *k) { return c.value(QLatin1String(k)); };
    for (const QJsonValue &c : filas[0].toArray())
        QVERIFY(campo(c.toObject(), "b").toBool());
    const QList<QList<exportar::Celda>> celdas = exportar::filas(datos);
    for (int i = 0; i < datos.evaluaciones.size(); ++i) {
        const EvaluacionEstudio &e = datos.evaluaciones[i];
        QCOMPARE(campo(celda(i + 1, "Fecha"), "f").toString(), QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(campo(celda(i + 1, "Hora"), "v").toString(), hora(e));
        const QJsonObject valor = celda(i + 1, "Valor recomendado");
        if (e.informe.registro.peso_resultado > 0) {
            QCOMPARE(campo(valor, "t").toString(), QStringLiteral("n"));
            QCOMPARE(campo(valor, "f").toString(), QStringLiteral("0.00"));
        }
        // A load given in the other unit is a number that reads as about:
        // the push's sustained force, typed in pounds; the rest in kilograms.
        for (const char *titulo : {"Carga real", "Fuerza sostenida medida"}) {
            const QJsonObject c = celda(i + 1, titulo);
            if (campo(c, "v").isNull())
                continue;
            const bool convertida = i == 4 && QByteArray(titulo) == "Fuerza sostenida medida";
            QCOMPARE(campo(c, "f").toString(), convertida ? QStringLiteral("\"≈ \"0.00") : QStringLiteral("0.00"));
        }
        for (const char *titulo : {"Empresa o área", "Puesto o tarea", "Evaluador", "Observaciones", "Respuestas"})
            QCOMPARE(campo(celda(i + 1, titulo), "t").toString(), QStringLiteral("s"));
        QCOMPARE(campo(celda(i + 1, "Evaluador"), "v").toString(), e.informe.campos.evaluador); // "=SUMA(1;2)" too
        const QJsonObject obs = celda(i + 1, "Observaciones");
        QCOMPARE(campo(obs, "v").toString(), e.informe.campos.observaciones);
        QVERIFY(campo(obs, "w").toBool());
        // One line per question, as the table words it.
        const exportar::Celda &respuestas = celdas[i][columna(QStringLiteral("Respuestas"))];
        QCOMPARE(respuestas.lineas.size(), e.informe.registro.respuestas.size());
        QCOMPARE(campo(celda(i + 1, "Respuestas"), "v").toString(), respuestas.lineas.join(u'\n'));
        // Each index in the colour of its own verdict.
        for (const char *titulo : {"Índice", "Índice de la fuerza sostenida"}) {
            const exportar::Celda &x = celdas[i][columna(QString::fromUtf8(titulo))];
            const QString fondo = campo(celda(i + 1, titulo), "fondo").toString();
            if (!x.dentro)
                QVERIFY2(fondo.isEmpty(), titulo);
            else
                QCOMPARE(fondo, *x.dentro ? QStringLiteral("FFC6EFCE") : QStringLiteral("FFFFC7CE"));
        }
    }
    // The push: its initial force within, its sustained force above.
    QCOMPARE(campo(celda(5, "Índice"), "fondo").toString(), QStringLiteral("FFC6EFCE"));
    QCOMPARE(campo(celda(5, "Índice de la fuerza sostenida"), "fondo").toString(), QStringLiteral("FFFFC7CE"));
    QCOMPARE(campo(celda(5, "Índice de la fuerza sostenida"), "t").toString(), QStringLiteral("n"));
    QCOMPARE(campo(celda(5, "Resultado"), "v").toString(), QStringLiteral("Supera el valor recomendado"));

    // Columns fit their words: the header with its filter button, and every
    // line of a cell that is not wrapped.
    const QJsonArray anchos = ev.value(QStringLiteral("anchos")).toArray();
    const QStringList cabecera = exportar::cabecera();
    QCOMPARE(anchos.size(), cabecera.size());
    for (int c = 0; c < cabecera.size(); ++c) {
        const double ancho = anchos[c].toDouble();
        QVERIFY2(ancho >= cabecera[c].size() + 2, qPrintable(cabecera[c]));
        for (int i = 0; i < datos.evaluaciones.size(); ++i) {
            const exportar::Celda &x = celdas[i][c];
            if (x.lineas.isEmpty() && !x.texto.contains(u'\n'))
                QVERIFY2(ancho >= x.texto.size(), qPrintable(cabecera[c] + u' ' + x.texto));
        }
    }

    const QList<QVariantList> resumen = valores(hojas[1].toObject());
    QCOMPARE(resumen.size(), 9);
    QCOMPARE(resumen[0], (QVariantList{QStringLiteral("Estudio"), datos.nombre}));
    QCOMPARE(resumen[1], (QVariantList{QStringLiteral("Empresa o área"), datos.empresa}));
    QCOMPARE(resumen[2], (QVariantList{QStringLiteral("Evaluador"), datos.evaluador}));
    QCOMPARE(resumen[3], (QVariantList{QStringLiteral("Unidad"), QStringLiteral("Kilogramos")}));
    QCOMPARE(resumen[4][0].toString(), QStringLiteral("Evaluaciones"));
    QCOMPARE(resumen[4][1].toInt(), datos.evaluaciones.size());
    // The task that sets the risk: each label in its cell, its value beside
    // it, the index a number with the report's two decimals.
    const int mayor = resumen::mayorIndice(datos.evaluaciones);
    QVERIFY(mayor >= 0);
    const EvaluacionEstudio &e = datos.evaluaciones[mayor];
    QCOMPARE(resumen[5], (QVariantList{QStringLiteral("Tarea de mayor índice"), resumen::actividad(e)}));
    QCOMPARE(resumen[6], (QVariantList{QStringLiteral("Puesto o tarea"), e.informe.campos.puesto}));
    QCOMPARE(resumen[7][0].toString(), QStringLiteral("Índice"));
    const QJsonObject indice = hojas[1].toObject().value(QStringLiteral("filas")).toArray()[7].toArray()[1].toObject();
    QCOMPARE(indice.value(QStringLiteral("t")).toString(), QStringLiteral("n"));
    QCOMPARE(indice.value(QStringLiteral("f")).toString(), QStringLiteral("0.00"));
    QCOMPARE(indice.value(QStringLiteral("v")).toDouble(), std::round(*resumen::indice(e) * 100) / 100);
    QCOMPARE(resumen[8], (QVariantList{QStringLiteral("Resultado"), resumen::veredicto(e)}));
}

void TstExportar::libroConPlan_data()
{
    filasConUnPlan();
}

// The workbook's "Plan de acción" as openpyxl reads it, on a fixed day:
// the plan's columns, a row per measure by its planned date (none last),
// the indices numbers with the study table's figures in either unit,
// coloured by their verdict, the date a date, the
// cost a number, the texts text (a formula-like one too), "Vencida" in
// the colours of a value exceeded on the overdue one only; the sheet
// there with its header alone when no task has a measure.
void TstExportar::libroConPlan()
{
    QFETCH(bool, conMedidas);
    const QDate hoy(2027, 3, 1);
    DatosEstudio d = planDeLaFila(hoy);
    if (conMedidas)
        d.evaluaciones[1].medida->responsable = QStringLiteral("=SUMA(1;2)");
    const std::optional<QByteArray> libro = exportar::libro(d, hoy);
    QVERIFY(libro);
    const QString ruta = dir.filePath(QStringLiteral("plan.xlsx"));
    QVERIFY(escribir(ruta, *libro));
    const QJsonArray libros = leerLibros({ruta});
    QCOMPARE(libros.size(), 1);
    QCOMPARE(libros[0].toObject().value(QStringLiteral("formulas")).toBool(), false);
    const QJsonArray hojas = libros[0].toObject().value(QStringLiteral("hojas")).toArray();
    QCOMPARE(hojas.size(), 3);
    const QJsonObject hoja = hojas[2].toObject();
    QCOMPARE(hoja.value(QStringLiteral("nombre")).toString(), QStringLiteral("Plan de acción"));
    QCOMPARE(hoja.value(QStringLiteral("fija")).toString(), QStringLiteral("A2"));
    const QJsonArray filas = hoja.value(QStringLiteral("filas")).toArray();
    QStringList titulos;
    for (const QJsonValue &c : filas[0].toArray()) {
        titulos << c.toObject().value(QStringLiteral("v")).toString();
        QVERIFY(c.toObject().value(QStringLiteral("b")).toBool());
    }
    QStringList vista;
    for (int c = 0; c < ModeloPlan::Columnas; ++c)
        vista << ModeloPlan::titulo(c);
    QCOMPARE(titulos, vista);
    if (!conMedidas) {
        QCOMPARE(filas.size(), 1);
        return;
    }
    QCOMPARE(hoja.value(QStringLiteral("filtro")).toString(), QStringLiteral("A1:I6"));

    // What the study window's table shows as each evaluation's index.
    Estudio estudio(d);
    ModeloEstudio tabla(&estudio);
    const auto indiceEnLaTabla = [&tabla](int i) {
        return tabla.index(i, ModeloEstudio::Indice)
            .data()
            .toString()
            .replace(QLocale().decimalPoint(), QStringLiteral("."));
    };
    struct Fila {
        int evaluacion, despues;
        const char *estado;
        bool vencida;
        std::optional<double> coste;
    };
    const QList<Fila> esperadas = {{4, 5, "Comprobada", false, std::nullopt},
                                   {2, 3, "Hecha", false, 300},
                                   {0, -1, "Pendiente", true, 1250.5},
                                   {1, -1, "En curso", false, std::nullopt},
                                   {8, -1, "Pendiente", false, std::nullopt}};
    QCOMPARE(filas.size(), esperadas.size() + 1);
    const auto celda = [&filas](int fila, int columna) { return filas[fila].toArray()[columna].toObject(); };
    const auto campo = [](const QJsonObject &c, const char *k) { return c.value(QLatin1String(k)); };
    const QString rojo = QStringLiteral("FFFFC7CE"), verde = QStringLiteral("FFC6EFCE");
    for (int f = 1; f < filas.size(); ++f) {
        const Fila &x = esperadas[f - 1];
        const EvaluacionEstudio &e = d.evaluaciones[x.evaluacion];
        const plan::Medida &m = *e.medida;
        const QString cual = QString::number(f);
        for (const auto &[columna, texto] :
             {std::pair{ModeloPlan::Puesto, e.informe.campos.puesto}, std::pair{ModeloPlan::Medida, m.texto},
              std::pair{ModeloPlan::Responsable, m.responsable},
              std::pair{ModeloPlan::Estado, QString::fromUtf8(x.estado)}}) {
            QCOMPARE(campo(celda(f, columna), "t").toString(), QStringLiteral("s"));
            QCOMPARE(campo(celda(f, columna), "v").toString(), texto);
        }
        const QJsonObject plazo = celda(f, ModeloPlan::Plazo);
        QCOMPARE(campo(plazo, "v").toString(), x.vencida ? QStringLiteral("Vencida") : QString());
        QCOMPARE(campo(plazo, "fondo").toString(), x.vencida ? rojo : QString());

        const QJsonObject fecha = celda(f, ModeloPlan::Fecha);
        if (m.fecha.isValid()) {
            QCOMPARE(campo(fecha, "t").toString(), QStringLiteral("d"));
            QCOMPARE(campo(fecha, "v").toString(), QDateTime(m.fecha, QTime(0, 0)).toString(Qt::ISODate));
            QCOMPARE(campo(fecha, "f").toString(), QStringLiteral("dd/mm/yyyy"));
        } else {
            QVERIFY2(campo(fecha, "v").isNull(), qPrintable(cual));
        }
        const QJsonObject coste = celda(f, ModeloPlan::Coste);
        if (x.coste) {
            QCOMPARE(campo(coste, "t").toString(), QStringLiteral("n"));
            QCOMPARE(campo(coste, "v").toDouble(), *x.coste);
        } else {
            QVERIFY2(campo(coste, "v").isNull(), qPrintable(cual));
        }

        // The indices: the figures of the study's table, as numbers.
        const QJsonObject antes = celda(f, ModeloPlan::IndiceAntes);
        if (x.evaluacion == 8) {
            QCOMPARE(campo(antes, "t").toString(), QStringLiteral("s"));
            QCOMPARE(campo(antes, "v").toString(), QStringLiteral("Fuera de las tablas"));
        } else {
            QCOMPARE(campo(antes, "t").toString(), QStringLiteral("n"));
            QCOMPARE(campo(antes, "f").toString(), QStringLiteral("0.00"));
            QCOMPARE(QString::number(campo(antes, "v").toDouble(), 'f', 2), indiceEnLaTabla(x.evaluacion));
            QCOMPARE(campo(antes, "fondo").toString(), rojo);
        }
        const QJsonObject despues = celda(f, ModeloPlan::IndiceDespues);
        if (x.despues < 0) {
            QVERIFY2(campo(despues, "v").isNull(), qPrintable(cual));
        } else {
            QCOMPARE(campo(despues, "t").toString(), QStringLiteral("n"));
            QCOMPARE(QString::number(campo(despues, "v").toDouble(), 'f', 2), indiceEnLaTabla(x.despues));
            QCOMPARE(campo(despues, "fondo").toString(), x.estado == QByteArray("Comprobada") ? verde : rojo);
        }
    }

    // The evaluations' sheet: each measure's state and planned date.
    const QJsonObject ev = hojas[0].toObject();
    const QString fechas = fechasDe(ev, d);
    QVERIFY2(fechas.isEmpty(), qPrintable(fechas));
    const QList<QVariantList> valoresEv = valores(ev);
    for (int i = 0; i < d.evaluaciones.size(); ++i) {
        const std::optional<plan::Medida> &m = d.evaluaciones[i].medida;
        QCOMPARE(valoresEv[i + 1][columna(QStringLiteral("Estado de la medida"))].toString(),
                 m ? plan::textoEstado(m->estado) : QString());
    }
}

// A text longer than a cell holds is cut to what it holds; the workbook is
// still made, with the rest of the study whole.
void TstExportar::libroConTextosLargos()
{
    DatosEstudio datos = ejemplo();
    datos.evaluaciones[0].informe.campos.observaciones = QString(40000, u'ñ');
    datos.evaluaciones[1].informe.campos.observaciones = QStringLiteral("😀").repeated(20000); // 4 bytes each
    const std::optional<QByteArray> libro = exportar::libro(datos);
    QVERIFY(libro);
    const QString ruta = dir.filePath(QStringLiteral("largo.xlsx"));
    QVERIFY(escribir(ruta, *libro));
    const QJsonArray libros = leerLibros({ruta});
    QCOMPARE(libros.size(), 1);
    const QList<QVariantList> filas =
        valores(libros[0].toObject().value(QStringLiteral("hojas")).toArray()[0].toObject());
    QCOMPARE(filas.size(), datos.evaluaciones.size() + 1);
    const QString cortado = filas[1][columna(QStringLiteral("Observaciones"))].toString();
    QVERIFY(cortado.size() > 10000 && datos.evaluaciones[0].informe.campos.observaciones.startsWith(cortado));
    const QString emojis = filas[2][columna(QStringLiteral("Observaciones"))].toString();
    QVERIFY(emojis.size() > 10000 && datos.evaluaciones[1].informe.campos.observaciones.startsWith(emojis));
    QCOMPARE(filas[3][columna(QStringLiteral("Puesto o tarea"))].toString(),
             datos.evaluaciones[2].informe.campos.puesto);
}

// Where no temporary folder can be made (the temporary "folder" is a file,
// which even root cannot make a folder in), no workbook is made, and
// nothing that is not one is handed on to be saved.
void TstExportar::libroSinCarpetaTemporal()
{
#if defined(Q_OS_UNIX)
    const QString archivo = dir.filePath(QStringLiteral("un archivo"));
    QVERIFY(escribir(archivo, "x"));
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(archivo));
    const std::optional<QByteArray> libro = exportar::libro(ejemplo());
    if (antes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", antes);
    QVERIFY(!libro);
    QVERIFY(exportar::libro(ejemplo()));
#else
    QSKIP("the temporary folder is named by TMPDIR on Unix only");
#endif
}

// Without the module that writes workbooks (a broken installation), no
// workbook, and a reason the message can give; the CSV still works.
void TstExportar::libroSinModulo()
{
#ifndef QUILMAR_EXCEL_MODULO
    QSKIP("this build links the workbook writer in");
#endif
    if (!qEnvironmentVariableIsEmpty("QUILMAR_MODULOS"))
        QSKIP("the module is found here: the exportar_sin_modulo test runs this");
    const QString falta = exportar::faltaEscritor();
    QVERIFY2(falta.startsWith(QStringLiteral("falta el componente que escribe los libros de Excel (quilmar_excel")),
             qPrintable(falta));
    QVERIFY(falta.endsWith(QStringLiteral("vuelva a instalar el programa")));
    QVERIFY(!exportar::libro(ejemplo()));
    QVERIFY(!exportar::csv(ejemplo(), exportar::kConvencionesCsv[0]).isEmpty());
}

// LibreOffice Calc headless under es_ES.UTF-8 opens the semicolon CSV with
// the separators its import dialog ticks by default (comma, semicolon and
// tab) and the comma CSV under a point-decimal Spanish locale (es-MX), and
// the workbook as it is; converted to workbooks, each gives every column
// in place, accents whole and numbers as numbers.
void TstExportar::abiertoPorCalc()
{
    if (qEnvironmentVariableIsEmpty("QUILMAR_CALC"))
        QSKIP("Calc is slow to start: the exportar_calc test runs this");
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice Calc is not installed (apt-get install libreoffice-calc)");
    const DatosEstudio datos = ejemplo();
    const std::optional<QByteArray> libro = exportar::libro(datos);
    QVERIFY(libro);
    QVERIFY(escribir(dir.filePath(QStringLiteral("libro.xlsx")), *libro));
    QVERIFY(escribir(dir.filePath(QStringLiteral("puntoycoma.csv")), exportar::csv(datos, exportar::kCsvPuntoYComa)));
    QVERIFY(escribir(dir.filePath(QStringLiteral("comas.csv")), exportar::csv(datos, exportar::kCsvComas)));
    const QString salida = dir.filePath(QStringLiteral("calc"));
    const QString perfil = QUrl::fromLocalFile(dir.filePath(QStringLiteral("perfil"))).toString();
    // CSV filter options: separators (44 comma, 59 semicolon, 9 tab), quote
    // (34), UTF-8 (76), first row, column formats, language of the numbers,
    // quoted fields as text and "Detect special numbers" both off, as the
    // import dialog comes.
    const QList<QPair<QString, QString>> conversiones = {
        {QStringLiteral("libro.xlsx"), QString()},
        {QStringLiteral("puntoycoma.csv"), QStringLiteral("CSV:44/59/9,34,76,1,,3082,false,false")},
        {QStringLiteral("comas.csv"), QStringLiteral("CSV:44/59/9,34,76,1,,2058,false,false")},
    };
    for (const auto &[archivo, filtro] : conversiones) {
        QStringList argumentos{QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--headless"),
                               QStringLiteral("--norestore")};
        if (!filtro.isEmpty())
            argumentos << QStringLiteral("--infilter=") + filtro;
        argumentos << QStringLiteral("--convert-to") << QStringLiteral("xlsx") << QStringLiteral("--outdir") << salida
                   << dir.filePath(archivo);
        QProcess calc;
        calc.setProcessChannelMode(QProcess::MergedChannels);
        calc.start(soffice, argumentos);
        QVERIFY2(calc.waitForFinished(240000), qPrintable(archivo));
        QVERIFY2(calc.exitCode() == 0, calc.readAll().constData());
    }
    const QStringList nombres{QStringLiteral("libro"), QStringLiteral("puntoycoma"), QStringLiteral("comas")};
    QStringList rutas;
    for (const QString &n : nombres) {
        rutas << QDir(salida).filePath(n + QStringLiteral(".xlsx"));
        QVERIFY2(QFile::exists(rutas.last()), qPrintable(rutas.last()));
    }
    const QJsonArray libros = leerLibros(rutas);
    QCOMPARE(libros.size(), rutas.size());
    for (int i = 0; i < rutas.size(); ++i) {
        qInfo("%s", qPrintable(nombres[i]));
        const QJsonObject hoja = libros[i].toObject().value(QStringLiteral("hojas")).toArray()[0].toObject();
        comprobarFilas(valores(hoja), datos, true);
        if (QTest::currentTestFailed())
            return;
        // The dates are dates, without asking Calc to look for them.
        const QString fechas = fechasDe(hoja, datos);
        QVERIFY2(fechas.isEmpty(), qPrintable(nombres[i] + QStringLiteral(": ") + fechas));
    }
    // The workbook's plan: the measure with a date first, its date a date,
    // its cost and index numbers; the one without a date after it.
    const QJsonArray hojas = libros[0].toObject().value(QStringLiteral("hojas")).toArray();
    QCOMPARE(hojas.size(), 3);
    QCOMPARE(hojas[2].toObject().value(QStringLiteral("nombre")).toString(), QStringLiteral("Plan de acción"));
    const QJsonArray plan = hojas[2].toObject().value(QStringLiteral("filas")).toArray();
    QCOMPARE(plan.size(), 3);
    const auto celda = [&plan](int fila, int columna) { return plan[fila].toArray()[columna].toObject(); };
    const auto tipo = [&celda](int fila, int columna) {
        return celda(fila, columna).value(QStringLiteral("t")).toString();
    };
    QCOMPARE(celda(1, ModeloPlan::Puesto).value(QStringLiteral("v")).toString(),
             datos.evaluaciones[0].informe.campos.puesto);
    QCOMPARE(tipo(1, ModeloPlan::Fecha), QStringLiteral("d"));
    QCOMPARE(celda(1, ModeloPlan::Fecha).value(QStringLiteral("v")).toString(), QStringLiteral("2027-02-15T00:00:00"));
    QCOMPARE(tipo(1, ModeloPlan::Coste), QStringLiteral("n"));
    QCOMPARE(celda(1, ModeloPlan::Coste).value(QStringLiteral("v")).toDouble(), 99.5);
    QCOMPARE(tipo(1, ModeloPlan::IndiceAntes), QStringLiteral("n"));
    QCOMPARE(celda(1, ModeloPlan::Estado).value(QStringLiteral("v")).toString(), QStringLiteral("Pendiente"));
    QCOMPARE(celda(1, ModeloPlan::Responsable).value(QStringLiteral("v")).toString(), QStringLiteral("=Ana"));
    QCOMPARE(celda(2, ModeloPlan::Puesto).value(QStringLiteral("v")).toString(),
             datos.evaluaciones[4].informe.campos.puesto);
    QCOMPARE(celda(2, ModeloPlan::Estado).value(QStringLiteral("v")).toString(), QStringLiteral("En curso"));
    QVERIFY(celda(2, ModeloPlan::Fecha).value(QStringLiteral("v")).isNull());
}

// The one-hand push and pull named by the action answered, and a push the
// tables give no value ranked first and marked, in both exports alike.
void TstExportar::nombresYSinValor()
{
    DatosEstudio d;
    d.unidad = 0;
    d.evaluaciones << evaluacionDe(6, {0, 0, 0}) << evaluacionDe(6, {1, 0, 0}) << evaluacionDe(3, {1, 1})
                   << evaluacionDe(4, {1, 0, 0});
    d.evaluaciones[2].informe.carga = informe::Carga{30, 0}; // above 10 lb: index 3
    d.evaluaciones[3].informe.carga = informe::Carga{20, 0};
    const QStringList nombres = {QStringLiteral("Peso recomendado para empujar objetos a una mano"),
                                 QStringLiteral("Peso recomendado para jalar objetos a una mano"),
                                 QStringLiteral("Peso máximo recomendado para acarreos a una mano"),
                                 QStringLiteral("Pesos recomendados para empujar objetos a dos manos")};
    const QString fuera = QStringLiteral("Fuera de las tablas: no hay valor recomendado para esta tarea");
    QCOMPARE(resumen::mayorIndice(d.evaluaciones), 3);

    const QString rutaCsv = dir.filePath(QStringLiteral("nombres.csv"));
    QVERIFY(escribir(rutaCsv, exportar::csv(d, exportar::kCsvComas)));
    const QJsonArray csv = python(QStringLiteral("import csv, json, sys\n"
                                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                                  {rutaCsv})
                               .toArray();
    const std::optional<QByteArray> libro = exportar::libro(d);
    QVERIFY(libro);
    const QString rutaLibro = dir.filePath(QStringLiteral("nombres.xlsx"));
    QVERIFY(escribir(rutaLibro, *libro));
    const QJsonArray libros = leerLibros({rutaLibro});
    QCOMPARE(libros.size(), 1);
    const QJsonArray hoja = libros[0]
                                .toObject()
                                .value(QStringLiteral("hojas"))
                                .toArray()[0]
                                .toObject()
                                .value(QStringLiteral("filas"))
                                .toArray();
    QCOMPARE(csv.size(), 5);
    QCOMPARE(hoja.size(), 5);
    for (int i = 0; i < 4; ++i) {
        const QJsonArray fila = csv[i + 1].toArray();
        const QJsonArray celdas = hoja[i + 1].toArray();
        const auto enLibro = [&celdas](const char *titulo) {
            return celdas[columna(QString::fromUtf8(titulo))].toObject().value(QStringLiteral("v")).toString();
        };
        QCOMPARE(fila[columna(QStringLiteral("Actividad"))].toString(), nombres[i]);
        QCOMPARE(enLibro("Actividad"), nombres[i]);
        const bool sinValor = i == 3;
        QCOMPARE(fila[columna(QStringLiteral("Resultado"))].toString() == fuera, sinValor);
        QCOMPARE(enLibro("Resultado") == fuera, sinValor);
        QCOMPARE(fila[columna(QStringLiteral("Nota"))].toString().contains(QStringLiteral("Mayor índice")), sinValor);
        QCOMPARE(enLibro("Nota").contains(QStringLiteral("Mayor índice")), sinValor);
    }
}

QTEST_GUILESS_MAIN(TstExportar)
#include "tst_exportar.moc"
