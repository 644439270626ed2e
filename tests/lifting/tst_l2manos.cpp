// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "lifting/tabla_l2manos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// The index places the range in the table: range r owns columns 3r + 1 to 3r + 3, one per box
// size, and the window records it as r + 1. The last range, index 5, therefore ends at column 18.
const QStringList kRangos = {"Del piso a las rodillas",
                             "Del piso a los hombros",
                             "Del piso a la altura de la cabeza",
                             "De las rodillas a los hombros",
                             "De las rodillas a la altura de la cabeza",
                             "De los hombros a la altura de la cabeza"};
// Recorded from 1, unlike the frequency of the one-hand window: index 0 is row 1 of the table and
// index 7 is row 8.
const QStringList kFrecuencias = {"8 por hora",   "1 cada 30 minutos", "1 cada 5 minutos", "1 por minuto",
                                  "4 por minuto", "8 por minuto",      "12 por minuto",    "16 por minuto"};
// From the largest box to the smallest. The index is added to the range's first column, so
// changing the order here would pair the captions with the wrong weights.
const QStringList kCajas = {"75 centimetros (29.5 pulgadas)", "48 centimetros (19.0 pulgadas)",
                            "33 centimetros (13.0 pulgadas)"};

// Shown when the window opens and again after Back to the range step, in both cases with no click
// on a range.
const QString kAlturaInicial = QStringLiteral("Del piso a 80 cm (31.5 pulgadas)");
const QString kInfoFrecuencia = QStringLiteral("Seleccione la frecuencia de levantamiento mas aproximada a la deseada");
const QString kInfoCaja = QStringLiteral("Seleccione el tamaño de la caja mas aproximado a el deseado");
const QString kInfoUnidades = QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados");

// Returns a visible marker when the label does not exist. Several tests expect Label1 to be empty,
// and an empty string for a missing label would let them pass without it.
QString etiqueta(QWidget *w, const QString &nombre)
{
    auto *l = control<QLabel>(w, nombre);
    return l ? l->text() : QStringLiteral("<missing>");
}

} // namespace

// Lifting or lowering with two hands.
class TstL2Manos : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Each _data slot feeds the test named like it, row by row. The slots without one run once and
    // follow a single path through the window.
    void tabla_data();
    void tabla();
    void alAbrir();
    void alturas_data();
    void alturas();
    void clicSinTexto_data();
    void clicSinTexto();
    void ejemplos_data();
    void ejemplos();
    void todasLasRespuestas_data();
    void todasLasRespuestas();
    void anteriorAlRango();
    void anteriorDesdeCaja_data();
    void anteriorDesdeCaja();
    void anteriorDesdeUnidades();
    void dibujoQueFalta();
    void unidad_data();
    void unidad();
    void reabrirTrasKilogramos();
};

// Cells read off the printed table: its corners, its extremes, the one
// irregular value and the place where it is not monotone.
void TstL2Manos::tabla_data()
{
    // Frequency runs from 1 to 8 and column from 1 to 18, both counted from 1 as the window
    // records them.
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("columna");
    QTest::addColumn<double>("libras");
    QTest::newRow("8 an hour, first column") << 1 << 1 << 30.8;
    QTest::newRow("8 an hour, last column") << 1 << 18 << 30.8;
    QTest::newRow("16 a minute, first column") << 8 << 1 << 13.2;
    QTest::newRow("16 a minute, last column") << 8 << 18 << 15.4;
    // Column 3 is range 0 with box 2: 0 x 3 + 2 + 1. The smallest value, in column 16, is range 5
    // with box 0: 5 x 3 + 0 + 1.
    QTest::newRow("largest, floor to knees, small box") << 1 << 3 << 41.8;
    QTest::newRow("smallest, shoulders to head, large box") << 8 << 16 << 8.8;
    QTest::newRow("1 every 30 minutes, column 6") << 2 << 6 << 25.3;
    // The other weights in these rows are multiples of 1.1 and this one is not, so the table can't
    // be rebuilt from a regular step.
    QTest::newRow("1 every 5 minutes, column 1") << 3 << 1 << 21.5;
    QTest::newRow("1 every 5 minutes, column 14") << 3 << 14 << 23.1;
    QTest::newRow("1 a minute, column 4") << 4 << 4 << 16.5;
    QTest::newRow("4 a minute, column 15") << 5 << 15 << 22.0;
    QTest::newRow("8 a minute, column 7") << 6 << 7 << 13.2;
    // Column 7 rises from 13.2 at 8 a minute to 15.4 at 12 a minute, although lifting is more
    // frequent. Both cells are pinned so that nobody smooths the table.
    QTest::newRow("12 a minute, column 7, above the row before") << 7 << 7 << 15.4;
    QTest::newRow("12 a minute, column 9") << 7 << 9 << 16.5;
    QTest::newRow("16 a minute, column 12") << 8 << 12 << 17.6;
}

