// SPDX-License-Identifier: GPL-3.0-or-later
#include "../documento.h"
#include "actividades/evaluacion.h"
#include "informe/informe.h"
#include "results/formato.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

// Checks the report without opening a window, through Qt Test tables: each slot ending in _data
// fills rows and the slot of the same name fetches them one at a time. Most checks build an
// Informe from an activity and its option indices, add loads, render it with textoPlano or html
// and compare lines of text. Units travel as numbers throughout, 0 for pounds and 1 for kilograms.
// The expected figures fit 0.453 kilograms to the pound, rounded to two decimals before anything
// is compared. Registro is declared as a metatype because limites_data stores whole records in a
// test column.
Q_DECLARE_METATYPE(Registro)

using informe::Carga;
using informe::Informe;

namespace {

// These messages are compared in full with the error that leerCarga returns, so a change of
// wording in the program has to be repeated here letter for letter.
const QString kNoEsNumero =
    QStringLiteral("Escriba solo un número, con una coma o un punto decimal (por ejemplo 12,5)");
// Expected for zero, negative zero and negative input. It comes ahead of the "too little" message:
// "0,00" gives this one, although zero is also under 0.005 kilograms.
const QString kNoPositivo = QStringLiteral("El valor debe ser mayor que cero");
// The mark inside 0.005 comes from marcaDecimal(), so this text changes with it, while the example
// figures in the other messages are written with a fixed comma.
const QString kMuyPoco = QStringLiteral("El valor no llega a 0") + marcaDecimal()
                         + QStringLiteral("005 Kilogramos, menos de lo que pesa una carga real");
const QString kDecimales =
    QStringLiteral("Escriba como mucho dos decimales, los que muestra el informe (por ejemplo 6,81)");
// The limit itself is allowed: 1000 kilograms reads as a value, and 1000,01 gives this message.
// Pounds are converted before they are held against it.
const QString kDemasiado = QStringLiteral("El valor pasa de 1000 Kilogramos, más de lo que una persona puede manejar");

// The lines of a text with something on them.
QStringList lineas(const QString &texto)
{
    // Only blank lines are dropped; a line that stays keeps its own leading and trailing spaces,
    // so a stray space in the report still fails a comparison. Blank lines between sections can
    // change without touching the tests.
    QStringList l;
    for (const QString &linea : texto.split(u'\n')) {
        if (!linea.trimmed().isEmpty())
            l << linea;
    }
    return l;
}

// An answer as the documents write it: the user's decimal mark, each number
// held to the word after it.
QString comoDocumento(QString texto)
{
    // The lookbehind and lookahead require a digit on both sides, so a full stop that ends a
    // sentence keeps its form and only a decimal point is replaced.
    texto.replace(QRegularExpression(QStringLiteral("(?<=\\d)\\.(?=\\d)")), QString(marcaDecimal()));
    // Only a space between a digit and a letter is fixed. In "15 m 24 cm (50 pies)" that is the
    // one after 15, the one after 24 and the one after 50; the space between "m" and "24" stays
    // ordinary and the line may still break there.
    return texto.replace(QRegularExpression(QStringLiteral("(?<=\\d) (?=\\p{L})")), QString(kEspacioFijo));
}

// A question's line as the report writes it.
QString linea(const char *pregunta, const char *respuesta)
{
    // Only the answer goes through comoDocumento; the question is taken as written, so its text
    // must already be in the form the report uses.
    return QString::fromUtf8(pregunta) + QStringLiteral(": ") + comoDocumento(QString::fromUtf8(respuesta));
}

// Builds the common starting point: the record for the given answers, no loads and empty fields.
// The options need one valid index per question of the activity, since the result of reconstruir
// is dereferenced without a check.
Informe informeDe(qint16 actividad, const QList<qint16> &opciones)
{
    Informe i;
    i.registro = *evaluacion::reconstruir(actividad, opciones);
    // A fixed moment makes the date line and the file name predictable: "22 de diciembre de 2026,
    // 10:41" in the text and "2026-12-22 10.41" in the name.
    i.registro.momento = QDateTime(QDate(2026, 12, 22), QTime(10, 41));
    return i;
}

} // namespace

// The report without its window: reading a real load, holding it against
// the recommended value, and the text that window, paper and clipboard show.
class PruebaInforme : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, and treats a slot ending in _data as the table for
    // the one it is named after. A new test must be declared here in that form or it is not run.
    void leerCarga_data();
    void leerCarga();
    void comparar_data();
    void comparar();
    void limites_data();
    void limites();
    void fallosConocidos_data();
    void fallosConocidos();
    void texto();
    void excesoPequeno_data();
    void excesoPequeno();
    void sinValor();
    void cambios_data();
    void cambios();
    void htmlEsElMismoTexto_data();
    void htmlEsElMismoTexto();
    void fechaYArchivo();
    void queEsEnElDocumento_data();
    void queEsEnElDocumento();
    void aperturaHablada_data();
    void aperturaHablada();
    void empujarOJalar_data();
    void empujarOJalar();
    void colores();
};

