// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ventanapasos.h"

#include "base/accesible.h"
#include "base/controles.h"
#include "base/cuadrodibujo.h"
#include "base/grupoopciones.h"
#include "base/opcion.h"
#include "base/plataforma.h"
#include "base/ventanas.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kAncho = 7050;
constexpr int kAnchoBoton = 1335;
constexpr int kAltoBoton = 495;
constexpr int kSeparacionBotones = 1800;
constexpr int kAltoOpcion = 375;

// Where every question window opens, in screen twips.
constexpr int kLeftVentana = 1080;
constexpr int kTopVentana = 1575;

} // namespace

VentanaPasos::VentanaPasos(const Disposicion &d)
    : pasos(describir(d.actividad).pasos)
    , estilo(d.estilo)
    , descargaMenuAlTerminar(d.descargaMenuAlTerminar)
    , actividad(d.actividad)
{
    resultado_.registro.tipo_actividad = qint16(d.actividad);
    setObjectName(QString::fromLatin1(describir(d.actividad).ventana));
    setWindowTitle(QString::fromUtf8(d.titulo));
    if (d.redimensionable) {
        setWindowFlags(Qt::Window);
        resize(twips(kAncho), twips(d.alto));
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(twips(kAncho), twips(d.alto));
    }
    if (!d.enBarraDeTareas)
        sinBotonEnBarraDeTareas(this);

    Frame1 = crearMarcoConTitulo(this, QStringLiteral("Frame1"), {240, d.marcosTop, 3615, 3255}, arial(8.25));

    // The options lie on the window over the frame. For a screen reader
    // they are the frame's: their box is inside it, laid over the whole
    // window, so that they keep their places on it.
    auto *caja = new CajaOpciones(Frame1);
    caja->setGeometry(QRect(-Frame1->pos(), size()));
    Rangos1 = new GrupoOpciones(this);
    for (int i = 0; i < d.opciones; ++i) {
        Opcion *opcion =
            crearOpcion(caja, QStringLiteral("Rangos1(%1)").arg(i),
                        {d.opcionLeft, d.opcionTop + d.opcionSeparacion * i, d.opcionAncho, kAltoOpcion}, arial(8.25));
        opcion->hide();
        Rangos1->agregar(opcion, i);
        opciones_.append(opcion);
    }
    Rangos1->marcar(0);

    Frame2 = crearMarco(this, QStringLiteral("Frame2"), {4080, d.marcosTop, 2655, 3255});
    Imagen = new CuadroDibujo(Frame2, {120, 240, 2385, 2925});

    info = crearInfo(this, QString(), d.info);

    cb_anterior = crearBoton(this, QStringLiteral("cb_anterior"), QStringLiteral("<  &Anterior"),
                             {d.botonesLeft, d.botonesTop, kAnchoBoton, kAltoBoton}, msSansSerif(8.25));
    cb_anterior->hide();
    cb_siguiente =
        crearBoton(this, QStringLiteral("cb_siguiente"), QStringLiteral("&Siguiente  >"),
                   {d.botonesLeft + kSeparacionBotones, d.botonesTop, kAnchoBoton, kAltoBoton}, msSansSerif(8.25));
    cb_cancel =
        crearBoton(this, QStringLiteral("cb_cancel"), QStringLiteral("&Cancelar"),
                   {d.botonesLeft + 2 * kSeparacionBotones, d.botonesTop, kAnchoBoton, kAltoBoton}, arial(8.25));

    connect(Rangos1, &GrupoOpciones::pulsada, this, &VentanaPasos::alPulsarOpcion);
    connect(cb_siguiente, &QPushButton::clicked, this, &VentanaPasos::alPulsarSiguiente);
    connect(cb_anterior, &QPushButton::clicked, this, &VentanaPasos::alPulsarAnterior);
    connect(cb_cancel, &QPushButton::clicked, this, &VentanaPasos::Cerrar);

    accesible::nombrarBotones(this);

    // Load: paso and opcion_sel start at 1 and 0; the window opens in place.
    move(twips(kLeftVentana), twips(kTopVentana));
}

void VentanaPasos::Cerrar()
{
    ventanas::descargar(this);
    ventanas::mostrarMenu();
}

