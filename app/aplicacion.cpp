// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/aplicacion.h"

#include "app/acciones.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/compartido.h"
#include "informe/ventanainforme.h"
#include "results/respuestas.h"

namespace aplicacion {

QWidget *crearMenu()
{
    return new PDEMATER;
}

QWidget *crearResultados()
{
    return new Respuestas;
}

void abrirInforme(QWidget *resultados)
{
    informe::Informe nuevo;
    nuevo.registro = sesion().registro;
    nuevo.campos = sesion().campos;
    auto *ventana = new VentanaInforme(nuevo, compartido::unidad_medida, resultados);
    acciones::ponerBotonAgregar(ventana);
    ventana->show();
}

void exportarExcel(QWidget *padre)
{
    acciones::exportarExcel(padre);
}

bool guardarCambios(QWidget *padre)
{
    return acciones::guardarCambios(padre);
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
