// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/aplicacion.h"

#include "app/acciones.h"
#include "app/pdemater.h"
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
    nuevo.registro = compartido::registro;
    nuevo.campos = informe::ultimos_campos;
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

} // namespace aplicacion
