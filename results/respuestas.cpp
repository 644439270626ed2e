// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/respuestas.h"

#include "base/accesible.h"
#include "base/controles.h"
#include "base/grupoopciones.h"
#include "base/opcion.h"
#include "base/ventanas.h"
#include "results/textos.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

Respuestas::Respuestas(const Resultado &resultado)
    : resultado_(resultado)
{
    setObjectName(QStringLiteral("Respuestas"));
    setWindowTitle(QStringLiteral("Quilmar, Caracteristicas del Trabajo"));
    setWindowFlags(Qt::Window);
    resize(twips(9075), twips(7170));

    Label1 = crearEtiqueta(this, QStringLiteral("Label1"),
                           QStringLiteral("Resultado de la Prueba de Caracteristicas del Trabajo"),
                           {1920, 720, 5652, 732}, arial(13.5, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    mle_resultado = new QPlainTextEdit(this);
    mle_resultado->setObjectName(QStringLiteral("mle_resultado"));
    mle_resultado->setGeometry(rectTwips(1080, 1920, 7452, 2292));
    mle_resultado->setReadOnly(true);
    // Read-only, yet reachable and readable from the keyboard.
    mle_resultado->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mle_resultado->setFont(arial(12, true));
    mle_resultado->setAccessibleName(QStringLiteral("Resultado"));
    QPalette paleta = mle_resultado->palette();
    paleta.setColor(QPalette::Base, QColor(192, 192, 192));
    mle_resultado->setPalette(paleta);

    cb_continuar = crearBoton(this, QStringLiteral("cb_continuar"), QStringLiteral("&Salir del programa"),
                              {1800, 4800, 2292, 492}, arial(12));
    cb_regresar =
        crearBoton(this, QStringLiteral("cb_regresar"), QStringLiteral("Regresar"), {5040, 4800, 2295, 495}, arial(12));
    cb_unidades = crearBoton(this, QStringLiteral("cb_unidades"), QStringLiteral("Cambiar &Unidades"),
                             {6600, 4800, 2295, 495}, arial(12));
    cb_unidades->hide();
    cb_informe = crearBoton(this, QStringLiteral("cb_informe"), QStringLiteral("&Informe..."), {6600, 5520, 2295, 495},
                            arial(12));
    setTabOrder(cb_unidades, cb_informe);

    Frame3 = crearMarcoConTitulo(this, QStringLiteral("Frame3"), {2880, 6120, 3855, 975}, font());
    Frame3->setTitle(QStringLiteral("Unidades"));
    Frame3->hide();
    unidades = new GrupoOpciones(this);
    // The options' own box, so that a screen reader names the frame once.
    auto *caja = new CajaOpciones(Frame3);
    caja->setGeometry(Frame3->rect());
    Opcion *Option1 = crearOpcion(caja, QStringLiteral("Option1"), {360, 240, 2295, 255}, font());
    Option1->ponerTexto(nombreUnidad(0));
    Opcion *Option2 = crearOpcion(caja, QStringLiteral("Option2"), {360, 600, 2175, 255}, font());
    Option2->ponerTexto(nombreUnidad(1));
    unidades->agregar(Option1, 0);
    unidades->agregar(Option2, 1);

    connect(unidades, &GrupoOpciones::pulsada, this, &Respuestas::alPulsarUnidad);
    connect(cb_unidades, &QPushButton::clicked, this, &Respuestas::alCambiarUnidades);
    connect(cb_informe, &QPushButton::clicked, this, &Respuestas::alPedirInforme);
    connect(cb_regresar, &QPushButton::clicked, this, &Respuestas::alRegresar);
    connect(cb_continuar, &QPushButton::clicked, this, &Respuestas::alSalir);

    // Load.
    resultado_.registro.momento = QDateTime::currentDateTime();
    mle_resultado->clear();
    cb_unidades->show();
    cb_continuar->move(twips(1080), cb_continuar->y());
    cb_regresar->move(twips(3860), cb_regresar->y());
    Label1->setText(tituloActividad(resultado_.registro.tipo_actividad));
    // The heading says what the value is: a screen reader reads it with it.
    mle_resultado->setAccessibleDescription(accesible::nombreHablado(Label1->text()));
    MuestraResultado();
    // The buttons named without their ellipsis, as a screen reader says them.
    accesible::nombrarBotones(this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Respuestas::MuestraResultado()
{
    const Registro &r = resultado_.registro;
    mle_resultado->setPlainText(
        textoResultado(r.tipo_actividad, r.peso_resultado, r.peso_sostenido, resultado_.unidad_medida));
}

void Respuestas::alCambiarUnidades()
{
    // The keyboard goes on at the unit selected, before the button pressed
    // is disabled for good and would hand the focus to the next one.
    Frame3->show();
    const int unidad = resultado_.unidad_medida == 0 ? 0 : 1;
    unidades->opcion(unidad)->setFocus(Qt::OtherFocusReason);
    cb_unidades->setEnabled(false);
    unidades->seleccionar(unidad);
}

void Respuestas::alPulsarUnidad(int unidad)
{
    resultado_.unidad_medida = static_cast<qint16>(unidad);
    MuestraResultado();
    emit unidadCambiada(resultado_.unidad_medida);
    // The text changes away from the focus: say it.
    accesible::anunciar(this, accesible::nombreHablado(mle_resultado->toPlainText()));
}

void Respuestas::alPedirInforme()
{
    emit informePedido();
}

// Shared by cb_regresar and the close box. The menu is brought up before this window is unloaded,
// so there is a window to go on with.
void Respuestas::alRegresar()
{
    ventanas::mostrarMenu();
    ventanas::descargar(this);
}

void Respuestas::alSalir()
{
    emit salirPedido();
}

// The title-bar close box goes back to the menu, which would otherwise stay
// disabled (or unloaded) with nothing to return from.
void Respuestas::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    alRegresar();
}
