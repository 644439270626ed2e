// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programa.h"

#include "app/aplicacion.h"
#include "base/accesible.h"
#include "base/controles.h"
#include "base/estilo.h"
#include "base/traduccion.h"
#include "base/ventanas.h"
#include "guia/ventanaguia.h"

#include <QApplication>

namespace programa {

// Serves the two stages of start-up: main first passes the arguments to respuestaSinVentanas and
// exits if a text comes back; otherwise it creates the QApplication and runs preparar before
// ventanas::mostrarMenu.
void preparar()
{
    ponerEstiloDelPrograma();
    traducirDialogosDeQt();
    ponerFuenteDelPrograma();
    VentanaGuia::instalarTeclaDeAyuda();
    // Hands over the function, not a menu, so no window is built here.
    ventanas::alCargarMenu(aplicacion::crearMenu);
    // Needs the QApplication to exist: without qApp the message filter is not installed, and Qt's
    // own accessibility factory must already be in place for this one to be asked first.
    accesible::ponerCampos();
    // The program ends only through its own commands and the menu's close box.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::optional<QString> respuestaSinVentanas(const QStringList &argumentos)
{
    // The program name counts: `quilmar --help` gives 2, while `quilmar --help x` gives 3 and
    // starts the windows.
    if (argumentos.size() != 2)
        return std::nullopt;
    if (argumentos.at(1) == QLatin1String("--version"))
        return QStringLiteral("Quilmar %1\n"
                              "Licencia GPL-3.0 o posterior: es software libre; puede modificarlo y\n"
                              "redistribuirlo. No tiene ninguna garantía, en la medida en que lo\n"
                              "permita la ley.\n")
            .arg(QStringLiteral(QUILMAR_VERSION));
    if (argumentos.at(1) == QLatin1String("--help"))
        return QStringLiteral("Uso: quilmar [ESTUDIO.quilmar]\n"
                              "Da el peso o la fuerza máxima recomendada para una tarea de manejo\n"
                              "manual de materiales. Abre el estudio ESTUDIO.quilmar, si se indica;\n"
                              "si no, muestra el menú de actividades.\n"
                              "\n"
                              "Opciones:\n"
                              "  --help     muestra esta ayuda y termina\n"
                              "  --version  muestra la versión y termina\n");
    // A lone study path ends here too.
    return std::nullopt;
}

} // namespace programa
