// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/formato.h"
#include "results/textos.h"

#include <QLocale>
#include <QTest>

#include <clocale>

class TstFormato : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formato_data();
    void formato();
    void textoDecimal_data();
    void textoDecimal();
    void numeroDocumento_data();
    void numeroDocumento();
    void marcaDelSistema();
    void fechaCorta_data();
    void fechaCorta();
};

void TstFormato::initTestCase()
{
    // Under a Spanish locale the desktop writes numbers with a decimal comma;
    // make sure that is really in force where the test is meant to run so.
    const QByteArray lenguaje = qgetenv("LC_ALL");
    if (lenguaje.startsWith("es_")) {
#if defined(Q_OS_WIN)
        // Windows takes the locale from the user's settings (under Wine,
        // from LC_ALL), by no name of this form.
        const char *nombre = "";
#else
        const char *nombre = lenguaje.constData();
#endif
        QVERIFY2(std::setlocale(LC_ALL, nombre), "the Spanish locale is not installed: run the test set-up");
        QCOMPARE(std::localeconv()->decimal_point[0], ',');
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
}

void TstFormato::formato_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("esperado");

    const double kg = kKilosPorLibra;
    // The worked cases.
    QTest::newRow("15.4") << 15.4 << "15.4";
    QTest::newRow("22 keeps its point") << 22.0 << "22.";
    QTest::newRow("4.53") << 4.53 << "4.53";
    QTest::newRow("15.4 lb in kg") << 15.4 * kg << "6.98";
    QTest::newRow("15 lb in kg rounds on the decimal text") << 15 * kg << "6.8";
    QTest::newRow("0.45 has no leading zero") << 0.45 << ".45";

    // Halves round away from zero on the decimal text, not on the binary value.
    QTest::newRow("1.005") << 1.005 << "1.01";
    QTest::newRow("2.675") << 2.675 << "2.68";
    QTest::newRow("0.125") << 0.125 << ".13";
    QTest::newRow("14.3 x 0.65 is 9.295") << 14.3 * 0.65 << "9.3";
    QTest::newRow("below a half stays") << 2.674999 << "2.67";
    QTest::newRow("rounding carries into the whole part") << 9.995 << "10.";
    QTest::newRow("rounding carries into a new digit") << 99.999 << "100.";
    QTest::newRow("15 significant digits first") << 0.1 + 0.2 << ".3";

    // Values below 1.
    QTest::newRow("0.05") << 0.05 << ".05";
    QTest::newRow("0.005 rounds up") << 0.005 << ".01";
    QTest::newRow("0.004 rounds to nothing") << 0.004 << ".";
    QTest::newRow("zero") << 0.0 << ".";
    QTest::newRow("tiny value written without exponent") << 0.00001 << ".";

    // Whole numbers and no digit grouping.
    QTest::newRow("77") << 77.0 << "77.";
    QTest::newRow("100") << 100.0 << "100.";
    QTest::newRow("1234.5 without grouping") << 1234.5 << "1234.5";
    QTest::newRow("large value without exponent") << 1e16 << "10000000000000000.";
    QTest::newRow("negative") << -1.5 << "-1.5";

    // What the tables and factors produce, in pounds and kilograms.
    QTest::newRow("14.3 lb in kg") << 14.3 * kg << "6.48";
    QTest::newRow("13.2 lb in kg") << 13.2 * kg << "5.98";
    QTest::newRow("10.8 lb in kg") << 10.8 * kg << "4.89";
    QTest::newRow("10 lb in kg") << 10 * kg << "4.53";
    QTest::newRow("9.2 lb in kg") << 9.2 * kg << "4.17";
    QTest::newRow("22 x 0.65") << 22 * 0.65 << "14.3";
    QTest::newRow("16.5 x 0.9") << 16.5 * 0.9 << "14.85";
    QTest::newRow("16.5 x 0.9 in kg") << 16.5 * 0.9 * kg << "6.73";
    QTest::newRow("37 lb in kg") << 37 * kg << "16.76";
    QTest::newRow("77 x 0.65 in kg") << 77 * 0.65 * kg << "22.67";
}

