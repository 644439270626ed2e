// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The lock a program holds on the study it has open, beside it as office
// programs keep theirs: ".~lock.NAME#" in the study's folder. It names the
// program that holds it, one line each: its process, its name, the computer
// and when the process started. A lock frees itself: one whose program is
// gone is taken over, and the program removes its own on every way out.
namespace archivo_estudio {

QString rutaBloqueo(const QString &ruta);

// Who holds a lock.
struct Dueno {
    qint64 proceso = 0;
    QString programa;
    QString equipo;
    QString inicio; // inicioProceso's text; empty where the system gives none

    friend bool operator==(const Dueno &, const Dueno &) = default;
};

// This program's process.
Dueno esteProceso();

// The lock file's contents, and what it says; nothing when it is empty or
// damaged (a field missing, a process number that is none).
QByteArray contenido(const Dueno &dueno);
std::optional<Dueno> leerDueno(const QByteArray &contenido);

// Whether the lock of `dueno` was left by a program no longer running: its
// process is gone, or is this very program (a number the system gave again),
// or started after the lock was taken. A lock of another computer is never
// taken for left.
bool abandonado(const Dueno &dueno);

// A lock this program holds; removed when it goes.
class Cerrojo
{
public:
    Cerrojo(QString ruta, QByteArray contenido);
    ~Cerrojo();
    Cerrojo(const Cerrojo &) = delete;
    Cerrojo &operator=(const Cerrojo &) = delete;

    QString ruta() const { return ruta_; }

private:
    QString ruta_;
    QByteArray contenido_;
};

// Takes the lock of study `ruta` for `como` (this program, unless a test
// stands for another). A lock left behind is taken over without asking;
// `danado` says when it was damaged. When another running program holds
// it, `archivo` is null and `otro` says which program, where; when the
// folder takes no lock (read-only, full, no permission), both are empty.
struct Bloqueo {
    std::unique_ptr<Cerrojo> archivo;
    QString otro;
    bool danado = false;
};
Bloqueo bloquear(const QString &ruta, const Dueno &como = esteProceso());

} // namespace archivo_estudio
