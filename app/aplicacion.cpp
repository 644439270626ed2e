// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/aplicacion.h"

#include "app/acciones.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/compartido.h"
#include "base/ventanapasos.h"
#include "base/ventanas.h"
#include "informe/ventanainforme.h"
#include "results/respuestas.h"

namespace {

// What an evaluation answered again from an earlier one carries from its
// question window to its results and its report: that earlier report, and
// whether it is being corrected in the study ("&Editar...") or a change of
// it tried ("&Probar el cambio..."). A child of the window that holds it,
// so that it goes when that window does (a cancelled question window takes
// it along, and with it the whole errand).
class Continuacion : public QObject
{
public:
    Continuacion(const informe::Informe &desde, bool correccion, QObject *padre)
        : QObject(padre)
        , original(desde)
        , editar(correccion)
    {
        setObjectName(QStringLiteral("continuacion"));
    }

    const informe::Informe original;
    const bool editar;
};

// The question window of the report's activity, opened as the menu's
// "&Continuar" opens it, with `opciones` and the unit selected.
void responderDeNuevo(const informe::Informe &desde, bool editar, const QList<qint16> &opciones, qint16 unidad)
{
    ventanas::mostrarMenu();
    auto *menu = qobject_cast<PDEMATER *>(ventanas::menu());
    auto *pasos = menu ? qobject_cast<VentanaPasos *>(menu->abrirActividad(desde.registro.actividad)) : nullptr;
    if (!pasos)
        return;
    new Continuacion(desde, editar, pasos);
    pasos->preseleccionar(QList<qint16>(opciones) << unidad);
}

} // namespace

namespace acciones {

void editar(const EvaluacionEstudio &evaluacion, qint16 unidad)
{
    QList<qint16> opciones;
    for (const Respuesta &r : evaluacion.informe.registro.respuestas)
        opciones << r.opcion;
    responderDeNuevo(evaluacion.informe, true, opciones, unidad);
}

} // namespace acciones

namespace {

// "&Probar el cambio...": the report and its results window close, and the
// question window opens with the change's answers and the report's unit.
void probarCambio(VentanaInforme *ventana, QWidget *resultados, const QList<qint16> &opciones)
{
    const informe::Informe original = ventana->informeActual();
    const qint16 unidad = compartido::unidad_medida;
    ventanas::descargar(resultados); // the report, modal to it, goes with it
    responderDeNuevo(original, false, opciones, unidad);
}

} // namespace

namespace aplicacion {

QWidget *crearMenu()
{
    return new PDEMATER;
}

QWidget *crearResultados(QWidget *pasos)
{
    auto *resultados = new Respuestas;
    if (auto *c = pasos ? pasos->findChild<Continuacion *>(QStringLiteral("continuacion")) : nullptr)
        c->setParent(resultados);
    return resultados;
}

void abrirInforme(QWidget *resultados)
{
    informe::Informe nuevo;
    nuevo.registro = sesion().registro;
    nuevo.campos = sesion().campos;
    auto *c = resultados->findChild<Continuacion *>(QStringLiteral("continuacion"));
    if (c && c->editar) {
        // A correction is the same evaluation: its fields, loads, moment and
        // original kept, its answers and values the new ones.
        const Registro nuevas = nuevo.registro;
        nuevo = c->original;
        nuevo.registro = nuevas;
        nuevo.registro.momento = c->original.registro.momento;
    } else if (c) {
        // A change tried from a report starts with that report's fields and loads.
        nuevo.campos = c->original.campos;
        nuevo.carga = c->original.carga;
        nuevo.sostenida = c->original.sostenida;
        nuevo.propuestaDe = informe::originalDe(c->original);
    }
    auto *ventana = new VentanaInforme(nuevo, compartido::unidad_medida, resultados);
    if (c && c->editar)
        acciones::ponerBotonReemplazar(ventana, c->original.registro);
    else
        acciones::ponerBotonAgregar(ventana);
    QObject::connect(ventana, &VentanaInforme::probarCambio, resultados,
                     [ventana, resultados](const QList<qint16> &opciones) {
                         probarCambio(ventana, resultados, opciones);
                     });
    // A report with a real load typed is not lost unasked when it closes
    // without going anywhere (acciones::antesDeTerminar).
    QObject::connect(ventana, &QDialog::finished, resultados, [ventana] {
        const informe::Informe actual = ventana->informeActual();
        const bool conCarga = actual.carga || actual.sostenida;
        if (conCarga && !ventana->conservado() && !acciones::enElEstudio(actual))
            sesion().informeSinGuardar = actual;
        else if (sesion().informeSinGuardar && sesion().informeSinGuardar->registro == actual.registro)
            sesion().informeSinGuardar.reset();
    });
    ventana->show();
}

void exportarExcel(QWidget *padre)
{
    acciones::exportarExcel(padre);
}

bool guardarCambios(QWidget *padre)
{
    return acciones::antesDeTerminar(padre);
}

Registro &registro()
{
    return sesion().registro;
}

void recordarCampos(const informe::Campos &campos)
{
    sesion().campos = campos;
}

} // namespace aplicacion

Sesion &sesion()
{
    static Sesion laSesion;
    return laSesion;
}

namespace estudio {

Estudio *actual()
{
    return sesion().estudio.get();
}

void abrir(std::unique_ptr<Estudio> nuevo)
{
    sesion().estudio = std::move(nuevo);
}

} // namespace estudio
