// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard alone and through assistive technology:
// every window walked to its result with key presses only, the focus
// checked after every key, and the options as a screen reader sees them.
#include "apoyo.h"

#include "base/accesible.h"
#include "base/carpeta.h"
#include "base/opcion.h"
#include "base/ventanas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace apoyo;

namespace {

// Empty when the keyboard focus is on a visible, enabled control of the
// active window, otherwise what is wrong, with what the user just did.
QString focoSano(const QString &tras)
{
    QWidget *activa = QApplication::activeWindow();
    QWidget *foco = QApplication::focusWidget();
    QString falta;
    if (!activa || !activa->isVisible())
        falta = QStringLiteral("no window is active");
    else if (!foco)
        falta = QStringLiteral("nothing has the focus in %1").arg(activa->objectName());
    else if (foco->window() != activa)
        falta = QStringLiteral("the focus is in %1, not in the active %2")
                    .arg(foco->window()->objectName(), activa->objectName());
    else if (!foco->isVisible() || !foco->isEnabled())
        falta = QStringLiteral("the focus is on %1, hidden or disabled").arg(foco->objectName());
    else if (auto *o = qobject_cast<Opcion *>(foco); o && !o->isChecked())
        falta = QStringLiteral("the focus is on %1, an option not selected").arg(foco->objectName());
    return falta.isEmpty() ? QString() : falta + QStringLiteral(" (after %1)").arg(tras);
}

bool algunBotonAbajo()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        for (auto *b : w->findChildren<QAbstractButton *>()) {
            if (b->isDown())
                return true;
        }
    }
    return false;
}

// Presses a key, as "Tab", "Alt+S" or "Return", on the focused control and
// lets what it does (a mnemonic's click comes a moment later) happen; then
// checks the focus. Empty when it is sound.
QString tecla(const QString &nombre)
{
    const QKeyCombination k = QKeySequence::fromString(nombre)[0];
    QWidget *destino = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!destino)
        return QStringLiteral("nowhere to press %1").arg(nombre);
    QTest::keyClick(destino, k.key(), k.keyboardModifiers());
    for (int i = 0; i < 100 && algunBotonAbajo(); ++i)
        QTest::qWait(20);
    procesar();
    return focoSano(nombre);
}

QString nombreFoco()
{
    QWidget *foco = QApplication::focusWidget();
    return foco ? foco->objectName() : QStringLiteral("nothing");
}

// Tab (or Shift+Tab) until the focus is on `nombre`; every stop is checked.
QString tabHasta(const QString &nombre, bool atras = false)
{
    for (int i = 0; i < 12; ++i) {
        if (nombreFoco() == nombre)
            return {};
        const QString mal = tecla(atras ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
        if (!mal.isEmpty())
            return mal;
    }
    return QStringLiteral("Tab never reached %1").arg(nombre);
}

// Tab (or Shift+Tab) until the focus is on an option: it must be the
// selected one.
QString tabHastaLaOpcion(bool atras)
{
    for (int i = 0; i < 12; ++i) {
        if (qobject_cast<Opcion *>(QApplication::focusWidget()))
            return {};
        const QString mal = tecla(atras ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
        if (!mal.isEmpty())
            return mal;
    }
    return QStringLiteral("Tab never reached the options");
}

// The mnemonic of a button's caption as a key, "Alt+S" for "&Siguiente  >".
QString mnemonico(QWidget *w, const QString &boton)
{
    const QString t = texto(w, boton);
    const qsizetype i = t.indexOf(u'&');
    return i < 0 || i + 1 >= t.size() ? QString() : QStringLiteral("Alt+") + t[i + 1].toUpper();
}

} // namespace

class TstTeclado : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void opcionesSonBotonesDeRadio();
    void opcionesDentroDeSuMarco_data();
    void opcionesDentroDeSuMarco();
    void recorrido_data();
    void recorrido();
    void atrasDesdeLasOpciones_data();
    void atrasDesdeLasOpciones();
    void octavaActividad();
    void enterPulsaElBoton();
    void nombreHablado_data();
    void nombreHablado();
    void mensajeSinSimbolos();
    void menuHablado_data();
    void menuHablado();
    void atajoLeido_data();
    void atajoLeido();
    void menuQueSeRehace();
};

