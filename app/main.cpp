// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acciones.h"
#include "app/programa.h"
#include "base/ventanas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    programa::preparar();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILMAR_APP_ID));
    ventanas::mostrarMenu();
    // `quilmar FILE`, as a double-click on a study runs it.
    acciones::alArrancar(QCoreApplication::arguments());
    const int resultado = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
