// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "carrying/tabla_carry2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

namespace {

// Takes the two-hand carry through its four steps, distance, frequency, carry height and units,
// and on to the results window. Distance and height together choose a table column and the
// frequency chooses the row; the weight is looked up on leaving the height step and waits in the
// record behind resultadoAbierto. Some tests check the table alone, others walk the window forward
// and back and compare captions, hint, picture and recorded numbers. Options are clicked from 0
// and recorded from 1. A walk depends on the step it starts from, so the number of answers and
// Backs has to match.
const QStringList kDistancias = {"2 m 13 cm (7 pies)", "4 m 27 cm (14 pies)", "8 m 54 cm (28 pies)"};
// The order is that of the options and of the table rows: index 0 is frequency 1 and index 6, "8
// horas", is frequency 7.
const QStringList kFrecuencias = {"6 segundos", "12 segundos", "1 minuto", "2 minutos",
                                  "5 minutos",  "30 minutos",  "8 horas"};
// The index, times 3, is what the height adds to the table column.
const QStringList kNiveles = {"Al nivel de los codos", "Al nivel de las rodillas"};

// These hints stay fixed during their step, unlike the one on the frequency step, which conEco
// builds.
const QString kInfoDistancia = QStringLiteral("Seleccione la distancia mas aproximada");
const QString kInfoNivel = QStringLiteral("Seleccione el nivel del levantamiento");
const QString kInfoUnidades = QStringLiteral("Seleccione la unidad de medida en que desea ver los resultados");

QString conEco(const QString &frecuencia)
{
    // Takes the option's caption unchanged, so index 1 gives "Un acarreo cada 12 segundos".
    return QStringLiteral("Un acarreo cada ") + frecuencia;
}

} // namespace

// Carrying with two hands.
class TstCarry2 : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void tabla_data();
    void tabla();
    void alAbrir();
    void eco_data();
    void eco();
    void sinEcoFueraDeFrecuencia_data();
    void sinEcoFueraDeFrecuencia();
    void ejemplos_data();
    void ejemplos();
    void todasLasRespuestas_data();
    void todasLasRespuestas();
    void anteriorDesdeFrecuencia();
    void anteriorDesdeNivel();
    void anteriorDesdeUnidades();
    void dibujos_data();
    void dibujos();
    void unidad_data();
    void unidad();
    void reabrirTrasKilogramos();
    void textosCaben();
};

// Cells read off the printed table: corners, extremes, repeated rows and
// columns.
void TstCarry2::tabla_data()
{
    QTest::addColumn<int>("frecuencia");
    // Columns 1 to 3 are elbow height at 7, 14 and 28 feet, and 4 to 6 knee height at the same
    // distances; knees at 14 feet is column 5.
    QTest::addColumn<int>("columna");
    QTest::addColumn<double>("libras");
    QTest::newRow("6 seconds, elbows, 7 ft") << 1 << 1 << 29.0;
    QTest::newRow("6 seconds, knees, 28 ft") << 1 << 6 << 24.0;
    QTest::newRow("6 seconds, elbows, 14 ft, the smallest") << 1 << 2 << 24.0;
    QTest::newRow("12 seconds, knees, 7 ft") << 2 << 4 << 37.0;
    QTest::newRow("12 seconds, knees, 14 ft") << 2 << 5 << 29.0;
    // This row and the next expect the same 33 pounds from neighbouring frequencies, so the pair
    // does not show a mix-up of rows 3 and 4; the other cells have to do that.
    QTest::newRow("1 minute, elbows, 14 ft") << 3 << 2 << 33.0;
    QTest::newRow("2 minutes, elbows, 14 ft") << 4 << 2 << 33.0;
    QTest::newRow("2 minutes, elbows, 28 ft") << 4 << 3 << 31.0;
    QTest::newRow("5 minutes, knees, 7 ft") << 5 << 4 << 42.0;
    QTest::newRow("30 minutes, knees, 28 ft") << 6 << 6 << 37.0;
    QTest::newRow("8 hours, elbows, 7 ft") << 7 << 1 << 46.0;
    QTest::newRow("8 hours, knees, 7 ft, the largest") << 7 << 4 << 55.0;
    QTest::newRow("8 hours, knees, 28 ft") << 7 << 6 << 51.0;
}

