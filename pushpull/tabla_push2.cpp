// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushpull/tabla_push2.h"

namespace push2 {

// clang-format off
const TablaFuerzas kFuerzas = {
    // Maximum initial pushing force, pounds; row = frecuencia, column = columna.
    .inicial = {
        // Al nivel de los hombros         Al nivel de los codos           Al nivel de las rodillas
        //  7   25   50  100  150  200      7   25   50  100  150  200      7   25   50  100  150  200  pies
        {  37,  -1,  -1,  -1,  -1,  -1,    37,  -1,  -1,  -1,  -1,  -1,    31,  -1,  -1,  -1,  -1,  -1 },  // 6 segundos
        {  40,  -1,  -1,  -1,  -1,  -1,    40,  -1,  -1,  -1,  -1,  -1,    33,  -1,  -1,  -1,  -1,  -1 },  // 12 segundos
        {  46,  42,  37,  33,  33,  -1,    46,  44,  37,  33,  33,  -1,    37,  37,  31,  29,  29,  -1 },  // 1 minuto
        {  48,  44,  37,  35,  35,  31,    48,  44,  37,  35,  35,  33,    37,  37,  33,  31,  31,  26 },  // 2 minutos
        {  53,  48,  42,  37,  37,  33,    53,  48,  42,  40,  40,  35,    42,  42,  35,  33,  33,  29 },  // 5 minutos
        {  55,  51,  44,  42,  42,  37,    55,  51,  44,  42,  42,  37,    44,  44,  37,  35,  35,  31 },  // 30 minutos
        {  59,  53,  46,  46,  46,  42,    59,  55,  46,  46,  46,  42,    46,  46,  40,  40,  40,  35 },  // 8 horas
    },
    // Maximum sustained pushing force, pounds; row = frecuencia, column = columna.
    .sostenida = {
        // Al nivel de los hombros         Al nivel de los codos           Al nivel de las rodillas
        //  7   25   50  100  150  200      7   25   50  100  150  200      7   25   50  100  150  200  pies
        {  18,  -1,  -1,  -1,  -1,  -1,    15,  -1,  -1,  -1,  -1,  -1,    13,  -1,  -1,  -1,  -1,  -1 },  // 6 segundos
        {  22,  -1,  -1,  -1,  -1,  -1,    20,  -1,  -1,  -1,  -1,  -1,    18,  -1,  -1,  -1,  -1,  -1 },  // 12 segundos
        {  31,  24,  18,  13,  13,  -1,    29,  24,  18,  15,  13,  -1,    24,  22,  18,  13,  13,  -1 },  // 1 minuto
        {  31,  24,  20,  18,  18,   9,    29,  24,  22,  20,  18,   9,    24,  24,  20,  18,  15,   9 },  // 2 minutos
        {  35,  26,  22,  20,  18,  13,    33,  29,  24,  20,  18,  13,    29,  26,  22,  18,  18,  13 },  // 5 minutos
        {  37,  29,  24,  20,  18,  13,    35,  29,  24,  22,  20,  15,    31,  26,  22,  20,  18,  13 },  // 30 minutos
        {  46,  35,  29,  26,  24,  20,    42,  37,  31,  29,  26,  20,    37,  33,  29,  26,  24,  18 },  // 8 horas
    },
    .primeraDistancia = 0,
};
// clang-format on

} // namespace push2