void PruebaInforme::leerCarga_data()
{
    // The values of a row are streamed in the order of these columns, and the QFETCH in leerCarga
    // must repeat each column's name and type exactly.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<double>("valor"); // -1: none
    QTest::addColumn<QString>("error");

    QTest::newRow("decimal comma") << "12,5" << 1 << 12.5 << QString();
    QTest::newRow("decimal point") << "12.5" << 1 << 12.5 << QString();
    QTest::newRow("whole number") << "20" << 0 << 20.0 << QString();
    QTest::newRow("spaces around") << "  7,25 " << 0 << 7.25 << QString();
    QTest::newRow("nothing before the comma") << ",5" << 1 << 0.5 << QString();
    QTest::newRow("as the results write it") << "22." << 0 << 22.0 << QString();
    // A point followed by three digits is read as a decimal mark, not as thousands: "1.000" is one
    // kilogram. It passes the limit of two decimals because the third is a zero and changes
    // nothing.
    QTest::newRow("zeros after the second decimal") << "1.000" << 1 << 1.0 << QString();
    QTest::newRow("two decimals") << "6,81" << 1 << 6.81 << QString();
    QTest::newRow("fault: 6,801 kg is more than the report shows") << "6,801" << 1 << -1.0 << kDecimales;
    QTest::newRow("a third decimal after a point") << "15.015" << 0 << -1.0 << kDecimales;
    // 0.001 kilograms breaks two rules at once, too many decimals and too small. The expected
    // message is the one about decimals, so that check has to come before the check on weight.
    QTest::newRow("a third decimal after zeros") << "0,001" << 1 << -1.0 << kDecimales;
    QTest::newRow("1000 kg") << "1000" << 1 << 1000.0 << QString();
    // Taken with the "2208" row below, this brackets the upper limit in pounds: 2207.5 × 0.453 is
    // 999.9975 kilograms and is accepted, while 2208 × 0.453 is 1000.224 and is refused.
    QTest::newRow("just under 1000 kg in pounds") << "2207,5" << 0 << 2207.5 << QString();
    // Empty input is a state of its own: no value, but no error either. A field left blank
    // therefore must not be reported as a mistake.
    QTest::newRow("empty") << "" << 0 << -1.0 << QString();
    QTest::newRow("only spaces") << "   " << 0 << -1.0 << QString();

    QTest::newRow("letters") << "doce" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("unit typed") << "12 kg" << 1 << -1.0 << kNoEsNumero;
    QTest::newRow("letter after") << "12a" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("exponent") << "1e3" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("hexadecimal") << "0x10" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("infinity") << "inf" << 0 << -1.0 << kNoEsNumero;
    // Grouped numbers are refused in each style, so that neither mark has to be guessed at: once
    // both a comma and a point appear, or a space splits the digits, the text is no number.
    QTest::newRow("grouping with comma") << "1,000.5" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("grouping with point") << "1.000,5" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("grouping with space") << "1 000" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("two commas") << "12,5,0" << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("only a comma") << "," << 0 << -1.0 << kNoEsNumero;
    // The signs are not treated alike. A plus makes the text no number, while "-5" below is
    // understood as a number and refused for not being positive.
    QTest::newRow("plus sign") << "+5" << 0 << -1.0 << kNoEsNumero;
    // Unicode classes these characters as digits too, so a test with QChar::isDigit would let them
    // through. Only the ASCII digits 0 to 9 count here.
    QTest::newRow("other digits") << QStringLiteral("١٢") << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << 0 << -1.0 << kNoEsNumero;
    QTest::newRow("zero") << "0" << 0 << -1.0 << kNoPositivo;
    QTest::newRow("zero with decimals") << "0,00" << 1 << -1.0 << kNoPositivo;
    QTest::newRow("negative") << "-5" << 0 << -1.0 << kNoPositivo;
    QTest::newRow("negative zero") << "-0" << 0 << -1.0 << kNoPositivo;
    QTest::newRow("0.01 kg") << "0,01" << 1 << 0.01 << QString();
    // The lower limit is held in kilograms whatever the unit typed: 0.02 pounds is 0.00906
    // kilograms and passes, while 0.01 pounds in the next row is 0.00453 and falls under 0.005.
    QTest::newRow("0.02 pounds, over 0.005 kg") << "0.02" << 0 << 0.02 << QString();
    QTest::newRow("0.01 pounds, under 0.005 kg") << "0,01" << 0 << -1.0 << kMuyPoco;
    QTest::newRow("above 1000 kg") << "1000,01" << 1 << -1.0 << kDemasiado;
    QTest::newRow("above 1000 kg in pounds") << "2208" << 0 << -1.0 << kDemasiado;
    // Four hundred nines are beyond the largest double, about 1.8e308. The overflow must still be
    // told as a load that is too heavy, not as text that is no number.
    QTest::newRow("too long for a number") << QString(400, u'9') << 1 << -1.0 << kDemasiado;
}

void PruebaInforme::leerCarga()
{
    QFETCH(QString, texto);
    QFETCH(int, unidad);
    QFETCH(double, valor);
    QFETCH(QString, error);

    const informe::Lectura l = informe::leerCarga(texto, static_cast<qint16>(unidad));
    QCOMPARE(l.error, error);
    // The -1 in the table stands for no value, so valor >= 0 says whether one is expected.
    // Checking presence first keeps the dereference below from touching an empty optional.
    QCOMPARE(l.valor.has_value(), valor >= 0);
    if (l.valor)
        QCOMPARE(*l.valor, valor);
}

void PruebaInforme::comparar_data()
{
    QTest::addColumn<double>("carga");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<double>("recomendado"); // pounds
    QTest::addColumn<double>("indice");
    QTest::addColumn<bool>("dentro");
    QTest::addColumn<double>("exceso"); // in the load's unit

    QTest::newRow("exactly the value") << 15.4 << 0 << 15.4 << 1.0 << true << 0.0;
    // 15.4 pounds is 6.9762 kilograms, shown as 6.98. A load of 6.98 is above the unrounded value
    // but equal to the shown one, and counts as within.
    QTest::newRow("the value in kilograms as shown") << 6.98 << 1 << 15.4 << 1.0 << true << 0.0;
    // The value is left as a product because the double it gives need not be the same as the
    // literal 14.3. Equality has to survive that difference in the last bits.
    QTest::newRow("a woman's one-hand lift, exactly") << 14.3 << 0 << 22 * 0.65 << 1.0 << true << 0.0;
    // The index cannot stand in for the verdict: 20.01 ÷ 20 is 1.0005, which rounds to 1.00, yet
    // the load is above its value. Verdict and excess come from the two shown figures.
    QTest::newRow("a hundredth above") << 20.01 << 0 << 20.0 << 1.0 << false << 0.01;
    QTest::newRow("a fifth of a pound above") << 55.2 << 0 << 55.0 << 1.0 << false << 0.2;
    QTest::newRow("a hundredth of a kilogram above as shown") << 6.99 << 1 << 15.4 << 1.0 << false << 0.01;
    // The product is 9.035, shown as 9.04, so a load of 9.04 pounds is exactly at the value
    // although the unrounded number is smaller. Rounding first applies in pounds as well as in
    // kilograms.
    QTest::newRow("a factor's value as shown") << 9.04 << 0 << 13.9 * 0.65 << 1.0 << true << 0.0;
    QTest::newRow("just above") << 15.5 << 0 << 15.4 << 1.01 << false << 0.1;
    QTest::newRow("well under") << 12.0 << 0 << 15.4 << 0.78 << true << 0.0;
    // All three figures use the rounded kilograms: 15.4 pounds is shown as 6.98, 10 ÷ 6.98 gives
    // 1.43 and 10 − 6.98 gives 3.02.
    QTest::newRow("in kilograms, above") << 10.0 << 1 << 15.4 << 1.43 << false << 3.02;
    QTest::newRow("twice") << 74.0 << 0 << 37.0 << 2.0 << false << 37.0;
    // The faults found by hand: each figure against the value as shown.
    QTest::newRow("fault: 6.8 kg against 15.02 lb, shown as 6.8 kg") << 6.8 << 1 << 15.02 << 1.0 << true << 0.0;
    QTest::newRow("fault: 6.81 kg against 15.02 lb") << 6.81 << 1 << 15.02 << 1.0 << false << 0.01;
    // 18 pounds is 8.154 kilograms, shown as 8.15. The excess is then 12 − 8.15 = 3.85 and the
    // index 12 ÷ 8.15 = 1.47.
    QTest::newRow("fault: 12 kg against 18 lb, shown as 8.15 kg") << 12.0 << 1 << 18.0 << 1.47 << false << 3.85;
    QTest::newRow("fault: 9 kg against 18 lb") << 9.0 << 1 << 18.0 << 1.1 << false << 0.85;
    QTest::newRow("fault: 40 kg against 59 lb, shown as 26.73 kg") << 40.0 << 1 << 59.0 << 1.5 << false << 13.27;
    // A load kept with more decimals (an older study) counts as shown.
    QTest::newRow("a stored thousandth counts as shown") << 6.801 << 1 << 15.02 << 1.0 << true << 0.0;
}

