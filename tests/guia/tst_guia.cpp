// SPDX-License-Identifier: GPL-3.0-or-later
#include "actividades/evaluacion.h"
#include "guia/guia.h"
#include "results/redaccion.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// The guide the program carries: the README's user guide, whole, with every
// section F1 opens and every picture it shows.
class PruebaGuia : public QObject
{
    Q_OBJECT

private slots:
    void esLaDelReadme();
    void extraer_data();
    void extraer();
    void seccionDeCadaVentana_data();
    void seccionDeCadaVentana();
    void dibujos();
    void reglaYAcercaDe();
    void sinDesarrollo_data();
    void sinDesarrollo();
    void rangosEnCentimetros();
    void comoMedir();
};

// One text: what the program shows is the README's user guide as it stands.
void PruebaGuia::esLaDelReadme()
{
    QFile readme(QStringLiteral(QUILMAR_FUENTE_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString texto = guia::texto();
    QCOMPARE(texto, guia::extraer(QString::fromUtf8(readme.readAll())));
    QVERIFY(texto.startsWith(QStringLiteral("## Guía para el usuario")));
    QVERIFY2(!texto.contains(QStringLiteral("## For developers")), qPrintable(texto.right(200)));
    QVERIFY(texto.size() > 5000);
}

void PruebaGuia::extraer_data()
{
    QTest::addColumn<QString>("readme");
    QTest::addColumn<QString>("guia");
    QTest::newRow("between two sections")
        << "# Q\n\nIntro\n\n## Guía para el usuario\n\nUno\n\n### Dos\n\nTres\n\n## For developers\n\nNo"
        << "## Guía para el usuario\n\nUno\n\n### Dos\n\nTres";
    QTest::newRow("the last section") << "## Guía para el usuario\nUno\n"
                                      << "## Guía para el usuario\nUno";
    QTest::newRow("no guide") << "# Q\n\n## For developers\n"
                              << "";
    QTest::newRow("a deeper heading with the words is not the guide") << "### Guía para el usuario\nNo\n"
                                                                      << "";
}

void PruebaGuia::extraer()
{
    QFETCH(QString, readme);
    QFETCH(QString, guia);
    QCOMPARE(guia::extraer(readme), guia);
}

void PruebaGuia::seccionDeCadaVentana_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("seccion");
    // Every question window: the section of its activity.
    QTest::newRow("L2Manos") << "L2Manos"
                             << "Levantar o bajar a dos manos";
    QTest::newRow("L1MANO") << "L1MANO"
                            << "Levantar o bajar a una mano";
    QTest::newRow("CARRY2") << "CARRY2"
                            << "Acarrear a dos manos";
    QTest::newRow("CARRY1") << "CARRY1"
                            << "Acarrear a una mano";
    QTest::newRow("PUSH2") << "PUSH2"
                           << "Empujar a dos manos";
    QTest::newRow("PULL2") << "PULL2"
                           << "Jalar a dos manos";
    QTest::newRow("PP1") << "PP1"
                         << "Empujar o jalar a una mano";
    QTest::newRow("results") << "Respuestas"
                             << "Cómo hacer una evaluación";
    QTest::newRow("report") << "Informe"
                            << "Cómo hacer una evaluación";
    QTest::newRow("study") << "Estudio"
                           << "Estudios: las evaluaciones de un puesto de trabajo";
    QTest::newRow("the menu: the start") << "PDEMATER"
                                         << "";
    QTest::newRow("a window without a name") << ""
                                             << "";
}

// F1 opens a section the guide has, and the right one; the section's
// heading is found in the document the window shows.
void PruebaGuia::seccionDeCadaVentana()
{
    QFETCH(QString, ventana);
    QFETCH(QString, seccion);
    QCOMPARE(guia::seccionDe(ventana), seccion);
    if (seccion.isEmpty())
        return;
    const QString texto = guia::texto();
    QVERIFY2(guia::titulos(texto).contains(seccion), qPrintable(guia::titulos(texto).join(u'\n')));
    QTextDocument documento;
    documento.setMarkdown(texto);
    const int bloque = guia::bloqueDe(documento, seccion);
    QVERIFY(bloque >= 0);
    QCOMPARE(documento.findBlockByNumber(bloque).text(), seccion);
    QVERIFY(documento.findBlockByNumber(bloque).blockFormat().headingLevel() > 0);
    // A short section of its own: text under the heading, not the next heading.
    const QTextBlock siguiente = documento.findBlockByNumber(bloque + 1);
    QVERIFY(siguiente.isValid() && siguiente.blockFormat().headingLevel() == 0);
}

// Every picture the guide shows is in the program, and reads as a picture.
void PruebaGuia::dibujos()
{
    const QStringList rutas = guia::dibujos(guia::texto());
    QVERIFY(rutas.size() >= 6);
    for (const QString &ruta : rutas) {
        const QString dentro = guia::carpetaDibujos() + u'/' + ruta;
        QVERIFY2(QFile::exists(dentro), qPrintable(ruta));
        QVERIFY2(!QImage(dentro).isNull(), qPrintable(ruta));
    }
    QCOMPARE(guia::dibujos(QStringLiteral("a ![uno](docs/a.png) b ![](c.png)\n![tres](d/e.png)")),
             (QStringList{"docs/a.png", "c.png", "d/e.png"}));
}

// The rule for a measure between two options, and the version and licence.
void PruebaGuia::reglaYAcercaDe()
{
    const QString texto = guia::texto();
    QVERIFY(texto.contains(QStringLiteral("no subestima el riesgo")));
    QVERIFY(texto.contains(QStringLiteral("**distancia más larga**")));
    QVERIFY(texto.contains(QStringLiteral("**frecuencia más alta**")));
    QVERIFY(guia::titulos(texto).contains(QStringLiteral("Acerca de Quilmar")));
    const QString acerca = texto.section(QStringLiteral("### Acerca de Quilmar"), 1);
    QVERIFY2(acerca.contains(QStringLiteral("Quilmar %1.").arg(QStringLiteral(QUILMAR_VERSION_ESPERADA))),
             qPrintable(acerca));
    QVERIFY(acerca.contains(QStringLiteral("GPL-3.0-or-later")));
}

void PruebaGuia::sinDesarrollo_data()
{
    QTest::addColumn<QString>("palabra");
    for (const char *p : {"CMake", "JSON", "apt-get", "HKEY", "QtProject", "package.sh", "cpack", "sustituto"})
        QTest::newRow(p) << QString::fromUtf8(p);
}

// The guide is for users: how the program is built and what it keeps where
// are in the README's part for developers.
void PruebaGuia::sinDesarrollo()
{
    QFETCH(QString, palabra);
    const QString texto = guia::texto();
    const qsizetype en = texto.indexOf(palabra, 0, Qt::CaseInsensitive);
    QVERIFY2(en < 0, qPrintable(texto.mid(std::max<qsizetype>(0, en - 80), 160)));
}

// Each lifting range is explained by the heights its report writes beside
// it, with the warning on what "rodillas" means there.
void PruebaGuia::rangosEnCentimetros()
{
    const QString texto = guia::texto();
    static const QRegularExpression rangoYAlturas(QStringLiteral("^(.*) \\((de \\d+ a \\d+ cm)\\)$"));
    const qsizetype rangos = evaluacion::pregunta(0, 1, {}).opciones.size();
    QCOMPARE(rangos, 6);
    for (qint16 i = 0; i < rangos; ++i) {
        const Registro r = *evaluacion::reconstruir(0, {i, 0, 0});
        const QString enElInforme = redaccion::respuesta(r, 0).replace(QChar(0x00A0), u' ');
        const QRegularExpressionMatch m = rangoYAlturas.match(enElInforme);
        QVERIFY2(m.hasMatch(), qPrintable(enElInforme));
        const QString enLaGuia = QStringLiteral("«%1»: %2").arg(m.captured(1), m.captured(2));
        QVERIFY2(texto.contains(enLaGuia), qPrintable(enLaGuia));
    }
    QVERIFY(texto.contains(QStringLiteral("«las rodillas» quiere decir unos 80 cm")));
    QVERIFY(texto.contains(QStringLiteral("las rodillas mismas están a unos 50 cm")));
}

// How to weigh a load and measure both forces, in the section for it.
void PruebaGuia::comoMedir()
{
    const QString texto = guia::texto();
    QVERIFY(guia::titulos(texto).contains(QStringLiteral("Cómo pesar la carga y medir las fuerzas")));
    const QString seccion = texto.section(QStringLiteral("### Cómo pesar la carga y medir las fuerzas"), 1)
                                .section(QStringLiteral("\n### "), 0, 0);
    for (const char *t : {"báscula", "dinamómetro", "**Fuerza inicial.**", "**Fuerza sostenida.**", "newtons"})
        QVERIFY2(seccion.contains(QString::fromUtf8(t)), t);
}

QTEST_MAIN(PruebaGuia)
#include "tst_guia.moc"
