// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "lifting/tabla_l1mano.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// Option captions in button order, compared whole and in sequence by textosVisibles(). The index
// matters as much as the text: it is the number the window records as "postura", it picks the list
// in kAlcances, and it moves the table row by 6 for each posture.
const QStringList kPosturas = {"De pie", "Sentado", "De rodillas"};
const QStringList kSexos = {"Masculino", "Femenino"};
// Ages are recorded from 1, not 0: the third caption, index 2, is stored as "edad" 3 and selects
// the third column of the table.
const QStringList kEdades = {"Menor de 40 años", "De 41 a 50 años", "De 51 a 60 años"};
// Recorded from 0. The index chooses between the two printed tables, not a row inside one.
const QStringList kFrecuencias = {"Menos de uno por minuto", "Más de uno por minuto"};

// The reach distances offered for each posture, exactly as shown.
const QList<QStringList> kAlcances = {
    {"65 centimetros (25.6 pulgadas)", "60 centimetros (23.6 pulgadas)", "50 centimetros (19.7 pulgadas)",
     "35 centimetros (13.8 pulgadas)", "20 centimetros ( 7.9 pulgadas)", " 5 centimetros ( 2.0 pulgadas)"},
    {"65 centimetros (25.6 pulgadas)", "50 centimetros (19.7 pulgadas)", "40 centimetros (15.7 pulgadas)",
     "30 centimetros (11.8 pulgadas)", "15 centimetros (5.9 puldadas)", " 5 centimetros (2.0 pulgadas)"},
    {"65 centimetros (25.6 pulgadas)", "60 centimetros (23.6 pulgadas)", "55 centimetros (21.6 pulgadas)",
     "30 centimetros (11.8 pulgadas)", "25 centimetros ( 9.8 pulgadas)", "15 centimetros ( 5.9 pulgadas"},
};

// The hints are compared character for character with the window's label, so a change to the
// wording has to be made in the window and here together.
const QString kInfoPostura = QStringLiteral("Seleccione la postura en que se realiza la actividad");
const QString kInfoAlcance = QStringLiteral("Seleccione la distacia de alcance aproximada (medida desde los hombros)");
const QString kInfoFrecuencia = QStringLiteral("Seleccione la frecuencia con que se realizan los levantamientos");
const QString kInfoUnidades = QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados");

// Presses Next `veces` times without touching an option.
bool siguiente(QWidget *w, int veces)
{
    // Stops at the first press that fails and hands the failure back as false. QVERIFY leaves only
    // the function it stands in, so the calling test has to wrap this helper in its own QVERIFY to
    // be stopped.
    for (int i = 0; i < veces; ++i) {
        if (!pulsar(w, QStringLiteral("cb_siguiente")))
            return false;
    }
    return true;
}

} // namespace

// Lifting with one hand.
class TstL1Mano : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test: it runs before the slot of the same name and supplies its rows, and the test then runs
    // once for each row.
    void tabla_data();
    void tabla();
    void mujeres_data();
    void mujeres();
    void alAbrir();
    void pasos_data();
    void pasos();
    void anterior_data();
    void anterior();
    void alcancesTrasCambiarPostura_data();
    void alcancesTrasCambiarPostura();
    void anteriorDesdeUnidades();
    void unidadAlSalirDeFrecuencia();
    void ejemplos_data();
    void ejemplos();
    void todasLasRespuestas_data();
    void todasLasRespuestas();
    void regresarCargaElMenu();
    void reabrirTrasCancelar();
};

