// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ventanapasos.h"

// Carrying with one hand (women): distance, frequency, unit.
class CARRY1 : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 distancia MEMBER distancia)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)

public:
    CARRY1();

protected:
    void Siguiente() override;
    void Anterior() override;

private:
    void mostrarDistancias();
    void mostrarFrecuencias();

    qint16 distancia = 0;  // 1 to 3
    qint16 frecuencia = 0; // 1 or 2
};
