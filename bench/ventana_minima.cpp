// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program can do to put a window of the menu's size
// on screen: one empty window, shown the way the menu is, ending once its
// first frame is on screen. What the program's start-up costs above this is
// the program's own.
//
// With --texto the window also shows one line of text, the menu's title in
// its font: the least any window with text pays, fonts included.

#include "primer_cuadro.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

// The menu's design size in twips, turned into pixels as the program does.
constexpr int kAnchoTwips = 9075;
constexpr int kAltoTwips = 7185;

int pixeles(int twips)
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInch() : 96.0;
    return qRound(twips * ppp / 1440.0);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool tamano = pideTamano(argc, argv);
    QApplication aplicacion(argc, argv);
    QWidget ventana;
    ventana.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::Tool);
    ventana.resize(pixeles(kAnchoTwips), pixeles(kAltoTwips));
    if (QCoreApplication::arguments().contains(QStringLiteral("--texto"))) {
        auto *texto =
            new QLabel(QStringLiteral("Evaluación de pesos recomendados para el manejo de materiales"), &ventana);
        QFont fuente(QStringLiteral("Arial"));
        fuente.setPointSizeF(15.75);
        fuente.setBold(true);
        texto->setFont(fuente);
        texto->setGeometry(pixeles(360), pixeles(120), pixeles(8295), pixeles(855));
    }
    ventana.setWindowState(ventana.windowState() | Qt::WindowMaximized);
    ventana.show();
    PrimerCuadro primerCuadro(&ventana, tamano);
    return QApplication::exec();
}
