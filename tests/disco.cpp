// SPDX-License-Identifier: GPL-3.0-or-later
#include "disco.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {
// llenar creates this file and vaciar removes it, so both must use the same name for the space to
// come back.
constexpr char kRelleno[] = ".relleno";
}

bool comoRoot()
{
#if defined(Q_OS_UNIX)
    return ::geteuid() == 0;
#else
    return false;
#endif
}

QString sinPermisosQueQuitar()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("skipped on Windows: its access lists are not set by these tests");
#else
    return comoRoot() ? QStringLiteral("root reads and writes everywhere") : QString();
#endif
}

// The options are kept in a member because soloLectura passes them again when it remounts; 256
// gives "size=256k,mode=0777".
DiscoPequeno::DiscoPequeno(int kilobytes)
    : opciones(QStringLiteral("size=%1k,mode=0777").arg(kilobytes))
{
#if defined(Q_OS_LINUX)
    if (::geteuid() != 0) {
        razon = QStringLiteral("a small file system is mounted only when the tests run as root");
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(punto.path()).constData(), "tmpfs", 0, opciones.toLatin1().constData())
        != 0) {
        razon = QStringLiteral("tmpfs could not be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set only once the mount succeeds: the destructor and soloLectura rely on it to touch no
    // other mount.
    montado = true;
#else
    Q_UNUSED(kilobytes);
    razon = QStringLiteral("a small file system is mounted only on Linux");
#endif
}

DiscoPequeno::~DiscoPequeno()
{
#if defined(Q_OS_LINUX)
    // This runs before the member punto is destroyed, so the scratch folder is uncovered by the
    // time QTemporaryDir removes it. MNT_DETACH takes the mount out of the tree even while a file
    // in it is open.
    if (montado)
        ::umount2(QFile::encodeName(punto.path()).constData(), MNT_DETACH);
#endif
}

bool DiscoPequeno::llenar()
{
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(ruta(QLatin1String(kRelleno))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char bloque[4096] = {};
    // Whole pages first, then byte by byte whatever a page leaves.
    while (::write(fd, bloque, sizeof bloque) > 0) {
    }
    while (::write(fd, bloque, 1) > 0) {
    }
    // Read before close, which may change errno; a write stopped by another error gives false.
    const bool lleno = errno == ENOSPC;
    ::close(fd);
    return lleno;
#else
    return false;
#endif
}

void DiscoPequeno::vaciar()
{
    QFile::remove(ruta(QLatin1String(kRelleno)));
}

bool DiscoPequeno::soloLectura(bool si)
{
#if defined(Q_OS_LINUX)
    // MS_REMOUNT changes the existing mount and keeps its files; leaving out MS_RDONLY makes it
    // writable again.
    const unsigned long banderas = MS_REMOUNT | (si ? MS_RDONLY : 0);
    return montado
           && ::mount("tmpfs", QFile::encodeName(punto.path()).constData(), "tmpfs", banderas,
                      opciones.toLatin1().constData())
                  == 0;
#else
    Q_UNUSED(si);
    return false;
#endif
}
