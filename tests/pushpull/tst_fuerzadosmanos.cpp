// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "pushpull/tabla_pull2.h"
#include "pushpull/tabla_push2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// The position in this list is the option's index in the window and places it in the tables.
// Distance d, frequency f and height h, each counted from 0, meet at row f + 1, column d + 6 * h +
// 1. For example "30 m 48 cm (100 pies)", "1 minuto" and "Al nivel de los codos" are 3, 2 and 1,
// so row 3, column 10, which holds 33 and 15 for the push. Reordering a list would break both the
// text checks and the expected cells.
const QStringList kDistancias = {"2 m 13 cm (7 pies)",    "7 m 62 cm (25 pies)",   "15 m 24 cm (50 pies)",
                                 "30 m 48 cm (100 pies)", "45 m 72 cm (150 pies)", "60 m 96 cm (200 pies)"};
// Seven options against six distances, so the last option button is in use only at this step.
// Index f is table row f + 1.
const QStringList kFrecuencias = {"6 segundos", "12 segundos", "1 minuto", "2 minutos",
                                  "5 minutos",  "30 minutos",  "8 horas"};
// Each height is a block of six columns: shoulders 1 to 6, elbows 7 to 12, knees 13 to 18.
const QStringList kAlturas = {"Al nivel de los hombros", "Al nivel de los codos", "Al nivel de las rodillas"};
const QString kAlturaInfo = QStringLiteral("Seleccione la altura de las manos");
const QString kUnidadesInfo = QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados");
// Shown in place of both forces when the cell holds -1, whichever unit is chosen.
const QString kTextoSinValor = QStringLiteral("No se puede calcular el peso máximo para la frecuencia dada");

// What tells the two twin windows apart, as the user sees it.
struct Gemela {
    // Serves both as the object name that `ventana` looks up and as the tag of the test rows.
    QString nombre;
    QString titulo;
    QString encabezado; // of the results
    QString marcoDistancia;
    QString infoDistancia;
    QString marcoFrecuencia;
    // Start of the frequency hint; the text of the option is appended to it, so it has to end in a
    // space: "Uno cada " + "1 minuto".
    QString eco;
    // This and the four positions below are in twips, and the tests pass them through `twips` or
    // `rectTwips` before comparing them with the widgets.
    int marcosTop;
    int primeraOpcionTop;
    int infoTop;
    int botonesLeft;
    int botonesTop;
    bool enBarraDeTareas;
    // The push counts distances from 0 and the pull from 1, so the fifth option is recorded as 4
    // in one and 5 in the other. The table column is the same for both.
    int distanciaDeLaPrimera; // what `distancia` records for the first option
    const TablaFuerzas *tabla;
    // Row f runs from 1 to 7 and column c from 1 to 18, both counted from 1. The result is in
    // pounds, or -1 where the table has no value.
    double inicial(qint16 f, qint16 c) const { return fuerzas::inicial(*tabla, f, c); }
    double sostenida(qint16 f, qint16 c) const { return fuerzas::sostenida(*tabla, f, c); }
};

const Gemela &gemela(int actividad)
{
    // The values are matched to the fields of Gemela by position alone. Five neighbouring fields
    // are plain ints, so two swapped numbers would still compile; a new field must be added at the
    // same place in both lists. Being static, the objects outlive every test that keeps a
    // reference to them.
    static const Gemela empujar{"PUSH2",
                                "Empujar a dos manos",
                                "Pesos recomendados para empujar objetos a dos manos",
                                "Distancia empujada",
                                "Seleccione la distancia empujada",
                                "Frecuencia de empuje",
                                "1 empuje cada ",
                                120,
                                360,
                                3840,
                                960,
                                4440,
                                false,
                                0,
                                &push2::kFuerzas};
    // The space at the end of "Distancia " belongs to the caption, which is compared character by
    // character. The frames, the first option, the hint and the buttons all sit 120 twips higher
    // than in the push.
    static const Gemela jalar{"PULL2",
                              "Jalar a dos manos",
                              "Pesos recomendados para jalar objetos a dos manos",
                              "Distancia ",
                              "Seleccione la distancia",
                              "Frecuencia",
                              "Uno cada ",
                              0,
                              240,
                              3720,
                              720,
                              4320,
                              true,
                              1,
                              &pull2::kFuerzas};
    // Only 4 means the push; any other number yields the pull, so a wrong activity in a data row
    // would not be noticed here.
    return actividad == 4 ? empujar : jalar;
}

