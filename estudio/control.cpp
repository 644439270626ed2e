// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/control.h"

#include "base/escritura.h"
#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "estudio/recuperacion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace estudio {
namespace {

// The run's open study. It outlives every window: the menu itself is
// unloaded by one evaluation.
std::unique_ptr<Estudio> &abierto()
{
    // Null until the first call of abrir. It is handed out by reference so that abrir can replace
    // it in place.
    static std::unique_ptr<Estudio> elAbierto;
    return elAbierto;
}

} // namespace

// Borrowed, and null while no study is open. The next abrir destroys the study it points to, so
// ask again after opening instead of keeping the pointer.
Estudio *actual()
{
    return abierto().get();
}

void abrir(std::unique_ptr<Estudio> nuevo)
{
    abierto() = std::move(nuevo);
    // Must follow the assignment: the old study is gone by then, and the recovery has to watch the
    // new one's address.
    if (Recuperacion *r = Recuperacion::activa())
        r->vigilar(abierto().get());
}

} // namespace estudio

namespace control_estudio {
namespace {

// Needs an open study, which guardar and guardarComo check beforehand. True only once the file is
// written; a refusal, a cancelled question or a failed write gives false.
bool guardarEn(PreguntasEstudio &preguntas, const QString &ruta)
{
    Estudio *e = estudio::actual();
    const QString destino = QFileInfo(ruta).absoluteFilePath();
    const bool mismoArchivo = destino == e->ruta();
    // Into a file another program has open, never.
    archivo_estudio::Bloqueo bloqueo;
    // A lock already held is not asked for again: abandonado takes this process's own lock for
    // left, so bloquear would give a second Cerrojo on the same file, and the first one destroyed
    // would remove it for both.
    if (!mismoArchivo || !e->bloqueado()) {
        bloqueo = archivo_estudio::bloquear(destino);
        // Only a named holder stops the save. In a folder that takes no lock `otro` is empty as
        // well, and the write goes ahead without one.
        if (!bloqueo.otro.isEmpty()) {
            preguntas.avisar(escritura::mensaje(
                destino, QStringLiteral("ese estudio está abierto en otro programa (%1)").arg(bloqueo.otro)));
            return false;
        }
    }
    if (mismoArchivo) {
        const QByteArray enDisco = archivo_estudio::firmaEnDisco(destino);
        // An empty signature on either side leaves nothing to compare, so a file deleted meanwhile
        // is written again without a question.
        if (!enDisco.isEmpty() && !e->firma().isEmpty() && enDisco != e->firma()) {
            switch (preguntas.archivoCambiado(destino)) {
            case PreguntasEstudio::AnteCambio::Reemplazar:
                break;
            case PreguntasEstudio::AnteCambio::GuardarComo:
                return guardarComo(preguntas);
            case PreguntasEstudio::AnteCambio::Cancelar:
                return false;
            }
        }
    }
    QByteArray firma;
    const QString error = archivo_estudio::guardar(destino, e->datos(), &firma);
    if (!error.isEmpty()) {
        preguntas.avisar(error);
        return false;
    }
    // Handed over only after the write, so a failure drops the new lock and leaves the study with
    // its old one. Another path replaces the old lock even with null, since it guards the former
    // file; a plain save with its lock held has nothing new and must not clear it.
    if (bloqueo.archivo || !mismoArchivo)
        e->ponerBloqueo(std::move(bloqueo.archivo));
    e->ponerSoloLectura(false);
    // The signature of the bytes just written is what the next save compares with the disk.
    e->guardadoEn(destino, firma);
    return true;
}

} // namespace

QString carpetaInicial()
{
    const Estudio *e = estudio::actual();
    return e && !e->ruta().isEmpty() ? QFileInfo(e->ruta()).absolutePath() : QString();
}

QString nombreSugerido(const QString &extension)
{
    const Estudio *e = estudio::actual();
    QString nombre = e ? e->datos().nombre.simplified() : QString();
    nombre.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
    if (nombre.isEmpty())
        nombre = QStringLiteral("Estudio");
    return nombre + extension;
}

bool abrirArchivo(PreguntasEstudio &preguntas, const QString &ruta)
{
    QByteArray firma;
    // Read before any lock is taken or the open study touched, so an unreadable file changes
    // nothing.
    auto leido = archivo_estudio::leer(ruta, &firma);
    if (const QString *error = std::get_if<QString>(&leido)) {
        preguntas.avisar(*error);
        return false;
    }
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    // The study open again from its own file keeps its lock.
    archivo_estudio::Bloqueo bloqueo;
    if (Estudio *abierto = estudio::actual(); abierto && abierto->ruta() == absoluta && abierto->bloqueado())
        bloqueo.archivo = abierto->soltarBloqueo();
    else
        bloqueo = archivo_estudio::bloquear(absoluta);
    // A folder that takes no lock is told now, not at the first save.
    bool guardarEnOtro = false;
    if (!bloqueo.archivo && bloqueo.otro.isEmpty()) {
        switch (preguntas.sinBloqueo(absoluta)) {
        case PreguntasEstudio::SinBloqueo::SoloLeer:
            break;
        case PreguntasEstudio::SinBloqueo::GuardarComo:
            guardarEnOtro = true;
            break;
        case PreguntasEstudio::SinBloqueo::Cancelar:
            return false;
        }
    }
    // Worked out before the move below, which leaves `archivo` null in every case.
    const bool soloLectura = !bloqueo.archivo;
    auto nuevo = std::make_unique<Estudio>(std::move(std::get<DatosEstudio>(leido)), absoluta, firma);
    nuevo->ponerBloqueo(std::move(bloqueo.archivo));
    nuevo->ponerSoloLectura(soloLectura);
    estudio::abrir(std::move(nuevo));
    if (!bloqueo.otro.isEmpty()) {
        preguntas.avisar(QStringLiteral("El estudio «%1» está abierto en otro programa (%2). Se abre solo para "
                                        "leer: sus cambios se pueden guardar en otro archivo con «Guardar "
                                        "como...».")
                             .arg(QDir::toNativeSeparators(absoluta), bloqueo.otro));
    }
    if (bloqueo.danado) {
        preguntas.avisar(QStringLiteral("El archivo de bloqueo de «%1» estaba dañado (vacío o ilegible) y este "
                                        "programa lo tomó: el estudio se abre para escribir.")
                             .arg(QDir::toNativeSeparators(absoluta)));
    }
    int distintas = 0;
    // Counts evaluations, not differences: three evaluations with 2, 0 and 1 differences give "2
    // de 3".
    for (const EvaluacionEstudio &e : estudio::actual()->evaluaciones())
        distintas += e.diferencias.isEmpty() ? 0 : 1;
    if (distintas > 0) {
        preguntas.avisar(QStringLiteral("En el estudio «%1», %2 de %3 evaluaciones guardan valores que no son "
                                        "los que dan las tablas del programa para sus respuestas. Se muestran "
                                        "tal como están guardados, marcados en la columna «Nota».")
                             .arg(QDir::toNativeSeparators(absoluta))
                             .arg(distintas)
                             .arg(estudio::actual()->evaluaciones().size()));
    }
    // Comes last because guardarComo saves whatever actual() returns, by now the new study. If it
    // is cancelled, the study stays open for reading only.
    if (guardarEnOtro)
        guardarComo(preguntas);
    return true;
}

bool guardar(PreguntasEstudio &preguntas)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return true;
    if (e->ruta().isEmpty() || e->soloLectura())
        return guardarComo(preguntas);
    return guardarEn(preguntas, e->ruta());
}

bool guardarComo(PreguntasEstudio &preguntas)
{
    if (!estudio::actual())
        return true;
    const QString carpeta = carpetaInicial();
    const QString nombre = nombreSugerido(QLatin1String(archivo_estudio::kExtension));
    const QString ruta = preguntas.archivoParaGuardar(carpeta.isEmpty() ? nombre : QDir(carpeta).filePath(nombre));
    return !ruta.isEmpty() && guardarEn(preguntas, ruta);
}

// True means the caller may go on and let the study go: nothing was pending, it was saved, or the
// changes were given up. A save that fails or is cancelled gives false, so the changes are kept.
bool guardarCambios(PreguntasEstudio &preguntas)
{
    const Estudio *e = estudio::actual();
    if (!e || !e->modificado())
        return true;
    switch (preguntas.guardarCambios()) {
    case PreguntasEstudio::AnteCambios::Guardar:
        return guardar(preguntas);
    case PreguntasEstudio::AnteCambios::NoGuardar:
        return true;
    case PreguntasEstudio::AnteCambios::Cancelar:
        break;
    }
    return false;
}

} // namespace control_estudio