// Cells read off the two printed tables.
void TstL1Mano::tabla_data()
{
    // Frequency is 0 or 1, age 1 to 3 and reach 1 to 18. Reach numbers run through the postures in
    // blocks of six: 1 to 6 standing, 7 to 12 sitting, 13 to 18 kneeling.
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("edad");
    QTest::addColumn<int>("alcance");
    QTest::addColumn<double>("libras");
    // The values follow the order of the addColumn calls, and each must have its column's type:
    // the pounds are written 22.0 because the column is double and Qt Test checks the type of
    // every value.
    QTest::newRow("less often, under 40, standing at 65 cm") << 0 << 1 << 1 << 22.0;
    QTest::newRow("less often, 51 to 60, standing at 65 cm") << 0 << 3 << 1 << 19.8;
    QTest::newRow("less often, 41 to 50, standing at 5 cm") << 0 << 2 << 6 << 66.0;
    QTest::newRow("less often, under 40, sitting at 65 cm") << 0 << 1 << 7 << 22.0;
    QTest::newRow("less often, under 40, sitting at 5 cm, the largest") << 0 << 1 << 12 << 77.0;
    QTest::newRow("less often, 51 to 60, kneeling at 65 cm") << 0 << 3 << 13 << 19.8;
    // 55 cm is the third kneeling distance, so its row is 2 x 6 + 3 = 15.
    QTest::newRow("less often, under 40, kneeling at 55 cm") << 0 << 1 << 15 << 37.4;
    QTest::newRow("less often, 51 to 60, kneeling at 15 cm") << 0 << 3 << 18 << 48.4;
    QTest::newRow("more often, under 40, standing at 65 cm") << 1 << 1 << 1 << 15.4;
    QTest::newRow("more often, 51 to 60, standing at 50 cm") << 1 << 3 << 3 << 20.0;
    QTest::newRow("more often, 41 to 50, sitting at 50 cm") << 1 << 2 << 8 << 21.8;
    // Row 7 is the first of the sitting block, 1 x 6 + 1. Swapping the age and reach arguments
    // would be noticed here, since 7 is no valid age.
    QTest::newRow("more often, 51 to 60, sitting at 65 cm, the smallest") << 1 << 3 << 7 << 12.3;
    QTest::newRow("more often, under 40, sitting at 5 cm") << 1 << 1 << 12 << 53.9;
    QTest::newRow("more often, under 40, kneeling at 55 cm") << 1 << 1 << 15 << 26.2;
    QTest::newRow("more often, 51 to 60, kneeling at 30 cm") << 1 << 3 << 16 << 23.1;
    QTest::newRow("more often, 51 to 60, kneeling at 15 cm") << 1 << 3 << 18 << 33.9;
}

void TstL1Mano::tabla()
{
    // QFETCH looks the column up by this name and type while the test runs, so renaming a column
    // in the _data slot without changing it here fails only at run time.
    QFETCH(int, frecuencia);
    QFETCH(int, edad);
    QFETCH(int, alcance);
    QFETCH(double, libras);
    // QCOMPARE on doubles allows a tiny relative difference, so the decimal literals need not
    // match the stored value bit for bit.
    QCOMPARE(l1mano::tabla(qint16(frecuencia), qint16(edad), qint16(alcance)), libras);
    // With sex 0 the weight must be the table's value unchanged, which ties peso() to tabla() for
    // the same three arguments.
    QCOMPARE(l1mano::peso(qint16(frecuencia), 0, qint16(edad), qint16(alcance)), libras);
}

// A woman may lift 0.65 of the table's value, not rounded.
void TstL1Mano::mujeres_data()
{
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("edad");
    QTest::addColumn<int>("alcance");
    QTest::addColumn<double>("libras");
    // 22.0 x 0.65 = 14.3. The argument columns are those of tabla_data(), without the sex, which
    // mujeres() always passes as 1.
    QTest::newRow("22 pounds") << 0 << 1 << 1 << 14.3;
    QTest::newRow("26.4 pounds") << 0 << 1 << 2 << 17.16;
    QTest::newRow("77 pounds") << 0 << 1 << 12 << 50.05;
    // 13.9 x 0.65 = 9.035. The third decimal is what shows that nothing was rounded: a result cut
    // to two places would be 9.03 or 9.04 and fail.
    QTest::newRow("13.9 pounds") << 1 << 3 << 1 << 9.035;
}

void TstL1Mano::mujeres()
{
    QFETCH(int, frecuencia);
    QFETCH(int, edad);
    QFETCH(int, alcance);
    QFETCH(double, libras);
    QCOMPARE(l1mano::peso(qint16(frecuencia), 1, qint16(edad), qint16(alcance)), libras);
}

