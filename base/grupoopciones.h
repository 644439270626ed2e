// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QObject>

class Opcion;

// An indexed group of options, one of them selected at a time, whose click
// handling runs whenever an option becomes the selected one, whatever
// selected it (mouse, keyboard, code or assistive technology), and when the
// user clicks the option that is already selected. It runs once each time.
class GrupoOpciones : public QObject
{
    Q_OBJECT

public:
    explicit GrupoOpciones(QObject *padre = nullptr);

    // Adds an option under `indice`. Adding never runs the click handling.
    void agregar(Opcion *opcion, int indice);

    // Marks an option as selected without any click handling: the state the
    // window is designed with, before it handles any event.
    void marcar(int indice);

    // Selects an option from code; its click handling runs as for a click.
    void seleccionar(int indice);

    Opcion *opcion(int indice) const;
    int seleccionada() const;

signals:
    void pulsada(int indice);

private:
    void alCambiar(int indice, bool marcada);

    QButtonGroup grupo_;
    bool silencio_ = false;
};
