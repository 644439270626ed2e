// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/estudio.h"
#include "estudio/medida.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <optional>

// The study's plan of action: a measure for each evaluation that needs one,
// taken from one of its proposals or typed, followed until a re-evaluation
// shows the task within its value. Widget-free; every change is an undo
// command on the study, which signals it as any other change.
namespace plan {

// "Pendiente", "En curso", "Hecha", "Comprobada".
QString textoEstado(Estado estado);

// Whether the evaluation may get a measure: a measured load exceeds its
// value, or the tables give its task none.
bool necesitaMedida(const EvaluacionEstudio &e);

// "Vencida": past its date on the day `hoy` and neither done nor checked.
// Never stored: found on the day the study is looked at.
bool vencida(const Medida &m, const QDate &hoy);

// A measure taken from `propuesta`, a proposal tried from the evaluation
// the measure is for: its changed answers as the text, linked to it.
Medida desdePropuesta(const EvaluacionEstudio &original, const EvaluacionEstudio &propuesta);

// The measure once `reevaluacion` re-evaluated its task: linked to it,
// "Comprobada" when the task is within its value now, else "Hecha".
Medida conReevaluacion(Medida m, const EvaluacionEstudio &reevaluacion);

// The measure once its re-evaluation left the study: done, no longer
// checked by anything.
Medida sinReevaluacion(Medida m);

// The evaluation of the study that `m` names as its re-evaluation, -1 when
// none is there.
int reevaluacionDe(const QList<EvaluacionEstudio> &evaluaciones, const Medida &m);

// What the re-evaluation found, said beside the task the measure is for:
// "Medida comprobada, índice después 0,85" (its verdict where it has no
// index); empty while the measure has none in the study.
QString textoComprobacion(const QList<EvaluacionEstudio> &evaluaciones, const Medida &m);

// The evaluation whose measure names evaluation `i` as its re-evaluation,
// -1 when none does.
int reevaluadaPor(const QList<EvaluacionEstudio> &evaluaciones, int i);

// "Comprobar...": a measure is checked once done, and may be checked again
// after it was ("Comprobada"), as follow-up visits do.
bool sePuedeComprobar(const Medida &m);

// The answers the check of evaluation `i`'s measure starts from, one option
// index per question: those of the proposal it was taken from while that is
// in the study, else the evaluation's own.
QList<qint16> respuestasParaComprobar(const QList<EvaluacionEstudio> &evaluaciones, int i);

// Gives evaluation `i` of the study a measure, or edits or removes its
// own; undoing gives back the one it had.
class PonerMedida : public QUndoCommand
{
public:
    PonerMedida(Estudio *estudio, int i, const std::optional<Medida> &medida);
    void redo() override;
    void undo() override { redo(); }

private:
    QPointer<Estudio> estudio_;
    int i_;
    std::optional<Medida> otra_; // the one the evaluation has not now
};

// Adds `reevaluacion` to the study as the re-evaluation of the task of
// evaluation `i`, whose measure it checks; undoing removes it and gives the
// measure back as it was.
class Reevaluar : public QUndoCommand
{
public:
    Reevaluar(Estudio *estudio, int i, const EvaluacionEstudio &reevaluacion);
    void redo() override;
    void undo() override;

private:
    QPointer<Estudio> estudio_;
    int i_;
    EvaluacionEstudio reevaluacion_;
    std::optional<Medida> antes_;
    bool agregada_ = false;
};

} // namespace plan
