// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/grupoopciones.h"

#include "base/opcion.h"

#include <QApplication>

GrupoOpciones::GrupoOpciones(QObject *padre)
    : QObject(padre)
{
    grupo_.setExclusive(true);
    connect(&grupo_, &QButtonGroup::idToggled, this, &GrupoOpciones::alCambiar);
    // Every click is a click, also on the option already selected, where
    // nothing toggles.
    connect(&grupo_, &QButtonGroup::idClicked, this, &GrupoOpciones::pulsada);
}

void GrupoOpciones::agregar(Opcion *opcion, int indice)
{
    opcion->setCheckable(true);
    grupo_.addButton(opcion, indice);
}

void GrupoOpciones::marcar(int indice)
{
    silencio_ = true;
    opcion(indice)->setChecked(true);
    silencio_ = false;
}

void GrupoOpciones::seleccionar(int indice)
{
    Opcion *elegida = opcion(indice);
    // A keyboard user in the group goes on from the option selected.
    QWidget *foco = QApplication::focusWidget();
    if (foco && foco != elegida && grupo_.buttons().contains(foco) && elegida->isVisible())
        elegida->setFocus(Qt::OtherFocusReason);
    if (elegida->isChecked())
        emit pulsada(indice);
    else
        elegida->setChecked(true); // alCambiar runs the click handling
}

Opcion *GrupoOpciones::opcion(int indice) const
{
    return static_cast<Opcion *>(grupo_.button(indice));
}

int GrupoOpciones::seleccionada() const
{
    return grupo_.checkedId();
}

// A click toggles too, and is handled once, when it is reported as a click.
void GrupoOpciones::alCambiar(int indice, bool marcada)
{
    if (marcada && !silencio_ && !opcion(indice)->enClic())
        emit pulsada(indice);
}
