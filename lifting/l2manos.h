// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ventanapasos.h"

class QLabel;

// Lifting or lowering with two hands (women): lifting range, frequency,
// box size, unit.
class L2Manos : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 rango MEMBER rango)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)
    Q_PROPERTY(qint16 columna MEMBER columna)

public:
    L2Manos();

protected:
    void Siguiente() override;
    void Anterior() override;
    void OpcionPulsada(int i) override;

private:
    void mostrarRangos();
    void mostrarFrecuencias();
    void mostrarCajas();

    QLabel *Label1;

    qint16 rango = 0;      // 1 to 6
    qint16 frecuencia = 0; // 1 to 8, the table row
    qint16 columna = 0;    // 1 to 18
};