// Takes the forces as text already formatted, so that the data rows spell out the expected
// rounding instead of computing it the way the program might. A whole number keeps its decimal
// point, as in "37.".
QString dosFuerzas(const QString &inicial, const QString &sostenida, const QString &unidad)
{
    // The two spaces after the comma are part of the sentence, since the whole text is compared
    // exactly.
    return QStringLiteral("Peso máximo inicial: ") + inicial + u' ' + unidad
           + QStringLiteral(",  peso máximo sostenido: ") + sostenida + u' ' + unidad;
}

// Rows for both windows.
void porVentana()
{
    // Name and type must agree with QFETCH(int, actividad) in every test that uses these rows; Qt
    // Test checks that only at run time.
    QTest::addColumn<int>("actividad");
    QTest::newRow("PUSH2") << 4;
    QTest::newRow("PULL2") << 5;
}

} // namespace

// The two-hand push and the two-hand pull.
class TstFuerzaDosManos : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here, and calls the slot with the same
    // name plus _data first to fill the rows. A data slot with a mistyped name would be taken for
    // a test of its own.
    void celdas_data();
    void celdas();
    void sinValor_data() { porVentana(); }
    void sinValor();
    void alAbrir_data() { porVentana(); }
    void alAbrir();
    void pasos_data() { porVentana(); }
    void pasos();
    void eco_data() { porVentana(); }
    void eco();
    void anteriorDesdeDistancia_data() { porVentana(); }
    void anteriorDesdeDistancia();
    void anteriorDesdeUnidades_data();
    void anteriorDesdeUnidades();
    void siguienteSinTocar_data() { porVentana(); }
    void siguienteSinTocar();
    void recorrido_data() { porVentana(); }
    void recorrido();
    void evaluacion_data();
    void evaluacion();
    void cambiarUnidades_data();
    void cambiarUnidades();
    void reabrir_data() { porVentana(); }
    void reabrir();
    void textosCaben_data() { porVentana(); }
    void textosCaben();
};

// Printed cells: the corners, and every cell with a value that borders on
// the cells without one.
void TstFuerzaDosManos::celdas_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<double>("inicial");
    QTest::addColumn<double>("sostenida");
    // Row and column count from 1, as in the tables, and the forces are in pounds.
    struct Celda {
        int fila, columna;
        double inicial, sostenida;
    };
    // Row 1, column 18 is the one corner left out, because it has no value. Row 3 is here almost
    // whole as it lies under the gaps of rows 1 and 2, and columns 6, 12 and 18 of row 4 lie under
    // the gaps of row 3. Cell (4, 9) is met again in the evaluation rows: distance 2, frequency 3,
    // height 1 gives 2 + 6 + 1 = 9.
    const QList<Celda> empujar = {
        {1, 1, 37, 18},  {1, 7, 37, 15},  {1, 13, 31, 13}, {2, 1, 40, 22},  {2, 7, 40, 20},  {2, 13, 33, 18},
        {3, 2, 42, 24},  {3, 3, 37, 18},  {3, 4, 33, 13},  {3, 5, 33, 13},  {3, 7, 46, 29},  {3, 8, 44, 24},
        {3, 9, 37, 18},  {3, 10, 33, 15}, {3, 11, 33, 13}, {3, 13, 37, 24}, {3, 14, 37, 22}, {3, 15, 31, 18},
        {3, 16, 29, 13}, {3, 17, 29, 13}, {4, 6, 31, 9},   {4, 12, 33, 9},  {4, 18, 26, 9},  {7, 1, 59, 46},
        {7, 18, 35, 18}, {4, 9, 37, 22},
    };
    // Same cells as for the push, plus (7, 13), whose 62 and 40 pounds the evaluation and unit
    // tests also expect.
    const QList<Celda> jalar = {
        {1, 1, 35, 15},  {1, 7, 35, 15},  {1, 13, 37, 13}, {2, 1, 42, 22},  {2, 7, 42, 22},  {2, 13, 44, 20},
        {3, 2, 42, 26},  {3, 3, 35, 20},  {3, 4, 31, 15},  {3, 5, 31, 13},  {3, 7, 46, 29},  {3, 8, 42, 24},
        {3, 9, 37, 20},  {3, 10, 33, 15}, {3, 11, 33, 13}, {3, 13, 48, 26}, {3, 14, 44, 24}, {3, 15, 37, 18},
        {3, 16, 35, 13}, {3, 17, 35, 13}, {4, 6, 31, 13},  {4, 12, 33, 11}, {4, 18, 33, 11}, {7, 1, 57, 44},
        {7, 18, 44, 20}, {4, 9, 37, 22},  {7, 13, 62, 40},
    };
    // The tag names the frequency as well as the row, hence the - 1: row 3 is kFrecuencias[2], "1
    // minuto".
    for (int actividad : {4, 5}) {
        for (const Celda &c : actividad == 4 ? empujar : jalar) {
            QTest::addRow("%s row %d (%s), column %d", qPrintable(gemela(actividad).nombre), c.fila,
                          qPrintable(kFrecuencias[c.fila - 1]), c.columna)
                << actividad << c.fila << c.columna << c.inicial << c.sostenida;
        }
    }
}

