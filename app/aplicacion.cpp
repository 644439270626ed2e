// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aplicacion.h"

#include "app/acciones.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/plataforma.h"
#include "base/registro.h"
#include "base/ventanapasos.h"
#include "base/ventanas.h"
#include "estudio/recuperacion.h"
#include "informe/ventanainforme.h"
#include "results/respuestas.h"

namespace {

// The question window of the report's activity, opened as the menu's
// "&Continuar" opens it, with `opciones` and the unit selected.
void responderDeNuevo(const Continuacion &c, const QList<qint16> &opciones, qint16 unidad)
{
    ventanas::mostrarMenu();
    auto *menu = qobject_cast<PDEMATER *>(ventanas::menu());
    auto continuacion = std::make_shared<const Continuacion>(c);
    auto *pasos =
        menu ? qobject_cast<VentanaPasos *>(menu->abrirActividad(c.original.registro.tipo_actividad, continuacion))
             : nullptr;
    if (!pasos)
        return;
    pasos->preseleccionar(QList<qint16>(opciones) << unidad);
    pasos->ponerContexto(informe::queEs(c.que, c.que == informe::Que::Propuesta ? informe::originalDe(c.original).puesto
                                                                                : c.original.campos.puesto));
}

// "&Probar el cambio...": the report and its results window close, and the
// question window opens with the change's answers and the report's unit.
void probarCambio(VentanaInforme *ventana, Respuestas *resultados, const QList<qint16> &opciones)
{
    const informe::Informe original = ventana->informeActual();
    const qint16 unidad = resultados->resultado().unidad_medida;
    // A proposal always has its original: one not in the study goes in
    // first, so that the proposal added later is shown under it.
    const Estudio *e = estudio::actual();
    const bool anadir = !e || e->indiceDe(original.registro) < 0;
    if (anadir)
        acciones::agregarOriginal(original);
    ventanas::descargar(resultados); // the report, modal to it, goes with it
    responderDeNuevo({original, informe::Que::Propuesta, anadir, {}}, opciones, unidad);
}

// What every report the user may type in does with the run: its fields
// are the next report's, and a real load typed or a photo added that goes
// nowhere is kept
// (a recovery copy while it is open; asked about before the program ends,
// acciones::antesDeTerminar).
void conectarInforme(VentanaInforme *ventana)
{
    // The fields as the report starts with them, then as they are typed,
    // are the next report's.
    sesion().campos = ventana->informeActual().campos;
    QObject::connect(ventana, &VentanaInforme::camposEscritos, ventana,
                     [](const informe::Campos &campos) { sesion().campos = campos; });
    const auto sinGuardar = [ventana](const informe::Informe &actual) {
        // A load measured or photos taken: what cannot be made again at the desk.
        const bool hecho = actual.carga || actual.sostenida || !actual.fotos.isEmpty();
        return hecho && !ventana->conservado() && !acciones::enElEstudio(actual);
    };
    QObject::connect(ventana, &VentanaInforme::cambiado, ventana, [sinGuardar](const informe::Informe &actual) {
        if (Recuperacion *r = Recuperacion::activa())
            r->ponerInforme(sinGuardar(actual) ? std::optional(actual) : std::nullopt);
    });
    QObject::connect(ventana, &QDialog::finished, ventana, [ventana, sinGuardar] {
        const informe::Informe actual = ventana->informeActual();
        if (sinGuardar(actual))
            sesion().informeSinGuardar = actual;
        else if (sesion().informeSinGuardar && sesion().informeSinGuardar->registro == actual.registro)
            sesion().informeSinGuardar.reset();
        if (Recuperacion *r = Recuperacion::activa())
            r->ponerInforme(sesion().informeSinGuardar);
    });
    if (Recuperacion *r = Recuperacion::activa()) {
        const informe::Informe actual = ventana->informeActual();
        r->ponerInforme(sinGuardar(actual) ? std::optional(actual) : sesion().informeSinGuardar);
    }
}

// How a report names the evaluation `original` it was answered again from.
informe::Original laEvaluacion(const informe::Informe &original)
{
    return {original.registro.tipo_actividad, original.registro.momento, original.campos.puesto.trimmed()};
}

// The results window's "&Informe...": the report of its evaluation over it.
void abrirInforme(Respuestas *resultados, const Continuacion *c)
{
    informe::Informe nuevo;
    nuevo.registro = resultados->resultado().registro;
    nuevo.campos = sesion().campos;
    const bool editar = c && c->que == informe::Que::Correccion;
    const bool comprobar = c && c->que == informe::Que::Comprobacion;
    if (editar) {
        // A correction is the same evaluation: its fields, loads, moment and
        // original kept, its answers and values the new ones.
        const Registro nuevas = nuevo.registro;
        nuevo = c->original;
        nuevo.registro = nuevas;
        nuevo.registro.momento = c->original.registro.momento;
    } else if (c) {
        // A change tried from a report, or the check of a task, starts with
        // that report's fields and loads.
        nuevo.campos = c->original.campos;
        nuevo.carga = c->original.carga;
        nuevo.sostenida = c->original.sostenida;
        if (comprobar)
            nuevo.reevaluacionDe = informe::Reevaluacion{laEvaluacion(c->original), c->medida};
        else
            nuevo.propuestaDe = informe::originalDe(c->original);
    }
    // The workplace's fields, left empty, are the open study's.
    if (const Estudio *e = estudio::actual()) {
        if (nuevo.campos.empresa.trimmed().isEmpty() && !e->datos().empresa.trimmed().isEmpty())
            nuevo.campos.empresa = e->datos().empresa;
        if (nuevo.campos.evaluador.trimmed().isEmpty() && !e->datos().evaluador.trimmed().isEmpty())
            nuevo.campos.evaluador = e->datos().evaluador;
    }
    auto *ventana = new VentanaInforme(nuevo, resultados->resultado().unidad_medida, resultados);
    if (editar)
        acciones::ponerBotonReemplazar(ventana, c->original.registro);
    else if (comprobar)
        acciones::ponerBotonReevaluacion(ventana, c->original.registro);
    else
        acciones::ponerBotonAgregar(ventana);
    // A check is recorded as it is: changes are tried from the study, once
    // it is there.
    if (comprobar)
        ventana->sinProbarCambios();
    else
        QObject::connect(
            ventana, &VentanaInforme::probarCambio, resultados,
            [ventana, resultados](const QList<qint16> &opciones) { probarCambio(ventana, resultados, opciones); });
    if (c && c->originalAnadido)
        acciones::ponerDeshacerOriginal(ventana, c->original);
    conectarInforme(ventana);
    // A proposal, a correction or a check says so, with the loads it carries over.
    ventana->anunciarAlAbrir(informe::aperturaHablada(
        ventana->informeActual(), editar || comprobar ? std::optional(laEvaluacion(c->original)) : std::nullopt,
        c ? c->que : informe::Que::Propuesta));
    ventana->show();
}

} // namespace

