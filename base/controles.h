// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class Opcion;

// Windows are laid out in twips (1/1440 inch), as designed; these turn
// twips into pixels at the screen's logical DPI (15 twips a pixel at 96 DPI).
int twips(int t);
QRect rectTwips(int left, int top, int width, int height);

// Fonts by family and size in points, for the program's own texts. Those
// are fixed, Latin and precomposed, so Qt sets them from the font's
// character map and kerning table instead of shaping them: shaping reads
// and copies each face's OpenType positioning table (75 KB a face, three
// faces on the menu) for at most a pixel of kerning. Text the user types
// keeps Qt's full shaping: an accent typed as a combining mark needs it.
QFont arial(double puntos, bool negrita = false, bool cursiva = false);
// The same for a control that takes the window's font (the menu bar).
void ponerTextoFijo(QWidget *control);

// Draws what Qt draws with the application's font (the menu bar and its
// menus, message boxes, Qt's own dialogs) in the windows' Arial, at the
// desktop's size. Call once, after the application object exists.
void ponerFuenteDelPrograma();
QFont msSansSerif(double puntos);

// Controls placed at design positions (twips) and named for tests and
// assistive technology.
QPushButton *crearBoton(QWidget *padre, const QString &nombre, const QString &texto, const QRect &twipsRect,
                        const QFont &fuente);
Opcion *crearOpcion(QWidget *padre, const QString &nombre, const QRect &twipsRect, const QFont &fuente);
QGroupBox *crearMarco(QWidget *padre, const QString &nombre, const QRect &twipsRect);

// A frame whose caption sits on its top line, so that controls placed just
// under the caption are inside the frame rather than on its line.
QGroupBox *crearMarcoConTitulo(QWidget *padre, const QString &nombre, const QRect &twipsRect, const QFont &fuente);
QLabel *crearEtiqueta(QWidget *padre, const QString &nombre, const QString &texto, const QRect &twipsRect,
                      const QFont &fuente);

// The dark-blue, framed, centred italic hint under a question.
QLabel *crearInfo(QWidget *padre, const QString &texto, const QRect &twipsRect);
