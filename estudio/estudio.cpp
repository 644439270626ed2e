// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/estudio.h"

#include "estudio/bloqueo.h"
#include "results/textos.h"

// Keeps the open study in memory and tells listeners when it changes. Edits to the data end in
// cambiar(), which marks the study unsaved and emits cambiado; guardadoEn() clears that mark once
// a file holds the contents. Setting a name, unit, measure or photo list to the value already held
// neither marks nor signals. The methods that take an index leave its range to the caller.
Estudio::Estudio(DatosEstudio datos, QString ruta, QByteArray firma)
    : datos_(std::move(datos))
    , ruta_(std::move(ruta))
    , firma_(std::move(firma))
{
}

// Defined here because destroying bloqueo_ needs the full Cerrojo type, which the header only
// declares.
Estudio::~Estudio() = default;

void Estudio::ponerSoloLectura(bool si)
{
    if (si == soloLectura_)
        return;
    soloLectura_ = si;
    // Signalled without cambiar(): being read-only is no change to the data, so it must not count
    // as unsaved.
    emit cambiado();
}

void Estudio::ponerBloqueo(std::unique_ptr<archivo_estudio::Cerrojo> bloqueo)
{
    bloqueo_ = std::move(bloqueo);
}

std::unique_ptr<archivo_estudio::Cerrojo> Estudio::soltarBloqueo()
{
    return std::move(bloqueo_);
}

void Estudio::cambiar()
{
    // Set before the signal, so that a slot reading modificado() already sees true.
    modificado_ = true;
    emit cambiado();
}

void Estudio::ponerNombre(const QString &nombre)
{
    if (nombre == datos_.nombre)
        return;
    datos_.nombre = nombre;
    cambiar();
}

void Estudio::ponerEmpresa(const QString &empresa)
{
    if (empresa == datos_.empresa)
        return;
    datos_.empresa = empresa;
    cambiar();
}

void Estudio::ponerEvaluador(const QString &evaluador)
{
    if (evaluador == datos_.evaluador)
        return;
    datos_.evaluador = evaluador;
    cambiar();
}

void Estudio::ponerUnidad(qint16 unidad)
{
    // Units other than 0 and 1 are ignored, so 2 leaves the study as it was.
    if (unidad == datos_.unidad || (unidad != 0 && unidad != 1))
        return;
    datos_.unidad = unidad;
    cambiar();
}

int Estudio::indiceDe(const Registro &registro) const
{
    for (int i = 0; i < datos_.evaluaciones.size(); ++i) {
        if (datos_.evaluaciones[i].informe.registro == registro)
            return i;
    }
    return -1;
}

bool Estudio::agregar(const EvaluacionEstudio &evaluacion)
{
    // Only the record decides: the same record with another measure or other photos is still
    // refused.
    if (indiceDe(evaluacion.informe.registro) >= 0)
        return false;
    datos_.evaluaciones.append(evaluacion);
    cambiar();
    return true;
}

EvaluacionEstudio Estudio::quitar(int i)
{
    EvaluacionEstudio quitada = datos_.evaluaciones.takeAt(i);
    cambiar();
    return quitada;
}

EvaluacionEstudio Estudio::reemplazar(int i, const EvaluacionEstudio &evaluacion)
{
    EvaluacionEstudio antes = datos_.evaluaciones[i];
    datos_.evaluaciones[i] = evaluacion;
    cambiar();
    return antes;
}

std::optional<plan::Medida> Estudio::ponerMedida(int i, const std::optional<plan::Medida> &medida)
{
    std::optional<plan::Medida> antes = datos_.evaluaciones[i].medida;
    if (antes == medida)
        return antes;
    datos_.evaluaciones[i].medida = medida;
    cambiar();
    return antes;
}

QList<fotos::Foto> Estudio::ponerFotos(int i, const QList<fotos::Foto> &fotos)
{
    QList<fotos::Foto> antes = datos_.evaluaciones[i].informe.fotos;
    if (antes == fotos)
        return antes;
    datos_.evaluaciones[i].informe.fotos = fotos;
    cambiar();
    return antes;
}

void Estudio::insertar(int i, const EvaluacionEstudio &evaluacion)
{
    datos_.evaluaciones.insert(i, evaluacion);
    cambiar();
}

void Estudio::recuperar(const DatosEstudio &datos, const QByteArray &firma)
{
    datos_ = datos;
    // An empty signature keeps the one already held. The path stays too, and the study counts as
    // unsaved even when the data are equal.
    if (!firma.isEmpty())
        firma_ = firma;
    cambiar();
}

void Estudio::guardadoEn(const QString &ruta, const QByteArray &firma)
{
    ruta_ = ruta;
    firma_ = firma;
    modificado_ = false;
    emit cambiado();
}

namespace estudio {

QString tituloDialogos()
{
    return QStringLiteral("Quilmar, Estudio");
}

} // namespace estudio
