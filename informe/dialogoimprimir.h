// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// Qt's print dialog, the only part of the program that needs Qt's print
// support: on Linux it is a module of its own, loaded the first time the
// user prints, so that the library is not in memory from the start.
namespace informe {

// The dialog over `padre`, named "dialogo_imprimir", with a printer of its
// own that goes with it; `documento` names the print job (none when empty).
// Once it is accepted, `imprimir` prints on the printer chosen.
QDialog *crearDialogoImprimir(QWidget *padre, const QString &documento,
                              std::function<void(QPagedPaintDevice &)> imprimir);

// The module's file and its entry point, which calls crearDialogoImprimir.
inline constexpr char kModuloImpresion[] = "quilmar_impresion";
inline constexpr char kEntradaImpresion[] = "quilmar_dialogo_imprimir";
using EntradaImpresion = QDialog *(*)(QWidget *padre, const QString *documento,
                                      const std::function<void(QPagedPaintDevice &)> *imprimir);

} // namespace informe
