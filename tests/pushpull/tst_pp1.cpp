// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "pushpull/tabla_pp1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// The position in each list is the option's index in Rangos1. Activity and frequency are recorded
// as that index plus 1, so "Jalar" becomes 2, while the hand is recorded as the index itself.
// Reordering a list breaks the lookups as well as the caption checks.
const QStringList kActividades = {"Empujar", "Jalar"};
const QStringList kFrecuencias = {"Menos de una vez por minuto", "Mas de una vez por minuto"};
const QStringList kManos = {"La mano que usa es la mano que domina", "La mano que usa es la mano que no domina"};
const QString kUnidadesInfo = QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados");

} // namespace

// The one-hand push or pull.
class TstPp1 : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void init();

    // Qt Test pairs a slot with its rows by name: peso_data() fills the table and peso() runs once
    // per row. Renaming one without the other leaves the test without data.
    void peso_data();
    void peso();
    void alAbrir();
    void redimensionar();
    void pasos();
    void siguienteSinTocar();
    void recorrido();
    void evaluacion_data();
    void evaluacion();
    void anteriorDesdeUnidades();
    void reabrirTrasCancelar_data();
    void reabrirTrasCancelar();
    void textosCaben();
};

// Qt Test calls this before every test function and every data row. It hides the base class's
// init(), so the base version has to be called explicitly for the window tests to get their usual
// start.
void TstPp1::init()
{
    PruebaDeVentanas::init();
}

// The printed table, and 90 % of it for the other hand, not rounded.
void TstPp1::peso_data()
{
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("actividad");
    QTest::addColumn<int>("mano");
    QTest::addColumn<double>("libras");
    // Rows are the frequency and columns the activity: 24 is an infrequent push, 22 an infrequent
    // pull, 16.5 and 15 the same two when frequent.
    const double tabla[2][2] = {{24, 22}, {16.5, 15}};
    for (int f = 0; f < 2; ++f) {
        for (int a = 0; a < 2; ++a) {
            for (int m = 0; m < 2; ++m) {
                // The row name puts the activity first, but the data follow the column order:
                // frequency, activity, hand. A frequent pull with the other hand has f, a and m
                // all 1, giving 2, 2, 1 and 15 * 0.9 = 13.5.
                QTest::addRow("%s, %s, %s", qPrintable(kActividades[a]), qPrintable(kFrecuencias[f]),
                              qPrintable(kManos[m]))
                    << f + 1 << a + 1 << m << (m == 0 ? tabla[f][a] : tabla[f][a] * 0.9);
            }
        }
    }
}

void TstPp1::peso()
{
    QFETCH(int, frecuencia);
    QFETCH(int, actividad);
    QFETCH(int, mano);
    QFETCH(double, libras);
    // The lookup takes the frequency before the activity, the reverse of the order in which the
    // window asks. Both run from 1 to 2, so swapping them would compile and still return a
    // plausible weight.
    const double peso = pp1::peso(qint16(frecuencia), qint16(actividad), qint16(mano));
    // Exactly: rounding to a tenth or a hundredth would show.
    QVERIFY2(peso == libras, qPrintable(QString::number(peso, 'g', 17)));
}

void TstPp1::alAbrir()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("PP1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Empujar ó jalar a una mano"));
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(4995)));
    // A sizable window with a taskbar button, minimise and maximise.
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(conBotonEnBarraDeTareas(w));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes would pin the window to one size, whatever its flags say.
    QVERIFY(w->minimumSize() != w->maximumSize());
    QVERIFY(!ventanas::menu()->isEnabled());

    // Steps count from 1. A 0 in the activity or frequency means not answered yet, since their
    // answers start at 1; for the hand, 0 is also the dominant one, so that property alone can't
    // tell the two apart.
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(w->property("actividad_pp").toInt(), 0);
    QCOMPARE(w->property("frecuencia").toInt(), 0);
    QCOMPARE(w->property("mano").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), QStringLiteral("Actividad"));
    QCOMPARE(textosVisibles(w), kActividades);
    // This activity has just two options in every step, so a third button must not exist at all,
    // not even hidden.
    QVERIFY(!control<QWidget>(w, QStringLiteral("Rangos1(2)")));
    QCOMPARE(info(w), QStringLiteral("Seleccione la actividad"));
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QVERIFY(!colorDibujo(w).isValid());

    QCOMPARE(geometria(w, QStringLiteral("Frame1")), rectTwips(240, 0, 3615, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Frame2")), rectTwips(4080, 0, 2655, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(0)")), rectTwips(600, 240, 3195, 375));
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(1)")), rectTwips(600, 720, 3195, 375));
    QCOMPARE(geometria(w, QStringLiteral("info")), rectTwips(240, 3720, 6495, 375));
    QCOMPARE(geometria(w, QStringLiteral("cb_anterior")), rectTwips(960, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_siguiente")), rectTwips(2760, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_cancel")), rectTwips(4560, 4320, 1335, 495));
}

