// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file dialogs and the folder they start in, for every window that
// saves or opens a file.
namespace archivos {

// The user's Documents folder, or the home folder when there is none.
QString carpetaDocumentos();

// Asks for the file to open (`guardar` false) or to save to, starting from
// `propuesta` (a folder, or a file name in it); empty when the user
// cancels. `filtro` may offer several filters separated by ";;"; with
// `elegido`, the one it names is preselected and it is set to the one the
// user chose. The system's file dialog unless replaced (the tests answer it).
using PedirArchivo = std::function<QString(QWidget *padre, bool guardar, const QString &titulo,
                                           const QString &propuesta, const QString &filtro, QString *elegido)>;
QString pedirArchivo(QWidget *padre, bool guardar, const QString &titulo, const QString &propuesta,
                     const QString &filtro, QString *elegido = nullptr);
void ponerPedirArchivo(PedirArchivo pedir);

// Asks for one or more existing files to open, starting from the folder
// `carpeta`; none when the user cancels. The system's file dialog unless
// replaced (the tests answer it).
using PedirArchivos =
    std::function<QStringList(QWidget *padre, const QString &titulo, const QString &carpeta, const QString &filtro)>;
QStringList pedirArchivos(QWidget *padre, const QString &titulo, const QString &carpeta, const QString &filtro);
void ponerPedirArchivos(PedirArchivos pedir);

} // namespace archivos