// Every option of every window is one choice among several to a screen
// reader, its state and name readable.
void TstTeclado::opcionesSonBotonesDeRadio()
{
    auto revisar = [](QWidget *w) -> QString {
        const QList<Opcion *> opciones = w->findChildren<Opcion *>();
        if (opciones.isEmpty())
            return w->objectName() + QStringLiteral(" has no options");
        for (Opcion *o : opciones) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
            if (!a || a->role() != QAccessible::RadioButton || !a->state().checkable
                || bool(a->state().checked) != o->isChecked()
                || a->text(QAccessible::Name) != accesible::nombreHablado(o->text()))
                return o->objectName() + QStringLiteral(" of ") + w->objectName()
                       + QStringLiteral(" is no radio button to assistive technology");
        }
        return {};
    };
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QCOMPARE(revisar(menu), QString());
    for (int actividad = 0; actividad < 7; ++actividad) {
        QWidget *w = abrirActividad(Actividad(actividad));
        QVERIFY(w);
        QCOMPARE(revisar(w), QString());
        QVERIFY(pulsar(w, QStringLiteral("cb_cancel")));
    }
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(responder(w, {0, 0, 0}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QVERIFY(r);
    QVERIFY(pulsar(r, QStringLiteral("cb_unidades")));
    QCOMPARE(revisar(r), QString());
}

void TstTeclado::opcionesDentroDeSuMarco_data()
{
    QTest::addColumn<int>("actividad");
    for (int a = 0; a < 7; ++a)
        QTest::newRow(qPrintable(QString::number(a))) << a;
}

// The options belong to their question's frame for a screen reader, and lie
// inside it: at every step each option shown, its caption wrapped as it
// needs, is within the frame, so that none is cut off by it.
void TstTeclado::opcionesDentroDeSuMarco()
{
    QFETCH(int, actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    auto *marco = control<QWidget>(w, QStringLiteral("Frame1"));
    QVERIFY(marco);
    for (int paso = 1; w->isVisible() && paso < 8; ++paso) {
        for (Opcion *o : w->findChildren<Opcion *>()) {
            if (o->isHidden())
                continue;
            QVERIFY2(marco->isAncestorOf(o), qPrintable(o->objectName()));
            const QRect donde(o->mapTo(w, QPoint(0, 0)), o->size());
            QVERIFY2(marco->geometry().contains(donde),
                     qPrintable(QStringLiteral("%1 at step %2").arg(o->objectName()).arg(paso)));
        }
        if (visible(w, QStringLiteral("cb_siguiente"))
            && texto(w, QStringLiteral("cb_siguiente")).startsWith(QStringLiteral("Ver")))
            break;
        QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    }
}

void TstTeclado::recorrido_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("respuestas"); // one option per step, the unit last
    QTest::newRow("L2Manos") << 0 << QList<int>{5, 2, 1, 1};
    QTest::newRow("L2Manos, first options") << 0 << QList<int>{0, 0, 0, 0};
    QTest::newRow("L1MANO") << 1 << QList<int>{2, 1, 1, 1, 1, 1};
    QTest::newRow("L1MANO, other options") << 1 << QList<int>{1, 0, 1, 0, 1, 0};
    QTest::newRow("CARRY2") << 2 << QList<int>{2, 3, 1, 1};
    QTest::newRow("CARRY2, longest frequency") << 2 << QList<int>{1, 6, 1, 0};
    QTest::newRow("CARRY1, 300 feet") << 3 << QList<int>{2, 1, 1};
    QTest::newRow("CARRY1") << 3 << QList<int>{1, 0, 0};
    QTest::newRow("PUSH2") << 4 << QList<int>{5, 4, 1, 1};
    QTest::newRow("PULL2") << 5 << QList<int>{3, 5, 2, 1};
    QTest::newRow("PP1") << 6 << QList<int>{1, 1, 1, 1};
}

// From the menu through a question window to its results and back, by
// keyboard only: Tab finds the selected option of every step (forwards on
// some steps, backwards on others), arrows choose, Next is pressed by its
// mnemonic with the focus left on the options, or by Tab and Enter. The
// result is the one the same answers give by mouse.
void TstTeclado::recorrido()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, respuestas);

    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    procesar();
    QCOMPARE(focoSano(QStringLiteral("opening the menu")), QString());
    QCOMPARE(tabHastaLaOpcion(false), QString());
    for (int i = 0; i < actividad; ++i)
        QCOMPARE(tecla(QStringLiteral("Down")), QString());
    QCOMPARE(nombreFoco(), QStringLiteral("Option1(%1)").arg(actividad));
    QCOMPARE(tabHasta(QStringLiteral("cb_continuar")), QString());
    QCOMPARE(tecla(QStringLiteral("Space")), QString());
    QWidget *asistente = QApplication::activeWindow();
    QVERIFY(asistente && asistente != menu);
    QVERIFY(QTest::qWaitForWindowExposed(asistente));

    for (int paso = 0; paso < respuestas.size(); ++paso) {
        const bool porMnemonico = paso % 2 == 0;
        QCOMPARE(tabHastaLaOpcion(paso % 3 == 1), QString());
        for (int i = 0; i < respuestas[paso]; ++i)
            QCOMPARE(tecla(QStringLiteral("Down")), QString());
        QCOMPARE(opcionMarcada(asistente), respuestas[paso]);
        QCOMPARE(nombreFoco(), QStringLiteral("Rangos1(%1)").arg(respuestas[paso]));
        if (porMnemonico) {
            const QString tecla_siguiente = mnemonico(asistente, QStringLiteral("cb_siguiente"));
            QVERIFY(!tecla_siguiente.isEmpty());
            QCOMPARE(tecla(tecla_siguiente), QString());
            if (paso + 1 < respuestas.size()) {
                // The keyboard user goes on from the options.
                QCOMPARE(nombreFoco(), QStringLiteral("Rangos1(0)"));
            }
        } else {
            QCOMPARE(tabHasta(QStringLiteral("cb_siguiente")), QString());
            QCOMPARE(tecla(QStringLiteral("Return")), QString());
        }
        if (paso + 1 < respuestas.size())
            QCOMPARE(QApplication::activeWindow(), asistente);
    }
    QWidget *respuestasVentana = ventana(QStringLiteral("Respuestas"));
    QVERIFY(respuestasVentana);
    QCOMPARE(QApplication::activeWindow(), respuestasVentana);
    const QString porTeclado = textoResultado();

    QCOMPARE(tabHasta(QStringLiteral("cb_unidades")), QString());
    QCOMPARE(tecla(QStringLiteral("Space")), QString());
    QCOMPARE(nombreFoco(),
             resultadoAbierto().unidad_medida == 0 ? QStringLiteral("Option1") : QStringLiteral("Option2"));
    QCOMPARE(tabHasta(QStringLiteral("cb_regresar"), true), QString());
    QCOMPARE(tecla(QStringLiteral("Return")), QString());
    menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QCOMPARE(QApplication::activeWindow(), menu);
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});

    // The same answers by mouse.
    QWidget *otra = abrirActividad(Actividad(actividad));
    QVERIFY(otra);
    QVERIFY(responder(otra, respuestas));
    QCOMPARE(porTeclado, textoResultado());
}

