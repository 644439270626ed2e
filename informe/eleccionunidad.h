// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QRadioButton;

// The unit of a typed value, "Libras" or "Kilogramos", as two options side
// by side. A screen reader speaks each option as it is chosen, which a
// drop-down list does not do; to it the pair is a group named after the
// value it belongs to (its accessible name). The arrow keys move between
// the two whichever way they point, as in a list.
class EleccionUnidad : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "grupo")

public:
    // Named `nombre`; its options `nombre(0)` and `nombre(1)`.
    EleccionUnidad(const QString &nombre, qint16 unidad, QWidget *padre);

    qint16 unidad() const;
    void ponerUnidad(qint16 unidad);

signals:
    // Whenever the unit changes, by the user or by ponerUnidad.
    void cambiada(qint16 unidad);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void alCambiar();

    QRadioButton *opciones_[2];
};
