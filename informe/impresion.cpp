// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/impresion.h"

#include "base/modulos.h"
#include "informe/dialogoimprimir.h"

#include <QDialog>

namespace informe {

// With QUILMAR_IMPRESION_MODULO defined, the dialog is made through the module's entry point,
// looked up by name at run time; otherwise crearDialogoImprimir is called directly and `error` is
// never written.
QDialog *dialogoImprimir(QWidget *padre, const QString &documento, std::function<void(QPagedPaintDevice &)> imprimir,
                         QString *error)
{
#ifdef QUILMAR_IMPRESION_MODULO
    QString falta;
    const auto crear = reinterpret_cast<EntradaImpresion>(
        modulos::entrada(kModuloImpresion, kEntradaImpresion, QStringLiteral("imprime"), &falta));
    // `error` is written unchecked, so it must point to a string.
    if (!crear) {
        *error = QStringLiteral("No se puede imprimir: %1.").arg(falta);
        return nullptr;
    }
    // The addresses need to last only for this call: the entry point copies the function into the
    // dialog's connection before returning.
    return crear(padre, &documento, &imprimir);
#else
    Q_UNUSED(error);
    return crearDialogoImprimir(padre, documento, std::move(imprimir));
#endif
}

bool sinImpresora(const QDialog *dialogo)
{
    // Reads what crearDialogoImprimir noted when the dialog was made; a null dialog, or one
    // without the property, gives false.
    return dialogo && dialogo->property("quilmar_sin_impresora").toBool();
}

QString textoSinImpresora()
{
    return imprimeAArchivo()
               ? QStringLiteral("No hay ninguna impresora instalada en este equipo. Puede guardarlo en PDF, "
                                "para imprimirlo en otro equipo, o imprimirlo a un archivo.")
               : QStringLiteral("No hay ninguna impresora instalada en este equipo. Puede guardarlo en PDF, "
                                "para imprimirlo en otro equipo.");
}

bool imprimeAArchivo()
{
#if defined(Q_OS_WIN)
    return false;
#else
    return true;
#endif
}

} // namespace informe