// Checks the window before any click: its place and look, the answers still at zero, the first
// question on show, and the layout of its controls.
void TstL1Mano::alAbrir()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("L1MANO"));
    // The activity is already written to the shared result when the window opens, before any
    // answer. The two-hand window writes 0 here.
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 1);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 0.0); // nothing looked up yet
    QCOMPARE(w->windowTitle(), QStringLiteral("Levantamientos a una mano"));
    // Positions and sizes are given in twips, 1440 to the inch, and converted by twips(); 1080 is
    // three quarters of an inch.
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(5010)));
    // The hint is a mask of two flags, minimise and maximise, so the negated test passes only if
    // neither of them is set.
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(!conBotonEnBarraDeTareas(w));
    // The menu stays loaded behind the activity but takes no input until the activity ends.
    QVERIFY(!ventanas::menu()->isEnabled());
    QCOMPARE(propiedad(w, "paso"), 1);
    // For "edad" and "alcance" zero means not answered yet, since their recorded values start at
    // 1. For the others zero is also a real answer, the first option.
    for (const char *p : {"opcion_sel", "postura", "sexo", "edad", "alcance", "frecuencia"})
        QCOMPARE(propiedad(w, p), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), QStringLiteral("Postura"));
    QCOMPARE(textosVisibles(w), kPosturas);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between the macro's arguments.
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2}));
    QCOMPARE(info(w), kInfoPostura);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    // The captions are compared raw, with the & that marks the shortcut key and both spaces before
    // the arrow. After some Back steps the window shows the same caption with a single space, so
    // the spacing is part of the check.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QCOMPARE(texto(w, QStringLiteral("cb_anterior")), QStringLiteral("<  &Anterior"));
    QCOMPARE(texto(w, QStringLiteral("cb_cancel")), QStringLiteral("&Cancelar"));
    QVERIFY(!colorDibujo(w).isValid());

    QCOMPARE(geometria(w, QStringLiteral("Frame1")), rectTwips(240, 0, 3615, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Frame2")), rectTwips(4080, 0, 2655, 3255));
    // Only the first and last option are measured. From 240 to 2040 over five gaps gives 360 twips
    // from one option to the next.
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(0)")), rectTwips(480, 240, 3200, 375));
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(5)")), rectTwips(480, 2040, 3200, 375));
    // Six options, 0 to 5, are all this window has, enough for its longest list, the reaches. The
    // two-hand window goes up to 7.
    QVERIFY(!control<QWidget>(w, QStringLiteral("Rangos1(6)")));
    // The hint is two lines high.
    QCOMPARE(geometria(w, QStringLiteral("info")), rectTwips(240, 3480, 6495, 615));
    QCOMPARE(geometria(w, QStringLiteral("cb_anterior")), rectTwips(720, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_siguiente")), rectTwips(2520, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_cancel")), rectTwips(4320, 4320, 1335, 495));
}

// Each step reached by Next: its question, options and hint, option 0
// selected again, and never a picture.
void TstL1Mano::pasos_data()
{
    // Each entry of camino is the option to choose on one step, followed by Next, so n entries
    // lead to step n + 1 and an empty list stays on the first.
    QTest::addColumn<QList<int>>("camino");
    QTest::addColumn<QString>("pregunta");
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<QString>("pista");
    QTest::addColumn<QString>("siguiente");
    QTest::newRow("1 posture") << QList<int>{} << "Postura" << kPosturas << kInfoPostura << "&Siguiente  >";
    QTest::newRow("2 sex") << QList<int>{2} << "Sexo" << kSexos << "Sexo del trabajador"
                           << "&Siguiente  >";
    QTest::newRow("3 age") << QList<int>{2, 1} << "Edad" << kEdades << "Edad del trabajador"
                           << "&Siguiente  >";
    // The three reach rows differ in the first answer, which alone decides the list expected. The
    // sex and age answers vary too but must have no effect on it.
    QTest::newRow("4 reach, standing") << QList<int>{0, 1, 2} << "Distancia de alcance" << kAlcances[0] << kInfoAlcance
                                       << "&Siguiente  >";
    QTest::newRow("4 reach, sitting") << QList<int>{1, 1, 2} << "Distancia de alcance" << kAlcances[1] << kInfoAlcance
                                      << "&Siguiente  >";
    QTest::newRow("4 reach, kneeling") << QList<int>{2, 0, 1} << "Distancia de alcance" << kAlcances[2] << kInfoAlcance
                                       << "&Siguiente  >";
    // The caption ends in a space, which counts in the comparison with the frame's title.
    QTest::newRow("5 frequency") << QList<int>{2, 1, 2, 5} << "Frecuancia " << kFrecuencias << kInfoFrecuencia
                                 << "&Siguiente  >";
    // The last step is the only one where the Next button carries another caption, since pressing
    // it there leads to the results.
    QTest::newRow("6 unit") << QList<int>{2, 1, 2, 5, 1} << "Unidades" << kUnidades << kInfoUnidades
                            << "Ver &Resultados";
}

