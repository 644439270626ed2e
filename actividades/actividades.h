// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/descriptor.h"
#include "carrying/actividades.h"
#include "lifting/actividades.h"
#include "pushpull/actividades.h"

#include <iterator>

// Every activity the program knows, each once: the registry the menu, the
// guide, the evaluations without a window and the tests read.
namespace actividades {

// Awkward postures: in the menu, with no evaluation yet.
inline constexpr DescriptorActividad kPosturas = {
    .actividad = Actividad::Posturas,
    .menu = {3840, 4400, 270},
};

// In the activities' order, the menu's.
inline constexpr const DescriptorActividad *kRegistro[] = {
    &l2manos::kDescriptor, &l1mano::kDescriptor, &carry2::kDescriptor, &carry1::kDescriptor,
    &push2::kDescriptor,   &pull2::kDescriptor,  &pp1::kDescriptor,    &kPosturas,
};

static_assert([] {
    if (std::size(kRegistro) != std::size_t(kNumeroActividades))
        return false;
    for (int i = 0; i < kNumeroActividades; ++i) {
        if (qint16(kRegistro[i]->actividad) != i)
            return false;
    }
    return true;
}());

constexpr const DescriptorActividad &descriptor(Actividad actividad)
{
    return *kRegistro[qint16(actividad)];
}

// The descriptor of activity number `numero`; null for a number that is none.
constexpr const DescriptorActividad *descriptor(qint16 numero)
{
    return numero >= 0 && numero < kNumeroActividades ? kRegistro[numero] : nullptr;
}

} // namespace actividades
