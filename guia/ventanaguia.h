// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QComboBox;
class QTextBrowser;

// "Quilmar, Guía de uso": the user guide, with its pictures, in a window of
// its own that is read beside the others; a list of its sections above
// the text goes to each.
class VentanaGuia : public QWidget
{
    Q_OBJECT

public:
    // Shows the guide at section `titulo` (at its start when empty or when
    // the guide has no such section): the open guide brought forward, or a
    // new one.
    static VentanaGuia *mostrar(const QString &titulo = {});

    // Shows the guide at the section of window `ventana` (see
    // guia::seccionDe), or of the window it is over; nothing in the guide
    // itself.
    static void mostrarPara(QWidget *ventana);

    // The title of the section last gone to, empty at the guide's start.
    QString seccionActual() const;

    // F1 anywhere in the program opens the guide at the section of the
    // window it was pressed in. Call once, after the application object
    // exists.
    static void instalarTeclaDeAyuda();

private:
    VentanaGuia();
    void irA(const QString &titulo);

    QComboBox *secciones_;
    QTextBrowser *texto_;
};
