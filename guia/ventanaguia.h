// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class ListaAccesible;
class QTextEdit;

// "Quilmar, Guía de uso": the user guide, with its pictures, in a window of
// its own that is read beside the others; a list of its sections above
// the text goes to each. The text is a read-only document read with the
// keyboard's caret: by line, by paragraph (Ctrl+Down, Ctrl+Up) and by
// heading (H, Shift+H), each heading said as one.
class VentanaGuia : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "ventana")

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

protected:
    void hideEvent(QHideEvent *evento) override;

private:
    VentanaGuia();
    void irA(const QString &titulo);

    ListaAccesible *secciones_;
    QTextEdit *texto_;
    // The window the guide was opened from, which has the keyboard back
    // when it closes.
    QPointer<QWidget> origen_;
};
