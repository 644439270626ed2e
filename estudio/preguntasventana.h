// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/control.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>

class QWidget;

// The study's questions as window-modal message boxes and file dialogs
// over `padre`; the input goes back to `padre`'s window after each.
class PreguntasVentana : public PreguntasEstudio
{
public:
    explicit PreguntasVentana(QWidget *padre);

    void avisar(const QString &mensaje) override;
    AnteCambio archivoCambiado(const QString &ruta) override;
    AnteCambios guardarCambios() override;
    SinBloqueo sinBloqueo(const QString &ruta) override;
    QString archivoParaAbrir(const QString &carpeta) override;
    QString archivoParaGuardar(const QString &propuesta) override;

private:
    QPointer<QWidget> padre_;
};

namespace dialogo_estudio {

// A button of a question: its name, its caption, its role.
struct Boton {
    const char *nombre;
    QString texto;
    QMessageBox::ButtonRole papel;
};

// "Cancelar", the last button of most questions.
Boton cancelar();

// Asks `texto` in a message box named `nombre` with `botones` in order; the
// one numbered `predeterminado` is the default, the last (a cancel) is
// Escape's. The name of the button pressed, empty when none was.
QString preguntar(QWidget *padre, const char *nombre, QMessageBox::Icon icono, const QString &texto,
                  const QList<Boton> &botones, int predeterminado = 0);

// A warning "aviso_estudio" with "Aceptar".
void avisar(QWidget *padre, const QString &mensaje);

} // namespace dialogo_estudio
