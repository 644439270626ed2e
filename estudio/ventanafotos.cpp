// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/ventanafotos.h"

#include "base/accesible.h"
#include "estudio/estudio.h"
#include "informe/panelfotos.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

// Shows the photos of one evaluation and routes each edit through the study's shared undo stack.
// When the panel reports a change, the window finds the evaluation's present index and pushes a
// command holding the new list. The command's constructor must run before the change is applied,
// because it copies the photos being replaced; pushing it then calls redo, which writes the new
// ones. The panel is reloaded whenever the study signals a change, so undoing from here or
// elsewhere shows up too.
CambiarFotos::CambiarFotos(Estudio *estudio, int i, const QList<fotos::Foto> &fotos, const QString &texto, int pie)
    : QUndoCommand(texto)
    , estudio_(estudio)
    , i_(i)
    , pie_(pie)
    , despues_(fotos)
{
    if (estudio && i >= 0 && i < estudio->evaluaciones().size())
        antes_ = estudio->evaluaciones()[i].informe.fotos;
}

void CambiarFotos::redo()
{
    if (estudio_ && i_ < estudio_->evaluaciones().size())
        estudio_->ponerFotos(i_, despues_);
}

void CambiarFotos::undo()
{
    if (estudio_ && i_ < estudio_->evaluaciones().size())
        estudio_->ponerFotos(i_, antes_);
}

// QUndoStack asks this only of commands with equal ids other than -1, so just caption edits arrive
// here. Taking the later list while keeping antes_ makes one step: typing "A" then "AB" undoes
// straight to the caption before "A". Another photo or evaluation starts a new step.
bool CambiarFotos::mergeWith(const QUndoCommand *otra)
{
    const auto *o = static_cast<const CambiarFotos *>(otra);
    if (o->estudio_ != estudio_ || o->i_ != i_ || o->pie_ != pie_)
        return false;
    despues_ = o->despues_;
    return true;
}

// The study must exist and `i` must be in range, as both are used at once to copy the record that
// identifies the evaluation.
VentanaFotos::VentanaFotos(Estudio *estudio, int i, QUndoStack *deshacer, QWidget *padre)
    : QDialog(padre)
    , estudio_(estudio)
    , registro_(estudio->evaluaciones()[i].registro())
    , deshacer_(deshacer)
{
    setObjectName(QStringLiteral("Fotos"));
    const QString puesto = estudio->evaluaciones()[i].informe.campos.puesto.simplified();
    setWindowTitle(puesto.isEmpty() ? QStringLiteral("Quilmar, Fotos de la tarea")
                                    : QStringLiteral("Quilmar, Fotos de «%1»").arg(puesto));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    panel_ = new PanelFotos(this);
    auto *filaBotones = new QHBoxLayout;
    auto *deshacerBoton = new QPushButton(QStringLiteral("&Deshacer"), this);
    deshacerBoton->setObjectName(QStringLiteral("cb_deshacer"));
    deshacerBoton->setAutoDefault(false);
    auto *cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cb_cerrar"));
    cerrar->setAutoDefault(false);
    filaBotones->addWidget(deshacerBoton);
    filaBotones->addStretch();
    filaBotones->addWidget(cerrar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(panel_, 1);
    columna->addLayout(filaBotones);

    // The study window's undoing, here too.
    QAction *atajo = deshacer_->createUndoAction(this, QStringLiteral("&Deshacer"));
    atajo->setShortcut(QKeySequence::Undo);
    addAction(atajo);
    connect(deshacerBoton, &QPushButton::clicked, deshacer_, &QUndoStack::undo);
    connect(deshacer_, &QUndoStack::canUndoChanged, deshacerBoton, &QWidget::setEnabled);
    // canUndoChanged reports only later changes, so the starting state is set by hand.
    deshacerBoton->setEnabled(deshacer_->canUndo());
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(panel_, &PanelFotos::cambiadas, this, [this](const QList<fotos::Foto> &fotos, const QString &que, int pie) {
        if (const int i = indice(); i >= 0)
            deshacer_->push(new CambiarFotos(estudio_, i, fotos, que, pie));
    });
    connect(estudio, &Estudio::cambiado, this, &VentanaFotos::mostrar);
    accesible::nombrarBotones(this);
    resize(560, 420);
    mostrar();
}

// Searches by record each time, since undoing can move the evaluation to another index.
int VentanaFotos::indice() const
{
    return estudio_ ? estudio_->indiceDe(registro_) : -1;
}

void VentanaFotos::mostrar()
{
    const int i = indice();
    if (i < 0) {
        // Undoing took the evaluation out of the study.
        close();
        return;
    }
    panel_->ponerFotos(estudio_->evaluaciones()[i].informe.fotos);
}