// Resizing or maximising the window moves and resizes nothing inside it.
void TstPp1::redimensionar()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    // One answer takes the window to step 2, so the resizing happens in the middle of an
    // evaluation and the last two checks can show that the step survived it.
    QVERIFY(responder(w, {1}));
    QHash<QWidget *, QRect> antes;
    for (QWidget *c : w->findChildren<QWidget *>())
        antes.insert(c, c->geometry());
    // An empty snapshot would make the comparisons below pass without checking anything. Eight is
    // the number of named controls whose places alAbrir() checks: two frames, two options, the
    // info text and three buttons.
    QVERIFY(antes.size() >= 8);

    auto igual = [&] {
        QStringList movidos;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            // A child created after the snapshot has no entry, so value() gives a null rectangle
            // and the child is normally reported as moved too.
            if (c->geometry() != antes.value(c))
                movidos << c->objectName();
        }
        // Returning the names instead of a bool lets a failed QCOMPARE say which controls moved;
        // an empty string means none did.
        return movidos.join(u", ");
    };
    w->resize(twips(10000), twips(8000));
    procesar();
    QCOMPARE(w->size(), QSize(twips(10000), twips(8000)));
    QCOMPARE(igual(), QString());
    // Now smaller than the layout: cb_cancel starts at 4560 twips, beyond the new width of 3000,
    // and must stay there instead of being pulled into view.
    w->resize(twips(3000), twips(2000));
    procesar();
    QCOMPARE(igual(), QString());
    w->showMaximized();
    procesar();
    QCOMPARE(igual(), QString());
    w->showNormal();
    procesar();
    QCOMPARE(igual(), QString());
    QCOMPARE(w->property("paso").toInt(), 2);
    QCOMPARE(marco(w), QStringLiteral("Frecuencia"));
}

// Every step forwards and back; the picture box stays empty.
void TstPp1::pasos()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    const QString siguiente = QStringLiteral("cb_siguiente");
    const QString anterior = QStringLiteral("cb_anterior");

    // Nothing was chosen in step 1: its first option is already marked, so Next accepts that one
    // and moves on.
    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 2);
    QCOMPARE(marco(w), QStringLiteral("Frecuencia"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), QStringLiteral("Seleccione la frecuencia con que empuja o jala"));
    QVERIFY(visible(w, anterior));
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente  >"));
    QVERIFY(!colorDibujo(w).isValid());
    // Choosing an option must leave the help text alone. This second option also matters later,
    // when Back returns to this step.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(info(w), QStringLiteral("Seleccione la frecuencia con que empuja o jala"));

    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 3);
    QCOMPARE(marco(w), QStringLiteral("Mano que usa"));
    QCOMPARE(textosVisibles(w), kManos);
    // The second option was chosen in step 2, yet step 3 opens with its first one marked: a mark
    // doesn't carry over between steps.
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), QString());
    // One space before the ">" here, against two in steps 1 and 2. The captions are compared
    // exactly, so the difference has to be kept.
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(!colorDibujo(w).isValid());

    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 4);
    QCOMPARE(marco(w), QStringLiteral("Unidades"));
    QCOMPARE(textosVisibles(w), kUnidades);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kUnidadesInfo);
    QCOMPARE(texto(w, siguiente), QStringLiteral("Ver &Resultados"));
    // The result can already be read in the units step, before any unit is confirmed, and starts
    // in pounds, unit 0.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QVERIFY(!colorDibujo(w).isValid());

    QVERIFY(pulsar(w, anterior));
    QVERIFY(pulsar(w, anterior));
    QCOMPARE(w->property("paso").toInt(), 2);
    QCOMPARE(textosVisibles(w), kFrecuencias);
    // Step 2 was answered with its second option, but going back marks the first again. Earlier
    // answers are not restored to the buttons.
    QCOMPARE(opcionMarcada(w), 0);
    // On the way forward this step showed two spaces; reached through Back, it keeps the single
    // space set by step 3.
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(pulsar(w, anterior));
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(marco(w), QStringLiteral("Actividad"));
    QCOMPARE(textosVisibles(w), kActividades);
    QCOMPARE(info(w), QStringLiteral("Seleccione la actividad"));
    QCOMPARE(opcionMarcada(w), 0);
    QVERIFY(!visible(w, anterior));
    QVERIFY(!colorDibujo(w).isValid());
}

