// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/texto.h"

#include <QTest>

// Text measured and cut as the user sees its characters.
class TstTexto : public QObject
{
    Q_OBJECT

private slots:
    void hasta_data();
    void hasta();
};

void TstTexto::hasta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("caracteres");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<QString>("cortado");
    const QString bandera = QStringLiteral("\U0001F1EA\U0001F1F8"); // two regional indicators, one flag
    const QString pulgar = QStringLiteral("\U0001F44D\U0001F3FD");  // a thumb and its skin tone
    QTest::newRow("plain") << QStringLiteral("Almacén") << 7 << 3 << QStringLiteral("Alm");
    // Thirteen UTF-16 units but ten characters, as a combining accent counts with its letter: the
    // first four characters take five units, and a cut at four units would lose the accent.
    QTest::newRow("a letter and its accent")
        << QStringLiteral("Jose\u0301 Nu\u0301n\u0303ez") << 10 << 4 << QStringLiteral("Jose\u0301");
    // The four regional indicators pair up from the first, so a limit of 2 keeps the letter and
    // one whole flag, five units of nine.
    QTest::newRow("a flag is not split") << QStringLiteral("a") + bandera + bandera << 3 << 2
                                         << QStringLiteral("a") + bandera;
    QTest::newRow("a skin tone stays with its thumb") << pulgar + pulgar << 2 << 1 << pulgar;
    QTest::newRow("shorter than the limit") << QStringLiteral("ab") << 2 << 5 << QStringLiteral("ab");
    QTest::newRow("empty") << QString() << 0 << 3 << QString();
}

void TstTexto::hasta()
{
    QFETCH(QString, texto);
    QFETCH(int, caracteres);
    QFETCH(int, maximo);
    QFETCH(QString, cortado);
    // The local `texto` does not get in the way: before `::` only namespaces and types are looked
    // up.
    QCOMPARE(texto::caracteres(texto), caracteres);
    QCOMPARE(texto::hasta(texto, maximo), cortado);
}

// Only strings are handled, so no display is needed.
QTEST_GUILESS_MAIN(TstTexto)
#include "tst_texto.moc"