void TstFuerzaDosManos::celdas()
{
    QFETCH(int, actividad);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(double, inicial);
    QFETCH(double, sostenida);
    const Gemela &g = gemela(actividad);
    // Reads the table directly, without opening a window, so a failure here points to the data and
    // not to the steps of the window.
    QCOMPARE(g.inicial(qint16(fila), qint16(columna)), inicial);
    QCOMPARE(g.sostenida(qint16(fila), qint16(columna)), sostenida);
}

// The 33 cells without a value, and only those, hold -1 in both tables:
// "6 segundos" and "12 segundos" beyond the shortest distance, and
// "1 minuto" at the longest.
void TstFuerzaDosManos::sinValor()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    int sinValor = 0;
    for (qint16 fila = 1; fila <= 7; ++fila) {
        for (qint16 columna = 1; columna <= 18; ++columna) {
            // Undoes the column formula to get the distance index, whatever the height: columns 6,
            // 12 and 18 all give 5, the longest, and columns 1, 7 and 13 give 0, the shortest.
            const int distancia = (columna - 1) % 6;
            const bool falta = (fila <= 2 && distancia != 0) || (fila == 3 && distancia == 5);
            const QString celda = QStringLiteral("row %1, column %2").arg(fila).arg(columna);
            // Both forces must be missing together; a cell with only one of them would fail.
            for (double valor : {g.inicial(fila, columna), g.sostenida(fila, columna)}) {
                // The marker is a whole number, so comparing the doubles with == is exact. The
                // other branch asks for more than 0, which also rules out a cell left at zero.
                if (falta)
                    QVERIFY2(valor == -1, qPrintable(celda + QStringLiteral(": %1").arg(valor)));
                else
                    QVERIFY2(valor > 0, qPrintable(celda + QStringLiteral(": %1").arg(valor)));
            }
            sinValor += falta;
        }
    }
    // Rows 1 and 2 lack 15 of their 18 columns each and row 3 lacks 3: 15 + 15 + 3 = 33. This
    // guards the rule for `falta` itself.
    QCOMPARE(sinValor, 33);
}

