// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Answers the program's modal dialogs as a user would, without a prompt
// ever waiting in a test: each answer waits for its dialog to show, acts on
// it from inside the dialog's own event loop, and gives up (closing
// whatever modal dialog is up, so that nothing blocks) after a while.
namespace dialogos {

// Queues an answer: when a visible window named `nombre` shows, `accion`
// runs on it. Answers are given in the order they were queued.
void alAparecer(const QString &nombre, std::function<void(QWidget *)> accion);

// Presses the button named (or captioned) `boton` of the message box `nombre`.
void pulsarEn(const QString &nombre, const QString &boton);

// Gives `ruta` as the answer to the next request for a file (an empty path
// cancels it), in place of the file dialog, choosing `filtro` when given;
// the request shows in vistos() as "archivo: title: proposed path".
void elegirArchivo(const QString &ruta, const QString &filtro = {});

// The filters the last request for a file offered and the one it preselected.
QPair<QString, QString> filtrosOfrecidos();

// The text of every dialog answered since the last call, "name: text".
QStringList vistos();

// Answers queued and not given yet.
int pendientes();

// Answers still waiting for their dialog (each one a fault of the test or
// of the program), forgotten once counted.
int sinContestar();

} // namespace dialogos
