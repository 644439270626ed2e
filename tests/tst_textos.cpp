// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textos.h"

#include <QTest>

// Checks the wording of a result and of an activity's title against exact strings. Each test runs
// once per row of the `_data` function that shares its name: the row fills the columns, the test
// fetches them by name and type, and a single comparison decides. Rows share no state.
class TstTextos : public QObject
{
    Q_OBJECT

private slots:
    void resultado_data();
    void resultado();
    void titulos_data();
    void titulos();
};

namespace {
// Single-value results are expected behind 50 spaces; the two-force texts and the no-value message
// have none.
QString espacios()
{
    return QString(50, u' ');
}
} // namespace

void TstTextos::resultado_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("sostenido");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QString>("esperado");

    // A whole number of pounds keeps its decimal point, with no zero after it: 10.0 gives "10.".
    QTest::newRow("10 lb") << 3 << 10.0 << 0.0 << 0 << espacios() + "10.  Libras";
    QTest::newRow("10 lb in kg") << 3 << 10.0 << 0.0 << 1 << espacios() + "4.53  Kilogramos";
    QTest::newRow("22 lb keeps its point") << 2 << 22.0 << 0.0 << 0 << espacios() + "22.  Libras";
    // The expected kilograms fit a factor of 0.453, two decimals and no trailing zero: 15 × 0.453
    // = 6.795 gives "6.8", and 62 × 0.453 = 28.086 gives "28.09".
    QTest::newRow("15 lb in kg") << 0 << 15.0 << 0.0 << 1 << espacios() + "6.8  Kilogramos";
    // The 99 must not appear in the text: type 6 ignores the sustained force.
    QTest::newRow("one-hand push or pull is a single value") << 6 << 24.0 << 99.0 << 0 << espacios() + "24.  Libras";
    QTest::newRow("one-hand lift") << 1 << 14.3 << 0.0 << 0 << espacios() + "14.3  Libras";

    const QString dosFuerzas = QStringLiteral("Peso máximo inicial: %1 %3,  peso máximo sostenido: %2 %3");
    QTest::newRow("push in lb") << 4 << 37.0 << 18.0 << 0 << dosFuerzas.arg("37.", "18.", "Libras");
    QTest::newRow("push in kg") << 4 << 37.0 << 18.0 << 1 << dosFuerzas.arg("16.76", "8.15", "Kilogramos");
    QTest::newRow("pull in lb") << 5 << 62.0 << 40.0 << 0 << dosFuerzas.arg("62.", "40.", "Libras");
    QTest::newRow("pull in kg") << 5 << 62.0 << 40.0 << 1 << dosFuerzas.arg("28.09", "18.12", "Kilogramos");

    const QString sinValor = QStringLiteral("No se puede calcular el peso máximo para la frecuencia dada");
    // With -1 for both forces the message replaces numbers and unit, so pounds and kilograms
    // expect the same text.
    QTest::newRow("push without value, lb") << 4 << -1.0 << -1.0 << 0 << sinValor;
    QTest::newRow("push without value, kg") << 4 << -1.0 << -1.0 << 1 << sinValor;
    QTest::newRow("pull without value, lb") << 5 << -1.0 << -1.0 << 0 << sinValor;
    QTest::newRow("pull without value, kg") << 5 << -1.0 << -1.0 << 1 << sinValor;
}

void TstTextos::resultado()
{
    QFETCH(int, tipo);
    QFETCH(double, peso);
    QFETCH(double, sostenido);
    QFETCH(int, unidad);
    QFETCH(QString, esperado);
    QCOMPARE(textoResultado(qint16(tipo), peso, sostenido, qint16(unidad)), esperado);
}

void TstTextos::titulos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("0") << 0 << "Peso recomendado para levantamientos a dos manos (75% mujeres)";
    QTest::newRow("1") << 1 << "Peso recomendado para levantamientos a una mano";
    QTest::newRow("2") << 2 << "Peso máximo recomendado para acarreos a dos mano";
    QTest::newRow("3") << 3 << "Peso máximo recomendado para acarreos a una mano";
    QTest::newRow("4") << 4 << "Pesos recomendados para empujar objetos a dos manos";
    QTest::newRow("5") << 5 << "Pesos recomendados para jalar objetos a dos manos";
    QTest::newRow("6") << 6 << "Peso recomendados para jalar objetos a una mano";
    QTest::newRow("7") << 7 << "Peso recomendado para levantar objetos en posturas difíciles";
}

void TstTextos::titulos()
{
    QFETCH(int, tipo);
    QFETCH(QString, esperado);
    QCOMPARE(tituloActividad(qint16(tipo)), esperado);
}

// No application object is created, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(TstTextos)
#include "tst_textos.moc"
