// SPDX-License-Identifier: GPL-3.0-or-later
#include "actividades/evaluacion.h"

#include <QTest>

// The evaluations without their windows: what a stored evaluation is
// checked against.
class PruebaEvaluacion : public QObject
{
    Q_OBJECT

private slots:
    void valores_data();
    void valores();
    void respuestas();
    void rechaza_data();
    void rechaza();
};

// `sostenido` is 0.0 outside push and pull (4 and 5). A combination without a value is still
// accepted and gives -1.0 for both weights, unlike the input in rechaza_data(), which yields no
// record.
void PruebaEvaluacion::valores_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("sostenido");

    QTest::newRow("two-hand lift, first options") << 0 << QList<qint16>{0, 0, 0} << 30.8 << 0.0;
    QTest::newRow("two-hand lift, row 7 above row 6") << 0 << QList<qint16>{2, 6, 0} << 15.4 << 0.0;
    // The highest index of each question, 5, 7 and 2; rechaza_data() goes one past the first two
    // with 6 and 8.
    QTest::newRow("two-hand lift, last cell") << 0 << QList<qint16>{5, 7, 2} << 15.4 << 0.0;
    QTest::newRow("one-hand lift, sitting, nearest") << 1 << QList<qint16>{1, 0, 0, 5, 0} << 77.0 << 0.0;
    // The expected weight is 22 * 0.65 = 14.3, left as a product to show the factor.
    QTest::newRow("one-hand lift, woman") << 1 << QList<qint16>{0, 1, 0, 0, 0} << 22 * 0.65 << 0.0;
    // The options go in the order posture, sex, age, reach and frequency, so this is kneeling,
    // man, third age group, fourth distance, more than one a minute.
    QTest::newRow("one-hand lift, kneeling, more often") << 1 << QList<qint16>{2, 0, 2, 3, 1} << 23.1 << 0.0;
    QTest::newRow("two-hand carry, knees, 8 hours") << 2 << QList<qint16>{0, 6, 1} << 55.0 << 0.0;
    QTest::newRow("two-hand carry, 28 ft, knees") << 2 << QList<qint16>{2, 0, 1} << 24.0 << 0.0;
    QTest::newRow("one-hand carry") << 3 << QList<qint16>{1, 1} << 10.0 << 0.0;
    QTest::newRow("push, worked example") << 4 << QList<qint16>{2, 3, 1} << 37.0 << 22.0;
    QTest::newRow("push, no value") << 4 << QList<qint16>{1, 0, 2} << -1.0 << -1.0;
    QTest::newRow("push, knees, 8 hours") << 4 << QList<qint16>{5, 6, 2} << 35.0 << 18.0;
    QTest::newRow("pull, worked example") << 5 << QList<qint16>{0, 6, 2} << 62.0 << 40.0;
    QTest::newRow("pull, no value") << 5 << QList<qint16>{5, 2, 0} << -1.0 << -1.0;
    // The same options as the worked push example, {2, 3, 1}, and the same pair of weights, 37 and
    // 22.
    QTest::newRow("pull, column 9") << 5 << QList<qint16>{2, 3, 1} << 37.0 << 22.0;
    QTest::newRow("one hand push") << 6 << QList<qint16>{0, 0, 0} << 24.0 << 0.0;
    QTest::newRow("one hand pull, other hand") << 6 << QList<qint16>{1, 0, 1} << 22 * 0.9 << 0.0;
}

void PruebaEvaluacion::valores()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);
    QFETCH(double, peso);
    QFETCH(double, sostenido);

    const std::optional<Registro> r = evaluacion::reconstruir(static_cast<qint16>(actividad), opciones);
    // Stops the row here if there is no record, since the lines below dereference `r`.
    QVERIFY(r);
    QCOMPARE(r->tipo_actividad, actividad);
    QCOMPARE(r->respuestas.size(), opciones.size());
    QCOMPARE(r->peso_resultado, peso);
    // QCOMPARE allows doubles a small relative difference, which takes care of products such as 22
    // * 0.9. At 0.0 that margin vanishes, so those rows need an exact zero.
    QCOMPARE(r->peso_sostenido, sostenido);
    // reconstruir() sets no moment; a caller that wants one fills it in afterwards.
    QVERIFY(!r->momento.isValid());
}