void TstL1Mano::pasos()
{
    QFETCH(QList<int>, camino);
    QFETCH(QString, pregunta);
    QFETCH(QStringList, opciones);
    QFETCH(QString, pista);
    // This local variable hides the helper siguiente() for the rest of the function, so the helper
    // can't be called from here on.
    QFETCH(QString, siguiente);
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, camino));
    // {2, 1, 2, 5} has four answers and must leave the window on step 5.
    QCOMPARE(propiedad(w, "paso"), camino.size() + 1);
    QCOMPARE(marco(w), pregunta);
    QCOMPARE(textosVisibles(w), opciones);
    QCOMPARE(opcionesVisibles(w).size(), opciones.size());
    QCOMPARE(info(w), pista);
    // The checked button and the property are separate pieces of state, and both must go back to
    // 0. After reach option 5, for example, the frequency step shows only two options, so a
    // selection left at 5 would sit on a hidden button.
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), siguiente);
    QCOMPARE(visible(w, QStringLiteral("cb_anterior")), !camino.isEmpty());
    QVERIFY(!colorDibujo(w).isValid());
}

// Back from each step: the step before as Next showed it, option 0
// selected whatever was chosen there, the answer kept until Next.
void TstL1Mano::anterior_data()
{
    QTest::addColumn<QList<int>>("camino");
    QTest::addColumn<QString>("pregunta");
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<QString>("pista");
    QTest::addColumn<QString>("siguiente");
    // The name of the property that holds the answer to the step returned to, kept as bytes
    // because propiedad() is given a plain C string. The column after it holds the value that
    // answer must have.
    QTest::addColumn<QByteArray>("respuesta");
    QTest::addColumn<int>("valor");
    QTest::newRow("to 1 posture") << QList<int>{2} << "Postura" << kPosturas << kInfoPostura << "&Siguiente  >"
                                  << QByteArray("postura") << 2;
    // This caption has one space before the arrow, unlike the one Next leaves on the same step.
    // The row to the frequency step expects the same.
    QTest::newRow("to 2 sex") << QList<int>{2, 1} << "Sexo" << kSexos << "Sexo del trabajador"
                              << "&Siguiente >" << QByteArray("sexo") << 1;
    QTest::newRow("to 3 age") << QList<int>{0, 1, 2} << "Edad" << kEdades << "Edad del trabajador"
                              << "&Siguiente  >" << QByteArray("edad") << 3;
    // Sitting, sixth reach: 5 + 1 + 6 x 1 = 12. For the kneeling row below, 3 + 1 + 6 x 2 = 16.
    QTest::newRow("to 4 reach, sitting") << QList<int>{1, 0, 0, 5} << "Distancia de alcance" << kAlcances[1]
                                         << kInfoAlcance << "&Siguiente  >" << QByteArray("alcance") << 12;
    QTest::newRow("to 4 reach, kneeling") << QList<int>{2, 0, 0, 3} << "Distancia de alcance" << kAlcances[2]
                                          << kInfoAlcance << "&Siguiente  >" << QByteArray("alcance") << 16;
    QTest::newRow("to 5 frequency") << QList<int>{0, 0, 0, 0, 1} << "Frecuancia " << kFrecuencias << kInfoFrecuencia
                                    << "&Siguiente >" << QByteArray("frecuencia") << 1;
}

