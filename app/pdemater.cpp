// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdemater.h"

#include "actividades/actividades.h"
#include "app/acciones.h"
#include "app/aplicacion.h"
#include "base/accesible.h"
#include "base/actividad.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/cuadrodibujo.h"
#include "base/grupoopciones.h"
#include "base/opcion.h"
#include "base/plataforma.h"
#include "base/ventanapasos.h"
#include "base/ventanas.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QVBoxLayout>
#include <QWindow>

PDEMATER::PDEMATER()
{
    setObjectName(QStringLiteral("PDEMATER"));
    setWindowTitle(QStringLiteral("Quilmar, Peso recomendados para el Manejo de Materiales"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sinBotonEnBarraDeTareas(this);

    // The menu bar on top; under it an area of the design size that holds
    // the controls at their design positions.
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("area"));
    area->setMinimumSize(tamanoDeDiseno());
    QMenuBar *barra = acciones::crearBarra(this);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->setMenuBar(barra);
    disposicion->addWidget(area);
    resize(area->minimumWidth(), area->minimumHeight() + barra->sizeHint().height());

    QGroupBox *Frame1 = crearMarco(area, QStringLiteral("Frame1"), {240, 0, 8775, 855});
    QLabel *titulo_lbl = crearEtiqueta(Frame1, QStringLiteral("titulo_lbl"),
                                       QStringLiteral("Evaluación de pesos recomendados para el manejo de materiales"),
                                       {120, 120, 8295, 855}, arial(15.75, true));
    titulo_lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QGroupBox *Frame2 = crearMarco(area, QStringLiteral("Frame2"), {240, 960, 4575, 4815});
    Option1 = new GrupoOpciones(this);
    for (int i = 0; i < kNumeroActividades; ++i) {
        const PosicionMenu &p = actividades::kRegistro[i]->menu;
        Opcion *opcion =
            crearOpcion(Frame2, QStringLiteral("Option1(%1)").arg(i), {120, p.top, p.ancho, p.alto}, arial(11.25));
        opcion->ponerTexto(QString::fromUtf8(kDescripciones[i].menu));
        Option1->agregar(opcion, i);
    }

    QGroupBox *Frame3 = crearMarco(area, QStringLiteral("Frame3"), {4920, 960, 4125, 5415});
    Imagen = new CuadroDibujo(Frame3, {120, 240, 3855, 5055});

    auto *cb_continuar = crearBoton(area, QStringLiteral("cb_continuar"), QStringLiteral("&Continuar"),
                                    {960, 5880, 1335, 615}, arial(9.75));
    auto *cb_cancelar = crearBoton(area, QStringLiteral("cb_cancelar"), QStringLiteral("&Cancelar"),
                                   {2520, 5880, 1335, 615}, arial(9.75));
    crearInfo(area, QStringLiteral("Seleccione la opción que corresponda al manejo de material"),
              {360, 6600, 8655, 375});

    connect(Option1, &GrupoOpciones::pulsada, this, &PDEMATER::alPulsarOpcion);
    continuar_ = cb_continuar;
    cancelar_ = cb_cancelar;
    cb_continuar->installEventFilter(this);
    cb_cancelar->installEventFilter(this);
    connect(cb_continuar, &QPushButton::clicked, this, &PDEMATER::alContinuar);
    connect(cb_cancelar, &QPushButton::clicked, this, &PDEMATER::alCancelar);

    // Load.
    ruta_dibujos = carpetaDibujos();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Selecting runs the click handling, which shows the first picture.
    Option1->seleccionar(0);
}

bool PDEMATER::eventFilter(QObject *objeto, QEvent *evento)
{
    // Qt hands a key two buttons share to one of them in turn, and may hand
    // it to the one that has the focus already: the press then does nothing
    // a user can see or hear. It goes to the other one instead.
    if (evento->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(evento)->isAmbiguous()
        && (objeto == continuar_ || objeto == cancelar_) && static_cast<QWidget *>(objeto)->hasFocus()) {
        QWidget *otro = objeto == continuar_ ? cancelar_ : continuar_;
        if (otro->isEnabled() && otro->isVisible()) {
            otro->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void PDEMATER::alPulsarOpcion(int i)
{
    if (Option1->seleccionada() == i)
        actividad = static_cast<qint16>(i);
    Imagen->limpiar();
    if (const DescripcionActividad *d = describir(actividad))
        Imagen->cargar(QString::fromLatin1(d->dibujo));
}

void PDEMATER::alContinuar()
{
    // Disabling drops the focus; it comes back where it was.
    focoAlVolver = focusWidget();
    setEnabled(false);
    const DescriptorActividad *d = actividades::descriptor(actividad);
    QWidget *ventana = d && d->crearVentana ? d->crearVentana() : nullptr;
    if (ventana) {
        aplicacion::conectarPreguntas(qobject_cast<VentanaPasos *>(ventana), std::move(continuacion_));
        mostrarSobre(ventana, this);
    } else {
        ventanas::mostrarMenu();
        // Nothing opens: the eye sees the menu stay; the ear is told why.
        accesible::anunciar(this, QStringLiteral("%1: esta actividad todavía no tiene evaluación; "
                                                 "no se abre ninguna ventana.")
                                      .arg(accesible::nombreHablado(Option1->opcion(actividad)->text())));
    }
    continuacion_ = nullptr;
    abierta = ventana;
}

QWidget *PDEMATER::abrirActividad(qint16 a, std::shared_ptr<const Continuacion> continuacion)
{
    Option1->seleccionar(a);
    abierta = nullptr;
    continuacion_ = std::move(continuacion);
    alContinuar();
    return abierta;
}

void PDEMATER::alCancelar()
{
    if (!acciones::antesDeTerminar(this))
        return;
    ventanas::terminar();
}

QSize PDEMATER::tamanoDeDiseno()
{
    return {twips(9075), twips(7185)};
}

void PDEMATER::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    switch (evento->type()) {
    case QEvent::EnabledChange:
        if (isEnabled())
            devolverFoco();
        break;
    case QEvent::ActivationChange:
        // A click on the disabled menu hands the keyboard to the window
        // open over it (bringing it back if it was minimised), as the
        // desktop does for a dialog's owner; a click on the menu behind a
        // dialog modal to it (the study, a question) to that dialog, for
        // the menu takes no input meanwhile.
        if (isActiveWindow() && !isEnabled()) {
            if (QWidget *abierta = ventanaSobre(this))
                activar(abierta);
        } else if (isActiveWindow() && modalSobre(this)) {
            activar(this);
        }
        break;
    case QEvent::WindowStateChange:
        // A fixed-size border, except while maximised (it opens so).
        if (isMaximized() || isFullScreen()) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (!isMinimized()) {
            setFixedSize(tamanoDeDiseno());
        }
        break;
    default:
        break;
    }
}

bool PDEMATER::event(QEvent *evento)
{
    // A dialog modal to the menu (the study, a question, a file dialog) has
    // closed: some window managers then give the keyboard to no window at
    // all. Ask for it on the window itself, since Qt still counts the menu
    // active through the closed dialog tied to it and would ask for nothing.
    if (evento->type() == QEvent::WindowUnblocked && isVisible() && isEnabled() && windowHandle())
        windowHandle()->requestActivate();
    return QWidget::event(evento);
}

void PDEMATER::devolverFoco()
{
    QWidget *foco = focoAlVolver;
    focoAlVolver = nullptr;
    if (!foco || !foco->isVisibleTo(this) || !foco->isEnabled())
        foco = Option1->opcion(qMax(0, Option1->seleccionada()));
    foco->setFocus(Qt::OtherFocusReason);
}

// Closing the menu ends the program. While it is disabled another window is
// open and takes the input, so the menu cannot be closed then.
void PDEMATER::closeEvent(QCloseEvent *evento)
{
    if (!isEnabled()) {
        evento->ignore();
        return;
    }
    if (!acciones::antesDeTerminar(this)) {
        evento->ignore();
        return;
    }
    evento->accept();
    ventanas::terminar();
}