void PruebaInforme::comparar()
{
    QFETCH(double, carga);
    QFETCH(int, unidad);
    QFETCH(double, recomendado);
    QFETCH(double, indice);
    QFETCH(bool, dentro);
    QFETCH(double, exceso);

    const auto c = informe::comparar(Carga{carga, static_cast<qint16>(unidad)}, recomendado);
    // Checked before the members are read, because comparar returns an empty result when there is
    // no value to hold the load against.
    QVERIFY(c);
    QCOMPARE(c->indice, indice);
    QCOMPARE(c->dentro, dentro);
    // An absolute tolerance is used since the expected excess is often zero, where the relative
    // comparison of QCOMPARE is of little use. On failure all 17 significant digits are printed,
    // enough to tell neighbouring doubles apart.
    QVERIFY2(qAbs(c->exceso - exceso) < 1e-9, qPrintable(QString::number(c->exceso, 'g', 17)));
    // A recommended value of -1 means that the tables give none. The comparison must then come
    // back empty, whatever the load.
    QVERIFY(!informe::comparar(Carga{carga, static_cast<qint16>(unidad)}, -1));
}

namespace {

// Every combination of answers of an activity, as option indices.
void combinaciones(qint16 actividad, QList<qint16> &o, QList<QList<qint16>> &todas)
{
    // The recursion goes one question deeper on each call, and a list with an answer for every
    // step is a finished combination. It is copied into todas, since o goes on changing
    // afterwards.
    if (o.size() == evaluacion::pasos(actividad)) {
        todas << o;
        return;
    }
    // Questions are numbered from 1, hence the size plus one. The answers chosen so far are handed
    // over and the options are counted anew for each prefix, so a question whose options depend on
    // earlier answers is still covered in full.
    const auto n = evaluacion::pregunta(actividad, int(o.size()) + 1, o).opciones.size();
    for (qint16 i = 0; i < n; ++i) {
        o << i;
        combinaciones(actividad, o, todas);
        // Takes back the index just tried, so that o leaves every call as it entered. Without it
        // the list would grow past the number of steps and the end condition would no longer be
        // met as intended.
        o.removeLast();
    }
}

// A shown figure, read back: "15,02" as 1502 hundredths.
qint64 centesimas(const QString &figura)
{
    QString t = figura;
    t.replace(marcaDecimal(), u'.');
    // Rounding is needed because a figure such as 15.02 has no exact double, and its product with
    // 100 may land just beside 1502. From here on the tests can compare whole numbers.
    return qRound64(t.toDouble() * 100);
}

QString numero()
{
    // The pattern holds exactly one capturing group, so each use in a larger expression adds one
    // captured figure, counted from the left. The mark is escaped because a bare point would match
    // any character.
    return QStringLiteral("([0-9]+(?:%1[0-9]+)?)").arg(QRegularExpression::escape(marcaDecimal()));
}

} // namespace

// Every recommended value of every table, both forces where there are two:
// a load a hundredth below it, equal to it and a hundredth above, typed in
// pounds and in kilograms. The report's figures, read back from its text,
// agree with its verdict: in the load's unit, within exactly when the load
// shown is at most the value shown, the excess their difference and the
// index their quotient; the other unit is only about ("≈") and never turns
// the verdict round.
void PruebaInforme::limites_data()
{
    QTest::addColumn<Registro>("registro");
    QTest::addColumn<bool>("sostenida");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<int>("centesimas"); // the load: the value shown and this

    for (qint16 actividad = 0; actividad < 7; ++actividad) {
        QList<QList<qint16>> todas;
        QList<qint16> o;
        combinaciones(actividad, o, todas);
        // Many combinations of answers lead to the same value. Remembering the pair of force and
        // value tests each once per activity, and keeps an initial and a sustained force of equal
        // size apart.
        QSet<QPair<bool, double>> vistos;
        for (const QList<qint16> &opciones : todas) {
            Registro r = *evaluacion::reconstruir(actividad, opciones);
            // Combinations for which the tables give no value are left out here, as there is no
            // limit to step around; sinValor covers that case.
            if (r.peso_resultado <= 0)
                continue;
            for (const bool sostenida : {false, true}) {
                // The sustained pass is meaningful only for activities with two forces. The others
                // have a single value, already taken in the first pass.
                if (sostenida && !dosFuerzas(actividad))
                    continue;
                const double valor = sostenida ? r.peso_sostenido : r.peso_resultado;
                if (vistos.contains({sostenida, valor}))
                    continue;
                vistos.insert({sostenida, valor});
                for (const int unidad : {0, 1}) {
                    // With both units this gives six rows for each distinct value: a hundredth
                    // below, equal and a hundredth above, in pounds and in kilograms.
                    for (const int mas : {-1, 0, 1}) {
                        QTest::addRow("activity %d %s %g lb, %s, %+d", actividad, sostenida ? "sustained" : "initial",
                                      valor, unidad ? "kg" : "lb", mas)
                            << r << sostenida << unidad << mas;
                    }
                }
            }
        }
    }
}

