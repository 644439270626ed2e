// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/pregunta.h"
#include "base/ventanapasos.h"
#include "pushpull/tabla_fuerzas.h"

// Pushing or pulling with both hands: distance, frequency, height of the
// hands, unit. Looks up the maximum initial and the maximum sustained force
// in pounds, -1 for both when the tables give none. The push and the pull
// windows differ only in what their Variante holds.
class FuerzaDosManos : public VentanaPasos
{
    Q_OBJECT
    Q_PROPERTY(qint16 distancia MEMBER distancia)
    Q_PROPERTY(qint16 frecuencia MEMBER frecuencia)
    Q_PROPERTY(qint16 columna MEMBER columna)

public:
    struct Variante {
        VentanaPasos::Disposicion disposicion;
        Pregunta (*pregunta)(int paso);
        const char *infoDistancia;
        const char *ecoFrecuencia; // the frequency hint, followed by the option chosen
        const TablaFuerzas *tabla;
    };

protected:
    explicit FuerzaDosManos(const Variante &variante);

    void Registrar(qint16 n) override;
    void PreparaPaso(qint16 n) override;
    void OpcionPulsada(int i) override;

private:
    QString ecoFrecuencia(int i) const;

    const Variante &variante;
    qint16 distancia = 0;
    qint16 frecuencia = 0; // 1 to 7, the row of both tables
    qint16 columna = 0;    // 1 to 18
};