namespace acciones {

void editar(const EvaluacionEstudio &evaluacion, qint16 unidad)
{
    QList<qint16> opciones;
    for (const Respuesta &r : evaluacion.informe.registro.respuestas)
        opciones << r.opcion;
    responderDeNuevo({evaluacion.informe, informe::Que::Correccion, false, {}}, opciones, unidad);
}

void probarCambio(const informe::Informe &original, const QList<qint16> &opciones, qint16 unidad)
{
    responderDeNuevo({original, informe::Que::Propuesta, false, {}}, opciones, unidad);
}

void comprobar(const informe::Informe &original, const QString &medida, const QList<qint16> &opciones, qint16 unidad)
{
    responderDeNuevo({original, informe::Que::Comprobacion, false, medida}, opciones, unidad);
}

} // namespace acciones

namespace aplicacion {

void abrirInformeRecuperado(const informe::Informe &informe, QWidget *padre)
{
    auto *ventana = new VentanaInforme(informe, sesion().unidad_medida, padre);
    acciones::ponerBotonAgregar(ventana);
    conectarInforme(ventana);
    ventana->show();
}

QWidget *crearMenu()
{
    return new PDEMATER;
}

void conectarPreguntas(VentanaPasos *pasos, std::shared_ptr<const Continuacion> continuacion)
{
    QObject::connect(pasos, &VentanaPasos::unidadElegida, pasos,
                     [](qint16 unidad) { sesion().unidad_medida = unidad; });
    QObject::connect(pasos, &VentanaPasos::terminada, pasos, [pasos, continuacion](const Resultado &resultado) {
        Respuestas *respuestas = crearResultados(resultado, continuacion);
        mostrarSobre(respuestas, ventanas::menu());
        if (pasos->descargaElMenu() && ventanas::menu()) {
            // The results outlive the menu: nothing left to stay above.
            soltar(respuestas);
            ventanas::descargar(ventanas::menu());
        }
    });
}

Respuestas *crearResultados(const Resultado &resultado, std::shared_ptr<const Continuacion> continuacion)
{
    auto *respuestas = new Respuestas(resultado);
    sesion().unidad_medida = resultado.unidad_medida;
    QObject::connect(respuestas, &Respuestas::unidadCambiada, respuestas,
                     [](qint16 unidad) { sesion().unidad_medida = unidad; });
    QObject::connect(respuestas, &Respuestas::informePedido, respuestas,
                     [respuestas, continuacion] { abrirInforme(respuestas, continuacion.get()); });
    QObject::connect(respuestas, &Respuestas::salirPedido, respuestas, [respuestas] {
        if (acciones::antesDeTerminar(respuestas))
            ventanas::terminar();
    });
    return respuestas;
}

} // namespace aplicacion

Sesion &sesion()
{
    static Sesion laSesion;
    return laSesion;
}
