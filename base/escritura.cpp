// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/escritura.h"

#include "base/plataforma.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace escritura {
namespace {

QString nombre(const QString &ruta)
{
    // Absolute, so the message shows which folder was meant even when `ruta` is relative.
    return QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath());
}

// Why the file could not even be created.
QString razonAlCrear(const QString &ruta, const QFileDevice &archivo)
{
    // Called after an open has failed: it looks at the file system again and gives the first
    // reason that fits, so the order of the tests decides the message. The error of `archivo`
    // itself is quoted only when none fits.
    const QFileInfo destino(ruta);
    const QFileInfo carpeta(destino.absolutePath());
    if (destino.isDir())
        return QStringLiteral("ese nombre es el de una carpeta");
    // Before the isDir() test, which a missing folder fails too: it would be called a file.
    if (!carpeta.exists())
        return QStringLiteral("la carpeta «%1» no existe").arg(QDir::toNativeSeparators(carpeta.filePath()));
    if (!carpeta.isDir())
        return QStringLiteral("«%1» no es una carpeta sino un archivo")
            .arg(QDir::toNativeSeparators(carpeta.filePath()));
    // Before the permission tests, which a read-only disk can fail as well.
    if (QStorageInfo(carpeta.absoluteFilePath()).isReadOnly())
        return QStringLiteral("el disco es de solo lectura");
    if (destino.exists() && !destino.isWritable())
        return QStringLiteral("el archivo está protegido contra escritura");
    if (!carpeta.isWritable() || archivo.error() == QFileDevice::PermissionsError)
        return QStringLiteral("no tiene permiso para escribir en esa carpeta");
    return QStringLiteral("no se pudo crear el archivo (%1)").arg(archivo.errorString());
}

} // namespace

QString mensaje(const QString &ruta, const QString &motivo)
{
    // Both texts go in with one arg() call: in a chain, a "%2" inside a file name, as in
    // "50%2.txt", would be taken for the place of the reason.
    return QStringLiteral("No se pudo guardar «%1»: %2. Si el archivo existía, quedó como estaba.")
        .arg(nombre(ruta), motivo);
}

QString escribir(const QString &ruta, const QByteArray &contenido)
{
    if (QFileInfo(ruta).isDir())
        return mensaje(ruta, QStringLiteral("ese nombre es el de una carpeta"));
    QSaveFile archivo(ruta);
    // Unbuffered, so that each write reaches the file system and its
    // failure shows here, not only when a buffer is flushed at the commit.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return mensaje(ruta, razonAlCrear(ruta, archivo));
    // The tests run in this order and stop at the first failure. The sync has to come before the
    // commit: renamed earlier, the new name could stand after a crash for contents that never
    // reached the disk.
    if (archivo.write(contenido) != contenido.size() || !archivo.flush() || archivo.error() != QFileDevice::NoError
        || !sincronizarConDisco(archivo)) {
        archivo.cancelWriting();
        return mensaje(ruta, QString::fromUtf8(kDiscoLleno));
    }
    // Only here is the target touched: commit() renames the temporary file over it.
    if (!archivo.commit()) {
        return mensaje(
            ruta,
            QStringLiteral("no se pudo poner el archivo nuevo en lugar del anterior (%1)").arg(archivo.errorString()));
    }
    // The rename itself is on the disk once its folder is.
    sincronizarCarpeta(QFileInfo(ruta).absolutePath());
    return {};
}

QString crear(const QString &ruta, const QByteArray &contenido, bool *existia)
{
    if (existia)
        *existia = false;
    const QFileInfo destino(ruta);
    // exists() follows links, so a link to nothing gives false; isSymLink() makes that name count
    // as taken too.
    if (destino.exists() || destino.isSymLink()) {
        if (existia)
            *existia = true;
        return mensaje(ruta, QStringLiteral("ya hay un archivo con ese nombre"));
    }
    // In the target's own folder, so that the later rename stays within one file system. The X's
    // become random characters: "lista.txt" is first written as something like
    // ".lista.txt.aB3dE9".
    QTemporaryFile archivo(destino.absolutePath() + QStringLiteral("/.%1.XXXXXX").arg(destino.fileName()));
    if (!archivo.open())
        return mensaje(ruta, razonAlCrear(ruta, archivo));
    // Any return before setAutoRemove(false) lets the destructor delete the temporary file.
    if (archivo.write(contenido) != contenido.size() || !archivo.flush() || archivo.error() != QFileDevice::NoError
        || !sincronizarConDisco(archivo))
        return mensaje(ruta, QString::fromUtf8(kDiscoLleno));
    // Readable by all, as a file the program saves: a lock is read by other
    // users' copies of the program too.
    archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    // A rename that never replaces: it fails when the name was taken meanwhile.
    if (!archivo.rename(ruta)) {
        // Looked up again, since the name was free at the first test: this tells a file that
        // appeared in between from any other failure.
        const bool otro = QFileInfo::exists(ruta);
        if (existia)
            *existia = otro;
        return mensaje(
            ruta, otro ? QStringLiteral("ya hay un archivo con ese nombre")
                       : QStringLiteral("no se pudo dar su nombre al archivo nuevo (%1)").arg(archivo.errorString()));
    }
    // After the rename the object stands for `ruta` itself, so its destructor would delete the
    // finished file.
    archivo.setAutoRemove(false);
    sincronizarCarpeta(destino.absolutePath());
    return {};
}

QString escribir(const QString &ruta, const std::function<bool(QIODevice &)> &producir)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    // `producir` gets a device open for writing only. If it gives false, no file has been opened
    // yet.
    if (!producir(memoria))
        return mensaje(ruta, QStringLiteral("no se pudo componer su contenido"));
    memoria.close();
    return escribir(ruta, memoria.data());
}

} // namespace escritura