void TstCarry2::tabla()
{
    QFETCH(int, frecuencia);
    QFETCH(int, columna);
    QFETCH(double, libras);
    // Row first, then column, both from 1. Asking the table directly keeps a wrong cell apart from
    // a wrong step in the window.
    QCOMPARE(carry2::peso(qint16(frecuencia), qint16(columna)), libras);
}

void TstCarry2::alAbrir()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("CARRY2"));
    // The activity number is in the record as soon as the window opens, before the first answer.
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 2);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 0.0); // nothing looked up yet
    QCOMPARE(w->windowTitle(), QStringLiteral("Acarreos a dos manos (mujeres)"));
    QCOMPARE(w->pos(), QPoint(twips(1080), twips(1575)));
    QCOMPARE(w->size(), QSize(twips(7050), twips(4995)));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(conBotonEnBarraDeTareas(w));
    QVERIFY(!ventanas::menu()->isEnabled());
    // Zero means no answer yet for the three recorded numbers, while for opcion_sel it is the
    // first option. The step is checked apart because it starts at 1.
    for (const char *p : {"opcion_sel", "distancia", "frecuencia", "columna"})
        QCOMPARE(propiedad(w, p), 0);
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(marco(w), QStringLiteral("Distancia del acarreo"));
    QCOMPARE(textosVisibles(w), kDistancias);
    // The window holds seven options, enough for the frequencies; the distance step must show just
    // the first three.
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1, 2}));
    QCOMPARE(info(w), kInfoDistancia);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QCOMPARE(texto(w, QStringLiteral("cb_anterior")), QStringLiteral("<  &Anterior"));
    QCOMPARE(texto(w, QStringLiteral("cb_cancel")), QStringLiteral("&Cancelar"));
    QVERIFY(!colorDibujo(w).isValid());

    QCOMPARE(geometria(w, QStringLiteral("Frame1")), rectTwips(240, 0, 3615, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Frame2")), rectTwips(4080, 0, 2655, 3255));
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(0)")), rectTwips(480, 240, 3200, 375));
    // The last of the seven options. The next check makes sure that there is no eighth.
    QCOMPARE(geometria(w, QStringLiteral("Rangos1(6)")), rectTwips(480, 2400, 3200, 375));
    QVERIFY(!control<QWidget>(w, QStringLiteral("Rangos1(7)")));
    QCOMPARE(geometria(w, QStringLiteral("info")), rectTwips(240, 3720, 6495, 375));
    QCOMPARE(geometria(w, QStringLiteral("cb_anterior")), rectTwips(720, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_siguiente")), rectTwips(2520, 4320, 1335, 495));
    QCOMPARE(geometria(w, QStringLiteral("cb_cancel")), rectTwips(4320, 4320, 1335, 495));
}

// On the frequency step the hint echoes the frequency selected.
void TstCarry2::eco_data()
{
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<QString>("pista");
    // With no click the hint must already name the first option, since that one is marked on
    // arrival.
    QTest::newRow("entering it") << QList<int>{} << conEco("6 segundos");
    for (int i = 0; i < kFrecuencias.size(); ++i)
        QTest::addRow("%s", qPrintable(kFrecuencias[i])) << QList<int>{i} << conEco(kFrecuencias[i]);
    // Two clicks show that the new echo replaces the earlier one, also when the selection returns
    // to the first option.
    QTest::newRow("8 horas, then 6 segundos") << QList<int>{6, 0} << conEco("6 segundos");
    QTest::newRow("1 minuto, then 30 minutos") << QList<int>{2, 5} << conEco("30 minutos");
}

void TstCarry2::eco()
{
    QFETCH(QList<int>, clics);
    QFETCH(QString, pista);
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // The distance given does not matter for the hint; it only brings the window to the frequency
    // step.
    QVERIFY(responder(w, {2}));
    QCOMPARE(marco(w), QStringLiteral("Frecuencia del acarreo"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(opcionMarcada(w), 0);
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));
    for (int i : clics)
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
    QCOMPARE(info(w), pista);
}

// The echo never stays on another step, and clicks there change no text.
void TstCarry2::sinEcoFueraDeFrecuencia_data()
{
    QTest::addColumn<QList<int>>("respuestas");
    // Number of times Back is pressed after the answers. The step reached is 1 plus the answers
    // minus this number: {1, 4} and 2 gives 1 + 2 - 2 = 1, the distance step.
    QTest::addColumn<int>("atras");
    QTest::addColumn<QString>("pista");
    QTest::newRow("distance step") << QList<int>{} << 0 << kInfoDistancia;
    QTest::newRow("distance step after Back") << QList<int>{1, 4} << 2 << kInfoDistancia;
    QTest::newRow("height step") << QList<int>{1, 4} << 0 << kInfoNivel;
    // Three answers reach the units step, and one Back returns to the heights.
    QTest::newRow("height step after Back") << QList<int>{1, 4, 1} << 1 << kInfoNivel;
    QTest::newRow("units step") << QList<int>{1, 4, 1} << 0 << kInfoUnidades;
}

void TstCarry2::sinEcoFueraDeFrecuencia()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(int, atras);
    QFETCH(QString, pista);
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    QVERIFY(responder(w, respuestas));
    for (int i = 0; i < atras; ++i)
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    // Checked once before clicking, to catch an echo left over from the frequency step that was
    // passed on the way.
    QCOMPARE(info(w), pista);
    // The visible options are listed once, before the first click; clicking an option does not
    // change the step, so the list stays valid for the whole loop.
    for (int i : opcionesVisibles(w)) {
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
        QCOMPARE(info(w), pista);
    }
}

// The worked examples, through to the results window.
void TstCarry2::ejemplos_data()
{
    QTest::addColumn<QList<int>>("respuestas");
    // The recorded row and column, from 1, expected after the clicks listed from 0 in respuestas.
    QTest::addColumn<int>("frecuencia");
    QTest::addColumn<int>("columna");
    QTest::addColumn<double>("libras");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("no clicks") << QList<int>{0, 0, 0, 0} << 1 << 1 << 29.0 << "29.  Libras";
    QTest::newRow("7 ft, 8 hours, knees, the largest") << QList<int>{0, 6, 1, 0} << 7 << 4 << 55.0 << "55.  Libras";
    // Distance index 2 and height index 1 give column 2 + 1 + 3 * 1 = 6, frequency index 0 gives
    // row 1, and 24 * 0.453 = 10.872 is shown as 10.87.
    QTest::newRow("28 ft, 6 seconds, knees, in kilograms")
        << QList<int>{2, 0, 1, 1} << 1 << 6 << 24.0 << "10.87  Kilogramos";
    QTest::newRow("14 ft, 1 minute, elbows") << QList<int>{1, 2, 0, 0} << 3 << 2 << 33.0 << "33.  Libras";
    QTest::newRow("14 ft, 2 minutes, elbows") << QList<int>{1, 3, 0, 0} << 4 << 2 << 33.0 << "33.  Libras";
    // Frequency index 5 is row 6, and 37 * 0.453 = 16.761 is shown as 16.76.
    QTest::newRow("28 ft, 30 minutes, knees, in kilograms")
        << QList<int>{2, 5, 1, 1} << 6 << 6 << 37.0 << "16.76  Kilogramos";
}

void TstCarry2::ejemplos()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(int, frecuencia);
    QFETCH(int, columna);
    QFETCH(double, libras);
    QFETCH(QString, mostrado);
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // The first three answers only, so that the units step can be examined before the last answer
    // closes the window. Each list needs four entries, because respuestas[3] is read further down.
    QVERIFY(responder(w, respuestas.mid(0, 3)));
    QCOMPARE(propiedad(w, "paso"), 4);
    QCOMPARE(propiedad(w, "frecuencia"), frecuencia);
    QCOMPARE(propiedad(w, "columna"), columna);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, libras);
    QCOMPARE(marco(w), QStringLiteral("Unidades"));
    QCOMPARE(textosVisibles(w), kUnidades);
    QCOMPARE(opcionMarcada(w), 0);
    // Pounds is the unit in the record on arrival, matching the option marked.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(info(w), kInfoUnidades);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    // What is left is the unit alone; confirming it opens the results, and w must not be used
    // after this.
    QVERIFY(responder(w, respuestas.mid(3)));
    QCOMPARE(resultadoAbierto().unidad_medida, respuestas[3]);
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("PDEMATER"), QStringLiteral("Respuestas")}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(),
             QStringLiteral("Peso máximo recomendado para acarreos a dos mano"));
    // Here mostrado already contains the two spaces and the unit, so only the padding is added.
    QCOMPARE(textoResultado(), QString(50, u' ') + mostrado);
}

