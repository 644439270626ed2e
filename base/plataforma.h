// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QFile;
class QObject;
class QFileDevice;
class QString;
class QWidget;

// The one place that knows about a desktop's peculiarities; everything
// else uses only what Qt offers on every desktop.

// Keeps a top-level window out of the taskbar, without changing what kind of
// window it is. Call before the window is shown.
void sinBotonEnBarraDeTareas(QWidget *ventana);

// False for a window kept out of the taskbar.
bool conBotonEnBarraDeTareas(const QWidget *ventana);

// Shows a window tied to `dueno` (when not null): the desktop keeps it above
// `dueno` for as long as both are open, and on Windows it is an owned window.
void mostrarSobre(QWidget *ventana, QWidget *dueno);

// Unties a window shown with mostrarSobre, so that it stays when its owner
// unloads.
void soltar(QWidget *ventana);

// Brings a window to the front with the keyboard (back from minimised too).
// A window that a modal window blocks hands the keyboard on to that one.
void activar(QWidget *ventana);

// The modal window shown over `ventana` (the topmost, when it opened
// another), or null.
QWidget *modalSobre(const QWidget *ventana);

// The visible window tied to `dueno`, or null.
QWidget *ventanaSobre(const QWidget *dueno);

// Opens `ruta` for reading only if it is a regular file, without ever
// blocking on a pipe or a device, even one swapped in after a check.
bool abrirArchivoRegular(QFile &archivo, const QString &ruta);

// Makes the file's bytes reach the disk (fsync); false when the system
// says they did not.
bool sincronizarConDisco(QFileDevice &archivo);

// Makes a change of a folder's entries (a rename into it) reach the disk,
// where the system needs that; a failure there is not reported.
void sincronizarCarpeta(const QString &carpeta);

// Writes `texto` to the standard output, also from a program without a
// console of its own (Windows runs the program as a windowed one).
void escribirEnLaSalida(const QString &texto);

// Run from its portable folder on Windows (a PORTATIL.txt beside the
// program), the program leaves nothing in the registry: what Qt's file
// dialog `cuadro` writes there when it goes (its folders, in
// HKCU\Software\QtProject) is put back as it was before it opened.
// Elsewhere, and installed, the dialog remembers its folders as usual.
void cuadroDeArchivosSinRastro(QObject *cuadro);

// Whether process `proceso` runs on this computer, as far as the system tells.
enum class EstadoProceso { Corre, Terminado, Desconocido };
EstadoProceso estadoProceso(qint64 proceso);

// When process `proceso` started, as a text to compare and not to show (on
// Linux the boot and the clock ticks since it, on Windows the creation
// time); empty where the system does not say. A process number used again
// by a later process gives another start.
QString inicioProceso(qint64 proceso);

// Keeps `ruta` (a lock file of this program's) on the list of files removed
// even when the program is ended by a signal (kill, logout) or a fatal
// error, or takes it off the list (`si` false).
void borrarAlTerminar(const QString &ruta, bool si);

// Call before the application object exists. On Windows, unless
// QT_QPA_PLATFORM names a platform, Qt's FreeType font engine draws the
// texts, as on Linux: each face read from its own file, so that a PDF
// embeds the regular, bold and italic faces as themselves (GDI's engine
// names a face by its full name, the same for every face of a family that
// Wine substitutes, and the PDF writer then takes one face for all), and
// letter widths hinted as on Linux.
void prepararFuentesDeLaPlataforma();
