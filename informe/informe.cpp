// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/informe.h"

#include "base/actividad.h"
#include "cambios/cambios.h"
#include "fotos/fotos.h"
#include "results/formato.h"
#include "results/redaccion.h"
#include "results/textos.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace informe {
namespace {

// Turns an evaluation's record, the user's fields and the measured loads into the report. componer
// gathers heading and blocks of labelled lines, free of markup; textoPlano, html and
// comparacionHablada each run it afresh and write out its lines, so their wording cannot drift
// apart. The report's section of task changes and cambiosPropuestos both rest on cambios::buscar
// and textoCambio. leerCarga checks a typed load before it becomes part of a report.
constexpr const char *kTitulo = "Informe de la evaluación";

constexpr const char *kNota = "Los valores recomendados provienen de las tablas de pesos y fuerzas recomendados "
                              "que el programa trae incluidas, para la población que nombra el título de la "
                              "evaluación. Este informe no es una evaluación completa del riesgo.";

QString u8(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A value in both units, pounds first as the tables are: "15,4 Libras
// (6,98 Kilogramos)".
QString enAmbasUnidades(double libras)
{
    return cantidadDocumento(libras, nombreUnidad(0)) + QStringLiteral(" (")
           + cantidadDocumento(libras * kKilosPorLibra, nombreUnidad(1)) + u')';
}

// A load as typed, in its own unit, then in the other one: only about, since
// the verdict is reached in the load's unit and the other figure, rounded
// again, may read equal to the value's: "6,8 Kilogramos (≈ 15,01 Libras)".
QString enAmbasUnidades(const Carga &carga)
{
    const Carga mostrada{cargas::mostrada(carga), carga.unidad};
    const qint16 otra = enKilogramos(carga.unidad) ? 0 : 1;
    return cantidadDocumento(mostrada.valor, nombreUnidad(carga.unidad)) + QStringLiteral(" (≈") + kEspacioFijo
           + cantidadDocumento(otra == 1 ? enKilos(mostrada) : enLibras(mostrada), nombreUnidad(otra)) + u')';
}

// What the report's lines are made of, whatever they are written as.
enum class Tono { Normal, Dentro, Supera };

struct Linea {
    QString etiqueta;
    QString valor;
    Tono tono = Tono::Normal;
    bool comparacion = false; // an index or a verdict
    int foto = -1;            // the caption of the report's photo of that index
};

struct Bloque {
    QString titulo;
    QList<Linea> lineas;
};

struct Documento {
    QStringList cabecera;
    QList<Bloque> bloques;
};

// With a load: the load and, where there is a value to hold it against,
// the index and the verdict.
void compararCon(QList<Linea> &lineas, const QString &nombreCarga, const std::optional<Carga> &carga,
                 double recomendado, const QString &indice, const QString &resultado)
{
    if (!carga)
        return;
    lineas << Linea{nombreCarga, enAmbasUnidades(*carga)};
    const std::optional<Comparacion> c = comparar(*carga, recomendado);
    if (!c)
        return;
    lineas << Linea{indice, cargas::textoIndice(*c), Tono::Normal, true};
    if (c->dentro) {
        lineas << Linea{resultado, QStringLiteral("Dentro del valor recomendado"), Tono::Dentro, true};
    } else {
        lineas << Linea{resultado,
                        QStringLiteral("Supera el valor recomendado en ")
                            + cantidadDocumento(c->exceso, nombreUnidad(c->unidad)),
                        Tono::Supera, true};
    }
}

// The answers an alternative changes, each as «question»: «new answer»
// (antes «old answer»), joined with "; ".
QString cambiosDe(const cambios::Alternativa &a, const Registro &original)
{
    QStringList partes;
    for (const int paso : a.cambiadas) {
        partes << QStringLiteral("«%1»: «%2» (antes «%3»)")
                      .arg(redaccion::pregunta(a.registro, paso), redaccion::respuesta(a.registro, paso),
                           redaccion::respuesta(original, paso));
    }
    return partes.join(QStringLiteral("; "));
}

// The values an alternative gives and the index of each measured load.
QString valoresDe(const cambios::Alternativa &a)
{
    const Registro &r = a.registro;
    if (!dosFuerzas(r.tipo_actividad))
        return a.inicial
                   ? enAmbasUnidades(r.peso_resultado) + QStringLiteral(", índice ") + cargas::textoIndice(*a.inicial)
                   : enAmbasUnidades(r.peso_resultado);
    QString texto = QStringLiteral("inicial ") + enAmbasUnidades(r.peso_resultado) + QStringLiteral(", sostenido ")
                    + enAmbasUnidades(r.peso_sostenido);
    QStringList indices;
    if (a.inicial)
        indices << QStringLiteral("índice inicial ") + cargas::textoIndice(*a.inicial);
    if (a.sostenida)
        indices << QStringLiteral("índice sostenido ") + cargas::textoIndice(*a.sostenida);
    return indices.isEmpty() ? texto : texto + QStringLiteral("; ") + indices.join(QStringLiteral(", "));
}

// An alternative as the report writes it, without its number.
QString textoCambio(const cambios::Alternativa &a, const Registro &original)
{
    return QStringLiteral("%1. Valor recomendado: %2").arg(cambiosDe(a, original), valoresDe(a));
}

// The task changes that bring the measured loads within their values, when
// one exceeds: each alternative on a line of its own, or the highest value
// the task can reach when none does.
std::optional<Bloque> cambiosPosibles(const Informe &inf)
{
    const cambios::Busqueda b = cambios::buscar(inf.registro, inf.carga, inf.sostenida);
    if (!b.supera)
        return std::nullopt;
    const bool medida = inf.carga || inf.sostenida;
    Bloque bloque{!cargas::sinValor(inf.registro)
                      ? QStringLiteral("Cambios que dejan la carga dentro del valor recomendado")
                  : medida ? QStringLiteral("Cambios que dan a la tarea un valor recomendado y dejan la carga "
                                            "dentro de él")
                           : QStringLiteral("Cambios que dan a la tarea un valor recomendado"),
                  {}};
    for (int i = 0; i < b.alternativas.size(); ++i) {
        bloque.lineas << Linea{{},
                               QStringLiteral("%1. %2").arg(i + 1).arg(textoCambio(b.alternativas[i], inf.registro))};
    }
    if (b.mejor) {
        const QString cuales = b.mejor->cambiadas.isEmpty()
                                   ? QStringLiteral("con las respuestas de esta evaluación")
                                   : QStringLiteral("con ") + cambiosDe(*b.mejor, inf.registro);
        bloque.lineas << Linea{{},
                               QStringLiteral("Ningún cambio de la tarea deja esta carga dentro "
                                              "del valor recomendado.")}
                      << Linea{{},
                               QStringLiteral("Valor más alto que la tarea alcanza para esta persona: %1, %2.")
                                   .arg(valoresDe(*b.mejor), cuales)};
    }
    return bloque;
}

// A text typed over several lines, on one; its no-break spaces kept.
QString enUnaLinea(const QString &texto)
{
    static const QRegularExpression kSaltos(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
    return QString(texto).replace(kSaltos, QStringLiteral(" ")).trimmed();
}

// The task an evaluation names: "«Puesto»", or "la evaluación" when it names none.
QString laTarea(const QString &puesto)
{
    return puesto.trimmed().isEmpty() ? QStringLiteral("la evaluación") : QStringLiteral("«%1»").arg(puesto.trimmed());
}

Documento componer(const Informe &inf)
{
    const Registro &r = inf.registro;
    Documento d;
    d.cabecera << u8(kTitulo) << QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION))
               << QStringLiteral("Resultados del ") + fechaEnEspanol(r.momento);
    if (const std::optional<Original> &o = inf.propuestaDe) {
        d.cabecera << queEs(Que::Propuesta, o->puesto) + QStringLiteral(" del ") + fechaEnEspanol(o->momento);
    }
    if (const std::optional<Reevaluacion> &re = inf.reevaluacionDe) {
        QString linea = QStringLiteral("Reevaluación de ") + laTarea(re->de.puesto) + QStringLiteral(" del ")
                        + fechaEnEspanol(re->de.momento);
        if (const QString medida = enUnaLinea(re->medida); !medida.isEmpty())
            linea += QStringLiteral(", tras la medida «%1»").arg(medida);
        d.cabecera << linea;
    }

    Bloque campos;
    const QList<QPair<const char *, QString>> nombres = {
        {"Empresa o área", inf.campos.empresa},
        {"Puesto o tarea", inf.campos.puesto},
        {"Evaluador", inf.campos.evaluador},
        {"Observaciones", inf.campos.observaciones},
    };
    for (const auto &[nombre, valor] : nombres) {
        if (!valor.trimmed().isEmpty())
            campos.lineas << Linea{u8(nombre), valor.trimmed()};
    }
    if (!campos.lineas.isEmpty())
        d.bloques << campos;

    Bloque preguntas{redaccion::titulo(r), {}};
    for (int paso = 0; paso < r.respuestas.size(); ++paso)
        preguntas.lineas << Linea{redaccion::pregunta(r, paso), redaccion::respuesta(r, paso)};
    d.bloques << preguntas;

    Bloque resultado{QStringLiteral("Resultado"), {}};
    if (!dosFuerzas(r.tipo_actividad)) {
        resultado.lineas << Linea{QStringLiteral("Peso máximo recomendado"), enAmbasUnidades(r.peso_resultado)};
        compararCon(resultado.lineas, QStringLiteral("Peso real de la carga"), inf.carga, r.peso_resultado,
                    QStringLiteral("Índice (peso real ÷ peso recomendado)"), QStringLiteral("Conclusión"));
    } else if (cargas::sinValor(r)) {
        // The results window's own sentence; there is nothing to compare
        // with, and that is the worst a task can get.
        resultado.lineas << Linea{QStringLiteral("Pesos máximos recomendados"),
                                  textoResultado(r.tipo_actividad, kSinValor, kSinValor, 0)};
        if (inf.carga)
            resultado.lineas << Linea{QStringLiteral("Fuerza inicial medida"), enAmbasUnidades(*inf.carga)};
        if (inf.sostenida)
            resultado.lineas << Linea{QStringLiteral("Fuerza sostenida medida"), enAmbasUnidades(*inf.sostenida)};
        resultado.lineas << Linea{QStringLiteral("Conclusión"), u8(cargas::kFueraDeLasTablas), Tono::Supera, true};
    } else {
        resultado.lineas << Linea{QStringLiteral("Peso máximo inicial"), enAmbasUnidades(r.peso_resultado)}
                         << Linea{QStringLiteral("Peso máximo sostenido"), enAmbasUnidades(r.peso_sostenido)};
        compararCon(resultado.lineas, QStringLiteral("Fuerza inicial medida"), inf.carga, r.peso_resultado,
                    QStringLiteral("Índice de la fuerza inicial"),
                    QStringLiteral("Conclusión sobre la fuerza inicial"));
        compararCon(resultado.lineas, QStringLiteral("Fuerza sostenida medida"), inf.sostenida, r.peso_sostenido,
                    QStringLiteral("Índice de la fuerza sostenida"),
                    QStringLiteral("Conclusión sobre la fuerza sostenida"));
    }
    d.bloques << resultado;
    if (const std::optional<Bloque> c = cambiosPosibles(inf))
        d.bloques << *c;
    if (!inf.fotos.isEmpty()) {
        Bloque fotos{QStringLiteral("Fotos de la tarea"), {}};
        for (int i = 0; i < inf.fotos.size(); ++i) {
            const QString pie = inf.fotos[i].pie.trimmed();
            const QString nombre = QStringLiteral("Foto %1").arg(i + 1);
            Linea l{{}, pie.isEmpty() ? nombre : nombre + QStringLiteral(": ") + pie};
            l.foto = i;
            fotos.lineas << l;
        }
        d.bloques << fotos;
    }
    return d;
}

QString escapar(const QString &texto)
{
    // Escaping comes before the line breaks: the other way round, the break tags themselves would
    // be escaped and show as text.
    return texto.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
}

} // namespace