void TstL1Mano::anterior()
{
    QFETCH(QList<int>, camino);
    QFETCH(QString, pregunta);
    QFETCH(QStringList, opciones);
    QFETCH(QString, pista);
    QFETCH(QString, siguiente);
    QFETCH(QByteArray, respuesta);
    QFETCH(int, valor);
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, camino));
    // Read before going back and again after it, so the second check shows that Back itself leaves
    // the recorded answer alone.
    QCOMPARE(propiedad(w, respuesta.constData()), valor);
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    // n answers lead to step n + 1 and Back takes one off, so the step equals the number of
    // answers.
    QCOMPARE(propiedad(w, "paso"), camino.size());
    QCOMPARE(marco(w), pregunta);
    QCOMPARE(textosVisibles(w), opciones);
    QCOMPARE(opcionesVisibles(w).size(), opciones.size());
    QCOMPARE(info(w), pista);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), siguiente);
    // With one answer Back lands on the first step, where there is nothing to go back to and the
    // button must be hidden again.
    QCOMPARE(visible(w, QStringLiteral("cb_anterior")), camino.size() > 1);
    QCOMPARE(propiedad(w, respuesta.constData()), valor);
    QVERIFY(!colorDibujo(w).isValid());
    // Next records option 0 in its place.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Option 0 is stored as 1 for the age, as the first row of the posture's block for the reach
    // (7 sitting, 13 kneeling), and as 0 for the rest. In each data row the earlier value differs
    // from this one, so a Next that recorded nothing would be caught.
    QCOMPARE(propiedad(w, respuesta.constData()), respuesta == "edad"      ? 1
                                                  : respuesta == "alcance" ? 1 + 6 * camino[0]
                                                                           : 0);
}

// The reach list and the row follow the posture recorded last, after going
// back to the posture and changing it.
void TstL1Mano::alcancesTrasCambiarPostura_data()
{
    // Both are posture options. The pounds are those of the second pass, where every later answer
    // is option 0.
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("despues");
    QTest::addColumn<double>("libras");
    QTest::newRow("standing, then kneeling") << 0 << 2 << 26.4;
    // Standing and sitting both give 22.0 at 65 cm, so here the weight can't tell the postures
    // apart; the check of "alcance", 7 against 1, does.
    QTest::newRow("standing, then sitting") << 0 << 1 << 22.0;
    QTest::newRow("kneeling, then standing") << 2 << 0 << 22.0;
    QTest::newRow("sitting, then kneeling") << 1 << 2 << 26.4;
}

void TstL1Mano::alcancesTrasCambiarPostura()
{
    QFETCH(int, antes);
    QFETCH(int, despues);
    QFETCH(double, libras);
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, {antes, 0, 0, 2}));
    // The third reach under the first posture: 3 standing, 9 sitting, 15 kneeling. It gives the
    // window an old row that must not survive the change.
    QCOMPARE(propiedad(w, "alcance"), 3 + 6 * antes);
    for (int i = 0; i < 4; ++i)
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 1);
    // Three answers only, to stop on the reach step and read its list before answering it.
    QVERIFY(responder(w, {despues, 0, 0}));
    QCOMPARE(textosVisibles(w), kAlcances[despues]);
    QVERIFY(responder(w, {0}));
    QCOMPARE(propiedad(w, "alcance"), 1 + 6 * despues);
    // Coming back from the frequency step fills the reach list again by a different route, and
    // that route must use the new posture too.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(textosVisibles(w), kAlcances[despues]);
    // Answers reach and frequency. Leaving the frequency step is what looks up the weight, so it
    // can be read only after this.
    QVERIFY(responder(w, {0, 0}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
}

void TstL1Mano::anteriorDesdeUnidades()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, {0, 0, 0, 0, 0}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 22.0);
    // On the units step a click sets the unit at once, without waiting for Next.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 5);
    // Going back drops the kilograms chosen a moment ago, so the units step starts again from
    // pounds.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    // The weight of the first pass stays in the result after Back and is replaced only when the
    // frequency step is left again.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 22.0);
    // The other table now.
    QVERIFY(responder(w, {1}));
    QCOMPARE(propiedad(w, "frecuencia"), 1);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 15.4);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
}

// Clicks on the frequency step leave the unit alone; leaving it sets Libras.
void TstL1Mano::unidadAlSalirDeFrecuencia()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    // Sitting, Femenino, 41 to 50, at 50 cm: row 8, second column. The window is now on the
    // frequency step, whose buttons are the same ones used later for the units.
    QVERIFY(responder(w, {1, 1, 1, 1}));
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(0)")));
    // The last click leaves option 1 selected, so the unit would become kilograms if the selection
    // were carried over to the next step.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    // The more frequent table holds 21.8 for that cell, and 21.8 x 0.65 = 14.17.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 21.8 * 0.65);
}

