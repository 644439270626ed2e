// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "fotos/foto.h"

#include <QDialog>
#include <QPointer>
#include <QUndoCommand>

class Estudio;
class PanelFotos;
class QUndoStack;

// Gives evaluation `i` of the study other photos (added, pasted, removed or
// captioned); undoing gives back those it had. The caption typed into one
// photo, key after key, is one change.
class CambiarFotos : public QUndoCommand
{
public:
    // `pie`: the index of the photo whose caption is typed; -1 for any
    // other change.
    CambiarFotos(Estudio *estudio, int i, const QList<fotos::Foto> &fotos, const QString &texto, int pie = -1);
    void redo() override;
    void undo() override;
    int id() const override { return pie_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *otra) override;

private:
    QPointer<Estudio> estudio_;
    int i_;
    int pie_;
    QList<fotos::Foto> antes_;
    QList<fotos::Foto> despues_;
};

// "Quilmar, Fotos de la tarea": the photos of one evaluation of the study,
// each change an undoable change of the study.
class VentanaFotos : public QDialog
{
    Q_OBJECT

public:
    VentanaFotos(Estudio *estudio, int i, QUndoStack *deshacer, QWidget *padre);

private:
    int indice() const; // the evaluation's place in the study now, -1 when gone
    void mostrar();

    QPointer<Estudio> estudio_;
    Registro registro_; // which evaluation, wherever undoing puts it
    QUndoStack *deshacer_;
    PanelFotos *panel_;
};
