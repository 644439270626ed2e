// SPDX-License-Identifier: GPL-3.0-or-later
#include "lifting/tabla_l1mano.h"

namespace l1mano {
namespace {

// Pounds; row = alcance, column = edad. Rows 1-6 standing, 7-12 sitting,
// 13-18 kneeling; within each posture from the farthest reach to the nearest.

// Less than one lift a minute.
// clang-format off
static constexpr double tabla_menos_frecuente[18][3] = {
    //  Menor     De 41     De 51
    //  de 40     a 50      a 60
    {   22,       22,       19.8 },  //  1  De pie       65 cm
    {   26.4,     26.4,     24.2 },  //  2  De pie       60 cm
    {   33,       33,       28.6 },  //  3  De pie       50 cm
    {   44,       44,       39.6 },  //  4  De pie       35 cm
    {   55,       55,       48.4 },  //  5  De pie       20 cm
    {   66,       66,       59.4 },  //  6  De pie        5 cm
    {   22,       19.8,     17.6 },  //  7  Sentado      65 cm
    {   33,       30.8,     26.4 },  //  8  Sentado      50 cm
    {   44,       39.6,     35.2 },  //  9  Sentado      40 cm
    {   55,       50.6,     44   },  // 10  Sentado      30 cm
    {   66,       59.4,     52.8 },  // 11  Sentado      15 cm
    {   77,       70.4,     61.6 },  // 12  Sentado       5 cm
    {   26.4,     22,       19.8 },  // 13  De rodillas  65 cm
    {   33,       26.4,     24.2 },  // 14  De rodillas  60 cm
    {   37.4,     28.6,     26.4 },  // 15  De rodillas  55 cm
    {   44,       35.2,     33   },  // 16  De rodillas  30 cm
    {   55,       44,       39.6 },  // 17  De rodillas  25 cm
    {   66,       50.6,     48.4 },  // 18  De rodillas  15 cm
};
// clang-format on

// More than one lift a minute.
// clang-format off
static constexpr double tabla_mas_frecuente[18][3] = {
    //  Menor     De 41     De 51
    //  de 40     a 50      a 60
    {   15.4,     15.4,     13.9 },  //  1  De pie       65 cm
    {   18.5,     18.5,     16.9 },  //  2  De pie       60 cm
    {   23.1,     23.1,     20   },  //  3  De pie       50 cm
    {   30.8,     30.8,     27.7 },  //  4  De pie       35 cm
    {   38.5,     38.5,     33.9 },  //  5  De pie       20 cm
    {   46.2,     46.2,     41.6 },  //  6  De pie        5 cm
    {   15.4,     13.9,     12.3 },  //  7  Sentado      65 cm
    {   23.1,     21.8,     18.5 },  //  8  Sentado      50 cm
    {   30.8,     27.7,     24.6 },  //  9  Sentado      40 cm
    {   38.5,     35.4,     30.8 },  // 10  Sentado      30 cm
    {   46.2,     41.6,     37   },  // 11  Sentado      15 cm
    {   53.9,     49.3,     43.1 },  // 12  Sentado       5 cm
    {   18.5,     15.4,     13.9 },  // 13  De rodillas  65 cm
    {   23.1,     18.5,     16.9 },  // 14  De rodillas  60 cm
    {   26.2,     20,       18.5 },  // 15  De rodillas  55 cm
    {   30.8,     24.6,     23.1 },  // 16  De rodillas  30 cm
    {   38.5,     30.8,     27.7 },  // 17  De rodillas  25 cm
    {   46.2,     35.4,     33.9 },  // 18  De rodillas  15 cm
};
// clang-format on

constexpr double kFactorMujeres = 0.65;

} // namespace

double tabla(qint16 frecuencia, qint16 edad, qint16 alcance)
{
    Q_ASSERT(frecuencia >= 0 && frecuencia <= 1 && edad >= 1 && edad <= 3 && alcance >= 1 && alcance <= 18);
    const auto &t = frecuencia == 0 ? tabla_menos_frecuente : tabla_mas_frecuente;
    return t[alcance - 1][edad - 1];
}

double peso(qint16 frecuencia, qint16 sexo, qint16 edad, qint16 alcance)
{
    const double libras = tabla(frecuencia, edad, alcance);
    return sexo == 1 ? libras * kFactorMujeres : libras;
}

qint16 alcance(qint16 postura, int opcion)
{
    return static_cast<qint16>((opcion + 1) + 6 * postura);
}

// Posture, sex, age, reach distance, frequency.
Valores valores(const QList<qint16> &o)
{
    return {peso(o[4], o[1], static_cast<qint16>(o[2] + 1), alcance(o[0], o[3]))};
}

} // namespace l1mano
