// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/resumen.h"

#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "informe/pdf.h"
#include "results/carga.h"
#include "results/formato.h"
#include "results/redaccion.h"
#include "results/textos.h"

#include <QColor>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>

#include <limits>
#include <numeric>
#include <optional>

namespace resumen {
namespace {

bool dosFuerzas(const EvaluacionEstudio &e)
{
    return ::dosFuerzas(e.informe.registro.tipo_actividad);
}

double enUnidad(double libras, qint16 unidad)
{
    // Weights arrive in pounds and are converted only for display, so changing the unit leaves
    // indices and verdicts as they are.
    return enKilogramos(unidad) ? libras * kKilosPorLibra : libras;
}

// A figure in the study's unit, with the unit or alone (where a heading
// names it).
QString cifra(double x, qint16 unidad, Unidades u)
{
    return u == Unidades::EnCadaCifra ? cantidadDocumento(x, nombreUnidad(unidad)) : numeroDocumento(x);
}

QString peso(double libras, qint16 unidad, Unidades u)
{
    return cifra(enUnidad(libras, unidad), unidad, u);
}

// A load in the study's unit: as typed when it was typed in it, else only
// about, since the report's verdict was reached in the load's own unit.
QString carga(const informe::Carga &c, qint16 unidad, Unidades u)
{
    const informe::Carga mostrada{cargas::mostrada(c), c.unidad};
    if (enKilogramos(c.unidad) == enKilogramos(unidad))
        return cifra(mostrada.valor, unidad, u);
    return QStringLiteral("≈") + kEspacioFijo + peso(informe::enLibras(mostrada), unidad, u);
}

// Each force against its value, as the report compares them.
std::optional<informe::Comparacion> comparacion(const std::optional<informe::Carga> &carga, double recomendado)
{
    // Without a load, or with a recommended value that is zero or negative, there is nothing to
    // compare; callers take the empty result as "no index".
    return carga && recomendado > 0 ? informe::comparar(*carga, recomendado) : std::nullopt;
}

// The report's own index, so that the order of the study and the task it
// names go by the index and verdict each report shows.
std::optional<double> indiceDe(const std::optional<informe::Carga> &carga, double recomendado)
{
    const std::optional<informe::Comparacion> c = comparacion(carga, recomendado);
    return c ? std::optional<double>(c->razon) : std::nullopt;
}

} // namespace

std::optional<double> indice(const EvaluacionEstudio &e)
{
    // For one force this is the whole answer. For two, the larger index counts: 0.8 initial and
    // 1.3 sustained give 1.3. When just one of them can be compared, it stands alone.
    const std::optional<double> inicial = indiceDe(e.informe.carga, e.informe.registro.peso_resultado);
    if (!dosFuerzas(e))
        return inicial;
    const std::optional<double> sostenido = indiceDe(e.informe.sostenida, e.informe.registro.peso_sostenido);
    if (inicial && sostenido)
        return std::max(*inicial, *sostenido);
    return inicial ? inicial : sostenido;
}

double orden(const EvaluacionEstudio &e)
{
    if (cargas::sinValor(e.informe.registro))
        return std::numeric_limits<double>::infinity();
    return indice(e).value_or(-1);
}

int mayorIndice(const QList<EvaluacionEstudio> &evaluaciones)
{
    int mayor = -1;
    double valor = 0;
    for (int i = 0; i < evaluaciones.size(); ++i) {
        const double x = orden(evaluaciones[i]);
        if (x >= 0 && (mayor < 0 || x > valor)) {
            mayor = i;
            valor = x;
        }
    }
    return mayor;
}

QString fecha(const EvaluacionEstudio &e)
{
    return e.informe.registro.momento.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString actividad(const EvaluacionEstudio &e)
{
    return redaccion::titulo(e.informe.registro);
}

QString respuestas(const EvaluacionEstudio &e)
{
    QStringList r;
    for (int paso = 0; paso < e.informe.registro.respuestas.size(); ++paso)
        r << redaccion::respuesta(e.informe.registro, paso);
    return r.join(QStringLiteral("; "));
}

QString recomendado(const EvaluacionEstudio &e, qint16 unidad, Unidades u)
{
    if (cargas::sinValor(e.informe.registro))
        return QStringLiteral("Ninguno: fuera de las tablas");
    if (dosFuerzas(e))
        return QStringLiteral("Inicial %1; sostenida %2")
            .arg(peso(e.informe.registro.peso_resultado, unidad, u),
                 peso(e.informe.registro.peso_sostenido, unidad, u));
    return peso(e.informe.registro.peso_resultado, unidad, u);
}

QString cargaReal(const EvaluacionEstudio &e, qint16 unidad, Unidades u)
{
    if (dosFuerzas(e) && (e.informe.carga || e.informe.sostenida)) {
        const auto fuerza = [unidad, u](const std::optional<informe::Carga> &c) {
            return c ? carga(*c, unidad, u) : QStringLiteral("sin medir");
        };
        return QStringLiteral("Inicial %1; sostenida %2").arg(fuerza(e.informe.carga), fuerza(e.informe.sostenida));
    }
    return e.informe.carga ? carga(*e.informe.carga, unidad, u) : QString();
}

QString textoIndice(const EvaluacionEstudio &e)
{
    const Registro &r = e.informe.registro;
    const auto inicial = comparacion(e.informe.carga, r.peso_resultado);
    if (!dosFuerzas(e))
        return inicial ? cargas::textoIndice(*inicial) : QString();
    const auto sostenido = comparacion(e.informe.sostenida, r.peso_sostenido);
    if (!inicial && !sostenido)
        return QString();
    const auto texto = [](const std::optional<informe::Comparacion> &c) {
        return c ? cargas::textoIndice(*c) : QStringLiteral("sin medir");
    };
    return QStringLiteral("Inicial %1; sostenida %2").arg(texto(inicial), texto(sostenido));
}

QString veredicto(const EvaluacionEstudio &e)
{
    const Registro &r = e.informe.registro;
    if (cargas::sinValor(r))
        return QString::fromUtf8(cargas::kFueraDeLasTablas);
    const auto inicial = comparacion(e.informe.carga, r.peso_resultado);
    const auto sostenido = dosFuerzas(e) ? comparacion(e.informe.sostenida, r.peso_sostenido) : std::nullopt;
    if (!inicial && !sostenido)
        return QString();
    const bool dentro = (!inicial || inicial->dentro) && (!sostenido || sostenido->dentro);
    return dentro ? QStringLiteral("Dentro del valor recomendado") : QStringLiteral("Supera el valor recomendado");
}

bool conValorDentro(const EvaluacionEstudio &e)
{
    return !cargas::sinValor(e.informe.registro) && veredicto(e) == QStringLiteral("Dentro del valor recomendado");
}

namespace {

// The larger index with the report's two decimals.
QString indiceMayorTexto(const EvaluacionEstudio &e)
{
    const Registro &r = e.informe.registro;
    const auto inicial = comparacion(e.informe.carga, r.peso_resultado);
    const auto sostenido = dosFuerzas(e) ? comparacion(e.informe.sostenida, r.peso_sostenido) : std::nullopt;
    if (inicial && sostenido)
        return cargas::textoIndice(inicial->razon >= sostenido->razon ? *inicial : *sostenido);
    return inicial ? cargas::textoIndice(*inicial) : sostenido ? cargas::textoIndice(*sostenido) : QString();
}

} // namespace

QString textoMayorIndice(const QList<EvaluacionEstudio> &evaluaciones)
{
    const int mayor = mayorIndice(evaluaciones);
    if (mayor < 0)
        return QStringLiteral("Ninguna evaluación tiene carga real: no hay índice que comparar.");
    const EvaluacionEstudio &e = evaluaciones[mayor];
    const QString puesto = e.informe.campos.puesto.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral(" («%1»)").arg(e.informe.campos.puesto.trimmed());
    // A task outside the tables comes before every index: it has none.
    if (cargas::sinValor(e.informe.registro))
        return QStringLiteral("Tarea de mayor índice: %1%2. %3.").arg(actividad(e), puesto, veredicto(e));
    return QStringLiteral("Tarea de mayor índice: %1%2, índice %3. %4.")
        .arg(actividad(e), puesto, indiceMayorTexto(e), veredicto(e));
}

QList<int> originales(const QList<EvaluacionEstudio> &evaluaciones)
{
    QHash<QPair<qint16, QDateTime>, int> porMomento;
    for (int i = 0; i < evaluaciones.size(); ++i) {
        const Registro &r = evaluaciones[i].informe.registro;
        porMomento.insert({r.tipo_actividad, r.momento}, i);
    }
    QList<int> o(evaluaciones.size(), -1);
    for (int i = 0; i < evaluaciones.size(); ++i) {
        if (const std::optional<informe::Original> &p = evaluaciones[i].informe.propuestaDe) {
            const int j = porMomento.value({p->actividad, p->momento}, -1);
            // An original is never a proposal itself: its proposals name it.
            if (j != i && j >= 0 && !evaluaciones[j].informe.propuestaDe)
                o[i] = j;
        }
    }
    return o;
}

QString nota(const QList<EvaluacionEstudio> &evaluaciones, int i, int mayor, const QList<int> &originales)
{
    QStringList nota;
    if (i == mayor)
        nota << QStringLiteral("Mayor índice del estudio");
    if (i < originales.size() && originales[i] >= 0)
        nota << QStringLiteral("Propuesta");
    if (plan::reevaluadaPor(evaluaciones, i) >= 0)
        nota << QStringLiteral("Reevaluación");
    if (!evaluaciones[i].diferencias.isEmpty())
        nota << QStringLiteral("Valores guardados distintos de las tablas");
    return nota.join(QStringLiteral("; "));
}

// Reorders `orden` so that each original is followed by its proposals, both kept in the relative
// order they had. With evaluation 2 a proposal for 0, the order 2, 0, 1 becomes 0, 2, 1. `orden`
// must contain the original of every proposal in it, because proposals are written out only along
// with their original.
QList<int> conPropuestasBajoSuOriginal(const QList<int> &orden, const QList<int> &originales)
{
    QHash<int, QList<int>> propuestas;
    for (int i : orden) {
        if (originales.value(i, -1) >= 0)
            propuestas[originales[i]] << i;
    }
    QList<int> resultado;
    for (int i : orden) {
        if (originales.value(i, -1) >= 0)
            continue;
        resultado << i << propuestas.value(i);
    }
    return resultado;
}

namespace {

// The summary table's font size, in points.
constexpr double kPuntosTabla = 9;

// Each column's share of the table, in percent. Qt's table layout shares
// a page out by the percentages alone and cuts a word that does not fit,
// so each column gets at least its longest word in the table's font (the
// titles bold), and what is left goes by how much longer than that its
// longest text is. A typed word wider than an eighth of the table (and
// than its column's title) may still be cut.
QList<double> anchosDeColumnas(const QStringList &titulos, const QList<QStringList> &filas,
                               const QList<bool> &tecleadas)
{
    // The text width of an A4 page with the document's 2 cm margins and
    // a printer's own, in points; cell padding and borders.
    constexpr double kAncho = 150 / 25.4 * 72;
    constexpr double kBordes = 8;
    // Measured at 720 dots per inch, so that hinting rounds nothing away;
    // without fonts (a program without a screen) by an average letter.
    constexpr double kPuntosPorPunto = 10;
    QImage lienzo(1, 1, QImage::Format_ARGB32);
    lienzo.setDotsPerMeterX(qRound(720 / 0.0254));
    lienzo.setDotsPerMeterY(qRound(720 / 0.0254));
    const bool conFuentes = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    std::optional<QFontMetricsF> normal, titulo;
    if (conFuentes) {
        QFont fuente = informe::fuenteInforme();
        fuente.setPointSizeF(kPuntosTabla);
        normal.emplace(fuente, &lienzo);
        fuente.setBold(true);
        titulo.emplace(fuente, &lienzo);
    }
    const auto puntos = [&](const QString &texto, bool negrita) {
        const std::optional<QFontMetricsF> &m = negrita ? titulo : normal;
        return m ? m->horizontalAdvance(texto) / kPuntosPorPunto : double(texto.size()) * kPuntosTabla * 0.6;
    };
    static const QRegularExpression espacios(QStringLiteral("\\s+"));

    const qsizetype n = titulos.size();
    QList<double> minimo(n, 0), largo(n, 0);
    const auto medir = [&](qsizetype c, const QString &texto, bool negrita) {
        for (const QString &palabra : texto.split(espacios, Qt::SkipEmptyParts))
            minimo[c] = std::max(minimo[c], puntos(palabra, negrita) * 1.05 + kBordes);
        // A cell of several lines is as long as its longest.
        for (const QString &linea : texto.split(u'\n'))
            largo[c] = std::max(largo[c], puntos(linea.simplified(), negrita) + kBordes);
    };
    for (qsizetype c = 0; c < n; ++c) {
        for (const QStringList &fila : filas)
            medir(c, fila.value(c), false);
        if (tecleadas.value(c))
            minimo[c] = std::min(minimo[c], kAncho / 8);
        // The title's words whole, typed column or not.
        medir(c, titulos[c], true);
        largo[c] = std::max(largo[c], minimo[c]);
    }
    const double minimos = std::accumulate(minimo.begin(), minimo.end(), 0.0);
    double resto = std::max(0.0, kAncho - minimos);
    double sobra = 0;
    for (qsizetype c = 0; c < n; ++c)
        sobra += largo[c] - minimo[c];
    QList<double> anchos(n);
    for (qsizetype c = 0; c < n; ++c) {
        const double extra = sobra > 0 ? resto * (largo[c] - minimo[c]) / sobra : resto / double(n);
        anchos[c] = minimo[c] + extra;
    }
    const double total = std::accumulate(anchos.begin(), anchos.end(), 0.0);
    for (double &a : anchos)
        a = 100 * a / total;
    return anchos;
}

// A table across the page, its columns as wide as their words need (see
// anchosDeColumnas), the cells' texts escaped; `html` gives a cell's
// markup where it is more than its text.
QString tabla(const QStringList &titulos, const QList<QStringList> &filas, const QList<bool> &tecleadas,
              const QList<QStringList> &html = {})
{
    const QList<double> anchos = anchosDeColumnas(titulos, filas, tecleadas);
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                               "style=\"font-size: %1pt; margin-top: 12px; margin-bottom: 18px\"><tr>")
                    .arg(kPuntosTabla);
    for (qsizetype c = 0; c < titulos.size(); ++c)
        h += QStringLiteral("<th width=\"%1%\">%2</th>").arg(anchos[c], 0, 'f', 1).arg(titulos[c].toHtmlEscaped());
    h += QStringLiteral("</tr>");
    for (qsizetype f = 0; f < filas.size(); ++f) {
        h += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < filas[f].size(); ++c) {
            const QString marcado = html.value(f).value(c);
            h += QStringLiteral("<td>%1</td>").arg(marcado.isEmpty() ? filas[f][c].toHtmlEscaped() : marcado);
        }
        h += QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table>");
}

// Evaluation `i`'s state, `texto` as measured and `marcado` as written,
// with "Vencida" in red under it when it is overdue on `hoy`; whether it is.
bool conPlazo(const QList<EvaluacionEstudio> &todas, int i, const QDate &hoy, QString &texto, QString &marcado)
{
    const QString plazo = ModeloPlan::celda(todas, i, ModeloPlan::Plazo, hoy).toString();
    if (plazo.isEmpty())
        return false;
    marcado = QStringLiteral("%1<br><span style=\"color: %2; font-weight: bold\">%3</span>")
                  .arg(texto.toHtmlEscaped(), QColor(ModeloPlan::kRojoVencida).name(), plazo.toHtmlEscaped());
    texto += u'\n' + plazo;
    return true;
}

// For each task of the summary's order with a measure, or over its value
// without one, its index before, its measure, its state and its index
// after, as the plan shows them; nothing when no task has a measure.
QString medidasDeLasTareas(const DatosEstudio &datos, const QList<int> &orden, const QList<int> &deQuien,
                           const QDate &hoy)
{
    const QList<EvaluacionEstudio> &todas = datos.evaluaciones;
    if (std::none_of(todas.begin(), todas.end(), [](const EvaluacionEstudio &e) { return e.medida.has_value(); }))
        return {};
    const auto celda = [&todas, &hoy](int i, int columna) {
        return ModeloPlan::celda(todas, i, columna, hoy).toString();
    };
    QList<QStringList> filas, marcadas;
    for (int i : orden) {
        const EvaluacionEstudio &e = todas[i];
        // A proposal or a re-evaluation is the task it was tried for.
        if (!e.medida && (!plan::necesitaMedida(e) || deQuien.value(i, -1) >= 0 || plan::reevaluadaPor(todas, i) >= 0))
            continue;
        filas << QStringList{celda(i, ModeloPlan::Puesto), celda(i, ModeloPlan::IndiceAntes),
                             e.medida ? celda(i, ModeloPlan::Medida) : QStringLiteral("Sin medida"),
                             celda(i, ModeloPlan::Estado), celda(i, ModeloPlan::IndiceDespues)};
        marcadas << QStringList(filas.last().size());
        conPlazo(todas, i, hoy, filas.last()[3], marcadas.last()[3]);
    }
    QStringList titulos;
    for (int c : {ModeloPlan::Puesto, ModeloPlan::IndiceAntes, ModeloPlan::Medida, ModeloPlan::Estado,
                  ModeloPlan::IndiceDespues})
        titulos << ModeloPlan::titulo(c);
    return QStringLiteral("<h2 style=\"margin-top: 18px\">Medidas de las tareas</h2>")
           + tabla(titulos, filas, {true, false, true, false, false}, marcadas);
}
} // namespace

QString cuantasEvaluaciones(qsizetype n)
{
    return n == 1 ? QStringLiteral("1 evaluación") : QStringLiteral("%1 evaluaciones").arg(n);
}

QString htmlResumen(const DatosEstudio &datos, const QDate &hoy)
{
    const auto esc = [](const QString &t) { return t.toHtmlEscaped(); };
    QString h;
    h += QStringLiteral("<h1>Estudio: %1</h1>")
             .arg(esc(datos.nombre.isEmpty() ? QStringLiteral("sin nombre") : datos.nombre));
    if (!datos.empresa.isEmpty())
        h += QStringLiteral("<p>Empresa o área: %1</p>").arg(esc(datos.empresa));
    if (!datos.evaluador.isEmpty())
        h += QStringLiteral("<p>Evaluador: %1</p>").arg(esc(datos.evaluador));
    h += QStringLiteral("<p>%1. Valores en %2.</p>")
             .arg(cuantasEvaluaciones(datos.evaluaciones.size()), nombreUnidad(datos.unidad));
    h += QStringLiteral("<p><b>%1</b></p>").arg(esc(textoMayorIndice(datos.evaluaciones)));

    // Worst index first, as the study window shows them.
    QList<int> orden;
    for (int i = 0; i < datos.evaluaciones.size(); ++i)
        orden << i;
    std::stable_sort(orden.begin(), orden.end(), [&datos](int a, int b) {
        return resumen::orden(datos.evaluaciones[a]) > resumen::orden(datos.evaluaciones[b]);
    });
    const int mayor = mayorIndice(datos.evaluaciones);
    const QList<int> deQuien = originales(datos.evaluaciones);
    orden = conPropuestasBajoSuOriginal(orden, deQuien);
    // Eight columns across the page, each as wide as its words need. The
    // unit is in the headings of the figures.
    const QString enUnidad = QStringLiteral(" (%1)").arg(nombreUnidad(datos.unidad));
    const QStringList titulos = {QStringLiteral("Fecha"),
                                 QStringLiteral("Actividad"),
                                 QStringLiteral("Puesto o tarea"),
                                 QStringLiteral("Valor recomendado") + enUnidad,
                                 QStringLiteral("Carga real") + enUnidad,
                                 QStringLiteral("Índice"),
                                 QStringLiteral("Resultado"),
                                 QStringLiteral("Nota")};
    const QList<bool> tecleadas = {false, false, true, false, false, false, false, false};
    QList<QStringList> filas;
    for (int i : orden) {
        const EvaluacionEstudio &e = datos.evaluaciones[i];
        filas << QStringList{fecha(e),
                             actividad(e),
                             e.informe.campos.puesto,
                             recomendado(e, datos.unidad, Unidades::EnLaCabecera),
                             cargaReal(e, datos.unidad, Unidades::EnLaCabecera),
                             textoIndice(e),
                             veredicto(e),
                             nota(datos.evaluaciones, i, mayor, deQuien)};
    }
    h += tabla(titulos, filas, tecleadas);

    h += medidasDeLasTareas(datos, orden, deQuien, hoy);

    // Each original with its proposals: the index before and after.
    QString antesYDespues;
    for (int i : orden) {
        if (deQuien[i] >= 0 || !deQuien.contains(i))
            continue;
        const EvaluacionEstudio &o = datos.evaluaciones[i];
        const QString puesto = o.informe.campos.puesto.trimmed();
        antesYDespues += QStringLiteral("<p><b>%1</b>, %2, %3: índice antes %4.</p><ul>")
                             .arg(esc(puesto.isEmpty() ? QStringLiteral("Sin puesto o tarea") : puesto),
                                  esc(actividad(o)), esc(fecha(o)), esc(textoIndice(o)));
        for (int j : orden) {
            if (deQuien[j] != i)
                continue;
            const EvaluacionEstudio &p = datos.evaluaciones[j];
            antesYDespues += QStringLiteral("<li>Propuesta del %1: índice después %2. %3.</li>")
                                 .arg(esc(fecha(p)), esc(textoIndice(p)), esc(veredicto(p)));
        }
        antesYDespues += QStringLiteral("</ul>");
    }
    if (!antesYDespues.isEmpty())
        h += QStringLiteral("<h2 style=\"margin-top: 18px\">Antes y después de los cambios propuestos</h2>")
             + antesYDespues;
    return h;
}

QString htmlPlan(const DatosEstudio &datos, const QDate &hoy)
{
    const QList<EvaluacionEstudio> &todas = datos.evaluaciones;
    // By the date planned, as the plan opens.
    const QList<int> medidas = ModeloPlan::porFecha(todas);
    if (medidas.isEmpty())
        return {};

    static constexpr ModeloPlan::Columna kColumnas[] = {
        ModeloPlan::Puesto, ModeloPlan::IndiceAntes, ModeloPlan::Medida, ModeloPlan::Responsable,
        ModeloPlan::Fecha,  ModeloPlan::Coste,       ModeloPlan::Estado, ModeloPlan::IndiceDespues};
    QStringList titulos;
    QList<bool> tecleadas;
    for (ModeloPlan::Columna c : kColumnas) {
        titulos << ModeloPlan::titulo(c);
        tecleadas << (c == ModeloPlan::Puesto || c == ModeloPlan::Medida || c == ModeloPlan::Responsable);
    }
    QList<QStringList> filas, marcadas;
    int vencidas = 0;
    for (int i : medidas) {
        QStringList fila, marcada;
        for (ModeloPlan::Columna c : kColumnas) {
            fila << ModeloPlan::celda(todas, i, c, hoy).toString();
            marcada << QString();
        }
        const qsizetype estado =
            std::find(std::begin(kColumnas), std::end(kColumnas), ModeloPlan::Estado) - std::begin(kColumnas);
        if (conPlazo(todas, i, hoy, fila[estado], marcada[estado]))
            ++vencidas;
        filas << fila;
        marcadas << marcada;
    }
    const QString cuantas =
        medidas.size() == 1 ? QStringLiteral("1 medida") : QStringLiteral("%1 medidas").arg(medidas.size());
    const QString cuantasVencidas = vencidas == 0   ? QStringLiteral("ninguna vencida")
                                    : vencidas == 1 ? QStringLiteral("1 vencida")
                                                    : QStringLiteral("%1 vencidas").arg(vencidas);
    return QStringLiteral("<div style=\"page-break-before: always\"><h1>Plan de acción</h1>"
                          "<p>%1; %2 a fecha de %3 (con la fecha prevista pasada y sin hacer).</p>%4</div>")
        .arg(cuantas, cuantasVencidas, fechaCorta(hoy), tabla(titulos, filas, tecleadas, marcadas));
}

} // namespace resumen
