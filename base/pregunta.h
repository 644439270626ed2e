// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// One question step as a question window shows it: the frame caption and the
// captions of its options, from index 0; the window hides the others.
struct Pregunta {
    QString marco;
    QStringList opciones;
};

// The same held as constant data: options past the last one are null.
struct PreguntaFija {
    const char *marco;
    const char *opciones[8];
};

Pregunta desplegar(const PreguntaFija &fija);

// Step `paso` (from 1) of a window's list of questions; an empty question
// for any other number.
template <int N>
Pregunta desplegar(const PreguntaFija (&pasos)[N], int paso)
{
    return paso >= 1 && paso <= N ? desplegar(pasos[paso - 1]) : Pregunta{};
}