void TstFuerzaDosManos::alAbrir()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    // The number in the row is converted to the enumeration here, so 4 and 5 must stay its values
    // for the two windows.
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QCOMPARE(w->objectName(), g.nombre);
    QCOMPARE(w->windowTitle(), g.titulo);
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(4995)));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowType(), Qt::Window);
    QCOMPARE(conBotonEnBarraDeTareas(w), g.enBarraDeTareas);
    // The main menu is blocked while an activity window is open.
    QVERIFY(!ventanas::menu()->isEnabled());

    // Nothing is recorded until Next is pressed, so the answers all start at 0. For the push a
    // distance of 0 is also what the first option records, so there the number alone does not tell
    // an unanswered step from an answered one.
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(w->property("distancia").toInt(), 0);
    QCOMPARE(w->property("frecuencia").toInt(), 0);
    QCOMPARE(w->property("columna").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), g.marcoDistancia);
    QCOMPARE(textosVisibles(w), kDistancias);
    // The seventh option has no distance to show and must be hidden, not merely blank.
    QVERIFY(!visible(w, QStringLiteral("Rangos1(6)")));
    QCOMPARE(info(w), g.infoDistancia);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_anterior")), QStringLiteral("<  &Anterior"));
    // Two spaces before the arrow here; from the height step on the caption has one. The
    // difference is checked on purpose in the tests that go back or reopen the window.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QCOMPARE(texto(w, QStringLiteral("cb_cancel")), QStringLiteral("&Cancelar"));
    QVERIFY(!colorDibujo(w).isValid());

    QCOMPARE(geometria(w, QStringLiteral("Frame1")), rectTwips(240, g.marcosTop, 3615, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Frame2")), rectTwips(4080, g.marcosTop, 2655, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Imagen")), rectTwips(120, 240, 2385, 2925));
    // All seven options are measured, also the one hidden at this step. Only the corner is
    // compared, 360 twips apart: in the push the tops go from 360 to 2520.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(geometria(w, QStringLiteral("Rangos1(%1)").arg(i)).topLeft(),
                 QPoint(twips(480), twips(g.primeraOpcionTop + 360 * i)));
    }
    QCOMPARE(geometria(w, QStringLiteral("info")), rectTwips(240, g.infoTop, 6495, 375));
    // The three buttons are 1335 wide and start 1800 apart, so in the push their left edges are
    // 960, 2760 and 4560.
    QCOMPARE(geometria(w, QStringLiteral("cb_anterior")), rectTwips(g.botonesLeft, g.botonesTop, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_siguiente")), rectTwips(g.botonesLeft + 1800, g.botonesTop, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_cancel")), rectTwips(g.botonesLeft + 3600, g.botonesTop, 1335, 495));
}

// Every step forwards, then back to the first; the picture box stays empty
// throughout, and Next keeps the caption the height step gave it.
void TstFuerzaDosManos::pasos()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    const QString siguiente = QStringLiteral("cb_siguiente");

    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 2);
    QCOMPARE(marco(w), g.marcoFrecuencia);
    QCOMPARE(textosVisibles(w), kFrecuencias);
    // Each step opens with its first option marked, whatever was chosen in the step before.
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), g.eco + QStringLiteral("6 segundos"));
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente  >"));
    QVERIFY(!colorDibujo(w).isValid());

    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 3);
    QCOMPARE(marco(w), QStringLiteral("Altura"));
    QCOMPARE(textosVisibles(w), kAlturas);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kAlturaInfo);
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(!colorDibujo(w).isValid());

    QVERIFY(pulsar(w, siguiente));
    QCOMPARE(w->property("paso").toInt(), 4);
    QCOMPARE(marco(w), QStringLiteral("Unidades"));
    QCOMPARE(textosVisibles(w), kUnidades);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kUnidadesInfo);
    QCOMPARE(texto(w, siguiente), QStringLiteral("Ver &Resultados"));
    // Entering the units step already sets pounds, so Next without a click has a valid unit.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QVERIFY(!colorDibujo(w).isValid());

    const QString anterior = QStringLiteral("cb_anterior");
    QVERIFY(pulsar(w, anterior));
    QCOMPARE(w->property("paso").toInt(), 3);
    QCOMPARE(textosVisibles(w), kAlturas);
    // Leaving the units step must take "Ver &Resultados" off the button again.
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(pulsar(w, anterior));
    QCOMPARE(w->property("paso").toInt(), 2);
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(pulsar(w, anterior));
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(marco(w), g.marcoDistancia);
    QCOMPARE(textosVisibles(w), kDistancias);
    QCOMPARE(info(w), g.infoDistancia);
    QVERIFY(!visible(w, anterior));
    // Still one space, although the same step opened with two: going back does not restore the
    // first caption.
    QCOMPARE(texto(w, siguiente), QStringLiteral("&Siguiente >"));
    QVERIFY(!colorDibujo(w).isValid());
}

