// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/acciones.h"
#include "shell/pdemater.h"
#include "shell/traduccion.h"
#include "shell/ventanas.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    traducirDialogosDeQt();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILMAR_APP_ID));
    // The program ends only through its own commands and the menu's close box.
    QApplication::setQuitOnLastWindowClosed(false);
    ventanas::mostrarMenu();
    // `quilmar FILE` (a double-click on a study) opens the study over the
    // menu once the menu is on the screen.
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() > 1) {
        const QString ruta = argumentos.at(1);
        QTimer::singleShot(0, ventanas::menu(), [ruta] { acciones::abrirArchivo(ventanas::menu(), ruta); });
    }
    const int resultado = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