// Every distance, frequency and carry height, clicked in the window: the
// weight that reaches the results is the table's at the row and column of
// the captions clicked. One row per distance; Back returns to the frequency
// and height steps for the next answers.
void TstCarry2::todasLasRespuestas_data()
{
    QTest::addColumn<int>("distancia");
    // Three rows, each walking seven frequencies by two heights, which covers the 42 cells of the
    // table.
    for (int d = 0; d < kDistancias.size(); ++d)
        QTest::addRow("%s", qPrintable(kDistancias[d])) << d;
}

void TstCarry2::todasLasRespuestas()
{
    QFETCH(int, distancia);
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    QVERIFY(responder(w, {distancia}));
    // Answered once per row. The Backs below stop at the frequency step, so the distance has to
    // survive them.
    QCOMPARE(propiedad(w, "distancia"), distancia + 1);
    for (int f = 0; f < kFrecuencias.size(); ++f) {
        QCOMPARE(textosVisibles(w), kFrecuencias);
        QVERIFY(responder(w, {f}));
        for (int n = 0; n < kNiveles.size(); ++n) {
            QCOMPARE(textosVisibles(w), kNiveles);
            QVERIFY(responder(w, {n}));
            // Elbow height in columns 1 to 3, knee height in 4 to 6.
            const int columna = distancia + 1 + 3 * n;
            // The expected weight comes from the same function that tabla checks, so this test is
            // about the right row and column being reached, not about the printed values. With
            // distancia 1 and n 1 the column is 1 + 1 + 3 = 5.
            const double esperado = carry2::peso(qint16(f + 1), qint16(columna));
            const QString donde = kFrecuencias[f] + QStringLiteral(", ") + kNiveles[n];
            // QVERIFY2 with the captions replaces QCOMPARE here, because one data row covers
            // fourteen combinations and a bare failure would not tell which one it was.
            QVERIFY2(propiedad(w, "paso") == 4, qPrintable(donde));
            QVERIFY2(propiedad(w, "frecuencia") == f + 1, qPrintable(donde));
            QVERIFY2(propiedad(w, "columna") == columna, qPrintable(donde));
            QVERIFY2(resultadoAbierto().registro.peso_resultado == esperado,
                     qPrintable(donde
                                + QStringLiteral(": %1 instead of %2")
                                      .arg(resultadoAbierto().registro.peso_resultado)
                                      .arg(esperado)));
            // From the units back to the heights, where the next pass of the inner loop has to
            // begin.
            QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
        }
        // From the heights back to the frequencies. Without it the outer loop would start its next
        // pass on the wrong step.
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    }
}