// Next alone, four times: push, less than once a minute, the dominant hand,
// pounds.
void TstPp1::siguienteSinTocar()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    // Three presses answer activity, frequency and hand and stop at the units step, where the
    // weight is already looked up. The fourth, below, confirms the unit and opens the results.
    for (int i = 0; i < 3; ++i)
        QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("actividad_pp").toInt(), 1);
    QCOMPARE(w->property("frecuencia").toInt(), 1);
    QCOMPARE(w->property("mano").toInt(), 0);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 24.0);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("24.  Libras"));
}

// Every answer through the window against the lookup; Back walks to the
// next answer, so every lookup must use the answers last recorded.
void TstPp1::recorrido()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    const QString siguiente = QStringLiteral("cb_siguiente");
    const QString anterior = QStringLiteral("cb_anterior");
    auto opcion = [](int i) { return QStringLiteral("Rangos1(%1)").arg(i); };
    int vistas = 0;
    for (int a = 0; a < 2; ++a) {
        QVERIFY(pulsar(w, opcion(a)) && pulsar(w, siguiente));
        QCOMPARE(w->property("actividad_pp").toInt(), a + 1);
        for (int f = 0; f < 2; ++f) {
            QVERIFY(pulsar(w, opcion(f)) && pulsar(w, siguiente));
            QCOMPARE(w->property("frecuencia").toInt(), f + 1);
            // Each hand is answered from step 3, which leads to step 4, and Back returns to step 3
            // for the next one. After both hands, one more Back reaches the frequency, and after
            // both frequencies another reaches the activity, so each loop begins on its own step.
            for (int m = 0; m < 2; ++m) {
                QVERIFY(pulsar(w, opcion(m)) && pulsar(w, siguiente));
                const QString caso =
                    kActividades[a] + QStringLiteral(", ") + kFrecuencias[f] + QStringLiteral(", ") + kManos[m];
                QVERIFY2(w->property("paso").toInt() == 4, qPrintable(caso));
                QVERIFY2(w->property("mano").toInt() == m, qPrintable(caso));
                QVERIFY2(resultadoAbierto().registro.peso_resultado
                             == pp1::peso(qint16(f + 1), qint16(a + 1), qint16(m)),
                         qPrintable(caso + QStringLiteral(": %1").arg(resultadoAbierto().registro.peso_resultado)));
                // This activity yields a single recommended weight; the sustained one stays at
                // zero.
                QCOMPARE(resultadoAbierto().registro.peso_sostenido, 0.0);
                ++vistas;
                QVERIFY(pulsar(w, anterior));
            }
            QVERIFY(pulsar(w, anterior));
        }
        QVERIFY(pulsar(w, anterior));
    }
    // Two activities, two frequencies and two hands make 2 * 2 * 2 = 8 lookups.
    QCOMPARE(vistas, 8);
}

// From the menu to the results, in either unit: the single-value line.
void TstPp1::evaluacion_data()
{
    QTest::addColumn<QList<int>>("respuestas"); // activity, frequency, hand, unit
    QTest::addColumn<double>("libras");
    QTest::addColumn<QString>("mostrado");
    // The answers are option indices from 0 in every position, as responder() takes them, not the
    // 1-based values the window records. They also index the caption lists that name the row.
    auto fila = [](const QList<int> &r, double libras, const QString &mostrado) {
        QTest::addRow("%s, %s, %s, %s", qPrintable(kActividades[r[0]]), qPrintable(kFrecuencias[r[1]]),
                      qPrintable(kManos[r[2]]), qPrintable(kUnidades[r[3]]))
            << r << libras << mostrado;
    };
    fila({0, 0, 0, 0}, 24, "24.");
    // The kilogram texts fit about 0.453 kg per pound at two decimals: 24 * 0.453 = 10.872 shows
    // as 10.87. A factor of 0.4536 would give 10.89 and fail. Trailing zeros are dropped, as in
    // 6.8, but a whole number keeps its point, as in "24.".
    fila({0, 0, 0, 1}, 24, "10.87");
    fila({0, 1, 1, 0}, 16.5 * 0.9, "14.85");
    fila({0, 1, 1, 1}, 16.5 * 0.9, "6.73");
    fila({1, 0, 1, 0}, 19.8, "19.8");
    fila({1, 0, 1, 1}, 19.8, "8.97");
    fila({1, 1, 0, 0}, 15, "15.");
    fila({1, 1, 0, 1}, 15, "6.8");
}