// The frequency hint repeats the frequency chosen, on entering the step
// forwards or backwards and on every click there; clicks elsewhere leave
// the hint alone.
void TstFuerzaDosManos::eco()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(3)")));
    QCOMPARE(info(w), g.infoDistancia);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(info(w), g.eco + QStringLiteral("6 segundos"));
    // Covers the seven options in mixed order and ends on the last, so the steps that follow start
    // from "8 horas", recorded as 6 + 1 = 7.
    for (int i : {6, 2, 5, 0, 1, 4, 3, 6}) {
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
        QCOMPARE(info(w), g.eco + kFrecuencias[i]);
    }
    QCOMPARE(info(w), g.eco + QStringLiteral("8 horas"));

    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("frecuencia").toInt(), 7);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(2)")));
    QCOMPARE(info(w), kAlturaInfo);
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(opcionMarcada(w), 0);
    // The hint follows the option now marked, not the frequency recorded: 7 was recorded, yet
    // going back marks the first option and shows "6 segundos".
    QCOMPARE(info(w), g.eco + QStringLiteral("6 segundos"));
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(5)")));
    QCOMPARE(info(w), g.eco + QStringLiteral("30 minutos"));

    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(info(w), kUnidadesInfo);
    // Two steps back, from units through heights to frequency; the "30 minutos" chosen last must
    // not reappear.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(info(w), g.eco + QStringLiteral("6 segundos"));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(info(w), g.infoDistancia);
}

void TstFuerzaDosManos::anteriorDesdeDistancia()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, {4}));
    QCOMPARE(w->property("distancia").toInt(), g.distanciaDeLaPrimera + 4);
    // Marks the one option that the distance step does not have. Going back must hide it and move
    // the mark to the first, or the window would be left with a hidden option selected.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(6)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(textosVisibles(w), kDistancias);
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    // The distance recorded before stays until Next records it again.
    QCOMPARE(w->property("distancia").toInt(), g.distanciaDeLaPrimera + 4);
    // Next with the first option marked overwrites the old distance: 4 becomes 0 in the push, 5
    // becomes 1 in the pull.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("distancia").toInt(), g.distanciaDeLaPrimera);
}

// Back from the units step shows the heights again with the first selected;
// Next then looks both forces up again with the height selected then.
void TstFuerzaDosManos::anteriorDesdeUnidades_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("respuestas"); // distance, frequency, first height
    QTest::addColumn<int>("altura");            // chosen after Back
    QTest::addColumn<int>("columna");
    QTest::addColumn<QList<double>>("antes");
    QTest::addColumn<QList<double>>("despues");
    // Frequency 0 is row 1. Height 2 gives column 0 + 12 + 1 = 13, with 31 and 13; height 0 gives
    // column 1, with 37 and 18.
    QTest::newRow("PUSH2, knees then shoulders")
        << 4 << QList<int>{0, 0, 2} << 0 << 1 << QList<double>{31, 13} << QList<double>{37, 18};
    QTest::newRow("PUSH2, shoulders then knees, 8 horas")
        << 4 << QList<int>{5, 6, 0} << 2 << 18 << QList<double>{42, 20} << QList<double>{35, 18};
    QTest::newRow("PULL2, knees then shoulders")
        << 5 << QList<int>{0, 0, 2} << 0 << 1 << QList<double>{37, 13} << QList<double>{35, 15};
    // The sustained force is 22 in both cells, so only the initial one shows that the lookup was
    // repeated: row 4 goes from column 3 to column 9.
    QTest::newRow("PULL2, shoulders then elbows, 2 minutos")
        << 5 << QList<int>{2, 3, 0} << 1 << 9 << QList<double>{35, 22} << QList<double>{37, 22};
}

void TstFuerzaDosManos::anteriorDesdeUnidades()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, respuestas);
    QFETCH(int, altura);
    QFETCH(int, columna);
    QFETCH(QList<double>, antes);
    QFETCH(QList<double>, despues);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, respuestas));
    // The forces are in the record as soon as Next leaves the height step, before a unit is
    // chosen.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, antes[0]);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, antes[1]);
    // Marks kilograms without pressing Next. The choice must be lost on going back, which is why
    // unit 0 is expected below.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), 3);
    QCOMPARE(marco(w), QStringLiteral("Altura"));
    QCOMPARE(textosVisibles(w), kAlturas);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(info(w), kAlturaInfo);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    // Going back does not clear the forces; the old ones stay until Next on the height step
    // replaces them.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, antes[0]);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, antes[1]);

    QVERIFY(responder(w, {altura}));
    QCOMPARE(w->property("columna").toInt(), columna);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, despues[0]);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, despues[1]);
    QCOMPARE(w->property("paso").toInt(), 4);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
}