void TstTeclado::atrasDesdeLasOpciones_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<int>("opcion"); // chosen at step 2 before going back
    QTest::newRow("L2Manos") << 0 << 5;
    QTest::newRow("L1MANO") << 1 << 1;
    QTest::newRow("CARRY2") << 2 << 6;
    QTest::newRow("CARRY1") << 3 << 1;
    QTest::newRow("PUSH2") << 4 << 5;
    QTest::newRow("PULL2") << 5 << 5;
    QTest::newRow("PP1") << 6 << 1;
}

// Back by its mnemonic with the focus on an option of the second step: the
// focus goes on from the option selected at the first step. Then Escape.
void TstTeclado::atrasDesdeLasOpciones()
{
    QFETCH(int, actividad);
    QFETCH(int, opcion);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    procesar();
    QCOMPARE(tabHastaLaOpcion(false), QString());
    QCOMPARE(tecla(mnemonico(w, QStringLiteral("cb_siguiente"))), QString());
    QCOMPARE(propiedad(w, "paso"), 2);
    for (int i = 0; i < opcion; ++i)
        QCOMPARE(tecla(QStringLiteral("Down")), QString());
    QCOMPARE(nombreFoco(), QStringLiteral("Rangos1(%1)").arg(opcion));
    QCOMPARE(tecla(mnemonico(w, QStringLiteral("cb_anterior"))), QString());
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(nombreFoco(), QStringLiteral("Rangos1(0)"));
    // And Shift+Tab comes back to it from the buttons.
    QCOMPARE(tabHasta(QStringLiteral("cb_cancel")), QString());
    QCOMPARE(tabHastaLaOpcion(true), QString());
    QCOMPARE(nombreFoco(), QStringLiteral("Rangos1(0)"));
    // Escape cancels, as "Cancelar" does: the menu is back, enabled, with
    // the focus where it was, and nothing else is left open.
    QCOMPARE(tecla(QStringLiteral("Escape")), QString());
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu && menu->isEnabled());
    QCOMPARE(QApplication::activeWindow(), menu);
    QCOMPARE(nombreFoco(), QStringLiteral("cb_continuar"));
}

