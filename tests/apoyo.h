// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

class QAbstractButton;

// What the window tests share: finding the program's windows and controls,
// driving them as a user does, and starting each test afresh.
namespace apoyo {

// The options of every question window's units step, as the user reads them.
inline const QStringList kUnidades = {"Libras", "Kilogramos"};

// What every window test starts from: a picture folder with one colour per
// picture name, kept for the whole test program; a fresh start of the
// program before each test; and, after it, proof that no window was left
// hidden-but-loaded or survived unloading.
class PruebaDeVentanas : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QTemporaryDir dir;
    QString carpeta;
};

// The loaded (shown) top-level window named `nombre`, or null.
QWidget *ventana(const QString &nombre);

// Names of the loaded top-level windows, for failure messages.
QStringList ventanasCargadas();

// A control of `ventana` by its name, or null.
template <class T = QWidget>
T *control(QWidget *ventana, const QString &nombre)
{
    return ventana ? ventana->findChild<T *>(nombre) : nullptr;
}

// What a question window shows: the question (Frame1's caption), the hint,
// a button's caption, whether a control is shown, where it is, and one of
// the window's recorded answers by name. "<missing>" for a missing hint, so
// that an expected empty hint is never met by a missing label.
QString marco(QWidget *w);
QString info(QWidget *w);
QString texto(QWidget *w, const QString &boton);
bool visible(QWidget *w, const QString &nombre);
QRect geometria(QWidget *w, const QString &nombre);
int propiedad(QWidget *w, const char *nombre);

// Destroys what was unloaded and handles pending events.
void procesar();

// Clicks a button or an option of `ventana` with the mouse, as a user does.
// False when the control is missing, hidden or disabled.
[[nodiscard]] bool pulsar(QWidget *ventana, const QString &nombre);

// The report that "Informe" opens from the results window on screen, shown
// and exposed; null when either window or the button is missing.
QWidget *informeDeLosResultados();

// Captions of `ventana` that do not fit their controls, or that hold a
// combining mark their unshaped font would misplace, as "name: text".
QStringList textosQueNoCaben(QWidget *ventana);

// The text fields (QLineEdit) of `ventana` that a screen reader would not
// read whole once `valor` is typed in each: its text, or the runs of its
// text's attributes that a reader joins to read a line, leave a character
// out. As "name: what is read".
QStringList camposLeidosAMedias(QWidget *ventana, const QString &valor);

// Whether `fuente` draws an accent typed as a letter and a combining mark
// (as text pasted from some systems is) as the one accented letter.
bool acentoTecleadoEnUnaLetra(const QFont &fuente);

// A PDF's text as pdftotext reads it (UTF-8, pages split by form feeds),
// with `opciones` before the file; empty, and why in `error`, when it cannot
// be read.
QString textoDePdf(const QString &archivo, const QStringList &opciones, QString *error);

// Why PDFs cannot be read back here, for the test to report as skipped at
// that point (its checks before done); empty where pdftotext, Debian's, is.
QString sinLectorDePdf();

// The visible options of a question window, by index.
QList<int> opcionesVisibles(QWidget *asistente);
QStringList textosVisibles(QWidget *asistente);

// Index of the checked option of a question window, -1 for none.
int opcionMarcada(QWidget *asistente);

// Fresh start for a test: no window loaded, the run's state as at
// start-up, `carpeta` as the picture folder; ending the program
// only counts.
void reiniciar(const QString &carpeta);

// The run's state (no picture folder, no report fields, no study) as the
// program starts with it.
void estadoDeArranque();

// The evaluation the results window holds, else the one the open question
// window holds; with neither open, one that matches no evaluation (activity
// and unit -1, values not a number).
const Resultado &resultadoAbierto();

// How often the program has been ended since reiniciar().
int vecesTerminado();

// Unloads everything left; false (with the names in `sobrantes`) when a
// window had been hidden without being unloaded, or survived unloading.
[[nodiscard]] bool limpiar(QStringList *sobrantes);

// Loads the menu, selects `actividad` and presses "Continuar". Returns the
// window that opened, or null when none did.
QWidget *abrirActividad(Actividad actividad);

// Answers the steps of an open question window, one option index per
// step, the unit included, pressing Next after each; presses
// "Ver Resultados" last. False as soon as a click cannot be made.
[[nodiscard]] bool responder(QWidget *asistente, const QList<int> &opciones);

// Types `texto` into the field `nombre` of `w` as a user does (other text
// than ASCII as an input method puts it in), replacing what it held. False
// when the field is missing or hidden.
[[nodiscard]] bool escribir(QWidget *w, const QString &nombre, const QString &texto);

// The report window over the results of answering `actividad` with
// `opciones` (the unit last), or null.
QWidget *abrirInforme(int actividad, const QList<int> &opciones);

// Cancels an open question window with its Cancel button or, when `cierre`,
// its close box, and checks that control is back in the menu as the user
// left it: the only window loaded, enabled and active, `actividad` still
// selected, the program not ended. Empty when so, otherwise what is wrong.
QString cancelarAlMenu(QWidget *asistente, bool cierre, int actividad);

// The results window's text, empty when it is not loaded.
QString textoResultado();

// A folder of small bitmaps, one colour per picture name, for telling which
// file a picture box shows. `faltan` lists names left out.
QString crearCarpetaDibujos(const QString &carpeta, const QStringList &faltan = {});

// The colour of the picture box's centre, invalid when it shows nothing.
QColor colorDibujo(QWidget *ventana);

// The colour crearCarpetaDibujos gives a picture name.
QColor colorDe(const QString &archivo);

// Every picture name the program reads.
QStringList nombresDibujos();

} // namespace apoyo