void TstPp1::evaluacion()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(double, libras);
    QFETCH(QString, mostrado);
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    // The first three answers stop at the units step, so the weight can be checked in pounds
    // before the fourth opens the results.
    QVERIFY(responder(w, respuestas.mid(0, 3)));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
    QVERIFY(responder(w, respuestas.mid(3)));
    QCOMPARE(resultadoAbierto().unidad_medida, respuestas[3]);
    // The number of this activity in the Actividad enumeration, the same 6 that
    // reabrirTrasCancelar() passes to cancelarAlMenu().
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 6);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, 0.0);
    // The activity's own window must be gone by now, leaving the menu and the results.
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("PDEMATER"), QStringLiteral("Respuestas")}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(),
             QStringLiteral("Peso recomendados para jalar objetos a una mano"));
    QCOMPARE(textoResultado(), QString(50, u' ') + mostrado + QStringLiteral("  ") + kUnidades[respuestas[3]]);
}

// Back from the units step shows the hand question again; Next looks the
// value up again and sets the unit back to pounds.
void TstPp1::anteriorDesdeUnidades()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    // An infrequent pull with the non-dominant hand: 22 * 0.9 = 19.8.
    QVERIFY(responder(w, {1, 0, 1}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 19.8);
    // Kilograms is marked but not confirmed with Next, so going back must leave the unit at 0.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 3);
    QCOMPARE(marco(w), QStringLiteral("Mano que usa"));
    QCOMPARE(textosVisibles(w), kManos);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), QString());
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    // Back alone changes no result: the old weight stays until Next looks it up again.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 19.8);

    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // The step came back with the dominant hand marked, so Next replaces the earlier answer of 1
    // and the weight rises from 19.8 to the full 22.
    QCOMPARE(w->property("mano").toInt(), 0);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 22.0);
    QCOMPARE(marco(w), QStringLiteral("Unidades"));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QVERIFY(responder(w, {1}));
    // 22 * 0.453 = 9.966, shown as 9.97.
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("9.97  Kilogramos"));
}

// Opened again after a Cancel (the values it leaves: tst_preguntas), the
// window starts afresh.
void TstPp1::reabrirTrasCancelar_data()
{
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("cierre");
    // The number of answers decides where the window is cancelled: none leaves it at step 1, two
    // at step 3, three at the units step. With cierre true it is closed by its close box instead
    // of the Cancel button.
    QTest::newRow("step 1, Cancel") << QList<int>{} << false;
    QTest::newRow("step 3, Cancel") << QList<int>{1, 1} << false;
    QTest::newRow("units step, Cancel") << QList<int>{1, 1, 1} << false;
    QTest::newRow("step 2, close box") << QList<int>{1} << true;
    QTest::newRow("units step, close box") << QList<int>{0, 1, 0} << true;
}

void TstPp1::reabrirTrasCancelar()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, cierre);
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    QVERIFY(responder(w, respuestas));
    // An empty string means the return to the menu went as expected; otherwise it holds the reason
    // for the failure.
    const QString fallo = cancelarAlMenu(w, cierre, 6);
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));

    // No option is chosen here first: Continue alone must open the same activity again.
    QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_continuar")));
    // The old pointer belongs to the cancelled window, so the new one has to be looked up by name
    // before any check.
    w = ventana(QStringLiteral("PP1"));
    QVERIFY(w);
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(w->property("actividad_pp").toInt(), 0);
    QCOMPARE(w->property("frecuencia").toInt(), 0);
    QCOMPARE(w->property("mano").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(textosVisibles(w), kActividades);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
}

void TstPp1::textosCaben()
{
    QWidget *w = abrirActividad(Actividad::PP1);
    QVERIFY(w);
    for (int paso = 1; paso <= 4; ++paso) {
        QVERIFY2(textosQueNoCaben(w).isEmpty(),
                 qPrintable(QStringLiteral("step %1: ").arg(paso) + textosQueNoCaben(w).join(u"; ")));
        // Wrapped captions stay clear of the option below.
        QVERIFY(geometria(w, QStringLiteral("Rangos1(0)")).bottom() < geometria(w, QStringLiteral("Rangos1(1)")).top());
        // Next is not pressed in step 4, where it would open the results and leave this window.
        if (paso < 4)
            QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    }
}

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included after
// it, as below, or the program won't link.
QTEST_MAIN(TstPp1)
#include "tst_pp1.moc"
