// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/archivos.h"

#include "base/accesible.h"
#include "base/plataforma.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace archivos {
namespace {

// Holds the function that pedirArchivo calls. It is returned by reference, so that
// ponerPedirArchivo can assign another in its place, which then answers every later call.
PedirArchivo &elPedido()
{
    // Set up on the first call only, with the Qt dialog as the starting answer.
    static PedirArchivo pedido = [](QWidget *padre, bool guardar, const QString &titulo, const QString &propuesta,
                                    const QString &filtro, QString *elegido) {
        QFileDialog dialogo(padre, titulo, propuesta, filtro);
        dialogo.setObjectName(QStringLiteral("dialogo_archivo"));
        cuadroDeArchivosSinRastro(&dialogo);
        dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // An empty `elegido` leaves the dialog on the first filter of the list.
        if (elegido && !elegido->isEmpty())
            dialogo.selectNameFilter(*elegido);
        // The file type chosen, said: Qt's drop-down says nothing of it.
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString &tipo) {
            accesible::anunciar(&dialogo, QStringLiteral("Tipo: ") + tipo);
        });
        // The filter's own extension, for a name typed without one.
        const qsizetype punto = filtro.lastIndexOf(QStringLiteral("*."));
        // With "Libro (*.xlsx)", `punto` is at the "*", mid(punto + 2) gives "xlsx)" and
        // chopped(1) drops the parenthesis, leaving "xlsx". The filter must therefore end in its
        // closing parenthesis. Without "*." no suffix is added.
        if (punto >= 0)
            dialogo.setDefaultSuffix(filtro.mid(punto + 2).chopped(1));
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return QString();
        // Written only once a file is accepted, so that cancelling leaves the caller's earlier
        // choice as it was.
        if (elegido)
            *elegido = dialogo.selectedNameFilter();
        return dialogo.selectedFiles().constFirst();
    };
    return pedido;
}

// The same arrangement for pedirArchivos, in a slot of its own: replacing one dialog leaves the
// other in place.
PedirArchivos &losPedidos()
{
    static PedirArchivos pedido = [](QWidget *padre, const QString &titulo, const QString &carpeta,
                                     const QString &filtro) {
        QFileDialog dialogo(padre, titulo, carpeta, filtro);
        dialogo.setObjectName(QStringLiteral("dialogo_archivos"));
        cuadroDeArchivosSinRastro(&dialogo);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFiles);
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles() : QStringList();
    };
    return pedido;
}

} // namespace

QString carpetaDocumentos()
{
    // Qt may return an empty path, or one whose folder was never created, so both are checked
    // before it is used.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documentos.isEmpty() && QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

QString pedirArchivo(QWidget *padre, bool guardar, const QString &titulo, const QString &propuesta,
                     const QString &filtro, QString *elegido)
{
    return elPedido()(padre, guardar, titulo, propuesta, filtro, elegido);
}

void ponerPedirArchivo(PedirArchivo pedir)
{
    // Pass a callable function: calling an empty std::function throws std::bad_function_call at
    // the next pedirArchivo.
    elPedido() = std::move(pedir);
}

QStringList pedirArchivos(QWidget *padre, const QString &titulo, const QString &carpeta, const QString &filtro)
{
    return losPedidos()(padre, titulo, carpeta, filtro);
}

void ponerPedirArchivos(PedirArchivos pedir)
{
    losPedidos() = std::move(pedir);
}

} // namespace archivos
