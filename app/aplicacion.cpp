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

// What an evaluation opened from a report's "&Probar el cambio..." carries
// from its question window to its results and its report: the report it
// was tried from. A child of the window that holds it, so that it goes
// when that window does (a cancelled question window takes it along).
class Propuesta : public QObject
{
public:
    Propuesta(const informe::Informe &desde, QObject *padre)
        : QObject(padre)
        , original(desde)
    {
        setObjectName(QStringLiteral("propuesta"));
    }

    const informe::Informe original;
};

// "&Probar el cambio...": the report and its results window close, and the
// question window of the activity opens with the change's answers and the
// unit of the report selected, as if the menu's "&Continuar" had opened it.
void probarCambio(VentanaInforme *ventana, QWidget *resultados, const QList<qint16> &opciones)
{
    const informe::Informe original = ventana->informeActual();
    const qint16 unidad = compartido::unidad_medida;
    ventanas::descargar(resultados); // the report, modal to it, goes with it
    ventanas::mostrarMenu();
    auto *menu = qobject_cast<PDEMATER *>(ventanas::menu());
    auto *pasos = menu ? qobject_cast<VentanaPasos *>(menu->abrirActividad(original.registro.actividad)) : nullptr;
    if (!pasos)
        return;
    new Propuesta(original, pasos);
    pasos->preseleccionar(QList<qint16>(opciones) << unidad);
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
    if (auto *propuesta = pasos ? pasos->findChild<Propuesta *>(QStringLiteral("propuesta")) : nullptr)
        propuesta->setParent(resultados);
    return resultados;
}

void abrirInforme(QWidget *resultados)
{
    informe::Informe nuevo;
    nuevo.registro = sesion().registro;
    nuevo.campos = sesion().campos;
    // A change tried from a report starts with that report's fields and loads.
    if (auto *p = resultados->findChild<Propuesta *>(QStringLiteral("propuesta"))) {
        nuevo.campos = p->original.campos;
        nuevo.carga = p->original.carga;
        nuevo.sostenida = p->original.sostenida;
        nuevo.propuestaDe = informe::originalDe(p->original);
    }
    auto *ventana = new VentanaInforme(nuevo, compartido::unidad_medida, resultados);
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
