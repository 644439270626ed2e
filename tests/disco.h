// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// Whether the tests run as root, for whom no folder is closed.
bool comoRoot();

// Why the tests cannot take away their own right to read a file or to
// write in a folder, for a test to report as skipped; empty when they can.
// Root keeps every right; Windows keeps them in access lists, which Qt's
// permissions do not set (they only mark a file read-only).
QString sinPermisosQueQuitar();

// A small file system of the test's own (a tmpfs mounted on a scratch
// folder) that can be filled to the last byte or made read-only, so that
// saves fail as they do on a full disk or a write-protected one. Mounting
// needs root (and Linux); `listo()` is false otherwise, with the reason in
// `porQue()` for the test to report as skipped.
class DiscoPequeno
{
public:
    explicit DiscoPequeno(int kilobytes = 256);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno &) = delete;
    DiscoPequeno &operator=(const DiscoPequeno &) = delete;

    bool listo() const { return montado; }
    QString porQue() const { return razon; }
    QString carpeta() const { return punto.path(); }
    QString ruta(const QString &nombre) const { return punto.filePath(nombre); }

    // Fills what is left with a file of its own; true when no byte is free.
    bool llenar();
    // Frees the space `llenar` took.
    void vaciar();
    // Read-only or writable again.
    bool soloLectura(bool si);

private:
    QTemporaryDir punto;
    QString opciones;
    QString razon;
    bool montado = false;
};
