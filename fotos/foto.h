// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One photo of a task as a study keeps it (see fotos/fotos.h for how it is
// made): Qt Core alone, for what only stores or writes it.
namespace fotos {

struct Foto {
    QByteArray datos; // JPEG or PNG, as written by fotos::deDatos or deImagen
    QString pie;      // the caption, possibly empty

    friend bool operator==(const Foto &, const Foto &) = default;
};

// Whether `datos` start as a JPEG or a PNG file does.
bool esJpegOPng(const QByteArray &datos);

} // namespace fotos
