// SPDX-License-Identifier: GPL-3.0-or-later
#include "en_proceso.h"

#include <QApplication>
#include <QWidget>

// Settles pending Qt work between benchmark steps and finds windows by object name.
void procesar()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions waiting, so windows unloaded during it need this
    // second pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::sync();
}

QWidget *ventana(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == nombre)
            return w;
    }
    return nullptr;
}
