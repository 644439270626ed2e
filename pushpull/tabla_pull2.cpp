// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/tabla_pull2.h"

namespace pull2 {

// clang-format off
const TablaFuerzas kFuerzas = {
    // Maximum initial pulling force, pounds; row = frecuencia, column = columna.
    .inicial = {
        // Al nivel de los hombros         Al nivel de los codos           Al nivel de las rodillas
        //  7   25   50  100  150  200      7   25   50  100  150  200      7   25   50  100  150  200  pies
        {  35,  -1,  -1,  -1,  -1,  -1,    35,  -1,  -1,  -1,  -1,  -1,    37,  -1,  -1,  -1,  -1,  -1 },  // 6 segundos
        {  42,  -1,  -1,  -1,  -1,  -1,    42,  -1,  -1,  -1,  -1,  -1,    44,  -1,  -1,  -1,  -1,  -1 },  // 12 segundos
        {  44,  42,  35,  31,  31,  -1,    46,  42,  37,  33,  33,  -1,    48,  44,  37,  35,  35,  -1 },  // 1 minuto
        {  46,  42,  35,  35,  35,  31,    48,  44,  37,  35,  35,  33,    51,  46,  40,  37,  37,  33 },  // 2 minutos
        {  53,  46,  40,  37,  33,  33,    55,  48,  42,  40,  40,  35,    57,  51,  44,  40,  40,  35 },  // 5 minutos
        {  55,  48,  42,  40,  35,  35,    57,  51,  44,  42,  42,  37,    59,  53,  46,  44,  44,  40 },  // 30 minutos
        {  57,  53,  44,  44,  40,  40,    59,  55,  46,  46,  46,  42,    62,  57,  48,  48,  48,  44 },  // 8 horas
    },
    // Maximum sustained pulling force, pounds; row = frecuencia, column = columna.
    .sostenida = {
        // Al nivel de los hombros         Al nivel de los codos           Al nivel de las rodillas
        //  7   25   50  100  150  200      7   25   50  100  150  200      7   25   50  100  150  200  pies
        {  15,  -1,  -1,  -1,  -1,  -1,    15,  -1,  -1,  -1,  -1,  -1,    13,  -1,  -1,  -1,  -1,  -1 },  // 6 segundos
        {  22,  -1,  -1,  -1,  -1,  -1,    22,  -1,  -1,  -1,  -1,  -1,    20,  -1,  -1,  -1,  -1,  -1 },  // 12 segundos
        {  29,  26,  20,  15,  13,  -1,    29,  24,  20,  15,  13,  -1,    26,  24,  18,  13,  13,  -1 },  // 1 minuto
        {  31,  26,  22,  20,  20,  13,    29,  26,  22,  20,  18,  11,    26,  24,  20,  18,  18,  11 },  // 2 minutos
        {  33,  29,  24,  22,  20,  15,    33,  29,  24,  20,  20,  15,    29,  26,  22,  20,  18,  13 },  // 5 minutos
        {  35,  31,  26,  22,  20,  15,    35,  31,  26,  22,  20,  15,    31,  29,  24,  20,  18,  13 },  // 30 minutos
        {  44,  40,  33,  31,  26,  22,    42,  37,  31,  29,  26,  20,    40,  35,  29,  26,  24,  20 },  // 8 horas
    },
    .primeraDistancia = 1,
};
// clang-format on

} // namespace pull2