void PruebaInforme::limites()
{
    QFETCH(Registro, registro);
    QFETCH(bool, sostenida);
    QFETCH(int, unidad);
    QFETCH(int, centesimas);
    // Activities with one value and those with two forces label their lines differently, so the
    // four labels below are chosen first by this and then by the force under test.
    const bool dos = dosFuerzas(registro.tipo_actividad);
    const QString valorEtiqueta = !dos        ? QStringLiteral("Peso máximo recomendado")
                                  : sostenida ? QStringLiteral("Peso máximo sostenido")
                                              : QStringLiteral("Peso máximo inicial");
    const QString cargaEtiqueta = !dos        ? QStringLiteral("Peso real de la carga")
                                  : sostenida ? QStringLiteral("Fuerza sostenida medida")
                                              : QStringLiteral("Fuerza inicial medida");
    // Unlike the other labels, this one has its parentheses escaped, because it goes into a
    // regular expression as it stands.
    const QString indiceEtiqueta = !dos        ? QStringLiteral("Índice \\(peso real ÷ peso recomendado\\)")
                                   : sostenida ? QStringLiteral("Índice de la fuerza sostenida")
                                               : QStringLiteral("Índice de la fuerza inicial");
    const QString conclusionEtiqueta = !dos        ? QStringLiteral("Conclusión")
                                       : sostenida ? QStringLiteral("Conclusión sobre la fuerza sostenida")
                                                   : QStringLiteral("Conclusión sobre la fuerza inicial");
    // The expressions ask for a no-break space between figure and unit, so a report that wrote an
    // ordinary space there would not match.
    const QString nb = QStringLiteral("\u00a0");
    const QString unidades[2] = {QStringLiteral("Libras"), QStringLiteral("Kilogramos")};

    // The value as the report shows it, in both units.
    Informe i;
    // The report is first written without a load, only to read the value from it. The load is then
    // built from the figure a reader sees, not from the number in the tables.
    i.registro = registro;
    const QString sinCarga = informe::textoPlano(i);
    // The argument for the figure appears twice, which gives two groups: pounds in the first and
    // kilograms in the second. The anchors and the multiline option make the whole line match, not
    // a part of it.
    const QRegularExpression valorRe(
        QStringLiteral("^%1: %2%3Libras \\(%2%3Kilogramos\\)$").arg(valorEtiqueta, numero(), nb),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch v = valorRe.match(sinCarga);
    QVERIFY2(v.hasMatch(), qPrintable(sinCarga));
    // The index follows the unit numbers, 0 for pounds and 1 for kilograms, so valor[unidad] is
    // the value in the load's unit and valor[1 - unidad] the other. The leading :: is needed
    // because the fetched variable centesimas hides the function.
    const qint64 valor[2] = {::centesimas(v.captured(1)), ::centesimas(v.captured(2))};

    // The load typed as that figure and a hundredth either way.
    const qint64 tecleada = valor[unidad] + centesimas;
    // The hundredths are padded to two digits: 1505 becomes "15,05", where without the padding it
    // would read "15,5". A comma is typed whatever the user's mark, since leerCarga takes either.
    const QString texto = QStringLiteral("%1,%2").arg(tecleada / 100).arg(tecleada % 100, 2, 10, QChar(u'0'));
    const informe::Lectura l = informe::leerCarga(texto, qint16(unidad));
    QVERIFY2(l.valor, qPrintable(texto + u' ' + l.error));
    (sostenida ? i.sostenida : i.carga) = Carga{*l.valor, qint16(unidad)};
    // The second rendering has the load in the slot for the force being tested. The value line,
    // the load line, the index and the verdict now all come from the same report.
    const QString t = informe::textoPlano(i);

    // The unit of the load comes first and the other one stands in parentheses after "≈", hence
    // unidades[1 - unidad]. The first captured figure is what was typed, the second its
    // conversion.
    const QRegularExpression cargaRe(QStringLiteral("^%1: %2%3%4 \\(≈%3%2%3%5\\)$")
                                         .arg(cargaEtiqueta, numero(), nb, unidades[unidad], unidades[1 - unidad]),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch c = cargaRe.match(t);
    QVERIFY2(c.hasMatch(), qPrintable(t));
    // What was typed is what is shown, trailing zeros aside.
    QString sinCeros = texto;
    // The typed text always has a comma and two decimals, so the loop stops at the comma at the
    // latest and cannot eat zeros of the whole part: "100,00" becomes "100," and then "100".
    while (sinCeros.endsWith(u'0'))
        sinCeros.chop(1);
    if (sinCeros.endsWith(u','))
        sinCeros.chop(1);
    QCOMPARE(c.captured(1), sinCeros.replace(u',', marcaDecimal()));
    const qint64 mostrada = ::centesimas(c.captured(1));
    const qint64 otra = ::centesimas(c.captured(2));

    const QRegularExpression indiceRe(
        QStringLiteral("^%1: ([0-9]+%2[0-9][0-9])$").arg(indiceEtiqueta, QRegularExpression::escape(marcaDecimal())),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch x = indiceRe.match(t);
    QVERIFY2(x.hasMatch(), qPrintable(t));
    // The index is shown with two decimals, so it may differ from the true quotient by half a
    // hundredth. The extra 1e-9 absorbs the noise of floating-point arithmetic at that edge.
    QVERIFY(qAbs(double(::centesimas(x.captured(1))) / 100 - double(mostrada) / double(valor[unidad])) <= 0.005 + 1e-9);

    const QRegularExpression conclusionRe(QStringLiteral("^%1: (.*)$").arg(conclusionEtiqueta),
                                          QRegularExpression::MultilineOption);
    const QString conclusion = conclusionRe.match(t).captured(1);
    // Both sides are whole hundredths, so equality is exact. For the other unit a hundredth of
    // slack is needed: 15.4 pounds is shown as 6.98 kilograms, and 6.98 converted back reads 15.41
    // pounds.
    if (mostrada <= valor[unidad]) {
        QCOMPARE(conclusion, QStringLiteral("Dentro del valor recomendado"));
        // Converted back, a load at the value may read a hundredth above
        // it: the "≈" says so.
        QVERIFY2(otra <= valor[1 - unidad] + 1, qPrintable(t));
    } else {
        const QRegularExpressionMatch e =
            QRegularExpression(
                QStringLiteral("^Supera el valor recomendado en %1%2%3$").arg(numero(), nb, unidades[unidad]))
                .match(conclusion);
        QVERIFY2(e.hasMatch(), qPrintable(conclusion));
        // The loads tried go no further than a hundredth above, so the excess written here has to
        // read 0.01 in the load's unit.
        QCOMPARE(::centesimas(e.captured(1)), mostrada - valor[unidad]);
        // Equality is allowed because a step of a hundredth can vanish in conversion: against 15.4
        // pounds, 15.41 is above, yet both are shown as 6.98 kilograms.
        QVERIFY2(otra >= valor[1 - unidad], qPrintable(t));
    }
}

// The faults found by hand, as the report now writes them: each figure the
// reader compares in the load's unit, the excess their difference.
void PruebaInforme::fallosConocidos_data()
{
    // The column esperadas lists the lines that must appear in the report, not the whole report,
    // so other lines may change without touching these rows.
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");
    QTest::addColumn<bool>("sostenida");
    QTest::addColumn<double>("kilos");
    QTest::addColumn<QStringList>("esperadas");

    // One-hand lift, standing, female, 41-50, 50 cm, more than one a minute.
    const QList<qint16> levantamiento{0, 1, 1, 2, 1};
    // 15.02 pounds is 6.80406 kilograms, shown as 6.8, so the load equals it. Converted back, 6.8
    // ÷ 0.453 gives 15.01 pounds, which agrees with the verdict.
    QTest::newRow("fault: 6,8 kg against 15.02 lb")
        << 1 << levantamiento << false << 6.8
        << QStringList{"Peso máximo recomendado: 15,02 Libras (6,8 Kilogramos)",
                       "Peso real de la carga: 6,8 Kilogramos (≈ 15,01 Libras)",
                       "Índice (peso real ÷ peso recomendado): 1,00", "Conclusión: Dentro del valor recomendado"};
    // One hundredth more than the row before turns the verdict: 6.81 − 6.8 leaves an excess of
    // 0.01 kilograms, and the conversion reads 15.03 pounds.
    QTest::newRow("fault: 6,81 kg against 15.02 lb")
        << 1 << levantamiento << false << 6.81
        << QStringList{"Peso real de la carga: 6,81 Kilogramos (≈ 15,03 Libras)",
                       "Conclusión: Supera el valor recomendado en 0,01 Kilogramos"};
    // Two-hand push, 2 m 13 cm every 6 seconds at the shoulders: 37 and 18 lb.
    QTest::newRow("fault: 12 kg against 18 lb sustained")
        << 4 << QList<qint16>{0, 0, 0} << true << 12.0
        << QStringList{"Peso máximo sostenido: 18 Libras (8,15 Kilogramos)",
                       "Fuerza sostenida medida: 12 Kilogramos (≈ 26,49 Libras)", "Índice de la fuerza sostenida: 1,47",
                       "Conclusión sobre la fuerza sostenida: Supera el valor recomendado en 3,85 Kilogramos"};
    // 9 − 8.15 gives the 0.85 of the verdict. The figure in pounds, 19.87, is only for
    // orientation; subtracting 18 from it would give an excess in the wrong unit.
    QTest::newRow("fault: 9 kg against 18 lb sustained")
        << 4 << QList<qint16>{0, 0, 0} << true << 9.0
        << QStringList{"Fuerza sostenida medida: 9 Kilogramos (≈ 19,87 Libras)",
                       "Conclusión sobre la fuerza sostenida: Supera el valor recomendado en 0,85 Kilogramos"};
    // Every 8 hours: 59 lb initial.
    QTest::newRow("fault: 40 kg against 59 lb")
        << 4 << QList<qint16>{0, 6, 0} << false << 40.0
        << QStringList{"Peso máximo inicial: 59 Libras (26,73 Kilogramos)",
                       "Fuerza inicial medida: 40 Kilogramos (≈ 88,3 Libras)",
                       "Conclusión sobre la fuerza inicial: Supera el valor recomendado en 13,27 Kilogramos"};
}

void PruebaInforme::fallosConocidos()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);
    QFETCH(bool, sostenida);
    QFETCH(double, kilos);
    QFETCH(QStringList, esperadas);
    Informe i = informeDe(qint16(actividad), opciones);
    (sostenida ? i.sostenida : i.carga) = Carga{kilos, 1};
    const QStringList l = lineas(informe::textoPlano(i));
    // Each expected line goes through doc() before the search and must equal a whole line of the
    // report. On failure the full report is printed below the missing line.
    for (const QString &e : esperadas)
        QVERIFY2(l.contains(doc(e)), qPrintable(e + QStringLiteral("\nnot in:\n") + l.join(u'\n')));
}

// The whole text of one report, line by line.
void PruebaInforme::texto()
{
    Informe i = informeDe(4, {2, 3, 1}); // 37 and 22 pounds
    // The second field is empty and must leave no line at all; the spaces around the third must
    // go; the line break in the last must stay, so it fills two lines of the expected text.
    i.campos = {QStringLiteral("Almacén"), QString(), QStringLiteral("  Ana Núñez "),
                QStringLiteral("Primera línea\nsegunda línea")};
    // Gives an index of 30.5 ÷ 37 = 0.82, within. The two forces are deliberately in different
    // units here, so each must be compared and written in its own.
    i.carga = Carga{30.5, 0};
    i.sostenida = Carga{11.33, 1}; // above 22 pounds, shown as 9.97 kg: 1.36 kg over
    // The list follows the order of the document, from the title to the closing note. Among the
    // changes, those that alter one answer come before those that alter two, and each index is
    // worked out anew: 30.5 ÷ 46 is 0.66 and 11.33 ÷ 14.04 is 0.81.
    const QStringList esperadas = {
        QStringLiteral("Informe de la evaluación"),
        QStringLiteral("Quilmar " QUILMAR_VERSION_ESPERADA),
        QStringLiteral("Resultados del 22 de diciembre de 2026, 10:41"),
        QStringLiteral("Empresa o área: Almacén"),
        QStringLiteral("Evaluador: Ana Núñez"),
        QStringLiteral("Observaciones: Primera línea"),
        QStringLiteral("segunda línea"),
        QStringLiteral("Pesos recomendados para empujar objetos a dos manos"),
        linea("Distancia empujada", "15 m 24 cm (50 pies)"),
        linea("Frecuencia de empuje", "Uno cada 2 minutos"),
        QStringLiteral("Altura de las manos: Al nivel de los codos"),
        QStringLiteral("Resultado"),
        doc("Peso máximo inicial: 37 Libras (16,76 Kilogramos)"),
        doc("Peso máximo sostenido: 22 Libras (9,97 Kilogramos)"),
        doc("Fuerza inicial medida: 30,5 Libras (≈ 13,82 Kilogramos)"),
        doc("Índice de la fuerza inicial: 0,82"),
        QStringLiteral("Conclusión sobre la fuerza inicial: Dentro del valor recomendado"),
        // The excess in the force's own unit: 11.33 kg against 9.97 kg.
        doc("Fuerza sostenida medida: 11,33 Kilogramos (≈ 25,01 Libras)"),
        doc("Índice de la fuerza sostenida: 1,14"),
        doc("Conclusión sobre la fuerza sostenida: Supera el valor recomendado en 1,36 Kilogramos"),
        QStringLiteral("Cambios que dejan la carga dentro del valor recomendado"),
        doc("1. «Frecuencia de empuje»: «Uno cada 8 horas» (antes «Uno cada 2 minutos»). Valor recomendado: "
            "inicial 46 Libras (20,84 Kilogramos), sostenido 31 Libras (14,04 Kilogramos); "
            "índice inicial 0,66, índice sostenido 0,81"),
        doc("2. «Distancia empujada»: «2 m 13 cm (7 pies)» (antes «15 m 24 cm (50 pies)»). "
            "Valor recomendado: inicial 48 Libras (21,74 Kilogramos), sostenido 29 Libras "
            "(13,14 Kilogramos); índice inicial 0,64, índice sostenido 0,86"),
        // Both together hold one of the changes above, and are not listed.
        doc("3. «Distancia empujada»: «7 m 62 cm (25 pies)» (antes «15 m 24 cm (50 pies)»); "
            "«Frecuencia de empuje»: «Uno cada 5 minutos» (antes «Uno cada 2 minutos»). Valor recomendado: inicial "
            "48 Libras (21,74 Kilogramos), sostenido 29 Libras (13,14 Kilogramos); índice "
            "inicial 0,64, índice sostenido 0,86"),
        doc("4. «Distancia empujada»: «7 m 62 cm (25 pies)» (antes «15 m 24 cm (50 pies)»); "
            "«Frecuencia de empuje»: «Uno cada 30 minutos» (antes «Uno cada 2 minutos»). Valor recomendado: "
            "inicial 51 Libras (23,1 Kilogramos), sostenido 29 Libras (13,14 Kilogramos); "
            "índice inicial 0,60, índice sostenido 0,86"),
        QStringLiteral("Los valores recomendados provienen de las tablas de pesos y fuerzas "
                       "recomendados que el programa trae incluidas, para la población que "
                       "nombra el título de la evaluación. Este informe no es una evaluación "
                       "completa del riesgo."),
    };
    // The lists are compared as a whole, so an extra line, a missing one or a change of order
    // fails just as a wrong figure does.
    QCOMPARE(lineas(informe::textoPlano(i)), esperadas);
}

void PruebaInforme::excesoPequeno_data()
{
    QTest::addColumn<double>("carga");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QString>("conclusion");

    // The one-hand carry's 10 pounds, shown as 4.53 kg.
    const QString supera = QStringLiteral("Conclusión: Supera el valor recomendado en ");
    QTest::newRow("a hundredth of a pound above") << 10.01 << 0 << doc(supera + "0,01 Libras");
    QTest::newRow("a hundredth of a kilogram above") << 4.54 << 1 << doc(supera + "0,01 Kilogramos");
    // 4.534 is rounded to 4.53 before the comparison and so equals the value shown. Without that
    // the report would claim an excess while printing two equal figures.
    QTest::newRow("a stored thousandth above is within as shown")
        << 4.534 << 1 << "Conclusión: Dentro del valor recomendado";
    // A whole excess is written without decimals, and the unit stays in the plural even for one.
    QTest::newRow("a pound above") << 11.0 << 0 << doc(supera + "1 Libras");
    QTest::newRow("a kilogram above") << 5.53 << 1 << doc(supera + "1 Kilogramos");
}

// A load above its value says by how much, in its own unit: the difference
// of the two figures shown.
void PruebaInforme::excesoPequeno()
{
    QFETCH(double, carga);
    QFETCH(int, unidad);
    QFETCH(QString, conclusion);
    // These answers give the value of 10 pounds that the table above relies on; other indices
    // would make its expected differences wrong.
    Informe i = informeDe(3, {1, 1});
    i.carga = Carga{carga, static_cast<qint16>(unidad)};
    const QStringList l = lineas(informe::textoPlano(i));
    QVERIFY2(l.contains(conclusion), qPrintable(l.join(u'\n')));
}

// Where the tables give no value there is nothing to hold a load against:
// the task is outside them, the worst case, said in red, and the changes
// that give it a value are listed.
void PruebaInforme::sinValor()
{
    Informe i = informeDe(4, {1, 0, 0}); // 7 m 62 cm every 6 seconds
    i.carga = Carga{20, 0};
    const QStringList l = lineas(informe::textoPlano(i));
    // The line that normally holds the two values carries the reason instead, and the measured
    // force is still listed with its conversion.
    QVERIFY(l.contains(
        QStringLiteral("Pesos máximos recomendados: No se puede calcular el peso máximo para la frecuencia dada")));
    QVERIFY(l.contains(doc("Fuerza inicial medida: 20 Libras (≈ 9,06 Kilogramos)")));
    const QString conclusion =
        QStringLiteral("Conclusión: Fuera de las tablas: no hay valor recomendado para esta tarea");
    QVERIFY2(l.contains(conclusion), qPrintable(l.join(u'\n')));
    // An index is a quotient by the recommended value, so without one no line of that kind may
    // appear, for either force.
    for (const QString &linea : l)
        QVERIFY2(!linea.startsWith(QStringLiteral("Índice")), qPrintable(linea));
    QVERIFY(informe::html(i).contains(QStringLiteral(
        "<font color=\"#b3261e\">Fuera de las tablas: no hay valor recomendado para esta tarea</font>")));
    // The spoken comparison has to carry the same sentence as the printed one, so that a listener
    // also learns that the task is outside the tables.
    QVERIFY(informe::comparacionHablada(i).contains(conclusion));

    const qsizetype desde = l.indexOf(QStringLiteral("Cambios que dan a la tarea un valor recomendado y dejan la carga "
                                                     "dentro de él"));
    // indexOf returns -1 when the heading is missing, and the lines after it are read by position
    // below. This check keeps those reads from starting at a wrong place.
    QVERIFY2(desde > 0, qPrintable(l.join(u'\n')));
    // One change, the lowest index first: the least frequent pushes.
    QCOMPARE(l[desde + 1],
             doc("1. «Frecuencia de empuje»: «Uno cada 8 horas» (antes «Uno cada 6 segundos»). Valor recomendado: "
                 "inicial 53 Libras (24,01 Kilogramos), sostenido 35 Libras (15,86 Kilogramos); "
                 "índice inicial 0,38"));
    // The list behind the text must have the same first entry as the text: only the second answer
    // changes, from 0 to 6. Its index is 20 ÷ 53 = 0.38, and there is none for the sustained force
    // because no such force was given.
    const QList<informe::Cambio> c = informe::cambiosPropuestos(i);
    QVERIFY(!c.isEmpty());
    QCOMPARE(c.first().opciones, (QList<qint16>{1, 6, 0}));

    // Without a force measured, the changes that give it a value.
    i.carga.reset();
    // With no force there is no index to order by, and the first change listed is another one: the
    // shortest distance, although its 37 pounds is less than the 53 pounds offered before. The
    // heading loses its words about the load too.
    const QStringList sinFuerza = lineas(informe::textoPlano(i));
    QVERIFY(sinFuerza.contains(conclusion));
    const qsizetype titulo = sinFuerza.indexOf(QStringLiteral("Cambios que dan a la tarea un valor recomendado"));
    QVERIFY2(titulo > 0, qPrintable(sinFuerza.join(u'\n')));
    QCOMPARE(sinFuerza[titulo + 1], doc("1. «Distancia empujada»: «2 m 13 cm (7 pies)» (antes «7 m 62 cm (25 pies)»). "
                                        "Valor recomendado: inicial 37 Libras (16,76 Kilogramos), sostenido 18 "
                                        "Libras (8,15 Kilogramos)"));
}

void PruebaInforme::cambios_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");
    QTest::addColumn<double>("carga");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QStringList>("seccion");

    // cambios finds the section by this same heading, so both copies of the text must be changed
    // together.
    const QString titulo = QStringLiteral("Cambios que dejan la carga dentro del valor recomendado");
    // Less frequent carries do it; any other distance with them as well,
    // which is no smaller change and is not listed.
    QTest::newRow("one-hand carry, one change")
        << 3 << QList<qint16>{1, 1} << 12.5 << 0
        << QStringList{titulo, doc("1. «Frecuencia del acarreo»: «Menos de un acarreo por minuto» (antes "
                                   "«Más de un acarreo por minuto»). Valor recomendado: 14,3 Libras (6,48 "
                                   "Kilogramos), índice 0,87")};
    // Posture, reach and frequency may change, while the person's sex and age may not. The new
    // value of 40.04 pounds holds the 40 pounds, though 40 ÷ 40.04 is shown as 1.00.
    QTest::newRow("one-hand lift, a woman's age and sex kept")
        << 1 << QList<qint16>{0, 1, 2, 0, 1} << 40.0 << 0
        << QStringList{titulo, doc("1. «Postura»: «Sentado» (antes «De pie»); «Distancia de alcance»: "
                                   "«5 cm (2,0 pulgadas)» (antes «65 cm (25,6 pulgadas)»); «Frecuencia»: "
                                   "«Menos de un levantamiento por minuto» (antes «Más de un levantamiento por "
                                   "minuto»). Valor recomendado: 40,04 Libras (18,14 Kilogramos), índice "
                                   "1,00")};
    // Even the best answers reach only 41.8 pounds, shown as 18.94 kilograms, and 20 ÷ 18.94 gives
    // 1.06. The report then names that highest value and the answers that lead to it.
    QTest::newRow("nothing possible")
        << 0 << QList<qint16>{0, 4, 0} << 20.0 << 1
        << QStringList{titulo,
                       QStringLiteral("Ningún cambio de la tarea deja esta carga dentro del valor recomendado."),
                       doc("Valor más alto que la tarea alcanza para esta persona: 41,8 "
                           "Libras (18,94 Kilogramos), índice 1,06, con «Frecuencia de levantamiento»: "
                           "«8 por hora» (antes «4 por minuto»); «Tamaño de la caja»: «33 cm (13,0 "
                           "pulgadas)» (antes «75 cm (29,5 pulgadas)»).")};
    // Here the present answers already give the highest value, so there is no change to name and
    // the sentence refers to the answers of the evaluation itself.
    QTest::newRow("nothing possible, the answers as they are")
        << 3 << QList<qint16>{0, 0} << 50.0 << 0
        << QStringList{titulo,
                       QStringLiteral("Ningún cambio de la tarea deja esta carga dentro del valor recomendado."),
                       doc("Valor más alto que la tarea alcanza para esta persona: 15,4 Libras "
                           "(6,98 Kilogramos), índice 3,25, con las respuestas de esta evaluación.")};
    // The load is exactly at the value of 10 pounds, which counts as within, so the section with
    // its heading must be absent. The next row does the same with the shown 4.53 kilograms.
    QTest::newRow("within, no section") << 3 << QList<qint16>{1, 1} << 10.0 << 0 << QStringList{};
    QTest::newRow("within in kilograms, no section") << 3 << QList<qint16>{1, 1} << 4.53 << 1 << QStringList{};
}