// Next alone, four times: the first option of every step, in pounds.
void TstFuerzaDosManos::siguienteSinTocar()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    // Three times reaches the units step, where the recorded answers can still be read from the
    // window; the fourth press opens the results.
    for (int i = 0; i < 3; ++i)
        QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("distancia").toInt(), g.distanciaDeLaPrimera);
    QCOMPARE(w->property("frecuencia").toInt(), 1);
    QCOMPARE(w->property("columna").toInt(), 1);
    QCOMPARE(opcionMarcada(w), 0);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(textoResultado(),
             actividad == 4 ? dosFuerzas("37.", "18.", kUnidades[0]) : dosFuerzas("35.", "15.", kUnidades[0]));
}

// Every answer through the window: each distance, frequency and height
// reaches its column, and both forces of that cell reach the record.
// Back walks to the next answer, so every lookup must use the answers last
// recorded.
void TstFuerzaDosManos::recorrido()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    const QString siguiente = QStringLiteral("cb_siguiente");
    const QString anterior = QStringLiteral("cb_anterior");
    auto opcion = [](int i) { return QStringLiteral("Rangos1(%1)").arg(i); };
    int vistas = 0;
    for (int d = 0; d < 6; ++d) {
        // Every option is clicked explicitly because going back always marks the first one again.
        QVERIFY(pulsar(w, opcion(d)) && pulsar(w, siguiente));
        QCOMPARE(w->property("distancia").toInt(), g.distanciaDeLaPrimera + d);
        for (int f = 0; f < 7; ++f) {
            QVERIFY(pulsar(w, opcion(f)) && pulsar(w, siguiente));
            QCOMPARE(w->property("frecuencia").toInt(), f + 1);
            for (int h = 0; h < 3; ++h) {
                QVERIFY(pulsar(w, opcion(h)) && pulsar(w, siguiente));
                const QString caso =
                    kDistancias[d] + QStringLiteral(", ") + kFrecuencias[f] + QStringLiteral(", ") + kAlturas[h];
                // Distance 4 at elbow height, for example, is 4 + 6 + 1 = 11. The formula uses the
                // index of the option, not `distancia`, which the two windows count differently.
                const qint16 columna = qint16(d + 6 * h + 1);
                QVERIFY2(w->property("paso").toInt() == 4, qPrintable(caso));
                QVERIFY2(w->property("columna").toInt() == columna,
                         qPrintable(caso + QStringLiteral(": column %1").arg(w->property("columna").toInt())));
                // Cells without a value are walked too: there both forces must reach the record as
                // -1.
                QVERIFY2(resultadoAbierto().registro.peso_resultado == g.inicial(qint16(f + 1), columna)
                             && resultadoAbierto().registro.peso_sostenido == g.sostenida(qint16(f + 1), columna),
                         qPrintable(caso
                                    + QStringLiteral(": %1 and %2")
                                          .arg(resultadoAbierto().registro.peso_resultado)
                                          .arg(resultadoAbierto().registro.peso_sostenido)));
                ++vistas;
                // Returns from units to heights for the next h. The two calls after the inner
                // loops do the same for the frequency and the distance, so each loop starts at its
                // own step.
                QVERIFY(pulsar(w, anterior));
            }
            QVERIFY(pulsar(w, anterior));
        }
        QVERIFY(pulsar(w, anterior));
    }
    // 6 distances * 7 frequencies * 3 heights; proves that no combination was skipped.
    QCOMPARE(vistas, 126);
}

