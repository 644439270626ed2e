// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Ends the process as soon as the first frame of `ventana` is on screen:
// once its first paint has been flushed and the display has handled every
// request sent so far. With "--tamano" it first prints the window's size,
// so that two programs can be checked to show windows of one size.
//
// The process leaves without tearing the application down: what is timed is
// the way to the first frame, not the way out.
class PrimerCuadro : public QObject
{
public:
    PrimerCuadro(QWidget *ventana, bool decirTamano);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void salir();

    QWidget *ventana_;
    bool decirTamano_;
    bool pintada_ = false;
};

// Whether "--tamano" is among the arguments.
bool pideTamano(int argc, char *argv[]);
