// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifting/preguntas.h"

#include <iterator>

namespace {

// Holds the captions and option texts of the two lifting wizards and turns a step number into the
// question to show. The order of the options is part of the data: answers travel as option
// indexes, and the weight tables compute their rows and columns from them. The one-hand reach step
// depends on the posture as well, and a second table gives the same reaches as numbers, so both
// must keep the same order.
static constexpr PreguntaFija kL2Manos[] = {
    {"Rango de levantamiento",
     {"Del piso a las rodillas", "Del piso a los hombros", "Del piso a la altura de la cabeza",
      "De las rodillas a los hombros", "De las rodillas a la altura de la cabeza",
      "De los hombros a la altura de la cabeza"}},
    {"Frecuencia de levantamiento",
     {"8 por hora", "1 cada 30 minutos", "1 cada 5 minutos", "1 por minuto", "4 por minuto", "8 por minuto",
      "12 por minuto", "16 por minuto"}},
    {"Tamaño de la caja",
     {"75 centimetros (29.5 pulgadas)", "48 centimetros (19.0 pulgadas)", "33 centimetros (13.0 pulgadas)"}},
};

// Step 4 is in kAlcances.
static constexpr PreguntaFija kL1Mano[] = {
    {"Postura", {"De pie", "Sentado", "De rodillas"}},
    {"Sexo", {"Masculino", "Femenino"}},
    {"Edad", {"Menor de 40 años", "De 41 a 50 años", "De 51 a 60 años"}},
    {"Distancia de alcance", {}},
    {"Frecuancia ", {"Menos de uno por minuto", "Más de uno por minuto"}},
};

// The reach distances of each posture, from the farthest to the nearest,
// written as they are shown.
static constexpr PreguntaFija kAlcances[3] = {
    {"Distancia de alcance", // De pie
     {"65 centimetros (25.6 pulgadas)", "60 centimetros (23.6 pulgadas)", "50 centimetros (19.7 pulgadas)",
      "35 centimetros (13.8 pulgadas)", "20 centimetros ( 7.9 pulgadas)", " 5 centimetros ( 2.0 pulgadas)"}},
    {"Distancia de alcance", // Sentado
     {"65 centimetros (25.6 pulgadas)", "50 centimetros (19.7 pulgadas)", "40 centimetros (15.7 pulgadas)",
      "30 centimetros (11.8 pulgadas)", "15 centimetros (5.9 puldadas)", " 5 centimetros (2.0 pulgadas)"}},
    {"Distancia de alcance", // De rodillas
     {"65 centimetros (25.6 pulgadas)", "60 centimetros (23.6 pulgadas)", "55 centimetros (21.6 pulgadas)",
      "30 centimetros (11.8 pulgadas)", "25 centimetros ( 9.8 pulgadas)", "15 centimetros ( 5.9 pulgadas"}},
};

// The reach of each of those options in centimetres, in the same order.
static constexpr int kAlcancesCm[3][6] = {
    {65, 60, 50, 35, 20, 5},  // De pie
    {65, 50, 40, 30, 15, 5},  // Sentado
    {65, 60, 55, 30, 25, 15}, // De rodillas
};

} // namespace

Pregunta l2manos::pregunta(int paso)
{
    return desplegar(kL2Manos, paso);
}

Pregunta l1mano::pregunta(int paso, qint16 postura)
{
    // Step 4 has to be caught before the general lookup, because its entry in kL1Mano has no
    // options. A posture outside 0 to 2 gives an empty question instead of reading past kAlcances.
    if (paso == 4)
        return postura >= 0 && postura <= 2 ? desplegar(kAlcances[postura]) : Pregunta{};
    return desplegar(kL1Mano, paso);
}

int l1mano::alcanceCm(qint16 postura, qint16 opcion)
{
    // The posture is tested first, since it indexes the row whose size limits the option. Posture
    // 1 with option 2 gives 40, matching "40 centimetros"; option 6 gives -1.
    if (postura < 0 || postura > 2 || opcion < 0 || opcion >= int(std::size(kAlcancesCm[postura])))
        return -1;
    return kAlcancesCm[postura][opcion];
}
