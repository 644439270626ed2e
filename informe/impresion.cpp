// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/impresion.h"

#include "base/modulos.h"
#include "informe/dialogoimprimir.h"

namespace informe {

// Makes the print dialog through an entry looked up in a module or by a direct call, as the build
// sets; null and a message in `error` if the module fails.
QDialog *dialogoImprimir(QWidget *padre, const QString &documento,
                         std::function<void(QPagedPaintDevice &)> imprimir, QString *error)
{
#ifdef QUILMAR_IMPRESION_MODULO
    QString falta;
    const auto crear = reinterpret_cast<EntradaImpresion>(
        modulos::entrada(kModuloImpresion, kEntradaImpresion, QStringLiteral("imprime"), &falta));
    if (!crear) {
        *error = QStringLiteral("No se puede imprimir: %1.").arg(falta);
        return nullptr;
    }
    // These point to this call's parameters, so the entry must take what it needs before it
    // returns.
    return crear(padre, &documento, &imprimir);
#else
    Q_UNUSED(error);
    return crearDialogoImprimir(padre, documento, std::move(imprimir));
#endif
}

} // namespace informe