void TstL2Manos::tabla()
{
    QFETCH(int, frecuencia);
    QFETCH(int, columna);
    QFETCH(double, libras);
    // The arguments are row first, then column. The row for column 12 would ask for a row 12 that
    // does not exist if they were exchanged.
    QCOMPARE(l2manos::peso(qint16(frecuencia), qint16(columna)), libras);
}

// Checks the window as it opens, before any click: the shared result, the first question with its
// hint and extra label, and the layout.
void TstL2Manos::alAbrir()
{
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("L2Manos"));
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 0);
    // The weight is looked up only when the box-size step is left, so it must still be zero here.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 0.0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Levantanmiento a dos manos (mujeres)."));
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(4995)));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(!conBotonEnBarraDeTareas(w));
    QVERIFY(!ventanas::menu()->isEnabled());
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    // Zero means not answered for all three, since ranges, frequencies and columns are recorded
    // from 1.
    QCOMPARE(propiedad(w, "rango"), 0);
    QCOMPARE(propiedad(w, "frecuencia"), 0);
    QCOMPARE(propiedad(w, "columna"), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), QStringLiteral("Rango de levantamiento"));
    QCOMPARE(textosVisibles(w), kRangos);
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Options 6 and 7 exist for the eight frequencies. On the range step they are hidden and must
    // also have no caption.
    QCOMPARE(texto(w, QStringLiteral("Rangos1(6)")), QString());
    QCOMPARE(texto(w, QStringLiteral("Rangos1(7)")), QString());
    QCOMPARE(info(w), kAlturaInicial);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QStringLiteral("Levantamiento aproximado:"));
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QCOMPARE(texto(w, QStringLiteral("cb_anterior")), QStringLiteral("<  &Anterior"));
    QCOMPARE(texto(w, QStringLiteral("cb_cancel")), QStringLiteral("&Cancelar"));
    QVERIFY(!colorDibujo(w).isValid());

    // The layout: everything a little lower than in the other windows, and
    // the extra label between the question and the hint.
    QCOMPARE(geometria(w, QStringLiteral("Frame1")), rectTwips(240, 120, 3615, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Frame2")), rectTwips(4080, 120, 2655, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(0)")), rectTwips(480, 360, 3200, 375));
    // The eighth option. From 360 to 2880 over seven gaps gives 360 twips from one to the next.
    // Its width is 3195, not the 3200 of the first, and is checked as it is.
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(7)")), rectTwips(480, 2880, 3195, 375));
    // The label reaches from 3600 to 3855 and the hint starts at 3840, so the two overlap by 15
    // twips.
    QCOMPARE(geometria(w, QStringLiteral("Label1")), rectTwips(240, 3600, 3735, 255));
    QCOMPARE(geometria(w, QStringLiteral("info")), rectTwips(240, 3840, 6495, 375));
    QCOMPARE(geometria(w, QStringLiteral("cb_anterior")), rectTwips(960, 4440, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_siguiente")), rectTwips(2760, 4440, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_cancel")), rectTwips(4560, 4440, 1335, 495));
    auto *label1 = control<QLabel>(w, QStringLiteral("Label1"));
    QCOMPARE(label1->font().family(), QStringLiteral("Arial"));
    // pointSizeF() is used because the size has a fraction, which the integer pointSize() can't
    // return.
    QCOMPARE(label1->font().pointSizeF(), 9.75);
    QVERIFY(!label1->font().italic());
    QVERIFY(!label1->autoFillBackground());
}

