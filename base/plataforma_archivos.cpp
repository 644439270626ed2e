// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/plataforma.h"

#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool abrirArchivoRegular(QFile &archivo, const QString &ruta)
{
#if defined(Q_OS_UNIX)
    // Non-blocking, so that opening a pipe returns at once; then the open
    // file itself, not the name, must be a regular file.
    const int fd = ::open(QFile::encodeName(ruta).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat estado;
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(fd);
        return false;
    }
    return archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    if (!QFileInfo(ruta).isFile())
        return false;
    archivo.setFileName(ruta);
    return archivo.open(QIODevice::ReadOnly);
#endif
}

bool sincronizarConDisco(QFileDevice &archivo)
{
#if defined(Q_OS_UNIX)
    const int fd = archivo.handle();
    return fd >= 0 && ::fsync(fd) == 0;
#else
    // QSaveFile's commit flushes the file's buffers to the disk itself here.
    Q_UNUSED(archivo);
    return true;
#endif
}

void sincronizarCarpeta(const QString &carpeta)
{
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(carpeta);
#endif
}
