// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/plataforma.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

EstadoProceso estadoProceso(qint64 proceso)
{
    if (proceso <= 0)
        return EstadoProceso::Terminado;
#if defined(Q_OS_UNIX)
    if (::kill(pid_t(proceso), 0) == 0 || errno == EPERM)
        return EstadoProceso::Corre;
    return errno == ESRCH ? EstadoProceso::Terminado : EstadoProceso::Desconocido;
#elif defined(Q_OS_WIN)
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(proceso));
    if (!h)
        return GetLastError() == ERROR_INVALID_PARAMETER ? EstadoProceso::Terminado : EstadoProceso::Corre;
    DWORD codigo = 0;
    const bool sabe = GetExitCodeProcess(h, &codigo);
    CloseHandle(h);
    if (!sabe)
        return EstadoProceso::Desconocido;
    return codigo == STILL_ACTIVE ? EstadoProceso::Corre : EstadoProceso::Terminado;
#else
    return EstadoProceso::Desconocido;
#endif
}

QString inicioProceso(qint64 proceso)
{
    if (proceso <= 0)
        return {};
#if defined(Q_OS_LINUX)
    QFile estado(QStringLiteral("/proc/%1/stat").arg(proceso));
    QFile arranque(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!estado.open(QIODevice::ReadOnly) || !arranque.open(QIODevice::ReadOnly))
        return {};
    // The name, in parentheses, may hold spaces: the fields count from the
    // last ')'; the start is the 22nd field, the 20th after it.
    const QByteArray linea = estado.readAll();
    const qsizetype fin = linea.lastIndexOf(')');
    if (fin < 0)
        return {};
    const QList<QByteArray> campos = linea.mid(fin + 2).split(' ');
    if (campos.size() < 20)
        return {};
    return QString::fromLatin1(arranque.readAll().trimmed() + '/' + campos.at(19));
#elif defined(Q_OS_WIN)
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(proceso));
    if (!h)
        return {};
    FILETIME creado{}, terminado{}, nucleo{}, usuario{};
    const bool sabe = GetProcessTimes(h, &creado, &terminado, &nucleo, &usuario);
    CloseHandle(h);
    if (!sabe)
        return {};
    return QString::number((quint64(creado.dwHighDateTime) << 32) | creado.dwLowDateTime);
#else
    return {};
#endif
}

namespace {

// The lock files to remove on a forced end, encoded beforehand: a signal
// handler may only call what is safe there.
constexpr int kMaximoArchivos = 8;
using Ruta = std::array<char, 4096>;
std::array<Ruta, kMaximoArchivos> porBorrar{};
QMutex porBorrarCerrojo;

void borrarTodos()
{
    for (Ruta &r : porBorrar) {
        if (r[0] != '\0') {
#if defined(Q_OS_UNIX)
            ::unlink(r.data());
#else
            std::remove(r.data());
#endif
        }
    }
}

#if defined(Q_OS_UNIX)
void alRecibirSenal(int senal)
{
    borrarTodos();
    ::signal(senal, SIG_DFL);
    ::raise(senal);
}
#endif

QtMessageHandler manejadorAnterior = nullptr;

void alMensaje(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtFatalMsg)
        borrarTodos();
    if (manejadorAnterior)
        manejadorAnterior(tipo, contexto, texto);
}

void instalarUnaVez()
{
    static const bool instalado = [] {
#if defined(Q_OS_UNIX)
        for (int senal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            struct sigaction antes {
            };
            // A signal the program's starter chose to ignore stays ignored.
            if (::sigaction(senal, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN)
                continue;
            ::signal(senal, alRecibirSenal);
        }
#endif
        manejadorAnterior = qInstallMessageHandler(alMensaje);
        return true;
    }();
    Q_UNUSED(instalado);
}

} // namespace

void borrarAlTerminar(const QString &ruta, bool si)
{
    const QByteArray codificada = QFile::encodeName(ruta);
    if (codificada.size() >= qsizetype(sizeof(Ruta)))
        return;
    QMutexLocker bloqueo(&porBorrarCerrojo);
    for (Ruta &r : porBorrar) {
        if (std::strcmp(r.data(), codificada.constData()) == 0)
            r[0] = '\0';
    }
    if (!si)
        return;
    auto libre = std::find_if(porBorrar.begin(), porBorrar.end(), [](const Ruta &r) { return r[0] == '\0'; });
    // The first byte last: a handler running meanwhile sees an empty entry
    // or a whole one.
    if (libre != porBorrar.end() && !codificada.isEmpty()) {
        std::memcpy(libre->data() + 1, codificada.constData() + 1, size_t(codificada.size()));
        (*libre)[0] = codificada.at(0);
    }
    // The handlers only once there is something to remove: whoever sees
    // them caught sees the file listed.
    instalarUnaVez();
}