// The range step's hint follows the clicks; the text it opens with is
// another one, without "0 - ".
void TstL2Manos::alturas_data()
{
    // Clicks made on the range step without pressing Next, in order. The last one decides the hint
    // expected.
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QString>("pista");
    // In the same order as kRangos, because the loop below pairs the two lists by index.
    const QStringList alturas = {
        "Del piso a 80 cm (0 - 31.5 pulgadas)",      "Del piso a 132 cm (0 - 52.0 pulgadas)",
        "Del piso a 183 cm (0 - 72.0 pulgadas)",     "De 80 cm  a 132 cm (31.5 - 52.0 pulgadas)",
        "De 80 cm  a 183 cm (31.5 - 72.0 pulgadas)", "De 132 cm  a 183 cm (52.0 - 72.0 pulgadas)"};
    // Option 0 is already selected when the window opens, yet clicking it must change the hint
    // from this text to alturas[0]. The hint follows the click, not the selection.
    QTest::newRow("no click") << QList<int>{} << kAlturaInicial;
    for (int i = 0; i < kRangos.size(); ++i)
        QTest::addRow("%s", qPrintable(kRangos[i])) << QList<int>{i} << alturas[i];
    // Ends on option 0 after another range, so the text must be the clicked one and not go back to
    // the opening one.
    QTest::newRow("knees to shoulders, then floor to knees") << QList<int>{3, 0} << alturas[0];
    QTest::newRow("shoulders to head, then floor to head") << QList<int>{5, 2} << alturas[2];
}

void TstL2Manos::alturas()
{
    QFETCH(QList<int>, clics);
    QFETCH(QString, pista);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    for (int i : clics)
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
    QCOMPARE(info(w), pista);
    // The label above the hint keeps its caption while the hint below it changes.
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QStringLiteral("Levantamiento aproximado:"));
}

// Past the range step a click changes no text.
void TstL2Manos::clicSinTexto_data()
{
    // One, two or three answers lead to the frequency, box-size and units steps.
    QTest::addColumn<QList<int>>("antes");
    QTest::addColumn<QString>("pista");
    QTest::newRow("frequency") << QList<int>{3} << kInfoFrecuencia;
    QTest::newRow("box size") << QList<int>{3, 5} << kInfoCaja;
    QTest::newRow("unit") << QList<int>{3, 5, 1} << kInfoUnidades;
}

void TstL2Manos::clicSinTexto()
{
    QFETCH(QList<int>, antes);
    QFETCH(QString, pista);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    QVERIFY(responder(w, antes));
    QCOMPARE(info(w), pista);
    // Leaving the range step empties this label. The helper's marker for a missing label makes
    // sure it is empty and not gone.
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
    // Taken once before the clicks: eight options on the frequency step, three on the box-size
    // step. Option 0 is included, although it is already selected.
    const QList<int> visibles = opcionesVisibles(w);
    for (int i : visibles) {
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
        QCOMPARE(info(w), pista);
        QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
    }
}

// The worked examples, through to the results window.
void TstL2Manos::ejemplos_data()
{
    // Up to four clicks: range, frequency, box and unit. An empty list stands for pressing Next on
    // every step without touching an option, which must count as option 0 each time.
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<double>("libras");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("no clicks, pounds") << QList<int>{} << 1 << 1 << 30.8 << "30.8  Libras";
    // Column 5 x 3 + 2 + 1 = 18 and row 7 + 1 = 8. The cell holds 15.4 pounds, and 15.4 x 0.453 =
    // 6.976 is shown as 6.98.
    QTest::newRow("shoulders to head, 16 a minute, 33 cm, kilograms")
        << QList<int>{5, 7, 2, 1} << 18 << 8 << 15.4 << "6.98  Kilogramos";
    // This row and the next share column 2 x 3 + 0 + 1 = 7 and differ only in the frequency, which
    // takes the place where the table is not monotone through the window as well.
    QTest::newRow("floor to head, 12 a minute, 75 cm, pounds")
        << QList<int>{2, 6, 0, 0} << 7 << 7 << 15.4 << "15.4  Libras";
    QTest::newRow("floor to head, 8 a minute, 75 cm, pounds")
        << QList<int>{2, 5, 0, 0} << 7 << 6 << 13.2 << "13.2  Libras";
    // Column 4 x 3 + 1 + 1 = 14, row 3. 23.1 x 0.453 = 10.464, shown as 10.46.
    QTest::newRow("knees to head, 1 every 5 minutes, 48 cm, kilograms")
        << QList<int>{4, 2, 1, 1} << 14 << 3 << 23.1 << "10.46  Kilogramos";
    // Column 3 x 3 + 0 + 1 = 10. A whole number of pounds keeps its point but shows no digits
    // after it.
    QTest::newRow("knees to shoulders, 8 an hour, 75 cm, pounds")
        << QList<int>{3, 0, 0, 0} << 10 << 1 << 33.0 << "33.  Libras";
}

