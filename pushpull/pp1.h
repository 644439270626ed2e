// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ventanapasos.h"

// Pushing or pulling with one hand: activity, frequency, hand used, unit.
class PP1 : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 actividad_pp MEMBER actividad_pp)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)
    Q_PROPERTY(qint16 mano MEMBER mano)

public:
    PP1();

protected:
    void Registrar(qint16 n) override;
    void PreparaPaso(qint16 n) override;

private:
    qint16 actividad_pp = 0; // 1 push, 2 pull
    qint16 frecuencia = 0;   // 1 or 2
    qint16 mano = 0;         // 0 the dominant hand, 1 the other
};
