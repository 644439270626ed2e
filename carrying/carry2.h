// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ventanapasos.h"

// Carrying with two hands (women): distance, frequency, carry height, unit.
class CARRY2 : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 distancia MEMBER distancia)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)
    Q_PROPERTY(qint16 columna MEMBER columna)

public:
    CARRY2();

protected:
    void Siguiente() override;
    void Anterior() override;
    void OpcionPulsada(int i) override;

private:
    void mostrarDistancias();
    void mostrarFrecuencias();
    void mostrarNiveles();
    void repetirFrecuencia(int i);

    qint16 distancia = 0;  // 1 to 3
    qint16 frecuencia = 0; // 1 to 7, the table row
    qint16 columna = 0;    // 1 to 6
};