void VentanaPasos::PideUnidades()
{
    ponerPregunta(QStringLiteral("Unidades"), {QStringLiteral("Libras"), QStringLiteral("Kilogramos")});
    cb_siguiente->setText(QStringLiteral("Ver &Resultados"));
    ponerInfo(QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados"));
    seleccionar(0);
    ponerUnidad(0);
}

void VentanaPasos::preseleccionar(const QList<qint16> &opciones)
{
    preseleccion_ = opciones;
    aplicarPreseleccion();
}

void VentanaPasos::ponerContexto(const QString &texto)
{
    contexto_ = texto;
}

void VentanaPasos::aplicarPreseleccion()
{
    const int i = paso - 1;
    if (i < 0 || i >= preseleccion_.size())
        return;
    const qint16 opcion = preseleccion_[i];
    if (opcion >= 0 && opcion < opciones_.size() && opciones_[opcion]->isVisibleTo(this))
        seleccionar(opcion);
}

void VentanaPasos::Siguiente()
{
    Registrar(paso);
    if (paso == 1)
        cb_anterior->show();
    if (paso == pasos)
        cb_siguiente->setText(QStringLiteral("Ver &Resultados"));
    ++paso;
    seleccionar(0);
    MuestraPaso(paso);
}

void VentanaPasos::Anterior()
{
    seleccionar(0);
    --paso;
    MuestraPaso(paso);
}

void VentanaPasos::Registrar(qint16) {}

void VentanaPasos::PreparaPaso(qint16) {}

void VentanaPasos::OpcionPulsada(int) {}

void VentanaPasos::MuestraPaso(qint16 n)
{
    if (n == pasoUnidades()) {
        PideUnidades();
        return;
    }
    if (n < 1 || n > pasos)
        return;
    PreparaPaso(n);
    if (n == 1)
        cb_anterior->hide();
    if (n == pasos)
        cb_siguiente->setText(QStringLiteral("&Siguiente >"));
}

void VentanaPasos::ponerPregunta(const QString &marco, const QStringList &opciones)
{
    Frame1->setTitle(marco);
    for (int i = 0; i < opciones_.size(); ++i) {
        Opcion *opcion = opciones_[i];
        opcion->ponerTexto(i < opciones.size() ? opciones[i] : QString());
        opcion->setVisible(!opcion->text().isEmpty());
    }
}

void VentanaPasos::ponerPregunta(const Pregunta &pregunta)
{
    ponerPregunta(pregunta.marco, pregunta.opciones);
}

void VentanaPasos::ponerInfo(const QString &texto)
{
    accesible::rotular(info, texto);
    // The hint describes the step's question to a screen reader.
    Frame1->setAccessibleDescription(accesible::nombreHablado(texto));
}

void VentanaPasos::seleccionar(int i)
{
    Rangos1->seleccionar(i);
}

void VentanaPasos::cargarDibujo(const QString &archivo)
{
    Imagen->cargar(archivo);
}

QList<qint16> VentanaPasos::opcionesRespondidas() const
{
    QList<qint16> opciones;
    for (const Respuesta &r : resultado_.registro.respuestas)
        opciones << r.opcion;
    return opciones;
}

QString VentanaPasos::textoOpcion(int i) const
{
    return opciones_[i]->text();
}

void VentanaPasos::ponerValores(const Valores &valores)
{
    resultado_.registro.peso_resultado = valores.peso_resultado;
    resultado_.registro.peso_sostenido = describir(actividad).dosFuerzas ? valores.peso_sostenido : 0;
}

void VentanaPasos::ponerUnidad(qint16 unidad)
{
    resultado_.unidad_medida = unidad;
    emit unidadElegida(unidad);
}

void VentanaPasos::Terminar()
{
    emit terminada(resultado_);
    ventanas::descargar(this);
}

void VentanaPasos::alPulsarOpcion(int i)
{
    opcion_sel = static_cast<qint16>(i);
    if (estilo == Estilo::EnLinea && paso == pasoUnidades())
        ponerUnidad(static_cast<qint16>(i));
    OpcionPulsada(i);
}

void VentanaPasos::alPulsarSiguiente()
{
    const bool enOpciones = focoEnOpciones();
    seleccionar(opcion_sel);
    if (paso == pasoUnidades()) {
        if (estilo == Estilo::MuestraPaso)
            ponerUnidad(opcion_sel);
        Terminar(); // the window is unloaded: nothing more runs here
        return;
    }
    anotarRespuesta();
    if (paso - 1 < preseleccion_.size())
        preseleccion_[paso - 1] = opcion_sel; // Back returns to it
    Siguiente();
    aplicarPreseleccion();
    reponerFoco(enOpciones);
    anunciarPaso();
}

void VentanaPasos::alPulsarAnterior()
{
    const bool enOpciones = focoEnOpciones();
    Anterior();
    aplicarPreseleccion();
    // The step returned to, and every one after it, is answered again.
    QList<Respuesta> &respuestas = resultado_.registro.respuestas;
    if (respuestas.size() >= paso)
        respuestas.resize(qMax(0, paso - 1));
    reponerFoco(enOpciones);
    anunciarPaso();
}

bool VentanaPasos::focoEnOpciones() const
{
    return opciones_.contains(qobject_cast<Opcion *>(focusWidget()));
}

// A keyboard user answering the questions goes on from the option selected
// in the new step; nobody is left with the focus on a control the step hid.
void VentanaPasos::reponerFoco(bool enOpciones)
{
    QWidget *foco = focusWidget();
    if (!enOpciones && foco && foco->isVisible() && foco->isEnabled())
        return;
    Opcion *elegida = Rangos1->opcion(Rangos1->seleccionada());
    if (elegida && elegida->isVisible())
        elegida->setFocus(Qt::OtherFocusReason);
    else
        cb_siguiente->setFocus(Qt::OtherFocusReason);
}

// The step has changed under the focus, which may well have stayed on the
// button pressed: a screen reader says the new question, the option
// selected and its place among those shown, and the hint.
void VentanaPasos::anunciarPaso()
{
    accesible::nombrarBotones(this);
    const int elegida = Rangos1->seleccionada();
    int lugar = 0;
    int visibles = 0;
    for (int i = 0; i < opciones_.size(); ++i) {
        if (opciones_[i]->isHidden())
            continue;
        ++visibles;
        if (i == elegida)
            lugar = visibles;
    }
    QString texto = accesible::nombreHablado(Frame1->title());
    if (lugar > 0) {
        texto += QStringLiteral(": %1, %2 de %3.")
                     .arg(accesible::nombreHablado(textoOpcion(elegida)))
                     .arg(lugar)
                     .arg(visibles);
    }
    const QString pista = accesible::nombreHablado(info->text());
    if (!pista.isEmpty())
        texto += u' ' + pista;
    // Next becomes "Ver Resultados" at the units step, and back again.
    const QString boton = accesible::nombreHablado(cb_siguiente->text());
    if (!botonDicho_.isEmpty() && boton != botonDicho_)
        texto += QStringLiteral(" El botón %1 ahora es %2.").arg(botonDicho_, boton);
    botonDicho_ = boton;
    if (!contexto_.isEmpty())
        texto = contexto_ + QStringLiteral(": ") + texto;
    contexto_.clear();
    accesible::anunciar(this, texto);
}

// When the window opens, a screen reader says its title, its hint and the
// option focused: the first question follows, once that is said.
void VentanaPasos::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !pasoAnunciado_) {
        pasoAnunciado_ = true;
        anunciarPaso();
    }
}

// Escape cancels, as "Cancelar" does.
void VentanaPasos::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        cb_cancel->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Notes the answer of the question step that Next is leaving, as the step
// shows it: the option in opcion_sel, the one the window's own Next records
// right after for its lookup.
void VentanaPasos::anotarRespuesta()
{
    QList<Respuesta> &respuestas = resultado_.registro.respuestas;
    respuestas.resize(qMax(0, paso - 1));
    respuestas.append(Respuesta{Frame1->title(), textoOpcion(opcion_sel), opcion_sel});
}

// The title-bar close box cancels, so the menu never stays disabled with
// nothing to return from.
void VentanaPasos::closeEvent(QCloseEvent *evento)
{
    evento->accept();
    Cerrar();
}