// When the load exceeds its value, the report ends with the changes that
// bring it within, or with the most the task can give.
void PruebaInforme::cambios()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);
    QFETCH(double, carga);
    QFETCH(int, unidad);
    QFETCH(QStringList, seccion);
    Informe i = informeDe(static_cast<qint16>(actividad), opciones);
    i.carga = Carga{carga, static_cast<qint16>(unidad)};
    const QStringList l = lineas(informe::textoPlano(i));
    const qsizetype desde = l.indexOf(QStringLiteral("Cambios que dejan la carga dentro del valor recomendado"));
    // The section runs to the line before the last, as the report ends with its closing note. With
    // 12 lines and the heading at 8, mid takes 12 − 8 − 1 = 3 lines, from 8 to 10. A second
    // closing line would end up in the comparison.
    const QStringList hallada = desde < 0 ? QStringList{} : l.mid(desde, l.size() - desde - 1);
    QCOMPARE(hallada, seccion);
}

void PruebaInforme::htmlEsElMismoTexto_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");
    QTest::addColumn<QString>("observaciones");
    // The field holds tags, an ampersand, quotes and a line break. If html() did not escape them,
    // QTextDocument would take the tags for formatting and the text would lose them.
    QTest::newRow("one-hand lift, markup in a field")
        << 1 << QList<qint16>{2, 1, 2, 5, 1} << QStringLiteral("<b>1 & 2</b> \"x\"\nfin");
    QTest::newRow("one-hand carry") << 3 << QList<qint16>{0, 0} << QString();
    QTest::newRow("pull without value") << 5 << QList<qint16>{5, 2, 0} << QStringLiteral("a");
}