void TstL2Manos::ejemplos()
{
    QFETCH(QList<int>, clics);
    QFETCH(int, columna);
    QFETCH(int, frecuencia);
    QFETCH(double, libras);
    QFETCH(QString, mostrado);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    // The two branches reach the same step. This one never selects an option, so it depends on
    // each step starting with option 0 selected.
    if (clics.isEmpty()) {
        for (int i = 0; i < 3; ++i)
            QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    } else {
        // Stops on the units step, so the recorded row, column and weight can be read before the
        // last answer opens the results.
        QVERIFY(responder(w, clics.mid(0, 3)));
    }
    QCOMPARE(propiedad(w, "paso"), 4);
    QCOMPARE(propiedad(w, "columna"), columna);
    QCOMPARE(propiedad(w, "frecuencia"), frecuencia);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
    QCOMPARE(marco(w), QStringLiteral("Unidades"));
    QCOMPARE(textosVisibles(w), kUnidades);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(info(w), kInfoUnidades);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QVERIFY(!colorDibujo(w).isValid()); // Next never loads a picture
    if (clics.isEmpty())
        QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    else
        QVERIFY(responder(w, clics.mid(3)));
    // The menu stays loaded under the results here, while the one-hand activity unloads it.
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("PDEMATER"), QStringLiteral("Respuestas")}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(),
             QStringLiteral("Peso recomendado para levantamientos a dos manos (75% mujeres)"));
    QCOMPARE(textoResultado(), QString(50, u' ') + mostrado);
}

// Every range, frequency and box size, clicked in the window: the weight
// that reaches the results is the table's at the row and column of the
// captions clicked. One row per range; Back returns to the frequency and
// box-size steps for the next answers.
void TstL2Manos::todasLasRespuestas_data()
{
    // Only the range is a data column: six rows, each with its own window, cover 8 x 3 = 24
    // combinations apiece, 144 in all.
    QTest::addColumn<int>("rango");
    for (int r = 0; r < kRangos.size(); ++r)
        QTest::addRow("%s", qPrintable(kRangos[r])) << r;
}

void TstL2Manos::todasLasRespuestas()
{
    QFETCH(int, rango);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    QVERIFY(responder(w, {rango}));
    // Recorded from 1, but the column formula below uses the option index, from 0.
    QCOMPARE(propiedad(w, "rango"), rango + 1);
    for (int f = 0; f < kFrecuencias.size(); ++f) {
        QCOMPARE(textosVisibles(w), kFrecuencias);
        // Clicking the frequency each time is needed: Back from the box size leaves the last box
        // selected here, and a bare Next would record that number instead.
        QVERIFY(responder(w, {f}));
        for (int c = 0; c < kCajas.size(); ++c) {
            QCOMPARE(textosVisibles(w), kCajas);
            QVERIFY(responder(w, {c}));
            // Each range owns three adjacent columns, one per box size.
            const int columna = rango * 3 + c + 1;
            // Knees to shoulders with the middle box is 3 x 3 + 1 + 1 = column 11. The cells
            // themselves are checked by tabla(); this loop checks that the clicks lead to the
            // right row and column.
            const double esperado = l2manos::peso(qint16(f + 1), qint16(columna));
            const QString donde = kFrecuencias[f] + QStringLiteral(", ") + kCajas[c];
            QVERIFY2(propiedad(w, "paso") == 4, qPrintable(donde));
            QVERIFY2(propiedad(w, "frecuencia") == f + 1, qPrintable(donde));
            QVERIFY2(propiedad(w, "columna") == columna, qPrintable(donde));
            // An exact comparison, because the result should hold the very value peso() returns.
            // The message names the frequency and box, which the row name does not.
            QVERIFY2(resultadoAbierto().registro.peso_resultado == esperado,
                     qPrintable(donde
                                + QStringLiteral(": %1 instead of %2")
                                      .arg(resultadoAbierto().registro.peso_resultado)
                                      .arg(esperado)));
            // From the units back to the box size, once per box. The Back after the loop goes on
            // to the frequency, so each loop starts on the step whose captions it checks.
            QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
        }
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    }
}

