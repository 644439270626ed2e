// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/opcion.h"

#include "base/accesible.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kFlagsTexto = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}

Opcion::Opcion(QWidget *padre, const QRect &geometria)
    : QRadioButton(padre)
    , altoDeDiseno_(geometria.height())
{
    setGeometry(geometria);
    connect(this, &QAbstractButton::toggled, this, &Opcion::fijarParadaTab);
}

void Opcion::ponerTexto(const QString &texto)
{
    setText(texto);
    // Spoken without the spaces the eye skips.
    accesible::nombrarComo(this, texto);
    ajustarAlto();
}

QRect Opcion::rectTexto() const
{
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QRect indicador = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcion, this);
    const int espacio = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opcion, this);
    QRect r = rect();
    r.setLeft(indicador.right() + 1 + espacio);
    return r;
}

int Opcion::altoNecesario() const
{
    if (text().isEmpty())
        return 0;
    const QRect ancho(0, 0, rectTexto().width(), 1 << 16);
    return fontMetrics().boundingRect(ancho, kFlagsTexto, text()).height();
}

void Opcion::ajustarAlto()
{
    resize(width(), qMax(altoDeDiseno_, altoNecesario()));
}

void Opcion::changeEvent(QEvent *evento)
{
    QRadioButton::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        ajustarAlto();
}

void Opcion::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    opcion.text.clear();
    opcion.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcion, this);
    pintor.drawPrimitive(QStyle::PE_IndicatorRadioButton, opcion);

    const QRect r = rectTexto();
    pintor.drawItemText(r, kFlagsTexto, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus() && !text().isEmpty()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = fontMetrics().boundingRect(r, kFlagsTexto, text()).adjusted(-1, 0, 1, 0) & rect();
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

// Tab enters a group of options at the one selected, as desktops do.
void Opcion::focusInEvent(QFocusEvent *evento)
{
    const bool porTab = evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason;
    QAbstractButton *elegida = group() ? group()->checkedButton() : nullptr;
    if (porTab && elegida && elegida != this && elegida->isVisible() && elegida->isEnabled()) {
        elegida->setFocus(evento->reason());
        return;
    }
    QRadioButton::focusInEvent(evento);
    fijarParadaTab(); // Qt has just moved the Tab stop to where the focus is
}

// Tab stops only at the selected option of the group (at every option while
// none is selected). Qt keeps the stop where the focus last was, which can
// be an option that a step has hidden since, leaving no stop in the group.
void Opcion::fijarParadaTab()
{
    const QList<QAbstractButton *> opciones = group() ? group()->buttons() : QList<QAbstractButton *>{this};
    const bool ninguna = !group() || !group()->checkedButton();
    for (QAbstractButton *opcion : opciones)
        opcion->setFocusPolicy(ninguna || opcion->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Only clicks change the state through here, never setChecked() or toggle().
void Opcion::nextCheckState()
{
    enClic_ = true;
    QRadioButton::nextCheckState();
    enClic_ = false;
}

// The whole box answers a click, not only the indicator and the first line.
bool Opcion::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
