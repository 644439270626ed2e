// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "carrying/tabla_carry1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// Plays the one-hand carry through its windows and compares what they show and record with fixed
// answers. A test opens the window with abrirActividad, answers steps through responder or single
// clicks through pulsar, then reads the window's properties and the record behind
// resultadoAbierto. The steps run distance, frequency, units: leaving the frequency step looks up
// the weight, and Next on the units step replaces the question window with the results. Options
// are clicked by an index from 0 but recorded from 1, so both countings stand side by side.
// Captions are compared whole, odd spaces included.
const QStringList kDistancias = {"30 m 50 cm (100 pies )", "60 m 95 cm (200 pies)", "91 m 45 cm (300 pies)"};
const QStringList kFrecuencias = {"Menos de un acarreo por minuto", "Mas de un acarreo por minuto"};

} // namespace

// The one-hand carry, and through it the contract every question window keeps.
class TstCarry1 : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Qt Test finds these by their being private slots and runs them in declaration order; a slot
    // ending in _data supplies the rows for the slot of the same name without the ending.
    void tabla_data();
    void tabla();
    void alAbrir();
    void siguienteSinTocar();
    void evaluacion_data();
    void evaluacion();
    void anteriorDesdeFrecuencia();
    void anteriorDesdeUnidades();
    void dibujoDeUnidades();
    void carpetaQueNoExiste();
    void reabrirTrasKilogramos();
    void soloTeclado();
};

void TstCarry1::tabla_data()
{
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("distancia");
    QTest::addColumn<double>("libras");
    // Frequency comes first and distance second, both from 1, as carry1::peso takes them. The
    // windows ask in the opposite order.
    QTest::newRow("less than one a minute, 100 ft") << 1 << 1 << 15.4;
    QTest::newRow("less than one a minute, 200 ft") << 1 << 2 << 14.3;
    QTest::newRow("less than one a minute, 300 ft") << 1 << 3 << 13.2;
    QTest::newRow("more than one a minute, 100 ft") << 2 << 1 << 10.8;
    QTest::newRow("more than one a minute, 200 ft") << 2 << 2 << 10.0;
    QTest::newRow("more than one a minute, 300 ft") << 2 << 3 << 9.2;
}

void TstCarry1::tabla()
{
    QFETCH(int, frecuencia);
    QFETCH(int, distancia);
    QFETCH(double, libras);
    // Calls the table directly, with no window, so a wrong weight here points at the table and not
    // at the steps. QCOMPARE on doubles is a relative comparison, which spares values such as 15.4
    // an exact match.
    QCOMPARE(carry1::peso(qint16(frecuencia), qint16(distancia)), libras);
}

void TstCarry1::alAbrir()
{
    // The QVERIFY that follows leaves the test when no window came back, so the later lines can
    // use the pointer.
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("CARRY1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Acarreos a una mano (mujeres)"));
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(4995)));
    // The flag joins the minimize and maximize bits, so the test fails if either one is set.
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(conBotonEnBarraDeTareas(w));
    // The menu must stay disabled while a question window is open.
    QVERIFY(!ventanas::menu()->isEnabled());
    QCOMPARE(w->property("paso").toInt(), 1);
    // Selection 0 is the first option, and it starts out marked; the window therefore has an
    // answer ready before the first click.
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), QStringLiteral("Distancia del acarreo"));
    QCOMPARE(textosVisibles(w), kDistancias);
    QCOMPARE(info(w), QStringLiteral("Seleccione la distancia aproximada"));
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    // Two spaces before the arrow belong to the opening caption. Coming back from the units step
    // leaves one space, which anteriorDesdeUnidades checks.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QCOMPARE(texto(w, QStringLiteral("cb_anterior")), QStringLiteral("<  &Anterior"));
    QCOMPARE(texto(w, QStringLiteral("cb_cancel")), QStringLiteral("&Cancelar"));
    // An invalid colour stands for an empty picture box throughout these tests.
    QVERIFY(!colorDibujo(w).isValid());
    // The layout as designed.
    QCOMPARE(control<QWidget>(w, QStringLiteral("Frame1"))->geometry(), rectTwips(240, 0, 3615, 3255));
    QCOMPARE(control<QWidget>(w, QStringLiteral("Frame2"))->geometry(), rectTwips(4080, 0, 2655, 3255));
    QCOMPARE(control<QWidget>(w, QStringLiteral("Rangos1(2)"))->pos(), QPoint(twips(480), twips(960)));
    QCOMPARE(control<QWidget>(w, QStringLiteral("info"))->geometry(), rectTwips(240, 3720, 6495, 375));
    QCOMPARE(control<QWidget>(w, QStringLiteral("cb_cancel"))->geometry(), rectTwips(4320, 4320, 1335, 495));
}

