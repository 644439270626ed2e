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
QDialog *dialogoImprimir(QWidget *padre, const QString &documento, std::function<void(QPagedPaintDevice &)> imprimir,
                         QString *error);

// Whether no printer is installed where the dialog `dialogo` would print.
bool sinImpresora(const QDialog *dialogo);

// What the windows say then, before offering "Guardar PDF...".
QString textoSinImpresora();

// Whether the print dialog can still print into a file without a printer
// (Qt's own dialog can; Windows' has nothing to offer then).
bool imprimeAArchivo();

} // namespace informe
