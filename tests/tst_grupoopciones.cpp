// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/grupoopciones.h"
#include "base/opcion.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// An option's click handling runs once each time it is selected, whatever
// selects it, and when the selected option is clicked again.
class TstGrupoOpciones : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unaVezPorSeleccion_data();
    void unaVezPorSeleccion();
    void marcarNoPulsa();
    void elFocoSigueALaSeleccion();
    void textoLargoSeEnvuelve();

private:
    QWidget *ventana = nullptr;
    GrupoOpciones *grupo = nullptr;
    QList<Opcion *> opciones;
};

// Qt Test calls this before every test function and again for every data row, so each case starts
// with a new window, three options and option 0 selected.
void TstGrupoOpciones::init()
{
    ventana = new QWidget;
    ventana->resize(300, 200);
    grupo = new GrupoOpciones(ventana);
    // cleanup() does not touch this list, so without this line it would still hold the previous
    // case's pointers ahead of the new ones.
    opciones.clear();
    for (int i = 0; i < 3; ++i) {
        // The tops are 10, 40 and 70, which leaves 5 pixels between options 25 high;
        // textoLargoSeEnvuelve() relies on option 1 starting at 40.
        auto *o = new Opcion(ventana, QRect(10, 10 + 30 * i, 200, 25));
        o->ponerTexto(QStringLiteral("Opción %1").arg(i));
        grupo->agregar(o, i);
        opciones << o;
    }
    // marcar() selects without emitting pulsada, as marcarNoPulsa() checks, so the setup itself
    // counts as no click.
    grupo->marcar(0);
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
}

void TstGrupoOpciones::cleanup()
{
    delete ventana;
    ventana = nullptr;
}

enum class Via { Raton, Espacio, Flecha, Codigo, Alternar, Accesibilidad };
Q_DECLARE_METATYPE(Via)

void TstGrupoOpciones::unaVezPorSeleccion_data()
{
    QTest::addColumn<Via>("via");
    QTest::addColumn<int>("indice");
    QTest::newRow("mouse on another option") << Via::Raton << 2;
    // init() leaves option 0 selected, so a row with index 0 acts on an option whose checked state
    // does not change.
    QTest::newRow("mouse on the selected option") << Via::Raton << 0;
    QTest::newRow("space on another option") << Via::Espacio << 1;
    QTest::newRow("space on the selected option") << Via::Espacio << 0;
    QTest::newRow("arrow key to the next option") << Via::Flecha << 1;
    QTest::newRow("code selects another option") << Via::Codigo << 2;
    QTest::newRow("code selects the selected option") << Via::Codigo << 0;
    QTest::newRow("toggle, as assistive technology does") << Via::Alternar << 1;
    QTest::newRow("press action of assistive technology") << Via::Accesibilidad << 2;
    QTest::newRow("press action on the selected option") << Via::Accesibilidad << 0;
}

void TstGrupoOpciones::unaVezPorSeleccion()
{
    QFETCH(Via, via);
    QFETCH(int, indice);
    // The spy is created after init() has made its selection and before the action, so it counts
    // the signals of this action alone.
    QSignalSpy pulsadas(grupo, &GrupoOpciones::pulsada);
    Opcion *opcion = opciones[indice];
    switch (via) {
    case Via::Raton:
        QTest::mouseClick(opcion, Qt::LeftButton, {}, opcion->rect().center());
        break;
    case Via::Espacio:
        opcion->setFocus();
        QTest::keyClick(opcion, Qt::Key_Space);
        break;
    case Via::Flecha:
        // The arrow starts from option 0, so the row's index has to be 1, the option one Down
        // away.
        opciones[0]->setFocus();
        QTest::keyClick(opciones[0], Qt::Key_Down);
        break;
    case Via::Codigo:
        grupo->seleccionar(indice);
        break;
    case Via::Alternar:
        // QAbstractButton::toggle() emits toggled but not clicked, so here the group has to
        // respond to the change of state.
        opcion->toggle();
        break;
    case Via::Accesibilidad: {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(opcion);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated: the click comes a moment later.
        QTRY_COMPARE(pulsadas.size(), 1);
        break;
    }
    }
    // Exactly one: a mouse click on option 2 both checks it and clicks it, yet must give a single
    // pulsada carrying 2.
    QCOMPARE(pulsadas.size(), 1);
    QCOMPARE(pulsadas.first().first().toInt(), indice);
    QCOMPARE(grupo->seleccionada(), indice);
    QVERIFY(opcion->isChecked());
}

// Selecting from code takes the keyboard focus along when it was in the group.
void TstGrupoOpciones::elFocoSigueALaSeleccion()
{
    opciones[2]->setFocus();
    QCOMPARE(QApplication::focusWidget(), opciones[2]);
    grupo->seleccionar(1);
    QCOMPARE(QApplication::focusWidget(), opciones[1]);
    auto *fuera = new QPushButton(QStringLiteral("Siguiente"), ventana);
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // widget cannot take the focus.
    fuera->show();
    fuera->setFocus();
    // The focus is now outside the group, so this selection must leave it where it is.
    grupo->seleccionar(0);
    QCOMPARE(QApplication::focusWidget(), fuera);
}

void TstGrupoOpciones::marcarNoPulsa()
{
    QSignalSpy pulsadas(grupo, &GrupoOpciones::pulsada);
    grupo->marcar(2);
    QCOMPARE(grupo->seleccionada(), 2);
    QCOMPARE(pulsadas.size(), 0);
}

void TstGrupoOpciones::textoLargoSeEnvuelve()
{
    Opcion *o = opciones[1];
    const int alto = o->height();
    o->ponerTexto(QStringLiteral("Una opción cuyo texto es demasiado largo para una sola línea"));
    QVERIFY(o->altoNecesario() > alto);
    QCOMPARE(o->height(), o->altoNecesario());
    // The extra height goes downwards: the top stays at 10 + 30 * 1 = 40.
    QCOMPARE(o->y(), 40);
    o->ponerTexto(QStringLiteral("Corta"));
    QCOMPARE(o->height(), alto);
}

QTEST_MAIN(TstGrupoOpciones)
#include "tst_grupoopciones.moc"