// Presses Next with no option clicked: each step then records its first option, giving distance 1,
// frequency 1, 15.4 pounds and the unit 0.
void TstCarry1::siguienteSinTocar()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("distancia").toInt(), 1);
    QCOMPARE(w->property("paso").toInt(), 2);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("frecuencia").toInt(), 1);
    // The weight is already in the record when the units step appears, before a unit has been
    // confirmed.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 15.4);
    QCOMPARE(textosVisibles(w), kUnidades);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // The question window must be gone from the loaded windows, leaving the menu and the results.
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("PDEMATER"), QStringLiteral("Respuestas")}));
    // The result line is 50 spaces, the number, two spaces and the unit; the comparison is exact,
    // so a change in the padding fails here.
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("15.4  Libras"));
}

// Every answer through the windows, in both units, against the table.
void TstCarry1::evaluacion_data()
{
    QTest::addColumn<int>("distancia");
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<double>("libras");
    QTest::addColumn<QString>("mostrado");
    // A whole number of pounds keeps its point with no digit after it, hence "10.". The kilogram
    // texts agree with pounds times 0.453 at two decimals: 14.3 * 0.453 = 6.4779, shown as 6.48.
    const QStringList lb = {"15.4", "14.3", "13.2", "10.8", "10.", "9.2"};
    const QStringList kg = {"6.98", "6.48", "5.98", "4.89", "4.53", "4.17"};
    const double libras[] = {15.4, 14.3, 13.2, 10.8, 10, 9.2};
    for (int f = 0; f < 2; ++f) {
        for (int d = 0; d < 3; ++d) {
            for (int u = 0; u < 2; ++u) {
                // Distances run within a frequency. Second frequency and second distance give 1 *
                // 3 + 1 = 4, which picks 10 pounds, "10." and "4.53". The three lists must keep
                // this order.
                const int i = f * 3 + d;
                QTest::addRow("%s, %s, %s", qPrintable(kDistancias[d]), qPrintable(kFrecuencias[f]),
                              qPrintable(kUnidades[u]))
                    << d << f << u << libras[i] << (u == 0 ? lb[i] : kg[i]);
            }
        }
    }
}

void TstCarry1::evaluacion()
{
    QFETCH(int, distancia);
    QFETCH(int, frecuencia);
    QFETCH(int, unidad);
    QFETCH(double, libras);
    QFETCH(QString, mostrado);
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    // Stops short of the units answer so the weight can be checked while the question window is
    // still open. The order is distance, frequency, the reverse of the table's arguments.
    QVERIFY(responder(w, {distancia, frecuencia}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
    QVERIFY(responder(w, {unidad}));
    // Read from the shared record, because the question window has closed by now and w must no
    // longer be used.
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 3);
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QVERIFY(r);
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(),
             QStringLiteral("Peso máximo recomendado para acarreos a una mano"));
    QCOMPARE(textoResultado(), QString(50, u' ') + mostrado + QStringLiteral("  ") + kUnidades[unidad]);
}

void TstCarry1::anteriorDesdeFrecuencia()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    // Index 2 is the third distance, recorded as 3.
    QVERIFY(responder(w, {2}));
    QCOMPARE(w->property("distancia").toInt(), 3);
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(marco(w), QStringLiteral("Frecuencia del acarreo"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(info(w), QStringLiteral("Seleccione la frecuencia de los acarreos "));
    QCOMPARE(opcionMarcada(w), 0);
    // Marks the second option without confirming it, so that Back has a selection to clear;
    // otherwise the checks for option 0 below would prove nothing.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(marco(w), QStringLiteral("Distancia del acarreo"));
    QCOMPARE(textosVisibles(w), kDistancias);
    QCOMPARE(info(w), QStringLiteral("Seleccione la distancia aproximada"));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    // The answer recorded before stays until Next records it again.
    QCOMPARE(w->property("distancia").toInt(), 3);
    // Back put the selection on the first option, so Next now replaces the recorded 3 with 1.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("distancia").toInt(), 1);
}

void TstCarry1::anteriorDesdeUnidades()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    // Second distance and second frequency, the 10.0 pound cell.
    QVERIFY(responder(w, {1, 1}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 10.0);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    // The click alone stores the unit; Next is not needed for it.
    QCOMPARE(resultadoAbierto().unidad_medida, 1);

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 2);
    // Going back drops the kilograms just chosen and returns the unit to pounds.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(marco(w), QStringLiteral("Frecuencia del acarreo"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    // Only two frequencies exist, so the third option, used by the distance step, has to be hidden
    // again.
    QVERIFY(!visible(w, QStringLiteral("Rangos1(2)")));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), QStringLiteral("Seleccione la frecuencia de los acarreos "));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("umedida.bmp")));
    // Back leaves the old weight in the record until the next lookup.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 10.0);

    // Forward again: the value is looked up again with the new answer.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Distance 2 was kept and the frequency fell back to the first option, so the lookup moves
    // from 10.0 to 14.3.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 14.3);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("umedida.bmp")));
}