// What QTextDocument makes of the rich text reads as the plain text does.
void PruebaInforme::htmlEsElMismoTexto()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);
    QFETCH(QString, observaciones);
    Informe i = informeDe(static_cast<qint16>(actividad), opciones);
    i.campos.observaciones = observaciones;
    i.carga = Carga{12.5, 1};
    QTextDocument documento;
    // QTextDocument does the parsing, so the comparison covers what a reader of the rich text
    // would see and not the tags that produced it.
    documento.setHtml(informe::html(i));
    QCOMPARE(lineas(textoCrudo(documento)), lineas(informe::textoPlano(i)));
}

void PruebaInforme::fechaYArchivo()
{
    const QDateTime momento(QDate(2026, 1, 5), QTime(9, 7));
    // The day has no leading zero, while hour and minute are padded to two digits.
    QCOMPARE(informe::fechaEnEspanol(momento), QStringLiteral("5 de enero de 2026, 09:07"));
    Informe i = informeDe(3, {0, 0});
    // The time is written with a point in the file name; a colon, as used in the text, is not
    // allowed in file names on Windows.
    QCOMPARE(informe::nombreArchivo(i), QStringLiteral("Informe acarrear a una mano 2026-12-22 10.41.pdf"));
    // Only the activity is changed and the answers stay as they were, which is enough for the name
    // to go from carrying with one hand to pulling with two.
    i.registro.tipo_actividad = 5;
    QCOMPARE(informe::nombreArchivo(i), QStringLiteral("Informe jalar a dos manos 2026-12-22 10.41.pdf"));
}