// The questions and answers come in the windows' own words, the reach
// distances from the list of the posture answered.
void PruebaEvaluacion::respuestas()
{
    const std::optional<Registro> r = evaluacion::reconstruir(1, {2, 1, 2, 5, 1});
    QVERIFY(r);
    // Each entry holds the question, the chosen answer and its index. The texts must match
    // character for character, down to the space that ends "Frecuancia ".
    const QList<Respuesta> esperadas = {
        {QStringLiteral("Postura"), QStringLiteral("De rodillas"), 2},
        {QStringLiteral("Sexo"), QStringLiteral("Femenino"), 1},
        {QStringLiteral("Edad"), QStringLiteral("De 51 a 60 años"), 2},
        {QStringLiteral("Distancia de alcance"), QStringLiteral("15 centimetros ( 5.9 pulgadas"), 5},
        {QStringLiteral("Frecuancia "), QStringLiteral("Más de uno por minuto"), 1},
    };
    QCOMPARE(r->respuestas, esperadas);

    const std::optional<Registro> p = evaluacion::reconstruir(5, {0, 6, 2});
    QVERIFY(p);
    QCOMPARE(p->respuestas.first().pregunta, QStringLiteral("Distancia "));
    QCOMPARE(p->respuestas.first().respuesta, QStringLiteral("2 m 13 cm (7 pies)"));
    QCOMPARE(p->respuestas.last().respuesta, QStringLiteral("Al nivel de las rodillas"));

    // The number of steps equals the number of options reconstruir() accepts: 3, 5 and 2 here.
    // Outside the known activities, as with 7 and -1, it is 0.
    QCOMPARE(evaluacion::pasos(0), 3);
    QCOMPARE(evaluacion::pasos(1), 5);
    QCOMPARE(evaluacion::pasos(3), 2);
    QCOMPARE(evaluacion::pasos(7), 0);
    QCOMPARE(evaluacion::pasos(-1), 0);
}

// Each row breaks the rules in one place and keeps the rest valid, so a refusal can be traced to
// its cause.
void PruebaEvaluacion::rechaza_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");

    // 7 is one past activity 6, the last one that valores_data() accepts.
    QTest::newRow("awkward postures") << 7 << QList<qint16>{0, 0, 0};
    QTest::newRow("no activity") << -1 << QList<qint16>{0, 0, 0};
    QTest::newRow("too few answers") << 0 << QList<qint16>{0, 0};
    QTest::newRow("too many answers") << 3 << QList<qint16>{0, 0, 0};
    QTest::newRow("no answers") << 6 << QList<qint16>{};
    QTest::newRow("negative index") << 4 << QList<qint16>{0, -1, 0};
    QTest::newRow("past the ranges") << 0 << QList<qint16>{6, 0, 0};
    QTest::newRow("past the frequencies") << 0 << QList<qint16>{0, 8, 0};
    // Reach index 5 is accepted in valores_data(), so 6 is the first value beyond the list.
    QTest::newRow("past the reach distances") << 1 << QList<qint16>{0, 0, 0, 6, 0};
    QTest::newRow("a third hand") << 6 << QList<qint16>{0, 0, 2};
    QTest::newRow("a third carry height") << 2 << QList<qint16>{0, 0, 2};
    QTest::newRow("a fourth push height") << 4 << QList<qint16>{0, 3, 3};
}

void PruebaEvaluacion::rechaza()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);
    // A refusal is an empty optional, never a partly filled record.
    QVERIFY(!evaluacion::reconstruir(static_cast<qint16>(actividad), opciones));
}

// No application object is created: the evaluations run without windows or an event loop.
QTEST_APPLESS_MAIN(PruebaEvaluacion)
#include "tst_evaluacion.moc"
