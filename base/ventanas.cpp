// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ventanas.h"

#include "base/plataforma.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ventanas {
namespace {

QPointer<QWidget> &elMenu()
{
    // QPointer turns null by itself when the menu is destroyed, so menu() doesn't return a
    // dangling pointer.
    static QPointer<QWidget> menu;
    return menu;
}

std::function<QWidget *()> &crearMenu()
{
    static std::function<QWidget *()> crear;
    return crear;
}

std::function<void()> &accionTerminar()
{
    static std::function<void()> accion = [] { QCoreApplication::exit(0); };
    return accion;
}

} // namespace

QWidget *menu()
{
    return elMenu();
}

void mostrarMenu()
{
    // Without a loader from alCargarMenu the pointer stays null and nothing is shown.
    if (!elMenu() && crearMenu())
        elMenu() = crearMenu()();
    QWidget *m = elMenu();
    if (!m)
        return;
    m->show();
    m->setEnabled(true);
    m->raise();
    m->activateWindow();
}

void descargar(QWidget *ventana)
{
    // Forgotten now because deleteLater keeps the object alive for a while; a mostrarMenu in the
    // same handler must load a new menu, not show the dying one.
    if (ventana == elMenu())
        elMenu() = nullptr;
    soltar(ventana);
    ventana->hide();
    ventana->deleteLater();
}

void terminar()
{
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        // A hidden menu is unloaded too; other hidden top-level widgets are left alone.
        if (ventana->isVisible() || ventana == elMenu())
            descargar(ventana);
    }
    accionTerminar()();
}

void alCargarMenu(std::function<QWidget *()> crear)
{
    crearMenu() = std::move(crear);
}

void alTerminar(std::function<void()> accion)
{
    // Replaces the default exit; must not be empty, since terminar calls it unchecked.
    accionTerminar() = std::move(accion);
}

} // namespace ventanas