// "Continuar" on the activity that opens nothing leaves the focus where it
// was, so that Space presses it again.
void TstTeclado::octavaActividad()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    procesar();
    QCOMPARE(tabHastaLaOpcion(true), QString());
    for (int i = 0; i < 7; ++i)
        QCOMPARE(tecla(QStringLiteral("Down")), QString());
    QCOMPARE(tabHasta(QStringLiteral("cb_continuar")), QString());
    for (int vez = 0; vez < 2; ++vez) {
        QCOMPARE(tecla(QStringLiteral("Space")), QString());
        QCOMPARE(nombreFoco(), QStringLiteral("cb_continuar"));
        QCOMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    }
    // The two "C" mnemonics move between their buttons, pressing neither.
    QStringList visitados;
    for (int vez = 0; vez < 2; ++vez) {
        QCOMPARE(tecla(QStringLiteral("Alt+C")), QString());
        visitados << nombreFoco();
    }
    visitados.sort();
    QCOMPARE(visitados, (QStringList{QStringLiteral("cb_cancelar"), QStringLiteral("cb_continuar")}));
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QCOMPARE(vecesTerminado(), 0);
}

// Enter presses the focused button as Space does; Cancel by Enter gives the
// menu back with the focus where it was.
void TstTeclado::enterPulsaElBoton()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(tabHasta(QStringLiteral("cb_siguiente")), QString());
    QCOMPARE(tecla(QStringLiteral("Enter")), QString());
    QCOMPARE(propiedad(w, "paso"), 2);
    QCOMPARE(tabHasta(QStringLiteral("cb_anterior")), QString());
    QCOMPARE(tecla(QStringLiteral("Return")), QString());
    QCOMPARE(propiedad(w, "paso"), 1);
    // Back is hidden at the first step: the focus moved on, still visible.
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(tabHasta(QStringLiteral("cb_cancel")), QString());
    QCOMPARE(tecla(QStringLiteral("Return")), QString());
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QCOMPARE(QApplication::activeWindow(), menu);
    QVERIFY(menu->isEnabled());
    QCOMPARE(nombreFoco(), QStringLiteral("cb_continuar"));
}

