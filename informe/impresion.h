// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace informe {

// Qt's print dialog over `padre` (see dialogoimprimir.h), not yet shown: the
// caller opens it. Null when the part that prints cannot be loaded, with
// `error` the message that says so.
QDialog *dialogoImprimir(QWidget *padre, const QString &documento,
                         std::function<void(QPagedPaintDevice &)> imprimir, QString *error);

} // namespace informe
