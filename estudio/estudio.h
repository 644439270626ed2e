// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "estudio/medida.h"
#include "informe/informe.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace archivo_estudio {
class Cerrojo;
}
#include <optional>

// A study: the evaluations of one workplace, kept together so that the task
// that sets the job's risk shows, and saved so that the work survives the
// program. Widget-free; the study window only shows it.

// One evaluation of the study: its report as it was added.
struct EvaluacionEstudio {
    informe::Informe informe; // as added, or as the file holds it

    // What the built-in tables give for the recorded answers, where it
    // differs from what the file holds: one sentence each, empty when all
    // agrees. Never stored; found again on every opening.
    QStringList diferencias;

    // The measure decided for it, if any (see estudio/plan.h).
    std::optional<plan::Medida> medida;

    const Registro &registro() const { return informe.registro; }

    friend bool operator==(const EvaluacionEstudio &, const EvaluacionEstudio &) = default;
};

struct DatosEstudio {
    QString nombre;
    QString empresa;   // "Empresa o área" of the workplace
    QString evaluador; // "Evaluador"
    qint16 unidad = 0; // the unit the table and the CSV show: 0 Libras, 1 Kilogramos
    QList<EvaluacionEstudio> evaluaciones;

    friend bool operator==(const DatosEstudio &, const DatosEstudio &) = default;
};

// The open study: its data, the file it was read from or saved to, and
// whether it holds changes that no file has.
class Estudio : public QObject
{
    Q_OBJECT

public:
    explicit Estudio(DatosEstudio datos = {}, QString ruta = {}, QByteArray firma = {});
    ~Estudio() override;

    const DatosEstudio &datos() const { return datos_; }
    const QList<EvaluacionEstudio> &evaluaciones() const { return datos_.evaluaciones; }
    QString ruta() const { return ruta_; }
    bool modificado() const { return modificado_; }
    // The signature of the file's contents as read or written last.
    QByteArray firma() const { return firma_; }
    // Opened while another program held the file: saved only elsewhere.
    bool soloLectura() const { return soloLectura_; }
    void ponerSoloLectura(bool si);
    // The lock held on the file while it is open here (none when another
    // program holds it or the folder takes none); handed over by soltar.
    bool bloqueado() const { return bloqueo_ != nullptr; }
    void ponerBloqueo(std::unique_ptr<archivo_estudio::Cerrojo> bloqueo);
    std::unique_ptr<archivo_estudio::Cerrojo> soltarBloqueo();

    void ponerNombre(const QString &nombre);
    void ponerEmpresa(const QString &empresa);
    void ponerEvaluador(const QString &evaluador);
    void ponerUnidad(qint16 unidad);

    // Index of the evaluation of this record, -1 when the study lacks it.
    int indiceDe(const Registro &registro) const;

    // Adds an evaluation at the end; false when it is already in the study.
    bool agregar(const EvaluacionEstudio &evaluacion);

    // Removes evaluation `i` and gives it back, for undoing; puts one back.
    EvaluacionEstudio quitar(int i);
    void insertar(int i, const EvaluacionEstudio &evaluacion);

    // Puts `evaluacion` in the place of evaluation `i` and gives back the
    // one it replaces, for undoing.
    EvaluacionEstudio reemplazar(int i, const EvaluacionEstudio &evaluacion);

    // Gives evaluation `i` the measure `medida` (none removes it) and gives
    // back the one it had, for undoing.
    std::optional<plan::Medida> ponerMedida(int i, const std::optional<plan::Medida> &medida);

    // Gives evaluation `i` the photos `fotos` and gives back those it had,
    // for undoing.
    QList<fotos::Foto> ponerFotos(int i, const QList<fotos::Foto> &fotos);

    // Recovered after a crash: `datos` as changes not saved over the file,
    // whose signature was `firma` when the lost run read or saved it last.
    void recuperar(const DatosEstudio &datos, const QByteArray &firma);

    // The study is now the contents of `ruta`, whose signature is `firma`.
    void guardadoEn(const QString &ruta, const QByteArray &firma = {});

signals:
    // Any change of the data or of the saved state.
    void cambiado();

private:
    void cambiar();

    DatosEstudio datos_;
    QString ruta_;
    QByteArray firma_;
    bool modificado_ = false;
    bool soloLectura_ = false;
    std::unique_ptr<archivo_estudio::Cerrojo> bloqueo_;
};

namespace estudio {

// The caption of the program's study dialogs.
QString tituloDialogos();

} // namespace estudio