// What a screen reader says for a caption: no mnemonic marks, no arrows
// drawn with angle brackets, which it would read out one by one.
void TstTeclado::nombreHablado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("hablado");
    QTest::newRow("flecha detrás") << QStringLiteral("&Siguiente  >") << QStringLiteral("Siguiente");
    QTest::newRow("flecha delante") << QStringLiteral("<<  &Anterior") << QStringLiteral("Anterior");
    QTest::newRow("flechas en medio") << QStringLiteral("Ir <> volver") << QStringLiteral("Ir volver");
    QTest::newRow("tras salto de línea") << QStringLiteral("Uno\n>>\tdos") << QStringLiteral("Uno dos");
    QTest::newRow("solo flechas") << QStringLiteral(" << ") << QString();
    QTest::newRow("signo dentro de palabra") << QStringLiteral("a<b &c>") << QStringLiteral("a<b c>");
    QTest::newRow("ampersand dibujado") << QStringLiteral("Pesos && &fuerzas") << QStringLiteral("Pesos & fuerzas");
    QTest::newRow("sin nada que quitar") << QStringLiteral("Ver Resultados") << QStringLiteral("Ver Resultados");
    QTest::newRow("puntos suspensivos") << QStringLiteral("&Informe...") << QStringLiteral("Informe");
    QTest::newRow("elipsis") << QStringLiteral("Guardar \u2026") << QStringLiteral("Guardar");
    QTest::newRow("comillas angulares") << QStringLiteral("Propuesta para «Estiba»")
                                        << QStringLiteral("Propuesta para Estiba");
    QTest::newRow("triángulo de menú") << QStringLiteral("Estudio \u25B8 Ver estudio")
                                       << QStringLiteral("Estudio, Ver estudio");
    QTest::newRow("tipo de archivo") << QStringLiteral("Estudios de Quilmar (*.quilmar)")
                                     << QStringLiteral("Estudios de Quilmar (quilmar)");
}

void TstTeclado::nombreHablado()
{
    QFETCH(QString, texto);
    QFETCH(QString, hablado);
    QCOMPARE(accesible::nombreHablado(texto), hablado);
}

// A message box is read without its quotation marks and ellipses; it shows
// them as they are.
void TstTeclado::mensajeSinSimbolos()
{
    QMessageBox caja(QMessageBox::Question, QStringLiteral("Quilmar"),
                     QStringLiteral("El archivo «Puesto 4.quilmar» ya existe."), QMessageBox::NoButton);
    QPushButton *como = caja.addButton(QStringLiteral("Guardar &como..."), QMessageBox::AcceptRole);
    caja.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caja));
    QStringList nombres;
    for (QLabel *l : caja.findChildren<QLabel *>()) {
        if (l->text().contains(QStringLiteral("ya existe")))
            nombres << QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
    }
    QCOMPARE(nombres, QStringList{QStringLiteral("El archivo Puesto 4.quilmar ya existe.")});
    QCOMPARE(QAccessible::queryAccessibleInterface(como)->text(QAccessible::Name), QStringLiteral("Guardar como"));
    QCOMPARE(como->text(), QStringLiteral("Guardar &como..."));
}

// The menu bar read as a screen reader reads it, through the bar's items and
// their menus: each item named without its symbols, with its keys in the
// form "mnemonic;path;shortcut" that Orca speaks the shortcut of.
void TstTeclado::menuHablado_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("teclas");
    QTest::newRow("bar item") << QStringLiteral("Ayuda") << QStringLiteral("<Alt>y;<Alt>y;");
    QTest::newRow("function key") << QStringLiteral("Guía de uso") << QStringLiteral("g;<Alt>y:g;F1");
    QTest::newRow("ellipsis and Ctrl") << QStringLiteral("Abrir") << QStringLiteral("a;<Alt>e:a;<Control>o");
    QTest::newRow("ellipsis, no shortcut") << QStringLiteral("Ver estudio") << QStringLiteral("v;<Alt>e:v;");
}

