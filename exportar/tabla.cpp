// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/tabla.h"

#include "base/actividad.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "results/carga.h"
#include "results/formato.h"
#include "results/redaccion.h"
#include "results/textos.h"

#include <array>

namespace exportar {
namespace {

// What a column reads its cell from.
struct Contexto {
    // A reference into the study's list: a Contexto is built for one row and must not outlive that
    // list.
    const EvaluacionEstudio &e;
    qint16 unidad;
    QString nota; // as the study's table writes it
};

// `tecleado` is false for words the program makes itself; columns holding what someone typed must
// pass true.
Celda texto(const QString &t, bool tecleado = false)
{
    Celda c;
    c.texto = t;
    c.tecleado = tecleado;
    return c;
}

// A number as the documents write it, with "." as the decimal point (each
// export puts its own mark); the cell's value is that text's.
Celda numero(std::optional<double> x)
{
    Celda c;
    c.tipo = Celda::Numero;
    if (!x)
        return c;
    c.texto = numeroDocumento(*x, Decimales::Necesarios, u'.');
    c.numero = c.texto.toDouble();
    return c;
}

// Weights come in as pounds; unit 1 turns them into kilos and any other leaves them alone. Zero or
// less means there is no value, so the cell ends up empty instead of showing 0.
std::optional<double> enUnidad(double libras, qint16 unidad)
{
    if (libras <= 0)
        return std::nullopt;
    return unidad == 1 ? libras * kKilosPorLibra : libras;
}

// A load as the report shows it, in the study's unit: marked as about
// when it was given in the other unit.
Celda carga(const std::optional<informe::Carga> &c, qint16 unidad)
{
    if (!c)
        return numero(std::nullopt);
    const informe::Carga mostrada{cargas::mostrada(*c), c->unidad};
    if (enKilogramos(mostrada.unidad) == enKilogramos(unidad))
        return numero(mostrada.valor);
    Celda celda = numero(enUnidad(informe::enLibras(mostrada), unidad));
    celda.aproximada = true;
    return celda;
}

// The index as the report shows it, two decimals, coloured by its verdict.
Celda indice(const std::optional<informe::Carga> &c, double recomendado)
{
    Celda celda;
    celda.tipo = Celda::Numero;
    if (!c || recomendado <= 0)
        return celda;
    const std::optional<informe::Comparacion> x = informe::comparar(*c, recomendado);
    if (!x)
        return celda;
    celda.texto = cargas::textoIndice(*x, u'.');
    celda.numero = x->indice;
    celda.dentro = x->dentro;
    return celda;
}

bool dosFuerzas(const Contexto &c)
{
    return ::dosFuerzas(c.e.informe.registro.tipo_actividad);
}

// A day as a date cell, nothing for none; its text the one form that
// Calc's import reads as a date without being asked to look for special
// numbers (and Excel reads under any regional setting): "2026-12-22".
Celda dia(const QDate &d)
{
    Celda celda;
    celda.tipo = Celda::Fecha;
    if (!d.isValid())
        return celda;
    celda.fecha = QDateTime(d, QTime(0, 0));
    celda.texto = d.toString(QStringLiteral("yyyy-MM-dd"));
    return celda;
}

// The day of the results. The time, which no form beside the date would
// leave a date there, has a column of its own.
Celda fecha(const Contexto &c)
{
    return dia(c.e.informe.registro.momento.toLocalTime().date());
}

// The time of the results, to the minute: "10:41".
Celda hora(const Contexto &c)
{
    return texto(c.e.informe.registro.momento.toLocalTime().toString(QStringLiteral("HH:mm")));
}

Celda respuestas(const Contexto &c)
{
    Celda celda = texto(resumen::respuestas(c.e));
    const Registro &r = c.e.informe.registro;
    for (int paso = 0; paso < r.respuestas.size(); ++paso)
        celda.lineas << redaccion::pregunta(r, paso) + QStringLiteral(": ") + redaccion::respuesta(r, paso);
    return celda;
}

// The evaluation a proposal was tried from: its task and the moment of its
// results, to the minute, as the "Fecha" column writes it.
Celda propuestaPara(const Contexto &c)
{
    const std::optional<informe::Original> &o = c.e.informe.propuestaDe;
    if (!o)
        return texto({});
    const QString momento = o->momento.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return texto(o->puesto.trimmed().isEmpty() ? momento : o->puesto.trimmed() + QStringLiteral(", ") + momento, true);
}

// One column: its heading, in UTF-8, and the function that makes its cell. The function is a plain
// pointer, so the lambdas in the table cannot capture anything; whatever a cell needs must be in
// Contexto.
struct Columna {
    const char *titulo;
    Celda (*valor)(const Contexto &);
};

// The columns, in their order in the file.
constexpr std::array kColumnas{
    Columna{"Fecha", &fecha},
    Columna{"Hora", &hora},
    Columna{"Actividad", [](const Contexto &c) { return texto(resumen::actividad(c.e)); }},
    Columna{"Empresa o área", [](const Contexto &c) { return texto(c.e.informe.campos.empresa, true); }},
    Columna{"Puesto o tarea", [](const Contexto &c) { return texto(c.e.informe.campos.puesto, true); }},
    Columna{"Evaluador", [](const Contexto &c) { return texto(c.e.informe.campos.evaluador, true); }},
    Columna{"Respuestas", &respuestas},
    Columna{"Unidad", [](const Contexto &c) { return texto(nombreUnidad(c.unidad)); }},
    Columna{"Valor recomendado",
            [](const Contexto &c) { return numero(enUnidad(c.e.informe.registro.peso_resultado, c.unidad)); }},
    Columna{"Fuerza sostenida recomendada",
            [](const Contexto &c) {
                return numero(dosFuerzas(c) ? enUnidad(c.e.informe.registro.peso_sostenido, c.unidad) : std::nullopt);
            }},
    Columna{"Carga real", [](const Contexto &c) { return carga(c.e.informe.carga, c.unidad); }},
    Columna{"Fuerza sostenida medida",
            [](const Contexto &c) {
                return dosFuerzas(c) ? carga(c.e.informe.sostenida, c.unidad) : numero(std::nullopt);
            }},
    Columna{"Índice", [](const Contexto &c) { return indice(c.e.informe.carga, c.e.informe.registro.peso_resultado); }},
    Columna{"Índice de la fuerza sostenida",
            [](const Contexto &c) {
                return dosFuerzas(c) ? indice(c.e.informe.sostenida, c.e.informe.registro.peso_sostenido)
                                     : numero(std::nullopt);
            }},
    Columna{"Resultado", [](const Contexto &c) { return texto(resumen::veredicto(c.e)); }},
    Columna{"Nota", [](const Contexto &c) { return texto(c.nota); }},
    Columna{"Propuesta para", &propuestaPara},
    Columna{"Estado de la medida",
            [](const Contexto &c) { return texto(c.e.medida ? plan::textoEstado(c.e.medida->estado) : QString()); }},
    Columna{"Fecha prevista de la medida",
            [](const Contexto &c) { return dia(c.e.medida ? c.e.medida->fecha : QDate()); }},
    Columna{"Observaciones", [](const Contexto &c) { return texto(c.e.informe.campos.observaciones, true); }},
};

} // namespace

// Walks the same table as filas, which keeps headings and cells aligned: a column is added, moved
// or removed in kColumnas alone.
QStringList cabecera()
{
    QStringList t;
    for (const Columna &c : kColumnas)
        t << QString::fromUtf8(c.titulo);
    return t;
}

QList<QList<Celda>> filas(const DatosEstudio &datos)
{
    // These two depend on the whole study, so they are worked out once here and not again for each
    // row.
    const int mayor = resumen::mayorIndice(datos.evaluaciones);
    const QList<int> originales = resumen::originales(datos.evaluaciones);
    QList<QList<Celda>> t;
    t.reserve(datos.evaluaciones.size());
    for (int i = 0; i < datos.evaluaciones.size(); ++i) {
        // The note needs the other evaluations and this one's position, which the column functions
        // do not see, so it is made here and carried in the context.
        const Contexto contexto{datos.evaluaciones[i], datos.unidad,
                                resumen::nota(datos.evaluaciones, i, mayor, originales)};
        QList<Celda> celdas;
        celdas.reserve(kColumnas.size());
        // Every column adds a cell, even an empty one; skipping one would shift the rest of the
        // row under the wrong headings.
        for (const Columna &c : kColumnas)
            celdas << c.valor(contexto);
        t << celdas;
    }
    return t;
}

namespace {

// The index as the plan writes it, as a number: for the two forces the
// higher, coloured by its own verdict; for a task the tables give no value
// the plan's text.
Celda indicePlan(const QList<EvaluacionEstudio> &todas, int i)
{
    if (i < 0)
        return numero(std::nullopt);
    const EvaluacionEstudio &e = todas[i];
    if (cargas::sinValor(e.informe.registro))
        return texto(ModeloPlan::celda(todas, i, ModeloPlan::IndiceAntes, {}).toString());
    Celda x = indice(e.informe.carga, e.informe.registro.peso_resultado);
    if (::dosFuerzas(e.informe.registro.tipo_actividad)) {
        const Celda sostenida = indice(e.informe.sostenida, e.informe.registro.peso_sostenido);
        if (!sostenida.texto.isEmpty() && (x.texto.isEmpty() || sostenida.numero > x.numero))
            x = sostenida;
    }
    return x;
}

} // namespace

QStringList cabeceraPlan()
{
    QStringList t;
    for (int c = 0; c < ModeloPlan::Columnas; ++c)
        t << ModeloPlan::titulo(c);
    return t;
}

QList<QList<Celda>> filasPlan(const DatosEstudio &datos, const QDate &hoy)
{
    const QList<EvaluacionEstudio> &todas = datos.evaluaciones;
    QList<QList<Celda>> t;
    for (int i : ModeloPlan::porFecha(todas)) {
        const plan::Medida &m = *todas[i].medida;
        const auto comoPlan = [&](int columna) { return ModeloPlan::celda(todas, i, columna, hoy).toString(); };
        QList<Celda> fila;
        for (int c = 0; c < ModeloPlan::Columnas; ++c) {
            switch (c) {
            case ModeloPlan::IndiceAntes:
                fila << indicePlan(todas, i);
                break;
            case ModeloPlan::IndiceDespues:
                fila << indicePlan(todas, plan::reevaluacionDe(todas, m));
                break;
            case ModeloPlan::Fecha:
                fila << dia(m.fecha);
                break;
            case ModeloPlan::Coste:
                fila << numero(m.coste);
                break;
            case ModeloPlan::Plazo: {
                Celda plazo = texto(comoPlan(c));
                plazo.alerta = !plazo.texto.isEmpty();
                fila << plazo;
                break;
            }
            case ModeloPlan::Puesto:
            case ModeloPlan::Medida:
            case ModeloPlan::Responsable:
                fila << texto(comoPlan(c), true);
                break;
            default:
                fila << texto(comoPlan(c));
            }
        }
        t << fila;
    }
    return t;
}

} // namespace exportar
