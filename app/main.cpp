// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acciones.h"
#include "base/controles.h"
#include "base/traduccion.h"
#include "base/ventanas.h"
#include "guia/ventanaguia.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    traducirDialogosDeQt();
    ponerFuenteDelPrograma();
    VentanaGuia::instalarTeclaDeAyuda();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILMAR_APP_ID));
    // The program ends only through its own commands and the menu's close box.
    QApplication::setQuitOnLastWindowClosed(false);
    ventanas::mostrarMenu();
    // `quilmar FILE`, as a double-click on a study runs it.
    acciones::alArrancar(QCoreApplication::arguments());
    const int resultado = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
