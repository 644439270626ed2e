// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, ending once the menu's first frame is on screen.

#include "primer_cuadro.h"

#include "app/pdemater.h"
#include "app/programa.h"
#include "base/ventanas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const bool tamano = pideTamano(argc, argv);
    QApplication aplicacion(argc, argv);
    programa::preparar();
    ventanas::mostrarMenu();
    PrimerCuadro primerCuadro(ventanas::menu(), tamano);
    return QApplication::exec();
}