void TstL2Manos::anteriorAlRango()
{
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    // One answer, range option 4, leads to the frequency step and is recorded as 5.
    QVERIFY(responder(w, {4}));
    QCOMPARE(propiedad(w, "rango"), 5);
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(marco(w), QStringLiteral("Frecuencia de levantamiento"));
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kInfoFrecuencia);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
    // Option 6 does not exist for the reader on the range step, so going back while it is selected
    // shows whether the selection is moved to a visible option.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(6)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 1);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(marco(w), QStringLiteral("Rango de levantamiento"));
    QCOMPARE(textosVisibles(w), kRangos);
    // The frequency caption has to be cleared again, and hiding the button is not enough.
    QCOMPARE(texto(w, QStringLiteral("Rangos1(6)")), QString());
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(info(w), kAlturaInicial);
    // The caption compared after Back has no colon, while the one at opening has it. They are two
    // separate texts, so neither check can stand in for the other.
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QStringLiteral("Levantamiento aproximado"));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    // The range recorded before stays until Next records it again.
    QCOMPARE(propiedad(w, "rango"), 5);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Next records option 0 as range 1 in place of the 5 kept until now.
    QCOMPARE(propiedad(w, "rango"), 1);
    QCOMPARE(info(w), kInfoFrecuencia);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
}

// Back from the box size selects nothing: the box chosen stays selected,
// now under a frequency caption, and Next at once records it as frequency.
void TstL2Manos::anteriorDesdeCaja_data()
{
    // One row per box, because the option left selected is what each row follows through the next
    // steps.
    QTest::addColumn<int>("caja");
    for (int c = 0; c < kCajas.size(); ++c)
        QTest::addRow("%s", qPrintable(kCajas[c])) << c;
}

void TstL2Manos::anteriorDesdeCaja()
{
    QFETCH(int, caja);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    // Range 1 and frequency option 6, recorded as 7, lead to the box-size step.
    QVERIFY(responder(w, {1, 6}));
    QCOMPARE(propiedad(w, "frecuencia"), 7);
    QCOMPARE(marco(w), QStringLiteral("Tamaño de la caja"));
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2}));
    QCOMPARE(info(w), kInfoCaja);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(caja)));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 2);
    QCOMPARE(marco(w), QStringLiteral("Frecuencia de levantamiento"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    // The other Back steps tested here select option 0; this one must leave both the button and
    // the property on the box's number.
    QCOMPARE(opcionMarcada(w), caja);
    QCOMPARE(propiedad(w, "opcion_sel"), caja);
    QCOMPARE(info(w), kInfoFrecuencia);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));

    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // The third box, option 2, becomes frequency 3, replacing the 7 recorded at first.
    QCOMPARE(propiedad(w, "frecuencia"), caja + 1);
    QCOMPARE(opcionMarcada(w), 0);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Going forward did select option 0, so the first box applies: 1 x 3 + 0 + 1 = 4.
    QCOMPARE(propiedad(w, "columna"), 4);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, l2manos::peso(qint16(caja + 1), 4));
}

void TstL2Manos::anteriorDesdeUnidades()
{
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    QVERIFY(responder(w, {3, 4, 2}));
    // Range 3 and box 2 give column 3 x 3 + 2 + 1 = 12, at row 5.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 24.2);
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 3);
    // Back puts the unit at pounds again although kilograms had been clicked on the step just
    // left.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(marco(w), QStringLiteral("Tamaño de la caja"));
    QCOMPARE(textosVisibles(w), kCajas);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kInfoCaja);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QString());
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    // The only step change here that loads a picture is Back from the units; going forward to the
    // same step showed none.
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("tcaja.bmp")));
    // Back does not touch the weight; it stays until the box-size step is left again.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 24.2);

    // The picture stays on every later step, backwards and forwards.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("tcaja.bmp")));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("tcaja.bmp")));
    // Stops on the box-size step, this time reached by Next, to see that going forward does not
    // remove the picture.
    QVERIFY(responder(w, {3, 4}));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("tcaja.bmp")));
    // Forward again: the value is looked up again with the new answer.
    QVERIFY(responder(w, {0}));
    // The first box moves the column from 12 to 10, still at row 5, and the weight from 24.2 to
    // 19.8.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 19.8);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(colorDibujo(w), colorDe(QStringLiteral("tcaja.bmp")));
    QVERIFY(responder(w, {0}));
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("19.8  Libras"));
}