// The worked examples, through to the results window.
void TstL1Mano::ejemplos_data()
{
    // Six answers, one per step. The pounds are the weight held in the result; the text is what
    // the results window shows after conversion and rounding.
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<int>("alcance");
    QTest::addColumn<double>("libras");
    QTest::addColumn<QString>("mostrado");
    // A whole number of pounds is shown with its decimal point but no digits after it, and two
    // spaces come before the unit.
    QTest::newRow("no clicks") << QList<int>{0, 0, 0, 0, 0, 0} << 1 << 22.0 << "22.  Libras";
    QTest::newRow("the same, Femenino") << QList<int>{0, 1, 0, 0, 0, 0} << 1 << 14.3 << "14.3  Libras";
    // 34.88 agrees with 77.0 x 0.453 = 34.881. The result itself still holds pounds, which is why
    // 77.0 is expected there.
    QTest::newRow("sitting at 5 cm, the largest, in kilograms")
        << QList<int>{1, 0, 0, 5, 0, 1} << 12 << 77.0 << "34.88  Kilogramos";
    QTest::newRow("kneeling at 30 cm, 51 to 60, more often")
        << QList<int>{2, 0, 2, 3, 1, 0} << 16 << 23.1 << "23.1  Libras";
    QTest::newRow("Femenino, 51 to 60, more often: 13.9 x 0.65 unrounded")
        << QList<int>{0, 1, 2, 0, 1, 0} << 1 << 13.9 * 0.65 << "9.04  Libras";
    // 26.4 x 0.65 = 17.16, and 17.16 x 0.453 = 7.773. Rounding to 17.2 before the conversion would
    // give 7.79 instead.
    QTest::newRow("Femenino, standing at 60 cm, in kilograms")
        << QList<int>{0, 1, 0, 1, 0, 1} << 2 << 26.4 * 0.65 << "7.77  Kilogramos";
}

void TstL1Mano::ejemplos()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(int, alcance);
    QFETCH(double, libras);
    QFETCH(QString, mostrado);
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    // Stops on the units step, where the recorded row and weight can still be read from the
    // window. The sixth answer then opens the results.
    QVERIFY(responder(w, respuestas.mid(0, 5)));
    QCOMPARE(propiedad(w, "alcance"), alcance);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
    QVERIFY(responder(w, respuestas.mid(5)));
    QCOMPARE(resultadoAbierto().unidad_medida, respuestas[5]);
    // The menu was unloaded before the window itself.
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("Respuestas")});
    // The two-hand activity differs here: there the menu is still loaded beside the results.
    QVERIFY(!ventanas::menu());
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(),
             QStringLiteral("Peso recomendado para levantamientos a una mano"));
    // The text begins with a pad of fifty spaces, which is compared too.
    QCOMPARE(textoResultado(), QString(50, u' ') + mostrado);
}

// Every posture, sex, age, reach and frequency, clicked in the window: the
// weight that reaches the results is the one of the table chosen by the
// frequency, at the row of the posture and reach and the column of the age,
// reduced for women. One row per posture and sex; Back returns to the age,
// reach and frequency steps for the next answers.
void TstL1Mano::todasLasRespuestas_data()
{
    QTest::addColumn<int>("postura");
    QTest::addColumn<int>("sexo");
    // Three postures by two sexes give six rows, and each opens its own window.
    for (int p = 0; p < kPosturas.size(); ++p) {
        for (int s = 0; s < kSexos.size(); ++s)
            QTest::addRow("%s, %s", qPrintable(kPosturas[p]), qPrintable(kSexos[s])) << p << s;
    }
}

