// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acciones.h"
#include "app/programa.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "estudio/control.h"
#include "estudio/recuperacion.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    // `--version` and `--help` answer before any window system is reached,
    // so that they work without a desktop too.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto respuesta = programa::respuestaSinVentanas(argumentos)) {
        escribirEnLaSalida(*respuesta);
        return 0;
    }
    prepararFuentesDeLaPlataforma();
    QApplication aplicacion(argc, argv);
    programa::preparar();
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILMAR_APP_ID));
    // Unsaved work is copied aside while the program runs; a clean end
    // removes the copies (with the study and its lock, before the windows go).
    Recuperacion copias(recuperacion::carpetaDelUsuario());
    QObject::connect(&copias, &Recuperacion::fallo, &copias,
                     [](const QString &error) { acciones::avisarCopiaFallida(error); });
    ventanas::mostrarMenu();
    // What a program that crashed left, before anything else is opened.
    QTimer::singleShot(0, ventanas::menu(), [] {
        if (QWidget *menu = ventanas::menu())
            acciones::ofrecerRecuperacion(menu, recuperacion::carpetaDelUsuario());
    });
    // `quilmar FILE`, as a double-click on a study runs it.
    acciones::alArrancar(QCoreApplication::arguments());
    const int resultado = QApplication::exec();
    estudio::abrir(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return resultado;
}