void TstL2Manos::dibujoQueFalta()
{
    // Deletes its folder when the function ends, so it has to live as long as the window may look
    // for pictures in it.
    QTemporaryDir otra;
    // Must come before the window is opened, so that the whole test runs with the folder in which
    // tcaja.bmp can't be found.
    reiniciar(crearCarpetaDibujos(otra.filePath(QStringLiteral("d")), {QStringLiteral("tcaja.bmp")}));
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    // Reaches the units step, since the picture is asked for only on the way back from there.
    QVERIFY(responder(w, {5, 7, 1}));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QVERIFY(!colorDibujo(w).isValid());
    // The rest of the step change went on.
    QCOMPARE(propiedad(w, "paso"), 3);
    QCOMPARE(textosVisibles(w), kCajas);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    // The window must remain usable to the end: box 2 gives column 18, at row 8 the weight is
    // 15.4, and option 1 shows it in kilograms.
    QVERIFY(responder(w, {2, 1}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 15.4);
    QCOMPARE(textoResultado(), QString(50, u' ') + QStringLiteral("6.98  Kilogramos"));
}

// The unit is the option selected last on the units step.
void TstL2Manos::unidad_data()
{
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<int>("unidad");
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("Kilogramos") << QList<int>{1} << 1;
    // A later click replaces the earlier one, so the unit can return to pounds. In the next row a
    // second click on the selected option must not toggle it off.
    QTest::newRow("Kilogramos, then Libras") << QList<int>{1, 0} << 0;
    QTest::newRow("Kilogramos twice") << QList<int>{1, 1} << 1;
}

void TstL2Manos::unidad()
{
    QFETCH(QList<int>, clics);
    QFETCH(int, unidad);
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    // Three answers lead to the units step, where the clicks of the data row are made.
    QVERIFY(responder(w, {0, 0, 0}));
    for (int i : clics)
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Read again after Next: the results must open with the unit clicked, without it being set
    // back on the way.
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    // Checks only the unit and the two spaces before it. The number is covered by the worked
    // examples.
    QVERIFY(textoResultado().endsWith(QStringLiteral("  ") + kUnidades[unidad]));
}

// Finishes one calculation in kilograms, goes back to the menu and opens the window again, which
// must show nothing of the first run.
void TstL2Manos::reabrirTrasKilogramos()
{
    QWidget *w = abrirActividad(Actividad::L2Manos);
    QVERIFY(w);
    QVERIFY(responder(w, {5, 7, 2}));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior"))); // loads the picture
    // The box is answered again because Back returned to that step; the second answer picks
    // kilograms and opens the results.
    QVERIFY(responder(w, {2, 1}));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(control<QAbstractButton>(menu, QStringLiteral("Option1(0)"))->isChecked());
    QVERIFY(pulsar(menu, QStringLiteral("cb_continuar")));
    // A second look-up, as the first pointer belongs to the window already finished.
    w = ventana(QStringLiteral("L2Manos"));
    QVERIFY(w);
    // The result held 15.4 from the first run, so zero shows that opening the activity clears it.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 0.0);
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(propiedad(w, "rango"), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(textosVisibles(w), kRangos);
    QCOMPARE(info(w), kAlturaInicial);
    QCOMPARE(etiqueta(w, QStringLiteral("Label1")), QStringLiteral("Levantamiento aproximado:"));
    // The first window had loaded the picture and would have kept it on every step, so its absence
    // shows that this window starts afresh.
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Range 1 is what an untouched option 0 records; a selection left from the first run would
    // give 6.
    QCOMPARE(propiedad(w, "rango"), 1);
}

QTEST_MAIN(TstL2Manos)
#include "tst_l2manos.moc"
