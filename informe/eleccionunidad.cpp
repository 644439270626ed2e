// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/eleccionunidad.h"

#include "results/textos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

EleccionUnidad::EleccionUnidad(const QString &nombre, qint16 unidad, QWidget *padre)
    : QWidget(padre)
{
    setObjectName(nombre);
    // Its label's mnemonic gives it the focus, which goes on to the unit
    // chosen (the focus proxy); Tab passes it by for that option.
    setFocusPolicy(Qt::StrongFocus);
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    for (qint16 u = 0; u < 2; ++u) {
        auto *o = new QRadioButton(nombreUnidad(u), this);
        o->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(u));
        o->installEventFilter(this);
        fila->addWidget(o);
        opciones_[u] = o;
        connect(o, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada)
                alCambiar();
        });
    }
    fila->addStretch(1);
    ponerUnidad(unidad);
}

qint16 EleccionUnidad::unidad() const
{
    return opciones_[1]->isChecked() ? 1 : 0;
}

void EleccionUnidad::ponerUnidad(qint16 unidad)
{
    opciones_[unidad == 1 ? 1 : 0]->setChecked(true);
}

// The chosen option is the one Tab stops at and a mnemonic of the label
// goes to.
void EleccionUnidad::alCambiar()
{
    const qint16 u = unidad();
    setFocusProxy(opciones_[u]);
    opciones_[u]->setFocusPolicy(Qt::StrongFocus);
    opciones_[1 - u]->setFocusPolicy(Qt::ClickFocus);
    emit cambiada(u);
}

bool EleccionUnidad::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    qint16 destino = -1;
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Left)
        destino = 0;
    else if (tecla == Qt::Key_Down || tecla == Qt::Key_Right)
        destino = 1;
    if (destino < 0 || !opciones_[destino]->isEnabled())
        return false;
    if (objeto != opciones_[destino]) {
        opciones_[destino]->setFocus(Qt::OtherFocusReason);
        opciones_[destino]->click();
    }
    return true;
}