void PruebaInforme::queEsEnElDocumento_data()
{
    QTest::addColumn<QString>("puesto");
    QTest::addColumn<int>("que"); // 0 a plain report, 1 a proposal, 2 a re-evaluation
    QTest::addColumn<QString>("medida");
    QTest::addColumn<QString>("linea"); // after "Resultados del ..."; empty for none
    QTest::newRow("plain report") << "Estiba" << 0 << ""
                                  << "";
    QTest::newRow("proposal") << "Estiba" << 1 << ""
                              << "Propuesta para «Estiba» del 5 de enero de 2026, 09:07";
    // The spaces around the task's name have to be trimmed before it is put between the quotation
    // marks.
    QTest::newRow("re-evaluation") << " Estiba " << 2 << "Mesa elevadora"
                                   << "Reevaluación de «Estiba» del 5 de enero de 2026, 09:07, tras la medida "
                                      "«Mesa elevadora»";
    // The line break and the spaces around it shrink to one space, so the sentence stays on a
    // single line, and the tags must come out as plain characters.
    QTest::newRow("re-evaluation, markup and lines in the measure")
        << "Estiba" << 2 << "<b>Mesa</b> & \n  carro"
        << "Reevaluación de «Estiba» del 5 de enero de 2026, 09:07, tras la medida «<b>Mesa</b> & carro»";
    // The no-break space must survive the tidying of the spaces. QString::simplified() alone would
    // turn it into an ordinary one.
    QTest::newRow("re-evaluation, no-break space in the measure")
        << "Estiba" << 2 << "Caja de 33\u00a0cm"
        << "Reevaluación de «Estiba» del 5 de enero de 2026, 09:07, tras la medida «Caja de 33\u00a0cm»";
    // Both parts have a fallback: without a task's name the sentence says "la evaluación", and a
    // measure of only spaces drops the whole clause about it.
    QTest::newRow("re-evaluation of no task, measure without text")
        << "" << 2 << "  "
        << "Reevaluación de la evaluación del 5 de enero de 2026, 09:07";
}