void TstCarry2::anteriorDesdeFrecuencia()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    QVERIFY(responder(w, {2}));
    // Marks "30 minutos" without Next, so both the selection and the echoed hint have something to
    // lose on Back.
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(5)")));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 1);
    QVERIFY(!visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(marco(w), QStringLiteral("Distancia del acarreo"));
    QCOMPARE(textosVisibles(w), kDistancias);
    // Hidden options must also lose their frequency captions.
    QCOMPARE(texto(w, QStringLiteral("Rangos1(3)")), QString());
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(info(w), kInfoDistancia);
    // Back leaves the recorded distance alone; the Next that follows writes the newly marked first
    // option over it.
    QCOMPARE(propiedad(w, "distancia"), 3);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(propiedad(w, "distancia"), 1);
    // Entering the step again starts the echo afresh, with no trace of the "30 minutos" clicked
    // earlier.
    QCOMPARE(info(w), conEco("6 segundos"));
}

void TstCarry2::anteriorDesdeNivel()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // Second distance and "8 horas", recorded as frequency 7.
    QVERIFY(responder(w, {1, 6}));
    QCOMPARE(propiedad(w, "frecuencia"), 7);
    QCOMPARE(marco(w), QStringLiteral("Nivel del acarreo"));
    QCOMPARE(opcionesVisibles(w), (QList<int>{0, 1}));
    // The third option carried a frequency caption one step before, and it must be empty now that
    // two heights are shown.
    QCOMPARE(texto(w, QStringLiteral("Rangos1(2)")), QString());
    QCOMPARE(info(w), kInfoNivel);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 2);
    QCOMPARE(marco(w), QStringLiteral("Frecuencia del acarreo"));
    QCOMPARE(textosVisibles(w), kFrecuencias);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(propiedad(w, "opcion_sel"), 0);
    QCOMPARE(info(w), conEco("6 segundos"));
    // Still the opening caption with two spaces, since the units step, which changes it, has not
    // been reached.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente  >"));
    QVERIFY(visible(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "frecuencia"), 7);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    // Back cleared the mark, so the frequency recorded as 7 becomes 1 when Next is pressed with no
    // new click.
    QCOMPARE(propiedad(w, "frecuencia"), 1);
    QCOMPARE(opcionMarcada(w), 0);
}

