#include "shell/ventanas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    // The program ends only through its own commands and the menu's close box.
    QApplication::setQuitOnLastWindowClosed(false);
    ventanas::mostrarMenu();
    const int resultado = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
