// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/bloqueo.h"
#include "estudio/estudio.h"
#include "informe/informe.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>

// Recovery after a crash: while a study holds unsaved changes, or a report
// holds a real load that went nowhere, the program keeps a copy of it in
// the user's data folder (never beside the study, never over a study
// file), a moment after each change; a clean exit removes it. The next
// start offers what a program that is gone left.
namespace recuperacion {

// What a copy holds.
struct Copia {
    enum class Tipo { Estudio, Informe };
    QString archivo; // the copy's own file
    Tipo tipo = Tipo::Estudio;
    archivo_estudio::Dueno dueno; // the program that wrote it
    QString ruta;                 // the study's file; empty when it has none
    QByteArray firma;             // that file's signature as read or saved last
    QDateTime momento;            // when it was written
    // The study; for a report, a study of that one evaluation.
    DatosEstudio datos;
};

// The folder of the copies: "recuperacion" in the user's data folder.
QString carpetaDelUsuario();

QByteArray aJson(const Copia &copia);
// The copy file `archivo` holds; nothing when it holds none.
std::optional<Copia> leer(const QString &archivo);

// The copies in `carpeta` that programs no longer running left, oldest first.
QList<Copia> pendientes(const QString &carpeta);

// How the start-up question names it: "Estudio «X», cambios de las 10:42".
QString descripcion(const Copia &copia);

} // namespace recuperacion

// This run's recovery copies: the open study's and a report's. The one
// the program makes (main) is the active one; the study controller tells
// it of every study opened.
class Recuperacion : public QObject
{
    Q_OBJECT

public:
    // How long after a change the copy is written.
    static constexpr int kEspera = 2000;

    explicit Recuperacion(QString carpeta, QObject *padre = nullptr);
    // A clean exit, with or without saving: the copies go.
    ~Recuperacion() override;

    static Recuperacion *activa();

    // The study open now (null for none), whose changes are kept.
    void vigilar(Estudio *estudio);
    // The report whose load went nowhere, none once it went somewhere.
    void ponerInforme(const std::optional<informe::Informe> &informe);
    // Writes (or removes) what is due without waiting.
    void escribirYa();

    QString archivoEstudio() const { return archivoEstudio_; }
    QString archivoInforme() const { return archivoInforme_; }

signals:
    // A copy could not be written: said once, until a copy is written again.
    void fallo(const QString &mensaje);

private:
    void programar();
    QString escribir(const QString &archivo, const std::optional<recuperacion::Copia> &copia);

    QString carpeta_;
    QString archivoEstudio_;
    QString archivoInforme_;
    QPointer<Estudio> estudio_;
    std::optional<informe::Informe> informe_;
    QTimer espera_;
    bool fallando_ = false;
};