void TstCarry2::anteriorDesdeUnidades()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // Distance 1, frequency 5 and knees: column 0 + 1 + 3 = 4, where the table has 42.
    QVERIFY(responder(w, {0, 4, 1}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 42.0);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 3);
    // The kilograms clicked on the units step are undone by Back, though the weight below is kept.
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(marco(w), QStringLiteral("Nivel del acarreo"));
    QCOMPARE(textosVisibles(w), kNiveles);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(info(w), kInfoNivel);
    // One space before the arrow: Back from the units step puts in a caption that differs from the
    // opening one.
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 42.0);
    // Back again keeps the caption; Next looks the value up again.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    // Starts on the frequency step, so two answers are enough. Distance 1 is kept, and frequency 5
    // at elbow height is column 1, with 35 pounds.
    QVERIFY(responder(w, {4, 0}));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 35.0);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
}

// No picture until the units step shows "umedida.bmp"; Back from it shows
// "tcaja.bmp"; each stays until the other replaces it. A missing file
// leaves the box as it was.
void TstCarry2::dibujos_data()
{
    QTest::addColumn<QStringList>("faltan");
    // Picture expected on the first visit to the units step, with an empty name for an empty box;
    // caja is the one expected after Back.
    QTest::addColumn<QString>("unidades");
    QTest::addColumn<QString>("caja");
    QTest::newRow("both pictures") << QStringList{} << "umedida.bmp"
                                   << "tcaja.bmp";
    // With the box picture absent, Back has nothing to put in place and the units picture must
    // remain.
    QTest::newRow("no box picture") << QStringList{"tcaja.bmp"} << "umedida.bmp"
                                    << "umedida.bmp";
    // The first visit to the units step leaves the box empty, and Back then fills it with the
    // other picture.
    QTest::newRow("no units picture") << QStringList{"umedida.bmp"} << ""
                                      << "tcaja.bmp";
}

void TstCarry2::dibujos()
{
    QFETCH(QStringList, faltan);
    QFETCH(QString, unidades);
    QFETCH(QString, caja);
    // Turns an empty name into an invalid colour, which is what an empty picture box reports.
    auto color = [](const QString &archivo) { return archivo.isEmpty() ? QColor() : colorDe(archivo); };
    // Must outlive the window's use of the pictures, because QTemporaryDir deletes its folder when
    // destroyed.
    QTemporaryDir otra;
    // Done before opening, so that the window works from this folder with the files in faltan left
    // out.
    reiniciar(crearCarpetaDibujos(otra.filePath(QStringLiteral("d")), faltan));
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    QVERIFY(responder(w, {1}));
    // The box must stay empty through the frequency and height steps; the picture is tied to
    // reaching the units.
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(responder(w, {1}));
    QVERIFY(!colorDibujo(w).isValid());
    QVERIFY(responder(w, {1}));
    QCOMPARE(colorDibujo(w), color(unidades));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(colorDibujo(w), color(caja));
    QCOMPARE(textosVisibles(w), kNiveles); // the step change went on
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(propiedad(w, "paso"), 1);
    // Two more Backs reach the first step without touching the picture.
    QCOMPARE(colorDibujo(w), color(caja));
    // Forward again as far as the heights, where the picture left by Back must still be in the
    // box.
    QVERIFY(responder(w, {0, 0}));
    QCOMPARE(colorDibujo(w), color(caja));
    QVERIFY(responder(w, {0}));
    // On a second visit an absent units picture no longer means an empty box: the earlier one
    // stays, so "tcaja.bmp" is expected where unidades is empty.
    QCOMPARE(colorDibujo(w), color(unidades.isEmpty() ? caja : unidades));
    // The lookup does not depend on the pictures; first distance, first frequency and elbows give
    // 29 in all three rows.
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 29.0);
}

