// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/plataforma.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

bool abrirArchivoRegular(QFile &archivo, const QString &ruta)
{
#if defined(Q_OS_UNIX)
    // Non-blocking, so that opening a pipe returns at once; then the open
    // file itself, not the name, must be a regular file.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

void escribirEnLaSalida(const QString &texto)
{
#if defined(Q_OS_WIN)
    // A windowed program has no standard output unless it was redirected;
    // started from a console, it writes to the one it was started from.
    HANDLE salida = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((salida == nullptr || salida == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        salida = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (salida == nullptr || salida == INVALID_HANDLE_VALUE)
        return;
    DWORD escritos = 0;
    DWORD modo = 0;
    if (GetConsoleMode(salida, &modo)) { // a console takes the text itself, accents and all
        const QString texto16 = QString(texto).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        WriteConsoleW(salida, reinterpret_cast<const wchar_t *>(texto16.utf16()), static_cast<DWORD>(texto16.size()),
                      &escritos, nullptr);
    } else {
        const QByteArray bytes = texto.toUtf8();
        WriteFile(salida, bytes.constData(), static_cast<DWORD>(bytes.size()), &escritos, nullptr);
    }
#else
    const QByteArray bytes = texto.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
#endif
}

void prepararFuentesDeLaPlataforma()
{
#if defined(Q_OS_WIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}
