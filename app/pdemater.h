// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class CuadroDibujo;
class GrupoOpciones;
struct Continuacion;

// The activity menu: the window the program starts on and comes back to.
// Lists the eight kinds of material handling, shows a picture of the selected
// one and opens its question window.
class PDEMATER : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "ventana")
    Q_PROPERTY(qint16 actividad MEMBER actividad)

public:
    PDEMATER();

    // Selects `actividad` as a click does and opens its question window as
    // "&Continuar" does, its results to carry `continuacion` (see
    // aplicacion::conectarPreguntas); the window opened, null when none did.
    QWidget *abrirActividad(qint16 actividad, std::shared_ptr<const Continuacion> continuacion = nullptr);

protected:
    void closeEvent(QCloseEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    static QSize tamanoDeDiseno();
    void devolverFoco();
    void alPulsarOpcion(int i);
    void alContinuar();
    void alCancelar();

    GrupoOpciones *Option1;
    // The two buttons that share the access key C.
    QWidget *continuar_ = nullptr;
    QWidget *cancelar_ = nullptr;
    CuadroDibujo *Imagen;

    // Index of the selected activity option.
    qint16 actividad = 0;

    // The question window "&Continuar" opened last.
    QPointer<QWidget> abierta;

    // What the question window abrirActividad opens carries to its results.
    std::shared_ptr<const Continuacion> continuacion_;

    // Where the focus was when "&Continuar" disabled the menu.
    QPointer<QWidget> focoAlVolver;
};
