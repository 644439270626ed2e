// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

// An option button whose caption wraps onto more lines when it does not fit
// its width, as a label's does. The button keeps its designed place and
// grows downward only as far as its caption needs.
class Opcion : public QRadioButton
{
    Q_OBJECT

public:
    Opcion(QWidget *padre, const QRect &geometria);

    // Sets the caption and fits the height to it.
    void ponerTexto(const QString &texto);

    // Height the caption needs at the button's width.
    int altoNecesario() const;

    // True while a click (mouse, keyboard, or a press by assistive
    // technology) is selecting the option, as opposed to code selecting it.
    bool enClic() const { return enClic_; }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent *evento) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;

private:
    QRect rectTexto() const;
    void ajustarAlto();
    void fijarParadaTab();

    int altoDeDiseno_;
    bool enClic_ = false;
};
