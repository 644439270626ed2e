// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/dialogoimprimir.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace informe {

QDialog *crearDialogoImprimir(QWidget *padre, const QString &documento,
                              std::function<void(QPagedPaintDevice &)> imprimir)
{
    auto *impresora = new QPrinter(QPrinter::HighResolution);
    if (!documento.isEmpty())
        impresora->setDocName(documento);
    auto *dialogo = new QPrintDialog(impresora, padre);
    dialogo->setObjectName(QStringLiteral("dialogo_imprimir"));
    // Read by informe::sinImpresora: the caller says so before the dialog.
    dialogo->setProperty("quilmar_sin_impresora", QPrinterInfo::availablePrinterNames().isEmpty());
    QObject::connect(dialogo, &QDialog::accepted, dialogo,
                     [impresora, imprimir = std::move(imprimir)] { imprimir(*impresora); });
    // The dialog does not own its printer; it is gone after the dialog.
    QObject::connect(dialogo, &QObject::destroyed, [impresora] { delete impresora; });
    return dialogo;
}

} // namespace informe

#ifdef QUILMAR_IMPRESION_MODULO
extern "C" Q_DECL_EXPORT QDialog *quilmar_dialogo_imprimir(QWidget *padre, const QString *documento,
                                                           const std::function<void(QPagedPaintDevice &)> *imprimir)
{
    return informe::crearDialogoImprimir(padre, *documento, *imprimir);
}
#endif
