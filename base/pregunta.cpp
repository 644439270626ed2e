// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pregunta.h"

// Copies constant captions into a Pregunta, stopping at the first null or after all eight.
Pregunta desplegar(const PreguntaFija &fija)
{
    Pregunta p{QString::fromUtf8(fija.marco), {}};
    for (const char *opcion : fija.opciones) {
        if (!opcion)
            break;
        p.opciones << QString::fromUtf8(opcion);
    }
    return p;
}