// A proposal and a re-evaluation say what they are in the document itself,
// under its date, in the plain text and the rich text alike.
void PruebaInforme::queEsEnElDocumento()
{
    QFETCH(QString, puesto);
    QFETCH(int, que);
    QFETCH(QString, medida);
    QFETCH(QString, linea);
    Informe i = informeDe(3, {0, 0});
    // This is the report's own task, separate from the one in the original. It is what stands on
    // the fourth line when the report is neither a proposal nor a re-evaluation.
    i.campos.puesto = QStringLiteral("Estiba");
    const informe::Original original{3, QDateTime(QDate(2026, 1, 5), QTime(9, 7)), puesto};
    if (que == 1)
        i.propuestaDe = original;
    if (que == 2)
        i.reevaluacionDe = informe::Reevaluacion{original, medida};
    const QStringList texto = lineas(informe::textoPlano(i));
    // Lines are taken by position, after the title and the program's name. value() gives an empty
    // string when the text is too short, so the test fails with a message and does not read past
    // the end.
    QCOMPARE(texto.value(2), QStringLiteral("Resultados del 22 de diciembre de 2026, 10:41"));
    QCOMPARE(texto.value(3), linea.isEmpty() ? QStringLiteral("Puesto o tarea: Estiba") : linea);
    QTextDocument documento;
    documento.setHtml(informe::html(i));
    QCOMPARE(lineas(textoCrudo(documento)), texto);
}

void PruebaInforme::aperturaHablada_data()
{
    QTest::addColumn<qint16>("actividad");
    QTest::addColumn<QString>("puesto");
    QTest::addColumn<int>("que"); // 0 a plain report, 1 a proposal, 2 a correction, 3 a check
    QTest::addColumn<QString>("empieza");
    QTest::addColumn<QStringList>("contiene");
    const QStringList peso{QStringLiteral("Peso real de la carga: "), QStringLiteral("Conclusión: ")};
    // A plain report has nothing to announce, so the expected opening is empty and no parts are
    // looked for.
    QTest::newRow("plain report") << qint16(3) << "Estiba" << 0 << "" << QStringList();
    QTest::newRow("proposal") << qint16(3) << "Estiba" << 1 << "Propuesta para «Estiba» del 5 de enero de 2026, 09:07. "
                              << peso;
    QTest::newRow("proposal for no task")
        << qint16(3) << " " << 1 << "Propuesta para la evaluación del 5 de enero de 2026, 09:07. " << peso;
    QTest::newRow("correction") << qint16(3) << "Estiba" << 2
                                << "Corrección de «Estiba» del 5 de enero de 2026, 09:07. " << peso;
    QTest::newRow("check") << qint16(3) << "Estiba" << 3 << "Comprobación de «Estiba» del 5 de enero de 2026, 09:07. "
                           << peso;
    // The expected start stops before the date, since this row is about the loads: both forces and
    // the verdict on the sustained one must be spoken.
    QTest::newRow("two forces") << qint16(4) << "Carros" << 1 << "Propuesta para «Carros» del "
                                << QStringList{QStringLiteral("Fuerza inicial medida: "),
                                               QStringLiteral("Fuerza sostenida medida: "),
                                               QStringLiteral("Conclusión sobre la fuerza sostenida: ")};
}

// A proposal's or a correction's report says what it is when it opens,
// with the loads it carries over and their verdicts.
void PruebaInforme::aperturaHablada()
{
    QFETCH(qint16, actividad);
    QFETCH(QString, puesto);
    QFETCH(int, que);
    QFETCH(QString, empieza);
    QFETCH(QStringList, contiene);
    // The number of answers has to suit the activity: three for activity 4 and two for activity 3,
    // the two used in the table.
    Informe i = informeDe(actividad, actividad == 4 ? QList<qint16>{0, 0, 0} : QList<qint16>{0, 0});
    i.carga = informe::Carga{5, 0};
    if (actividad == 4)
        i.sostenida = informe::Carga{3, 0};
    const informe::Original original{actividad, QDateTime(QDate(2026, 1, 5), QTime(9, 7)), puesto};
    if (que == 1)
        i.propuestaDe = original;
    // A proposal is recognised from the report's own propuestaDe, so no original is passed for it.
    // A correction and a check leave no mark in the report and are told apart only by these two
    // arguments.
    const QString dicho = informe::aperturaHablada(i, que >= 2 ? std::optional(original) : std::nullopt,
                                                   que == 3 ? informe::Que::Comprobacion : informe::Que::Correccion);
    QVERIFY2(empieza.isEmpty() || dicho.startsWith(empieza), qPrintable(dicho));
    // The opening is empty for a plain report and for nothing else, which checks both directions
    // at once.
    QCOMPARE(dicho.isEmpty(), que == 0);
    for (const QString &parte : contiene)
        QVERIFY2(dicho.contains(parte), qPrintable(parte + QStringLiteral(" not in ") + dicho));
}

// The one-hand push or pull is named by the action answered, in the
// report's heading and its file's name; the results window keeps its own.
void PruebaInforme::empujarOJalar_data()
{
    QTest::addColumn<qint16>("accion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("archivo");
    // The first answer picks the verb, 0 for pushing and 1 for pulling, and both the heading and
    // the file name must follow it.
    QTest::newRow("Empujar") << qint16(0) << "Peso recomendado para empujar objetos a una mano"
                             << "Informe empujar a una mano 2026-12-22 10.41.pdf";
    QTest::newRow("Jalar") << qint16(1) << "Peso recomendado para jalar objetos a una mano"
                           << "Informe jalar a una mano 2026-12-22 10.41.pdf";
}

void PruebaInforme::empujarOJalar()
{
    QFETCH(qint16, accion);
    QFETCH(QString, titulo);
    QFETCH(QString, archivo);
    const Informe i = informeDe(6, {accion, 1, 0});
    const QStringList l = lineas(informe::textoPlano(i));
    QVERIFY2(l.contains(titulo), qPrintable(l.join(u'\n')));
    // The heading looked for above is in the singular, so this plural wording would show that the
    // general title for both actions had slipped in.
    QVERIFY(!informe::textoPlano(i).contains(QStringLiteral("recomendados para jalar objetos a una mano")));
    QCOMPARE(informe::nombreArchivo(i), archivo);
}

// The verdict is written in words, and also in green or red.
void PruebaInforme::colores()
{
    // One report gives both colours: 30 pounds is under the initial value of 37 and over the
    // sustained value of 22.
    Informe i = informeDe(4, {2, 3, 1});
    i.carga = Carga{30, 0};     // within 37
    i.sostenida = Carga{30, 0}; // above 22
    const QString h = informe::html(i);
    QVERIFY(h.contains(QStringLiteral("<font color=\"#1b6e2a\">Dentro del valor recomendado</font>")));
    // The text stops before the figure, so this checks the colour without depending on the size of
    // the excess.
    QVERIFY(h.contains(QStringLiteral("<font color=\"#b3261e\">Supera el valor recomendado en ")));
    // Colour codes belong to the rich text alone. The check works because informeDe leaves the
    // fields empty, so no "#" can come from what a user wrote.
    QVERIFY(!informe::textoPlano(i).contains(u'#'));
}

// Provides main, which creates the application object and runs the slots. The include after it is
// needed because a class with Q_OBJECT defined in a .cpp file has its generated code compiled in
// the same place.
QTEST_MAIN(PruebaInforme)
#include "tst_informe.moc"
