// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/plan.h"

#include "estudio/resumen.h"
#include "results/carga.h"
#include "results/redaccion.h"

#include <QStringList>

#include <algorithm>

namespace plan {

// Works out what a measure says about its evaluation and wraps the changes to it in undo commands.
// The free functions take measures and evaluations as values or const references and hand back
// results, so only PonerMedida and Reevaluar alter a study. A measure points to its proposal and
// its re-evaluation by activity and moment rather than by list position, and the lookups scan the
// list for that pair. Both commands do nothing once the study is gone or the index is out of
// range.
QString textoEstado(Estado estado)
{
    static constexpr const char *kTextos[kEstados] = {"Pendiente", "En curso", "Hecha", "Comprobada"};
    const int i = int(estado);
    return i >= 0 && i < kEstados ? QString::fromUtf8(kTextos[i]) : QString();
}

bool necesitaMedida(const EvaluacionEstudio &e)
{
    // The verdict is recognised by its full text, so this wording has to stay the same as what
    // resumen::veredicto returns, or evaluations over their value stop qualifying.
    return cargas::sinValor(e.informe.registro)
           || resumen::veredicto(e) == QStringLiteral("Supera el valor recomendado");
}

bool vencida(const Medida &m, const QDate &hoy)
{
    // An invalid QDate sorts before valid ones, so without isValid a measure with no date would
    // count as overdue. The planned day itself is still in time: with `hoy` the 10th, a date of
    // the 9th is overdue and the 10th is not.
    return m.fecha.isValid() && m.fecha < hoy && (m.estado == Estado::Pendiente || m.estado == Estado::EnCurso);
}

Medida desdePropuesta(const EvaluacionEstudio &original, const EvaluacionEstudio &propuesta)
{
    // Worded as the documents word the answers, not as the question
    // windows caption them.
    QStringList cambios;
    const Registro &antes = original.informe.registro;
    const Registro &despues = propuesta.informe.registro;
    // Answers are paired by position and the loop ends with the shorter list, so extra answers on
    // either side go unreported.
    for (int i = 0; i < antes.respuestas.size() && i < despues.respuestas.size(); ++i) {
        if (antes.respuestas[i].opcion != despues.respuestas[i].opcion)
            cambios << QStringLiteral("%1: «%2» en vez de «%3»")
                           .arg(redaccion::pregunta(despues, i), redaccion::respuesta(despues, i),
                                redaccion::respuesta(antes, i));
    }
    Medida m;
    m.texto = cambios.isEmpty() ? QStringLiteral("Aplicar la propuesta") : cambios.join(QStringLiteral("; "));
    m.propuesta = informe::Original{propuesta.informe.registro.tipo_actividad, propuesta.informe.registro.momento,
                                    propuesta.informe.campos.puesto};
    return m;
}

Medida conReevaluacion(Medida m, const EvaluacionEstudio &reevaluacion)
{
    m.reevaluacion = informe::Original{reevaluacion.informe.registro.tipo_actividad,
                                       reevaluacion.informe.registro.momento, reevaluacion.informe.campos.puesto};
    m.estado = resumen::conValorDentro(reevaluacion) ? Estado::Comprobada : Estado::Hecha;
    return m;
}

Medida sinReevaluacion(Medida m)
{
    m.reevaluacion.reset();
    m.estado = Estado::Hecha;
    return m;
}

int reevaluacionDe(const QList<EvaluacionEstudio> &evaluaciones, const Medida &m)
{
    if (!m.reevaluacion)
        return -1;
    for (int i = 0; i < evaluaciones.size(); ++i) {
        const Registro &r = evaluaciones[i].informe.registro;
        // The `puesto` stored in the link is left out of the match, so editing it does not break
        // the link.
        if (r.tipo_actividad == m.reevaluacion->actividad && r.momento == m.reevaluacion->momento)
            return i;
    }
    return -1;
}

QString textoComprobacion(const QList<EvaluacionEstudio> &evaluaciones, const Medida &m)
{
    const int j = reevaluacionDe(evaluaciones, m);
    if (j < 0)
        return {};
    const QString indice = resumen::textoIndice(evaluaciones[j]);
    const QString veredicto = resumen::veredicto(evaluaciones[j]).toLower();
    const QString hallado = !indice.isEmpty()      ? QStringLiteral("índice después %1").arg(indice)
                            : !veredicto.isEmpty() ? veredicto
                                                   : QStringLiteral("reevaluada sin carga real");
    return QStringLiteral("Medida %1, %2").arg(textoEstado(m.estado).toLower(), hallado);
}

int reevaluadaPor(const QList<EvaluacionEstudio> &evaluaciones, int i)
{
    if (i < 0 || i >= evaluaciones.size())
        return -1;
    const Registro &r = evaluaciones[i].informe.registro;
    const auto nombra = [&r](const EvaluacionEstudio &e) {
        return e.medida && e.medida->reevaluacion && e.medida->reevaluacion->actividad == r.tipo_actividad
               && e.medida->reevaluacion->momento == r.momento;
    };
    const auto k = std::find_if(evaluaciones.begin(), evaluaciones.end(), nombra);
    return k == evaluaciones.end() ? -1 : int(k - evaluaciones.begin());
}

bool sePuedeComprobar(const Medida &m)
{
    return m.estado == Estado::Hecha || m.estado == Estado::Comprobada;
}

QList<qint16> respuestasParaComprobar(const QList<EvaluacionEstudio> &evaluaciones, int i)
{
    if (i < 0 || i >= evaluaciones.size())
        return {};
    const EvaluacionEstudio *desde = &evaluaciones[i];
    // The proposal answers the same questions: it was tried from this task.
    if (const std::optional<Medida> &m = desde->medida;
        m && m->propuesta && m->propuesta->actividad == desde->informe.registro.tipo_actividad) {
        // When the proposal is no longer in the list, the loop ends without a match and `desde`
        // still points at evaluation `i`, which is the fallback.
        for (const EvaluacionEstudio &e : evaluaciones) {
            const Registro &r = e.informe.registro;
            if (r.tipo_actividad == m->propuesta->actividad && r.momento == m->propuesta->momento) {
                desde = &e;
                break;
            }
        }
    }
    QList<qint16> opciones;
    for (const Respuesta &r : desde->informe.registro.respuestas)
        opciones << r.opcion;
    return opciones;
}

PonerMedida::PonerMedida(Estudio *estudio, int i, const std::optional<Medida> &medida)
    : estudio_(estudio)
    , i_(i)
    , otra_(medida)
{
    // Settled before redo swaps the measure, since afterwards this would describe the new state.
    // An index out of range reads as no measure.
    const bool tenia = estudio && estudio->evaluaciones().value(i).medida.has_value();
    setText(!medida ? QStringLiteral("Quitar medida")
            : tenia ? QStringLiteral("Editar medida")
                    : QStringLiteral("Añadir medida"));
}

void PonerMedida::redo()
{
    if (estudio_ && i_ >= 0 && i_ < estudio_->evaluaciones().size())
        otra_ = estudio_->ponerMedida(i_, otra_);
}

Reevaluar::Reevaluar(Estudio *estudio, int i, const EvaluacionEstudio &reevaluacion)
    : QUndoCommand(QStringLiteral("Comprobar medida"))
    , estudio_(estudio)
    , i_(i)
    , reevaluacion_(reevaluacion)
{
}

void Reevaluar::redo()
{
    if (!estudio_ || i_ < 0 || i_ >= estudio_->evaluaciones().size())
        return;
    antes_ = estudio_->evaluaciones()[i_].medida;
    agregada_ = estudio_->agregar(reevaluacion_);
    if (antes_)
        estudio_->ponerMedida(i_, conReevaluacion(*antes_, reevaluacion_));
}

void Reevaluar::undo()
{
    if (!estudio_ || i_ < 0 || i_ >= estudio_->evaluaciones().size())
        return;
    // The measure goes back first, while `i_` still names its evaluation; quitar may move the
    // positions after `j`.
    estudio_->ponerMedida(i_, antes_);
    // If agregar did not add the evaluation, it is not this command's to remove and stays in the
    // study.
    if (agregada_) {
        const int j = estudio_->indiceDe(reevaluacion_.informe.registro);
        if (j >= 0)
            estudio_->quitar(j);
    }
}

} // namespace plan