Lectura leerCarga(const QString &texto, qint16 unidad)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // Digits with at most one decimal comma or point; a minus sign in front
    // makes a number, just not a load.
    static const QRegularExpression numero(QStringLiteral("^(-?)([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    const QRegularExpressionMatch m = numero.match(t);
    if (!m.hasMatch()) {
        return {std::nullopt, QStringLiteral("Escriba solo un número, con una coma o un punto "
                                             "decimal (por ejemplo 12,5)")};
    }
    QString normal = m.captured(2);
    normal.replace(u',', u'.');
    // The report shows two decimals and compares what it shows: a third
    // one would be shown and compared otherwise than typed. Zeros after the
    // second change nothing.
    if (const qsizetype punto = normal.indexOf(u'.'); punto >= 0) {
        const QString mas = normal.mid(punto + 3);
        if (std::any_of(mas.cbegin(), mas.cend(), [](QChar c) { return c != u'0'; })) {
            return {std::nullopt, QStringLiteral("Escriba como mucho dos decimales, los que muestra "
                                                 "el informe (por ejemplo 6,81)")};
        }
    }
    bool ok = false;
    double valor = normal.toDouble(&ok);
    if (!ok || !std::isfinite(valor)) // only a number too long for a double
        valor = std::numeric_limits<double>::infinity();
    if (!m.captured(1).isEmpty() || valor <= 0)
        return {std::nullopt, QStringLiteral("El valor debe ser mayor que cero")};
    const double kilos = enKilogramos(unidad) ? valor : valor * kKilosPorLibra;
    if (kilos < kCargaMinimaKilos) {
        return {std::nullopt, QStringLiteral("El valor no llega a %1 Kilogramos, menos de lo que "
                                             "pesa una carga real")
                                  .arg(QStringLiteral("0") + marcaDecimal() + QStringLiteral("005"))};
    }
    if (kilos > kCargaMaximaKilos) {
        return {std::nullopt, QStringLiteral("El valor pasa de 1000 Kilogramos, más de lo que "
                                             "una persona puede manejar")};
    }
    return {valor, {}};
}

QString fechaEnEspanol(const QDateTime &momento)
{
    if (!momento.isValid())
        return {};
    // The language is fixed, so the month comes out in Spanish whatever the system's language; the
    // quotes keep the d of «de» from being read as the day.
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(momento.toLocalTime(), QStringLiteral("d 'de' MMMM 'de' yyyy, HH:mm"));
}

QString textoPlano(const Informe &informe)
{
    const Documento d = componer(informe);
    QString texto = d.cabecera.join(u'\n') + u'\n';
    for (const Bloque &b : d.bloques) {
        texto += u'\n';
        if (!b.titulo.isEmpty())
            texto += b.titulo + u'\n';
        for (const Linea &l : b.lineas)
            texto += (l.etiqueta.isEmpty() ? l.valor : l.etiqueta + QStringLiteral(": ") + l.valor) + u'\n';
    }
    texto += u'\n' + u8(kNota) + u'\n';
    return texto;
}

QString comparacionHablada(const Informe &informe)
{
    QStringList partes;
    for (const Bloque &b : componer(informe).bloques) {
        for (const Linea &l : b.lineas) {
            if (l.comparacion)
                partes << l.etiqueta + QStringLiteral(": ") + l.valor;
        }
    }
    // The full stops part the phrases for the listener; with nothing compared the text is empty,
    // not a lone full stop.
    return partes.isEmpty() ? QString() : partes.join(QStringLiteral(". ")) + u'.';
}

QString queEs(Que que, const QString &puesto)
{
    static constexpr const char *kQue[] = {"Propuesta para ", "Corrección de ", "Comprobación de "};
    return QString::fromUtf8(kQue[int(que)]) + laTarea(puesto);
}

QString aperturaHablada(const Informe &informe, const std::optional<Original> &deOtra, Que que)
{
    const std::optional<Original> &de = deOtra ? deOtra : informe.propuestaDe;
    if (!de)
        return {};
    QStringList partes{queEs(deOtra ? que : Que::Propuesta, de->puesto) + QStringLiteral(" del ")
                       + fechaEnEspanol(de->momento)};
    static constexpr const char *kMedidas[] = {"Peso real de la carga", "Fuerza inicial medida",
                                               "Fuerza sostenida medida"};
    for (const Bloque &b : componer(informe).bloques) {
        for (const Linea &l : b.lineas) {
            const bool medida = std::any_of(std::begin(kMedidas), std::end(kMedidas),
                                            [&l](const char *m) { return l.etiqueta == QLatin1String(m); });
            if (l.comparacion || medida)
                partes << l.etiqueta + QStringLiteral(": ") + l.valor;
        }
    }
    return partes.join(QStringLiteral(". ")) + u'.';
}

QUrl direccionFoto(const fotos::Foto &foto)
{
    return QUrl(QStringLiteral("foto:")
                + QString::fromLatin1(QCryptographicHash::hash(foto.datos, QCryptographicHash::Sha1).toHex()));
}

QSize tamanoMostrado(const fotos::Foto &foto)
{
    // An A4 page's text is 17 cm wide and 25.7 cm high, 642 by 971 pixels
    // of the document's 96 to the inch; the caption and the space around
    // it take the rest of the height.
    static constexpr QSize kCabe(640, 860);
    const QSize propio = fotos::tamano(foto);
    if (propio.isEmpty())
        return {};
    return propio.width() <= kCabe.width() && propio.height() <= kCabe.height()
               ? propio
               : propio.scaled(kCabe, Qt::KeepAspectRatio);
}

QString html(const Informe &informe, Fotos fotos)
{
    // Each line a paragraph of its own, as in the plain text, so that what
    // is read from the screen, the paper or the PDF is line for line the
    // text on the clipboard.
    const Documento d = componer(informe);
    QString h = QStringLiteral("<html><body>");
    // Headings a little larger than the text, so the longest activity
    // heading still fits on one line of the page.
    h += QStringLiteral("<p style=\"font-size:16pt; font-weight:bold; margin-bottom:8px\">%1</p>")
             .arg(escapar(d.cabecera[0]));
    for (qsizetype i = 1; i < d.cabecera.size(); ++i)
        h += QStringLiteral("<p style=\"margin-top:0; margin-bottom:0\">%1</p>").arg(escapar(d.cabecera[i]));
    for (const Bloque &b : d.bloques) {
        if (!b.titulo.isEmpty())
            h += QStringLiteral("<p style=\"font-size:13pt; font-weight:bold; margin-top:14px; "
                                "margin-bottom:6px\">%1</p>")
                     .arg(escapar(b.titulo));
        bool primera = b.titulo.isEmpty();
        for (const Linea &l : b.lineas) {
            QString valor = escapar(l.valor);
            // The verdict is said in words; the colour only repeats it.
            if (l.tono == Tono::Dentro)
                valor = QStringLiteral("<font color=\"#1b6e2a\">%1</font>").arg(valor);
            else if (l.tono == Tono::Supera)
                valor = QStringLiteral("<font color=\"#b3261e\">%1</font>").arg(valor);
            if (l.foto >= 0 && fotos == Fotos::Mostradas) {
                // The photo above its caption, in one paragraph; a photo
                // that cannot be read shows its caption alone.
                const fotos::Foto &foto = informe.fotos[l.foto];
                const QSize t = tamanoMostrado(foto);
                const QString imagen = t.isEmpty() ? QString()
                                                   : QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"/><br/>")
                                                         .arg(direccionFoto(foto).toString())
                                                         .arg(t.width())
                                                         .arg(t.height());
                h += QStringLiteral("<p style=\"margin-top:12px; margin-bottom:4px\">%1%2</p>").arg(imagen, valor);
            } else if (l.etiqueta.isEmpty())
                h += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:4px\">%2</p>")
                         .arg(primera ? 12 : 0)
                         .arg(valor);
            else
                h += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:0\">%2: <b>%3</b></p>")
                         .arg(primera ? 12 : 0)
                         .arg(escapar(l.etiqueta), valor);
            primera = false;
        }
    }
    h += QStringLiteral("<p style=\"margin-top:18px\"><i>%1</i></p></body></html>").arg(escapar(u8(kNota)));
    return h;
}

QList<Cambio> cambiosPropuestos(const Informe &informe)
{
    QList<Cambio> lista;
    // Each entry pairs the sentence with the option indices that reproduce it, in the order the
    // report numbers them.
    const cambios::Busqueda b = cambios::buscar(informe.registro, informe.carga, informe.sostenida);
    for (const cambios::Alternativa &a : b.alternativas)
        lista << Cambio{textoCambio(a, informe.registro), a.opciones()};
    return lista;
}

Original originalDe(const Informe &informe)
{
    if (informe.propuestaDe)
        return *informe.propuestaDe;
    return Original{informe.registro.tipo_actividad, informe.registro.momento, informe.campos.puesto.trimmed()};
}

QString nombreArchivo(const Informe &informe)
{
    const QDateTime momento =
        informe.registro.momento.isValid() ? informe.registro.momento.toLocalTime() : QDateTime::currentDateTime();
    return QStringLiteral("Informe %1 %2.pdf")
        .arg(archivoEnDocumento(informe.registro), momento.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
}

} // namespace informe