void TstTeclado::menuHablado()
{
    QFETCH(QString, nombre);
    QFETCH(QString, teclas);
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    auto *barra = menu->findChild<QMenuBar *>(QStringLiteral("barra_menu"));
    QVERIFY(barra);
    QMap<QString, QString> leidos; // each item's name, its keys
    const auto leer = [&leidos](QAccessibleInterface *item) {
        QAccessibleActionInterface *acciones = item ? item->actionInterface() : nullptr;
        if (acciones && !acciones->actionNames().isEmpty())
            leidos[item->text(QAccessible::Name)] =
                acciones->keyBindingsForAction(acciones->actionNames().constFirst()).join(u'|');
    };
    QAccessibleInterface *deLaBarra = QAccessible::queryAccessibleInterface(barra);
    QVERIFY(deLaBarra);
    for (int i = 0; i < deLaBarra->childCount(); ++i) {
        QAccessibleInterface *item = deLaBarra->child(i);
        leer(item);
        QAccessibleInterface *suMenu = item ? item->child(0) : nullptr;
        for (int j = 0; suMenu && j < suMenu->childCount(); ++j)
            leer(suMenu->child(j));
    }
    QVERIFY2(leidos.contains(nombre), qPrintable(QStringList(leidos.keys()).join(u',')));
    QCOMPARE(leidos.value(nombre), teclas);
}

void TstTeclado::atajoLeido_data()
{
    QTest::addColumn<QKeySequence>("atajo");
    QTest::addColumn<QString>("leido");
    QTest::newRow("none") << QKeySequence() << QString();
    QTest::newRow("letter") << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << QStringLiteral("<Control><Shift>s");
    QTest::newRow("function key") << QKeySequence(Qt::Key_F1) << QStringLiteral("F1");
    QTest::newRow("named key") << QKeySequence(QStringLiteral("Del")) << QStringLiteral("Delete");
    QTest::newRow("named key with Ctrl") << QKeySequence(QStringLiteral("Ctrl+PgDown"))
                                         << QStringLiteral("<Control>Page_Down");
    QTest::newRow("digit") << QKeySequence(QStringLiteral("Alt+5")) << QStringLiteral("<Alt>5");
    QTest::newRow("first chord only") << QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C")) << QStringLiteral("<Control>k");
}

void TstTeclado::atajoLeido()
{
    QFETCH(QKeySequence, atajo);
    QFETCH(QString, leido);
    QCOMPARE(accesible::atajoLeido(atajo), leido);
}

// An action in a menu made afresh each time it opens (the study table's
// context menu) is read in each, though the menu it was first read in is
// gone: Qt's own item keeps the first menu and is dead from then on.
void TstTeclado::menuQueSeRehace()
{
    QWidget dueno;
    auto *accion = new QAction(QStringLiteral("Ordenar por «Fecha»"), &dueno);
    accion->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    dueno.addAction(accion);
    for (int vez = 0; vez < 2; ++vez) {
        auto *menu = new QMenu(&dueno);
        menu->addAction(accion);
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(menu)->child(0);
        QVERIFY2(item && item->isValid(), qPrintable(QString::number(vez)));
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Ordenar por Fecha"));
        QCOMPARE(item->parent() ? item->parent()->object() : nullptr, menu);
        QAccessibleActionInterface *acciones = item->actionInterface();
        QVERIFY(acciones);
        QCOMPARE(acciones->keyBindingsForAction(acciones->pressAction()), QStringList{";;<Control><Shift>f"});
        delete menu;
    }
}

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