void TstFormato::formato()
{
    QFETCH(double, x);
    QFETCH(QString, esperado);
    QCOMPARE(formatoNumero(x), esperado);
}

void TstFormato::textoDecimal_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("15 lb in kg") << 15 * kKilosPorLibra << "6.795";
    QTest::newRow("whole") << 22.0 << "22";
    QTest::newRow("below 1") << 0.45 << "0.45";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("hundreds") << 1500.0 << "1500";
}

void TstFormato::textoDecimal()
{
    QFETCH(double, x);
    QFETCH(QString, esperado);
    QCOMPARE(::textoDecimal(x), esperado);
}

void TstFormato::numeroDocumento_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("fijos");
    QTest::addColumn<QString>("punto");
    QTest::addColumn<QString>("coma");

    const double kg = kKilosPorLibra;
    QTest::newRow("whole: no trailing mark") << 37.0 << false << "37"
                                             << "37";
    QTest::newRow("below one: a leading zero") << 0.85 << false << "0.85"
                                               << "0,85";
    QTest::newRow("one decimal") << 15.4 << false << "15.4"
                                 << "15,4";
    QTest::newRow("15 lb in kg rounds on the decimal text") << 15 * kg << false << "6.8"
                                                            << "6,8";
    QTest::newRow("15.4 lb in kg") << 15.4 * kg << false << "6.98"
                                   << "6,98";
    QTest::newRow("a hundredth") << 0.01 << false << "0.01"
                                 << "0,01";
    QTest::newRow("half a hundredth rounds up") << 0.005 << false << "0.01"
                                                << "0,01";
    QTest::newRow("rounds to nothing") << 0.004 << false << "0"
                                       << "0";
    QTest::newRow("zero") << 0.0 << false << "0"
                          << "0";
    QTest::newRow("carry into a new digit") << 99.999 << false << "100"
                                            << "100";
    QTest::newRow("no grouping") << 1234.5 << false << "1234.5"
                                 << "1234,5";
    QTest::newRow("negative") << -1.5 << false << "-1.5"
                              << "-1,5";
    QTest::newRow("index: both decimals") << 1.0 << true << "1.00"
                                          << "1,00";
    QTest::newRow("index below one") << 0.9 << true << "0.90"
                                     << "0,90";
    QTest::newRow("index rounded") << 1.0049 << true << "1.00"
                                   << "1,00";
    QTest::newRow("index of nothing") << 0.0 << true << "0.00"
                                      << "0,00";
}

void TstFormato::numeroDocumento()
{
    QFETCH(double, x);
    QFETCH(bool, fijos);
    QFETCH(QString, punto);
    QFETCH(QString, coma);
    const Decimales d = fijos ? Decimales::Fijos : Decimales::Necesarios;
    QCOMPARE(::numeroDocumento(x, d, u'.'), punto);
    QCOMPARE(::numeroDocumento(x, d, u','), coma);
}

// The mark is the system's, and a number never leaves its unit at a line's end.
void TstFormato::marcaDelSistema()
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCOMPARE(::numeroDocumento(12.5), QStringLiteral("12,5"));
    QCOMPARE(cantidadDocumento(37, QStringLiteral("Libras")), QStringLiteral("37\u00a0Libras"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    QCOMPARE(::numeroDocumento(12.5), QStringLiteral("12.5"));
    QCOMPARE(cantidadDocumento(0.85, QStringLiteral("Kilogramos")), QStringLiteral("0.85\u00a0Kilogramos"));
    QLocale::setDefault(antes);
}

// A deadline keeps its whole year in every locale's short date, and the
// locale's order of day and month.
void TstFormato::fechaCorta_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("Spain") << QLocale(QLocale::Spanish, QLocale::Spain) << QStringLiteral("5/3/2027");
    QTest::newRow("Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << QStringLiteral("05/03/2027");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("3/5/2027");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("5 Mar 2027");
}

void TstFormato::fechaCorta()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, fecha);
    const QLocale antes;
    QLocale::setDefault(locale);
    const QString hecha = ::fechaCorta(QDate(2027, 3, 5));
    QLocale::setDefault(antes);
    QCOMPARE(hecha, fecha);
}

QTEST_APPLESS_MAIN(TstFormato)
#include "tst_formato.moc"
