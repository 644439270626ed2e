// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ventanapasos.h"

// Lifting with one hand: posture, sex, age, reach distance, frequency, unit.
class L1MANO : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 postura MEMBER postura)
    Q_PROPERTY(qint16 sexo MEMBER sexo)
    Q_PROPERTY(qint16 edad MEMBER edad)
    Q_PROPERTY(qint16 alcance MEMBER alcance)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)

public:
    L1MANO();

protected:
    void Siguiente() override;
    void Anterior() override;

private:
    void mostrarPosturas();
    void mostrarSexos();
    void mostrarEdades();
    void mostrarAlcances();
    void mostrarFrecuencias();

    qint16 postura = 0;    // 0 De pie, 1 Sentado, 2 De rodillas
    qint16 sexo = 0;       // 0 Masculino, 1 Femenino
    qint16 edad = 0;       // 1 to 3, the table column
    qint16 alcance = 0;    // 1 to 18, the table row
    qint16 frecuencia = 0; // 0 less than once a minute, 1 more: the table
};