void TstL1Mano::todasLasRespuestas()
{
    QFETCH(int, postura);
    QFETCH(int, sexo);
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, {postura, sexo}));
    QCOMPARE(propiedad(w, "postura"), postura);
    QCOMPARE(propiedad(w, "sexo"), sexo);
    // Three ages by six reaches by two frequencies make 36 combinations in each row, 216 in all.
    // Each loop checks its captions first, so a Back that restored the wrong list fails at the
    // next turn.
    for (int e = 0; e < kEdades.size(); ++e) {
        QCOMPARE(textosVisibles(w), kEdades);
        QVERIFY(responder(w, {e}));
        for (int a = 0; a < 6; ++a) {
            QCOMPARE(textosVisibles(w), kAlcances[postura]);
            QVERIFY(responder(w, {a}));
            for (int f = 0; f < kFrecuencias.size(); ++f) {
                QCOMPARE(textosVisibles(w), kFrecuencias);
                QVERIFY(responder(w, {f}));
                const int alcance = a + 1 + 6 * postura;
                // The expected weight comes from peso() itself, whose cells tabla() and mujeres()
                // check against literals. What is tested here is that the clicks lead to the right
                // four arguments.
                const double esperado = l1mano::peso(qint16(f), qint16(sexo), qint16(e + 1), qint16(alcance));
                const QString donde =
                    kEdades[e] + QStringLiteral(", ") + kAlcances[postura][a] + QStringLiteral(", ") + kFrecuencias[f];
                QVERIFY2(propiedad(w, "paso") == 6, qPrintable(donde));
                QVERIFY2(propiedad(w, "edad") == e + 1, qPrintable(donde));
                QVERIFY2(propiedad(w, "alcance") == alcance, qPrintable(donde));
                QVERIFY2(propiedad(w, "frecuencia") == f, qPrintable(donde));
                // Compared with == and no tolerance: the result must hold exactly the double that
                // peso() returns.
                QVERIFY2(resultadoAbierto().registro.peso_resultado == esperado,
                         qPrintable(donde
                                    + QStringLiteral(": %1 instead of %2")
                                          .arg(resultadoAbierto().registro.peso_resultado)
                                          .arg(esperado)));
                // The Backs mirror the loops: this one goes from the units to the frequency, the
                // next from the frequency to the reach, and the last from the reach to the age.
                // Dropping one would leave the next answer on the wrong step.
                QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
            }
            QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
        }
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    }
}

// The one-hand lift unloads the menu when it finishes: going back from the
// results loads it afresh, with the first activity selected.
void TstL1Mano::regresarCargaElMenu()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    // A QPointer turns null when its widget is destroyed, so the menu's end can be tested below; a
    // plain pointer would be left dangling.
    QPointer<QWidget> menuAnterior = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(control<QAbstractButton>(menuAnterior, QStringLiteral("Option1(1)"))->isChecked());
    QVERIFY(responder(w, {0, 1, 0, 0, 0, 1}));
    QVERIFY(!menuAnterior);
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QVERIFY(r);
    // 22.0 x 0.65 = 14.3 pounds, and 14.3 x 0.453 = 6.478, shown as 6.48.
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("6.48  Kilogramos"));
    QVERIFY(pulsar(r, QStringLiteral("cb_regresar")));
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu->isEnabled());
    QVERIFY(menu->isMaximized());
    // The old menu had option 1 selected, so finding option 0 here shows that a new menu was
    // loaded and not the old one shown again.
    QVERIFY(control<QAbstractButton>(menu, QStringLiteral("Option1(0)"))->isChecked());
    QCOMPARE(menu->property("actividad").toInt(), 0);
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm0.BMP")));
    QCOMPARE(vecesTerminado(), 0);
}

void TstL1Mano::reabrirTrasCancelar()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    // Leaves values other than zero in four answers, among them reach 18, so that anything carried
    // over to the next window would be seen.
    QVERIFY(responder(w, {2, 1, 2, 5}));
    QVERIFY(pulsar(w, QStringLiteral("cb_cancel")));
    QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_continuar")));
    // Looked up again because cancelling closed the first window; the old pointer must not be used
    // after that.
    w = ventana(QStringLiteral("L1MANO"));
    QVERIFY(w);
    for (const char *p : {"opcion_sel", "postura", "sexo", "edad", "alcance", "frecuencia"})
        QCOMPARE(propiedad(w, p), 0);
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(textosVisibles(w), kPosturas);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    // Four presses without a click must give reach 1. A posture left over from before would give
    // 13, the first kneeling row.
    QVERIFY(siguiente(w, 4));
    QCOMPARE(propiedad(w, "alcance"), 1);
}

// Creates the QApplication the windows need and runs the slots. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstL1Mano)
#include "tst_l1mano.moc"
