// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QAction;
class QLabel;
class QKeySequence;

// What a screen reader hears beyond what Qt tells it by itself.
//
// A window declares the role it has for assistive technology with
// Q_CLASSINFO("rolAccesible", "ventana") (a frame: the menu, the results)
// or "dialogo" (a question window); a plain widget window is otherwise a
// mere "filler". A widget holding a group of controls declares "grupo".
namespace accesible {

// Says `texto` through the screen reader without moving the focus: a
// notification shown to assistive technology by the window of `donde`,
// without its symbols (sinSimbolos). Nothing is shown on screen.
void anunciar(QWidget *donde, const QString &texto);

// The last text announced in the window of `donde`; empty if none.
QString ultimoAnuncio(const QWidget *donde);

// A text as a screen reader should speak it: without the ellipses, the
// angle quotation marks and the arrow ("▸", said as a comma), which a
// screen reader reads out by name or runs into the word before them.
QString sinSimbolos(const QString &texto);

// A caption as a screen reader should speak it: no mnemonic mark, no
// arrows drawn with "<" and ">", no symbols (sinSimbolos), no doubled or
// trailing spaces.
QString nombreHablado(const QString &texto);

// A shortcut as GTK writes it, which is how a screen reader reads it from
// a menu item: "<Control><Shift>s", "F1"; empty for none. Only its first
// key combination.
QString atajoLeido(const QKeySequence &atajo);

// The keys of a menu's item as a screen reader reads them, as GTK gives
// them: "mnemonic;path;shortcut", "g;<Alt>y:g;F1" for "&Guía de uso" with
// F1 in the menu "A&yuda"; empty when it has neither mnemonic nor shortcut.
// Every menu item's accessible object is the program's own, named without
// symbols (nombreHablado) and giving these keys.
QString teclasDeMenu(const QAction *accion);

// Names `control` to a screen reader as `texto` is spoken, where that
// differs from the text itself; otherwise leaves it to Qt.
void nombrarComo(QWidget *control, const QString &texto);

// Shows `texto` in the plain-text label `etiqueta` and names the label to
// a screen reader as the text is spoken (nombreHablado), for a label whose
// text changes as the user works.
void rotular(QLabel *etiqueta, const QString &texto);

// Gives every push button of `ventana` the spoken name of its caption,
// where that differs from the caption itself. Run again after captions
// change.
void nombrarBotones(QWidget *ventana);

// Every one-line text field (QLineEdit) told of as Qt tells of it, but
// read whole: Qt 6.4 gives its text's attributes as an empty run at every
// offset, and Orca then reads the field without its last character. And
// every message box, as it shows, names its texts and buttons without
// their symbols (sinSimbolos), and every menu is named after its title.
// Call once, after the application object exists.
void ponerCampos();

// A one-line text field whose focus a screen reader hears: Qt tells of the
// text Tab selects in it before it tells of the focus, and Orca then takes
// the field for the one it was already in and says nothing of it. Other
// widgets are left as they are.
void focoAntesQueCursor(QWidget *campo);

// A list or table whose current item a screen reader hears when the focus
// enters it, as it hears the items the arrows reach: Qt tells of the view
// alone, and Orca then says no item, and the first Down seems to skip one.
void elementoAlEntrar(QAbstractItemView *vista);

} // namespace accesible

// A container of the options of one question, lying over its frame. To a
// screen reader it holds only the options in sight, so that an option's
// place ("2 de 3") counts those a step shows, and Orca names the question
// once when the focus enters it, not before every option.
class CajaOpciones : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A list whose current item, changed while the focus is elsewhere, is not
// told as focused: Qt 6.4 tells of every new current item as the focus,
// and a screen reader then leaves the field being typed in for the list.
// Its current item is heard when the focus enters it.
class ListaAccesible : public QListWidget
{
public:
    explicit ListaAccesible(QWidget *padre = nullptr);

    // What the user's choice of an item changes elsewhere, done before the
    // item is told of: told after it, a screen reader may still be reading
    // it at the next key, and a text whose cursor it moved and which that
    // key focuses is then taken as focused already and not said.
    void alElegir(std::function<void(int fila)> hacer) { alElegir_ = std::move(hacer); }

protected:
    void currentChanged(const QModelIndex &actual, const QModelIndex &anterior) override;

private:
    std::function<void(int fila)> alElegir_;
};
