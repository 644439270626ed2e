#include "shell/grupoopciones.h"

#include <QAbstractButton>

GrupoOpciones::GrupoOpciones(QObject *padre)
    : QObject(padre)
{
    grupo_.setExclusive(true);
    connect(&grupo_, &QButtonGroup::idToggled, this, &GrupoOpciones::alCambiar);
    connect(&grupo_, &QButtonGroup::idPressed, this, &GrupoOpciones::alPresionar);
    connect(&grupo_, &QButtonGroup::idClicked, this, &GrupoOpciones::alSoltarPulsada);
}

void GrupoOpciones::agregar(QAbstractButton *opcion, int indice)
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
    QAbstractButton *elegida = opcion(indice);
    if (elegida->isChecked())
        emit pulsada(indice);
    else
        elegida->setChecked(true); // alCambiar runs the click handling
}

QAbstractButton *GrupoOpciones::opcion(int indice) const
{
    return grupo_.button(indice);
}

int GrupoOpciones::seleccionada() const
{
    return grupo_.checkedId();
}

void GrupoOpciones::alCambiar(int indice, bool marcada)
{
    if (marcada && !silencio_)
        emit pulsada(indice);
}

// A click on the option already selected changes nothing, so no toggle tells
// of it: remember at the press whether the option was selected already.
void GrupoOpciones::alPresionar(int indice)
{
    marcadaAlPresionar_ = opcion(indice)->isChecked() ? indice : -1;
}

void GrupoOpciones::alSoltarPulsada(int indice)
{
    const bool yaSeleccionada = marcadaAlPresionar_ == indice;
    marcadaAlPresionar_ = -1;
    if (yaSeleccionada)
        emit pulsada(indice);
}