// From the menu to the results, in either unit.
void TstFuerzaDosManos::evaluacion_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("respuestas"); // distance, frequency, height, unit
    QTest::addColumn<double>("inicial");
    QTest::addColumn<double>("sostenida");
    QTest::addColumn<QString>("resultado");
    const QString lb = kUnidades[0];
    const QString kg = kUnidades[1];
    // The forces are those expected in the record, in pounds even when the answer for the unit is
    // kilograms; only the text changes with the unit.
    auto fila = [](int actividad, const QList<int> &r, double inicial, double sostenida, const QString &resultado) {
        QTest::addRow("%s, %s, %s, %s, %s", qPrintable(gemela(actividad).nombre), qPrintable(kDistancias[r[0]]),
                      qPrintable(kFrecuencias[r[1]]), qPrintable(kAlturas[r[2]]), qPrintable(kUnidades[r[3]]))
            << actividad << r << inicial << sostenida << resultado;
    };
    // Distance 1 with frequency 0 is row 1, columns 2, 8 and 14; distance 5 with frequency 2 is
    // row 3, columns 6, 12 and 18. Both kinds of gap are thus met at all three heights.
    for (int actividad : {4, 5}) {
        for (int h = 0; h < 3; ++h) {
            fila(actividad, {1, 0, h, 0}, -1, -1, kTextoSinValor);
            fila(actividad, {1, 0, h, 1}, -1, -1, kTextoSinValor);
        }
        fila(actividad, {5, 2, 0, 1}, -1, -1, kTextoSinValor);
        fila(actividad, {5, 2, 1, 0}, -1, -1, kTextoSinValor);
        fila(actividad, {5, 2, 2, 0}, -1, -1, kTextoSinValor);
    }
    fila(4, {0, 0, 0, 0}, 37, 18, dosFuerzas("37.", "18.", lb));
    // The expected kilograms equal pounds * 0.453 rounded to two decimals: 37 * 0.453 = 16.761
    // gives "16.76" and 18 * 0.453 = 8.154 gives "8.15". A factor of 0.4536 would give 16.78 and
    // fail.
    fila(4, {0, 0, 0, 1}, 37, 18, dosFuerzas("16.76", "8.15", kg));
    fila(4, {0, 1, 2, 0}, 33, 18, dosFuerzas("33.", "18.", lb));
    fila(4, {0, 1, 2, 1}, 33, 18, dosFuerzas("14.95", "8.15", kg));
    fila(4, {5, 6, 2, 0}, 35, 18, dosFuerzas("35.", "18.", lb));
    fila(4, {5, 6, 2, 1}, 35, 18, dosFuerzas("15.86", "8.15", kg));
    fila(4, {2, 3, 1, 0}, 37, 22, dosFuerzas("37.", "22.", lb));
    fila(4, {4, 2, 0, 1}, 33, 13, dosFuerzas("14.95", "5.89", kg));
    fila(5, {0, 0, 0, 0}, 35, 15, dosFuerzas("35.", "15.", lb));
    // 15 * 0.453 = 6.795 rounds to 6.80 and is written "6.8", without the final zero.
    fila(5, {0, 0, 0, 1}, 35, 15, dosFuerzas("15.86", "6.8", kg));
    fila(5, {0, 1, 2, 0}, 44, 20, dosFuerzas("44.", "20.", lb));
    fila(5, {0, 1, 2, 1}, 44, 20, dosFuerzas("19.93", "9.06", kg));
    fila(5, {5, 6, 2, 0}, 44, 20, dosFuerzas("44.", "20.", lb));
    fila(5, {0, 6, 2, 0}, 62, 40, dosFuerzas("62.", "40.", lb));
    fila(5, {0, 6, 2, 1}, 62, 40, dosFuerzas("28.09", "18.12", kg));
    fila(5, {2, 3, 1, 0}, 37, 22, dosFuerzas("37.", "22.", lb));
    fila(5, {4, 2, 0, 1}, 31, 13, dosFuerzas("14.04", "5.89", kg));
}

void TstFuerzaDosManos::evaluacion()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, respuestas);
    QFETCH(double, inicial);
    QFETCH(double, sostenida);
    QFETCH(QString, resultado);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    // The first three answers stop at the units step, so the record is checked before the fourth
    // opens the results.
    QVERIFY(responder(w, respuestas.mid(0, 3)));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, inicial);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, sostenida);
    QVERIFY(responder(w, respuestas.mid(3)));
    QCOMPARE(resultadoAbierto().unidad_medida, respuestas[3]);
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, actividad);
    // The activity window must be gone once the results are open, so `w` is not used from here on.
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("PDEMATER"), QStringLiteral("Respuestas")}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(), gemela(actividad).encabezado);
    QCOMPARE(textoResultado(), resultado);
}