// The unit is the option selected last on the units step.
void TstCarry2::unidad_data()
{
    QTest::addColumn<QList<int>>("clics");
    QTest::addColumn<int>("unidad");
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("Kilogramos") << QList<int>{1} << 1;
    // Returning to pounds shows that a later click overrides the earlier one.
    QTest::newRow("Kilogramos, then Libras") << QList<int>{1, 0} << 0;
}

void TstCarry2::unidad()
{
    QFETCH(QList<int>, clics);
    QFETCH(int, unidad);
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // Three first options lead to the units step; the weight plays no part here.
    QVERIFY(responder(w, {0, 0, 0}));
    for (int i : clics)
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
    // Checked before Next, because the clicks themselves store the unit, and once more after it,
    // to see that confirming does not change it.
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    // Only the end of the line is compared, so the test does not depend on the number shown.
    QVERIFY(textoResultado().endsWith(QStringLiteral("  ") + kUnidades[unidad]));
}

void TstCarry2::reabrirTrasKilogramos()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    // A full evaluation in which no step takes its first option, so a value carried over to the
    // next opening would be noticed.
    QVERIFY(responder(w, {2, 6, 1, 1}));
    QCOMPARE(resultadoAbierto().unidad_medida, 1);
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    // The menu still has this activity marked, which is why pressing Continue alone opens the same
    // window again.
    QVERIFY(control<QAbstractButton>(menu, QStringLiteral("Option1(2)"))->isChecked());
    QVERIFY(pulsar(menu, QStringLiteral("cb_continuar")));
    // Looked up anew, as the earlier window closed when the results opened.
    w = ventana(QStringLiteral("CARRY2"));
    QVERIFY(w);
    for (const char *p : {"opcion_sel", "distancia", "frecuencia", "columna"})
        QCOMPARE(propiedad(w, p), 0);
    QCOMPARE(propiedad(w, "paso"), 1);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(textosVisibles(w), kDistancias);
    QCOMPARE(info(w), kInfoDistancia);
    QVERIFY(!colorDibujo(w).isValid());
    // The fresh window takes its first option, not the third distance chosen the time before.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(propiedad(w, "distancia"), 1);
}

// Every step readable whole, each frequency echo included.
void TstCarry2::textosCaben()
{
    QWidget *w = abrirActividad(Actividad::Carry2);
    QVERIFY(w);
    auto comprobar = [&](const QString &donde) {
        const QStringList faltan = textosQueNoCaben(w);
        // A failing QVERIFY2 returns from the lambda only, so the walk goes on and can report
        // further steps; the text in donde tells them apart.
        QVERIFY2(faltan.isEmpty(), qPrintable(donde + QStringLiteral(": ") + faltan.join(u"; ")));
    };
    comprobar(QStringLiteral("distance step"));
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    for (int i = 0; i < kFrecuencias.size(); ++i) {
        // Each click changes the hint, and its length with it, so every frequency has to be
        // measured on its own.
        QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
        comprobar(conEco(kFrecuencias[i]));
    }
    // Leaves with the last frequency clicked in the loop still marked; which one it is makes no
    // difference to the texts of the next step.
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    comprobar(QStringLiteral("height step"));
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    comprobar(QStringLiteral("units step"));
    // This step is measured twice because the Next button has another caption after Back from the
    // units.
    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    comprobar(QStringLiteral("height step after Back"));
}

// The window tests need the full application object that this macro creates when widgets are in
// use.
QTEST_MAIN(TstCarry2)
#include "tst_carry2.moc"