void TstCarry1::dibujoDeUnidades()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(responder(w, {0}));
    // The frequency step still has an empty box; the picture arrives with the units step.
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(responder(w, {0}));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("umedida.bmp")));
    QCOMPARE(control<QLabel>(w, QStringLiteral("Imagen"))->accessibleName(),
             QStringLiteral("Las dos unidades de medida: libras y kilogramos"));
    // The picture stays on the earlier steps.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("umedida.bmp")));
}

void TstCarry1::carpetaQueNoExiste()
{
    // Has to come before the window is opened, so that it starts with a picture folder that does
    // not exist.
    reiniciar(dir.filePath(QStringLiteral("no-existe")));
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(responder(w, {2, 1}));
    QVERIFY(!colorDibujo(w).isValid());
    // Without pictures the evaluation must still go on: third distance and second frequency give
    // 9.2 pounds, and 9.2 * 0.453 = 4.1676 becomes the 4.17 checked at the end.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 9.2);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QVERIFY(responder(w, {1}));
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("4.17  Kilogramos"));
}

void TstCarry1::reabrirTrasKilogramos()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    // Finishes a whole evaluation with answers other than the first option at each step, so that
    // leftovers would show after reopening.
    QVERIFY(responder(w, {2, 1, 1}));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(pulsar(menu, QStringLiteral("cb_continuar")));
    // Fetched again by name, since the window opened first was closed when the results appeared.
    w = ventana(QStringLiteral("CARRY1"));
    QVERIFY(w);
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    // Zero means not answered yet; recorded distances start at 1.
    QCOMPARE(w->property("distancia").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(textosVisibles(w), kDistancias);
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("distancia").toInt(), 1);
}

// Presses Tab until `nombre` has the focus; false when it never gets it.
static bool tabHasta(QWidget *w, const QString &nombre)
{
    for (int i = 0; i < 20; ++i) {
        // Looked at before a key is sent, so a control that already has the focus costs no Tab.
        // The limit of 20 keeps the loop from running on when the name is not in the tab order.
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == nombre)
            return true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    }
    return false;
}

// A whole evaluation with the keyboard alone: arrows choose, Tab moves on to
// the buttons, Space presses them; each button carries its mnemonic.
void TstCarry1::soloTeclado()
{
    QWidget *w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    w->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, and
    // tabHasta depends on it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QKeySequence::mnemonic(texto(w, QStringLiteral("cb_siguiente"))), QKeySequence(Qt::ALT | Qt::Key_S));
    QCOMPARE(QKeySequence::mnemonic(texto(w, QStringLiteral("cb_anterior"))), QKeySequence(Qt::ALT | Qt::Key_A));
    QCOMPARE(QKeySequence::mnemonic(texto(w, QStringLiteral("cb_cancel"))), QKeySequence(Qt::ALT | Qt::Key_C));

    const QList<int> bajadas = {1, 1, 1}; // second distance, second frequency, kilograms
    for (int paso = 0; paso < bajadas.size(); ++paso) {
        // The arrows move from the focused option, so each step has to start on the first one for
        // the counts in bajadas to hold.
        QVERIFY(tabHasta(w, QStringLiteral("Rangos1(0)")));
        for (int i = 0; i < bajadas[paso]; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(tabHasta(w, QStringLiteral("cb_siguiente")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Lets pending events run before the next pass looks for its controls, or before the
        // result is read after the last one.
        procesar();
    }
    // Second distance and second frequency give 10 pounds, times 0.453 is 4.53.
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("4.53  Kilogramos"));
}

// Supplies main with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstCarry1)
#include "tst_carry1.moc"