// Switching units in the results window: the forces are shown in the new
// unit, and a missing value stays the sentence in either.
void TstFuerzaDosManos::cambiarUnidades_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<QString>("libras");
    QTest::addColumn<QString>("kilos");
    // Distance 3, frequency 1, height 1 is row 2, column 10, one of the gaps; the pull row below
    // is row 3, column 18.
    QTest::newRow("PUSH2, no value, chosen in kilograms")
        << 4 << QList<int>{3, 1, 1, 1} << kTextoSinValor << kTextoSinValor;
    QTest::newRow("PULL2, no value, chosen in pounds")
        << 5 << QList<int>{5, 2, 2, 0} << kTextoSinValor << kTextoSinValor;
    QTest::newRow("PUSH2, 37 and 22 pounds") << 4 << QList<int>{2, 3, 1, 0} << dosFuerzas("37.", "22.", kUnidades[0])
                                             << dosFuerzas("16.76", "9.97", kUnidades[1]);
    QTest::newRow("PULL2, 62 and 40 pounds, chosen in kilograms")
        << 5 << QList<int>{0, 6, 2, 1} << dosFuerzas("62.", "40.", kUnidades[0])
        << dosFuerzas("28.09", "18.12", kUnidades[1]);
}

void TstFuerzaDosManos::cambiarUnidades()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, respuestas);
    QFETCH(QString, libras);
    QFETCH(QString, kilos);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, respuestas));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QVERIFY(r);
    // The fourth answer decides which text comes first, so the same steps serve rows that start in
    // pounds and rows that start in kilograms.
    QCOMPARE(textoResultado(), respuestas[3] == 0 ? libras : kilos);
    QVERIFY(pulsar(r, QStringLiteral("cb_unidades")));
    QVERIFY(pulsar(r, respuestas[3] == 0 ? QStringLiteral("Option2") : QStringLiteral("Option1")));
    QCOMPARE(textoResultado(), respuestas[3] == 0 ? kilos : libras);
    // Back to the first unit, where the text must be exactly the original. Converting the rounded
    // figure back would show up here: 28.09 / 0.453 is 62.01, not 62.
    QVERIFY(pulsar(r, respuestas[3] == 0 ? QStringLiteral("Option1") : QStringLiteral("Option2")));
    QCOMPARE(textoResultado(), respuestas[3] == 0 ? libras : kilos);
}

// Opened again after an evaluation, the window starts over, its Next caption
// included.
void TstFuerzaDosManos::reabrir()
{
    QFETCH(int, actividad);
    const Gemela &g = gemela(actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    // Answers other than the first at each step, so that anything left over from this evaluation
    // would differ from the fresh state checked below.
    QVERIFY(responder(w, {3, 4, 2, 1}));
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));
    QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_continuar")));
    // Looked up again by name, because the pointer from the first opening belongs to a window that
    // the results replaced.
    w = ventana(g.nombre);
    QVERIFY(w);
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(w->property("distancia").toInt(), 0);
    QCOMPARE(w->property("frecuencia").toInt(), 0);
    QCOMPARE(w->property("columna").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), g.marcoDistancia);
    QCOMPARE(textosVisibles(w), kDistancias);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    // With two spaces again, which going back never restores, so this tells a fresh window from
    // one merely returned to its first step.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QVERIFY(responder(w, {0, 0, 0}));
    // Row 1, column 1, and not row 5, column 16, where the earlier answers led.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, g.inicial(1, 1));
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, g.sostenida(1, 1));
}

// Every step, and every frequency in the hint.
void TstFuerzaDosManos::textosCaben()
{
    QFETCH(int, actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    // Returns the message instead of checking it, because a failed QVERIFY only returns from the
    // function it is in: inside the lambda it could not end the test.
    auto comprobar = [w](const QString &donde) {
        const QStringList faltan = textosQueNoCaben(w);
        return faltan.isEmpty() ? QString() : donde + QStringLiteral(": ") + faltan.join(u"; ");
    };
    for (int paso = 1; paso <= 4; ++paso) {
        if (paso == 2) {
            // Each click changes the hint, so every frequency needs its own measurement; the
            // longest text need not be the first.
            for (int i = 0; i < 7; ++i) {
                QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
                const QString error = comprobar(kFrecuencias[i]);
                QVERIFY2(error.isEmpty(), qPrintable(error));
            }
        }
        const QString error = comprobar(QStringLiteral("step %1").arg(paso));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // No Next on the last step: it would open the results and `w` would no longer be the
        // window to measure.
        if (paso < 4)
            QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    }
}

// Supplies main, with the application object the widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TstFuerzaDosManos)
#include "tst_fuerzadosmanos.moc"
