// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programa.h"

#include "base/controles.h"
#include "base/estilo.h"
#include "base/traduccion.h"
#include "guia/ventanaguia.h"

#include <QApplication>

namespace programa {

void preparar()
{
    ponerEstiloDelPrograma();
    traducirDialogosDeQt();
    ponerFuenteDelPrograma();
    VentanaGuia::instalarTeclaDeAyuda();
    // The program ends only through its own commands and the menu's close box.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace programa
