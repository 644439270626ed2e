// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/bloqueo.h"

#include "base/escritura.h"
#include "base/plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace archivo_estudio {
namespace {

// A lock is a few short lines; anything longer is not one.
constexpr qint64 kTamanoMaximo = 4096;

// The lock file's bytes as they are now; nothing when it cannot be read.
std::optional<QByteArray> leerBloqueo(const QString &ruta)
{
    QFile archivo;
    if (!abrirArchivoRegular(archivo, ruta))
        return std::nullopt;
    return archivo.read(kTamanoMaximo);
}

QString describir(const Dueno &d)
{
    return QStringLiteral("%1, proceso %2 en el equipo «%3»").arg(d.programa).arg(d.proceso).arg(d.equipo);
}

} // namespace

QString rutaBloqueo(const QString &ruta)
{
    const QFileInfo info(ruta);
    return info.absoluteDir().filePath(QStringLiteral(".~lock.%1#").arg(info.fileName()));
}

Dueno esteProceso()
{
    Dueno d;
    d.proceso = QCoreApplication::applicationPid();
    d.programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (d.programa.isEmpty())
        d.programa = QStringLiteral("quilmar");
    d.equipo = QSysInfo::machineHostName();
    d.inicio = inicioProceso(d.proceso);
    return d;
}

QByteArray contenido(const Dueno &d)
{
    return QByteArray::number(d.proceso) + '\n' + d.programa.toUtf8() + '\n' + d.equipo.toUtf8() + '\n'
           + d.inicio.toUtf8() + '\n';
}

std::optional<Dueno> leerDueno(const QByteArray &bytes)
{
    const QList<QByteArray> lineas = bytes.split('\n');
    if (lineas.size() < 3)
        return std::nullopt;
    Dueno d;
    bool numero = false;
    d.proceso = lineas.at(0).trimmed().toLongLong(&numero);
    d.programa = QString::fromUtf8(lineas.at(1).trimmed());
    d.equipo = QString::fromUtf8(lineas.at(2).trimmed());
    d.inicio = lineas.size() > 3 ? QString::fromUtf8(lineas.at(3).trimmed()) : QString();
    if (!numero || d.proceso <= 0 || d.programa.isEmpty() || d.equipo.isEmpty())
        return std::nullopt;
    return d;
}

bool abandonado(const Dueno &d)
{
    if (d.equipo != QSysInfo::machineHostName())
        return false;
    if (d.proceso == QCoreApplication::applicationPid())
        return true;
    switch (estadoProceso(d.proceso)) {
    case EstadoProceso::Terminado:
        return true;
    case EstadoProceso::Desconocido:
        return false;
    case EstadoProceso::Corre:
        break;
    }
    const QString inicio = inicioProceso(d.proceso);
    return !d.inicio.isEmpty() && !inicio.isEmpty() && inicio != d.inicio;
}

Cerrojo::Cerrojo(QString ruta, QByteArray contenido)
    : ruta_(std::move(ruta))
    , contenido_(std::move(contenido))
{
    borrarAlTerminar(ruta_, true);
}

Cerrojo::~Cerrojo()
{
    borrarAlTerminar(ruta_, false);
    // Only while it is still this program's.
    if (leerBloqueo(ruta_) == contenido_)
        QFile::remove(ruta_);
}

Bloqueo bloquear(const QString &ruta, const Dueno &como)
{
    Bloqueo b;
    const QString archivo = rutaBloqueo(ruta);
    const QByteArray nuestro = contenido(como);
    // A lock taken over may be taken by another program in between: a few
    // rounds, then it is that program's.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        bool existia = false;
        if (escritura::crear(archivo, nuestro, &existia).isEmpty()) {
            b.archivo = std::make_unique<Cerrojo>(archivo, nuestro);
            return b;
        }
        if (!existia)
            return b;
        const std::optional<QByteArray> bytes = leerBloqueo(archivo);
        const std::optional<Dueno> dueno = bytes ? leerDueno(*bytes) : std::nullopt;
        if (dueno && !abandonado(*dueno)) {
            b.otro = describir(*dueno);
            return b;
        }
        b.danado = b.danado || !dueno;
        // Removed only as it was judged, not a lock written meanwhile
        // (then it is looked at again); one that stays is no lock here.
        if (leerBloqueo(archivo) == bytes && !QFile::remove(archivo) && QFileInfo::exists(archivo))
            return b;
    }
    if (const std::optional<QByteArray> bytes = leerBloqueo(archivo))
        if (const std::optional<Dueno> dueno = leerDueno(*bytes))
            b.otro = describir(*dueno);
    return b;
}

} // namespace archivo_estudio
