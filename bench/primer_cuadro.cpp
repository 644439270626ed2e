// SPDX-License-Identifier: GPL-3.0-or-later
#include "primer_cuadro.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

PrimerCuadro::PrimerCuadro(QWidget *ventana, bool decirTamano)
    : ventana_(ventana)
    , decirTamano_(decirTamano)
{
    ventana_->installEventFilter(this);
}

bool PrimerCuadro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ventana_ && evento->type() == QEvent::Paint && !pintada_) {
        pintada_ = true;
        // The window's children are painted and the frame flushed once this
        // event is over; a posted call runs after that.
        QTimer::singleShot(0, this, &PrimerCuadro::salir);
    }
    return false;
}

void PrimerCuadro::salir()
{
    // A round trip to the display: it has drawn everything sent before.
    QGuiApplication::sync();
    if (decirTamano_) {
        std::printf("%dx%d\n", ventana_->width(), ventana_->height());
        std::fflush(stdout);
    }
    std::_Exit(0);
}

bool pideTamano(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tamano") == 0)
            return true;
    }
    return false;
}
