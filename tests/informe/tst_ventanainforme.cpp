// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "disco.h"
#include "documento.h"

#include "actividades/evaluacion.h"
#include "app/sesion.h"
#include "base/accesible.h"
#include "base/traduccion.h"
#include "informe/eleccionunidad.h"
#include "informe/informe.h"
#include "informe/ventanainforme.h"
#include "results/redaccion.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace apoyo;

namespace {

// The lines of a text with something on them, spaces at their ends aside,
// a non-breaking space as a plain one: so the window's plain text and
// pdftotext give it.
QStringList lineas(const QString &texto)
{
    // The split comes first, so each line is judged alone: one holding only spaces or non-breaking
    // spaces counts as empty, because trimmed() takes both off. Only non-breaking spaces inside a
    // line are left to turn into plain ones. The tests pass expected texts through here too, often
    // with value(0), so both sides of a comparison are in the same form.
    QStringList l;
    for (const QString &linea : texto.split(u'\n')) {
        if (!linea.trimmed().isEmpty())
            l << linea.trimmed().replace(QChar(0x00A0), u' ');
    }
    return l;
}

// Every text a dialog shows or may show: its labels, buttons, lists,
// menus and tips, joined by "|".
QString textosDe(const QWidget *dialogo)
{
    // findChildren goes down through every level and takes hidden widgets as well, so a word found
    // here may belong to a list that is closed or a part not shown at that moment. That suits the
    // tests that look for a word that must not turn up anywhere in a dialog.
    QStringList t;
    for (const QLabel *l : dialogo->findChildren<QLabel *>())
        t << l->text();
    for (const QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
        t << b->text();
    // The entries of a drop-down are data of its model, not child widgets, so they have to be read
    // one by one.
    for (const QComboBox *c : dialogo->findChildren<QComboBox *>()) {
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    }
    for (const QAction *a : dialogo->findChildren<QAction *>())
        t << a->text();
    for (const QWidget *w : dialogo->findChildren<QWidget *>())
        t << w->toolTip();
    t.removeAll(QString());
    return t.join(u'|');
}

// When the text control is not found, one line that no report holds is returned. A caller's
// comparison then fails and prints that line, instead of the test crashing on a null pointer or
// passing on an empty list.
QStringList textoVentana(QWidget *w)
{
    auto *t = control<QTextEdit>(w, QStringLiteral("texto_informe"));
    return t ? lineas(t->toPlainText()) : QStringList{QStringLiteral("<no report text>")};
}

// The lines of a PDF as pdftotext reads them, or why it could not.
QStringList leerPdf(const QString &archivo, QString *error)
{
    // The error string decides the result, so callers hand in a fresh, empty one and check it
    // before they look at the lines. Text that came with an error is dropped, so a half-read PDF
    // is not compared.
    const QString texto = textoDePdf(archivo, {}, error);
    return error->isEmpty() ? lineas(texto) : QStringList{};
}

// Whether every font of a PDF is embedded, as pdffonts lists them.
QString fuentesIncrustadas(const QString &archivo)
{
    // The result is empty when all is well and otherwise says what went wrong. Callers check
    // isEmpty() and print the rest, so a missing program, a failed run and a font left out each
    // give their own message.
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (programa.isEmpty())
        return QStringLiteral("pdffonts is missing: run tools/setup.sh --tests");
    QProcess p;
    p.start(programa, {archivo});
    // The wait has a limit of 60 seconds, so a program that hangs fails the test instead of
    // blocking the run.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdffonts failed");
    const QStringList filas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The first two rows of the listing are the headings and the dashes under them. Fewer than
    // three rows therefore means that no font is listed, and that counts as a failure: the loop
    // below would otherwise have nothing to check and would pass.
    if (filas.size() < 3)
        return QStringLiteral("no fonts in the PDF");
    for (const QString &fila : filas.mid(2)) {
        // name type encoding emb sub uni object ID
        const QStringList columnas = fila.simplified().split(u' ');
        // The column is counted from the right because a type such as "CID TrueType" has a space
        // in it and shifts the columns counted from the left. From the end, the order is ID,
        // object, uni, sub, emb, so emb is the fifth: size() - 5. A row too short to hold it is
        // reported as well.
        if (columnas.size() < 7 || columnas[columnas.size() - 5] != QLatin1String("yes"))
            return QStringLiteral("font not embedded: ") + fila;
    }
    return {};
}

// Every line of the report that a page has room for is a line of the PDF.
QString compararConPdf(const QStringList &informe, const QStringList &pdf)
{
    // The check goes one way: the PDF may hold lines that the window does not. A line over 70
    // characters is passed over because the page may wrap it in two, and neither half would equal
    // the whole. The first line missing ends the search and is returned with the PDF's text; an
    // empty result means that none is missing.
    for (const QString &linea : informe) {
        if (linea.size() <= 70 && !pdf.contains(linea))
            return QStringLiteral("\"%1\" is not in the PDF:\n%2").arg(linea, pdf.join(u'\n'));
    }
    return {};
}

QByteArray bytesDe(const QString &archivo)
{
    // A file that cannot be opened gives a marker and not an empty array, so a test that expects
    // certain bytes fails with a message that tells a missing file from an empty one.
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Files in a folder besides the ones expected: what a failed save left.
QStringList sobrantes(const QString &carpeta, const QStringList &esperados)
{
    // Hidden files are listed too, since a temporary file may carry a name that starts with a dot.
    // Folders are not: in fallos() the folder that stands where the PDF should go is not counted
    // as left over.
    QStringList otros = QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &e : esperados)
        otros.removeAll(e);
    return otros;
}

// Finds a dialog or message by its object name among the window's children, at any depth, and
// passes over the ones that exist but are hidden. Pending events are handled first, so that a
// dialog just asked for has been shown and one just closed is gone. Null means that none is
// visible, which some tests expect: guardarPdf() uses it to prove that no error message came up.
template <class T>
T *hijoVisible(QWidget *w, const QString &nombre)
{
    procesar();
    for (T *hijo : w->findChildren<T *>(nombre)) {
        if (hijo->isVisible())
            return hijo;
    }
    return nullptr;
}

} // namespace

// The report window, driven from the results of real evaluations.
class PruebaVentanaInforme : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared, initTestCase() once before the
    // rest. A slot whose name ends in _data is not a test: it fills the table of rows for the test
    // of the same name, which then runs once per row. A test added here has to stay under "private
    // slots" to be run at all.
    void initTestCase();
    void contenido_data();
    void contenido();
    void entradaIncorrecta_data();
    void entradaIncorrecta();
    void camposParaElSiguiente();
    void modalYVuelta();
    void teclado_data();
    void teclado();
    void soloLectura();
    void cambiosAlLector();
    void camposLeidosEnteros_data();
    void camposLeidosEnteros();
    void acentoTecleado();
    void guardarPdf();
    void sinCarpetaDocumentos();
    void reemplazar_data();
    void reemplazar();
    void fallos_data();
    void fallos();
    void imprimir();
    void imprimirSinModulo();
    void imprimirSinImpresora();
    void limiteDeLinea_data();
    void limiteDeLinea();

private:
    // Holds the Documents folder, the settings folder and the files that the tests write.
    // QTemporaryDir deletes it with all its contents when the test object is destroyed.
    QTemporaryDir temporal;
    QString documentos;
};

// Prepares what the whole run shares. A check that fails here stops the run before the first test,
// so no test has to ask again whether the translations or the folders are there.
void PruebaVentanaInforme::initTestCase()
{
    // As the program does at start-up: Qt's dialogs in Spanish.
    QVERIFY2(traducirDialogosDeQt(), "Qt's translations are missing: run tools/setup.sh");
    // This slot takes the place of the base class's slot of the same name, which Qt Test would not
    // call by itself, so it is called by hand.
    PruebaDeVentanas::initTestCase();
    QVERIFY(temporal.isValid());
    // A Documents folder of the test's own, with a space and an "ñ".
    documentos = temporal.filePath(QStringLiteral("Mis documentos de España"));
    QVERIFY(QDir().mkpath(documentos));
    const QString configuracion = temporal.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(configuracion));
    // On Linux QStandardPaths learns where Documents is from user-dirs.dirs, in the folder that
    // XDG_CONFIG_HOME names. The path goes between double quotes, as that format asks, which also
    // lets it hold spaces.
    QFile dirs(configuracion + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documentos.toUtf8() + "\"\n");
    dirs.close();
    // Set once the file is written and closed, and before any window is opened, so that the first
    // question about the Documents folder already gets the test's own.
    qputenv("XDG_CONFIG_HOME", configuracion.toUtf8());
}

// Each row gives an activity, its answers, the loads typed and the lines expected. In the unit,
// the last answer, 0 stands for Libras and 1 for Kilogramos, and the loads are typed in that unit.
// In the expected lines a pound is 0,453 Kilogramos: 20 × 0,453 = 9,06. Figures are rounded to two
// decimals, so a change to the factor or to the rounding shows up in nearly every row.
void PruebaVentanaInforme::contenido_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("opciones"); // the unit last
    QTest::addColumn<QString>("carga");
    QTest::addColumn<QString>("sostenida");
    QTest::addColumn<QStringList>("esperadas");
    QTest::addColumn<QStringList>("ausentes"); // beginnings of lines that must not be there

    // 20 ÷ 15,4 = 1,2987, shown as 1,30, and 20 - 15,4 = 4,6 Libras over. The limit in the other
    // unit is 15,4 × 0,453 = 6,976, shown as 6,98.
    QTest::newRow("two-hand lift, above")
        << 0 << QList<int>{2, 6, 0, 0} << "20" << QString()
        << QStringList{doc("Peso recomendado para levantamientos a dos manos (75 % de las mujeres)"),
                       doc("Rango de levantamiento: Del piso a la altura de la cabeza (de 0 a 183 cm)"),
                       "Frecuencia de levantamiento: 12 por minuto",
                       doc("Tamaño de la caja: 75 cm (29,5 pulgadas)"),
                       doc("Peso máximo recomendado: 15,4 Libras (6,98 Kilogramos)"),
                       doc("Peso real de la carga: 20 Libras (≈ 9,06 Kilogramos)"),
                       doc("Índice (peso real ÷ peso recomendado): 1,30"),
                       doc("Conclusión: Supera el valor recomendado en 4,6 Libras")}
        << QStringList{};
    // A load equal to the limit is still within it: 14,3 ÷ 14,3 = 1,00 and the verdict is the
    // favourable one. It fixes which side of the comparison the equal case falls on.
    QTest::newRow("one-hand lift, exactly 1.00")
        << 1 << QList<int>{0, 1, 0, 0, 0, 0} << "14,3" << QString()
        << QStringList{"Postura: De pie",
                       "Sexo: Femenino",
                       "Edad: Menor de 40 años",
                       doc("Distancia de alcance: 65 cm (25,6 pulgadas)"),
                       "Frecuencia: Menos de un levantamiento por minuto",
                       doc("Peso máximo recomendado: 14,3 Libras (6,48 Kilogramos)"),
                       doc("Peso real de la carga: 14,3 Libras (≈ 6,48 Kilogramos)"),
                       doc("Índice (peso real ÷ peso recomendado): 1,00"),
                       "Conclusión: Dentro del valor recomendado"}
        << QStringList{};
    // 55,3 ÷ 55 = 1,00545, which rounds up to 1,01, so a load only 0,3 Libras over does not show
    // the same index as one at the limit. This load is typed with a decimal point and is reported
    // with a comma.
    QTest::newRow("two-hand carry, just above")
        << 2 << QList<int>{0, 6, 1, 0} << "55.3" << QString()
        << QStringList{"Peso máximo recomendado para acarreos a dos manos",
                       "Distancia del acarreo: 2 m 13 cm (7 pies)",
                       "Frecuencia del acarreo: Uno cada 8 horas",
                       "Nivel del acarreo: Al nivel de las rodillas",
                       doc("Peso máximo recomendado: 55 Libras (24,92 Kilogramos)"),
                       doc("Peso real de la carga: 55,3 Libras (≈ 25,05 Kilogramos)"),
                       doc("Índice (peso real ÷ peso recomendado): 1,01"),
                       doc("Conclusión: Supera el valor recomendado en 0,3 Libras")}
        << QStringList{};
    // The load is typed in kilograms and the limit is kept in pounds: 6,5 ÷ 0,453 = 14,349, shown
    // as 14,35 Libras, and 14,349 ÷ 15,4 = 0,93. The unit typed comes first in the line and the
    // converted one goes in brackets.
    QTest::newRow("one-hand carry, kilograms with a comma")
        << 3 << QList<int>{0, 0, 1} << "6,5" << QString()
        << QStringList{"Peso máximo recomendado para acarreos a una mano",
                       "Distancia del acarreo: 30 m 50 cm (100 pies)",
                       "Frecuencia del acarreo: Menos de un acarreo por minuto",
                       doc("Peso máximo recomendado: 15,4 Libras (6,98 Kilogramos)"),
                       doc("Peso real de la carga: 6,5 Kilogramos (≈ 14,35 Libras)"),
                       doc("Índice (peso real ÷ peso recomendado): 0,93"),
                       "Conclusión: Dentro del valor recomendado"}
        << QStringList{};
    // With no load typed there is nothing to compare, so the report keeps the limit and leaves out
    // the whole group of load, index and verdict, without empty lines in their place.
    QTest::newRow("one-hand carry, no load")
        << 3 << QList<int>{2, 1, 0} << QString() << QString()
        << QStringList{"Distancia del acarreo: 91 m 45 cm (300 pies)",
                       "Frecuencia del acarreo: Más de un acarreo por minuto",
                       doc("Peso máximo recomendado: 9,2 Libras (4,17 Kilogramos)")}
        << QStringList{"Peso real", "Índice", "Conclusión"};
    // The two forces are judged apart, each with its own limit, index and verdict: 30,5 ÷ 37 =
    // 0,82 is within, while 25 ÷ 22 = 1,14 is over by 3 Libras. One row with both outcomes shows
    // that neither verdict is taken from the other force.
    QTest::newRow("push, both forces")
        << 4 << QList<int>{2, 3, 1, 0} << "30.5"
        << "25"
        << QStringList{"Pesos recomendados para empujar objetos a dos manos",
                       "Distancia empujada: 15 m 24 cm (50 pies)",
                       "Frecuencia de empuje: Uno cada 2 minutos",
                       "Altura de las manos: Al nivel de los codos",
                       doc("Peso máximo inicial: 37 Libras (16,76 Kilogramos)"),
                       doc("Peso máximo sostenido: 22 Libras (9,97 Kilogramos)"),
                       doc("Fuerza inicial medida: 30,5 Libras (≈ 13,82 Kilogramos)"),
                       doc("Índice de la fuerza inicial: 0,82"),
                       "Conclusión sobre la fuerza inicial: Dentro del valor recomendado",
                       doc("Fuerza sostenida medida: 25 Libras (≈ 11,33 Kilogramos)"),
                       doc("Índice de la fuerza sostenida: 1,14"),
                       doc("Conclusión sobre la fuerza sostenida: Supera el valor recomendado en 3 Libras")}
        << QStringList{};
    // These answers have no limit in the tables. The load is still reported, 9,06 ÷ 0,453 = 20
    // Libras, but there is nothing to divide by, so no index may appear and the conclusion says
    // why.
    QTest::newRow("pull, no value")
        << 5 << QList<int>{1, 0, 0, 1} << "9,06" << QString()
        << QStringList{"Pesos recomendados para jalar objetos a dos manos",
                       "Distancia jalada: 7 m 62 cm (25 pies)",
                       "Frecuencia del jalón: Uno cada 6 segundos",
                       "Altura de las manos: Al nivel de los hombros",
                       "Pesos máximos recomendados: No se puede calcular el peso máximo para la "
                       "frecuencia dada",
                       doc("Fuerza inicial medida: 9,06 Kilogramos (≈ 20 Libras)"),
                       "Conclusión: Fuera de las tablas: no hay valor recomendado para esta tarea"}
        << QStringList{"Índice", "Peso máximo inicial"};
    // The limit, 19,8 Libras, is 8,9694 Kilogramos and is shown as 8,97. Typing that 8,97 back
    // gives 19,8013 Libras, a hair over the exact limit. The verdict must still be the favourable
    // one: a user who copies the figure on the screen may not be told that it is too much.
    QTest::newRow("one hand, kilograms as shown")
        << 6 << QList<int>{1, 0, 1, 1} << "8,97" << QString()
        << QStringList{"Peso recomendado para jalar objetos a una mano",
                       "Actividad: Jalar",
                       "Frecuencia: Menos de una vez por minuto",
                       "Mano que usa: La mano que no domina",
                       doc("Peso máximo recomendado: 19,8 Libras (8,97 Kilogramos)"),
                       doc("Peso real de la carga: 8,97 Kilogramos (≈ 19,8 Libras)"),
                       doc("Índice (peso real ÷ peso recomendado): 1,00"),
                       "Conclusión: Dentro del valor recomendado"}
        << QStringList{};
}

// The report holds every question and answer, both units, the index and
// the verdict; the window, the clipboard's plain and formatted text read
// the same.
void PruebaVentanaInforme::contenido()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, opciones);
    QFETCH(QString, carga);
    QFETCH(QString, sostenida);
    QFETCH(QStringList, esperadas);
    QFETCH(QStringList, ausentes);

    QWidget *w = abrirInforme(actividad, opciones);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quilmar, Informe de la evaluación"));
    // An empty column means that the field is left untouched, which is how the row without a load
    // and the rows with a single load are run.
    if (!carga.isEmpty())
        QVERIFY(escribir(w, QStringLiteral("carga"), carga));
    if (!sostenida.isEmpty())
        QVERIFY(escribir(w, QStringLiteral("sostenida"), sostenida));
    QVERIFY(escribir(w, QStringLiteral("empresa"), QStringLiteral("Almacén Ñandú")));
    QVERIFY(escribir(w, QStringLiteral("evaluador"), QStringLiteral("Ana")));

    // Read once, after the last field is typed, and used as the reference for the rest of the
    // test, the clipboard included. Nothing below may change the report.
    const QStringList texto = textoVentana(w);
    QCOMPARE(texto.value(0), QStringLiteral("Informe de la evaluación"));
    QVERIFY2(texto.value(1).startsWith(QStringLiteral("Quilmar ")), qPrintable(texto.value(1)));
    QCOMPARE(texto.value(2),
             QStringLiteral("Resultados del ") + informe::fechaEnEspanol(resultadoAbierto().registro.momento));
    QVERIFY(texto.contains(QStringLiteral("Empresa o área: Almacén Ñandú")));
    QVERIFY(texto.contains(QStringLiteral("Evaluador: Ana")));
    // The field "puesto" was not filled in, so its line must be missing altogether, not present
    // with nothing after the colon.
    QVERIFY(!texto.join(u'\n').contains(QStringLiteral("Puesto o tarea")));
    const Registro &r = resultadoAbierto().registro;
    // Goes through the recorded answers themselves, so a question added to an activity is checked
    // here with no change to the table of rows. The line expected is put through lineas() as the
    // window's text was, to make their spaces comparable.
    for (int paso = 0; paso < r.respuestas.size(); ++paso) {
        const QString linea =
            lineas(redaccion::pregunta(r, paso) + QStringLiteral(": ") + redaccion::respuesta(r, paso)).value(0);
        QVERIFY2(texto.contains(linea), qPrintable(linea));
    }
    // Written here with decimal commas.
    for (const QString &e : esperadas)
        QVERIFY2(texto.contains(lineas(doc(e)).value(0)),
                 qPrintable(e + QStringLiteral("\nnot in:\n") + texto.join(u'\n')));
    // Compared by how a line begins: a word such as "Índice" may stand in the middle of another
    // sentence without meaning that an index was given.
    for (const QString &a : ausentes) {
        for (const QString &l : texto)
            QVERIFY2(!l.startsWith(a), qPrintable(l));
    }
    QVERIFY(texto.last().endsWith(QStringLiteral("no es una evaluación completa del riesgo.")));

    // Emptied first, so that text left by an earlier copy cannot pass for the result of this one.
    QGuiApplication::clipboard()->clear();
    QVERIFY(pulsar(w, QStringLiteral("cb_copiar")));
    const QMimeData *datos = QGuiApplication::clipboard()->mimeData();
    QVERIFY(datos && datos->hasText() && datos->hasHtml());
    QCOMPARE(lineas(datos->text()), texto);
    // The formatted copy is loaded into a document of its own and read back as plain text. That
    // compares what a word processor would show, whatever tags the HTML uses.
    QTextDocument formateado;
    formateado.setHtml(datos->html());
    QCOMPARE(lineas(formateado.toPlainText()), texto);
}

// Each row pairs a text that must be refused with a repair that must be accepted, so the test also
// proves that the field recovers. Units are 0 for Libras and 1 for Kilogramos. The last column is
// the load as the report words it, with the conversion at 0,453: 12 × 0,453 = 5,436, shown as
// 5,44.
void PruebaVentanaInforme::entradaIncorrecta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QString>("arreglo");
    QTest::addColumn<int>("unidadArreglo");
    QTest::addColumn<QString>("linea"); // what the fixed load reads

    QTest::newRow("letters") << "12a" << 0 << "12" << 0 << doc("12 Libras (≈ 5,44 Kilogramos)");
    QTest::newRow("exponent") << "1e2" << 0 << "100" << 0 << doc("100 Libras (≈ 45,3 Kilogramos)");
    // One separator is taken as the decimal one, be it a point or a comma. Both in one number are
    // refused, not guessed at, since a wrong guess could change the load a thousand times over.
    QTest::newRow("grouping") << "1.000,5" << 1 << "1000" << 1 << doc("1000 Kilogramos (≈ 2207,51 Libras)");
    QTest::newRow("zero") << "0" << 0 << "0,5" << 0 << doc("0,5 Libras (≈ 0,23 Kilogramos)");
    QTest::newRow("negative") << "-3" << 1 << "3" << 1 << doc("3 Kilogramos (≈ 6,62 Libras)");
    QTest::newRow("a third decimal") << "6,801" << 1 << "6,8" << 1 << doc("6,8 Kilogramos (≈ 15,01 Libras)");
    QTest::newRow("too light") << "0,004" << 1 << "0,01" << 1 << doc("0,01 Kilogramos (≈ 0,02 Libras)");
    // 0,01 Libras is 0,00453 Kilogramos, which would be shown as 0,00 in the other unit. 0,02
    // Libras is 0,00906, shown as 0,01, and is the lightest load in pounds that this row takes.
    QTest::newRow("too light in pounds") << "0.01" << 0 << "0.02" << 0 << doc("0,02 Libras (≈ 0,01 Kilogramos)");
    // The text stays the same and only the unit changes. 1500 Kilogramos is refused, though an
    // earlier row takes 1000, and 1500 Libras is just 679,5 Kilogramos.
    QTest::newRow("too heavy in kilograms, fine in pounds")
        << "1500" << 1 << "1500" << 0 << doc("1500 Libras (≈ 679,5 Kilogramos)");
}

// A load that cannot be read is said so next to the field, and the report
// holds no load, index or verdict until it is fixed.
void PruebaVentanaInforme::entradaIncorrecta()
{
    QFETCH(QString, texto);
    QFETCH(int, unidad);
    QFETCH(QString, arreglo);
    QFETCH(int, unidadArreglo);
    QFETCH(QString, linea);

    // The unit goes in as the last answer of the evaluation, so the field starts in it with no
    // click on the unit's options.
    QWidget *w = abrirInforme(3, {0, 0, unidad});
    QVERIFY(w);
    auto *error = control<QLabel>(w, QStringLiteral("carga_error"));
    auto *unidadCarga = control<EleccionUnidad>(w, QStringLiteral("carga_unidad"));
    QVERIFY(error && unidadCarga);
    QCOMPARE(unidadCarga->unidad(), unidad); // the results window's unit
    QVERIFY(!error->isVisible());
    QVERIFY(escribir(w, QStringLiteral("carga"), texto));
    QVERIFY(error->isVisible());
    // The label is compared with what the reader of loads answers for the same text and unit, so
    // the wording can change without touching this test. The next check is needed because two
    // empty texts would be equal too.
    QCOMPARE(error->text(), informe::leerCarga(texto, qint16(unidad)).error);
    QVERIFY(!error->text().isEmpty());
    // Said to a screen reader once, as it appears, the focus left in the
    // field; coming back to the field, it hears only that the value is not valid.
    QCOMPARE(control<QWidget>(w, QStringLiteral("carga"))->accessibleDescription(), QStringLiteral("Valor no válido."));
    QCOMPARE(accesible::ultimoAnuncio(w), error->text());
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("carga")));
    // The whole group must go, not only the index: a load line with the old figure next to an
    // error would be read as valid.
    for (const QString &l : textoVentana(w)) {
        QVERIFY2(!l.startsWith(QStringLiteral("Peso real")) && !l.startsWith(QStringLiteral("Índice"))
                     && !l.startsWith(QStringLiteral("Conclusión")),
                 qPrintable(l));
    }

    // Only what differs is changed. In the row whose text stays the same nothing is typed again,
    // which proves that a change of unit alone has the field read anew and its error taken away.
    if (unidadArreglo != unidad)
        QVERIFY(pulsar(w, QStringLiteral("carga_unidad(%1)").arg(unidadArreglo)));
    if (arreglo != texto)
        QVERIFY(escribir(w, QStringLiteral("carga"), arreglo));
    QVERIFY(!error->isVisible());
    QVERIFY(control<QWidget>(w, QStringLiteral("carga"))->accessibleDescription().isEmpty());
    QVERIFY2(textoVentana(w).contains(lineas(QStringLiteral("Peso real de la carga: ") + linea).value(0)),
             qPrintable(textoVentana(w).join(u'\n')));
    // The index and the verdict, said as they appear.
    const QString dicho = accesible::ultimoAnuncio(w);
    QVERIFY2(dicho.startsWith(QStringLiteral("Índice (peso real ÷ peso recomendado): "))
                 && dicho.contains(QStringLiteral("Conclusión: ")),
             qPrintable(dicho));
}

// The fields typed in one report are offered in the next one of the run.
void PruebaVentanaInforme::camposParaElSiguiente()
{
    // The first report is filled in completely and closed, then the results window is left, so the
    // second one comes from a new evaluation. It is of another activity, with other questions,
    // which shows that the fields kept do not depend on the task.
    QWidget *w = abrirInforme(3, {0, 0, 0});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("empresa"), QStringLiteral("Fábrica Norte")));
    QVERIFY(escribir(w, QStringLiteral("puesto"), QStringLiteral("Paletizado")));
    QVERIFY(escribir(w, QStringLiteral("evaluador"), QStringLiteral("Luis")));
    QVERIFY(escribir(w, QStringLiteral("observaciones"), QStringLiteral("Turno de noche.\nSin ayudas.")));
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("12")));
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
    QVERIFY(!ventana(QStringLiteral("Informe")));
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));

    w = abrirInforme(1, {0, 0, 0, 0, 0, 0});
    QVERIFY(w);
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("empresa"))->text(), QStringLiteral("Fábrica Norte"));
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("puesto"))->text(), QStringLiteral("Paletizado"));
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("evaluador"))->text(), QStringLiteral("Luis"));
    QCOMPARE(control<QPlainTextEdit>(w, QStringLiteral("observaciones"))->toPlainText(),
             QStringLiteral("Turno de noche.\nSin ayudas."));
    // The load belongs to the task, not to the workplace.
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("carga"))->text(), QString());
    const QStringList texto = textoVentana(w);
    QVERIFY(texto.contains(QStringLiteral("Puesto o tarea: Paletizado")));
    QVERIFY(texto.contains(QStringLiteral("Postura: De pie")));
}

// The report is modal to the results window; closing it, by its button,
// Escape or its close box, gives the results window back as it was.
void PruebaVentanaInforme::modalYVuelta()
{
    // One whole round for each way to close: 0 is the button, 1 is Escape and 2 is the close box.
    // Every round starts from a new evaluation, so the state left by one way cannot help the next.
    for (int manera = 0; manera < 3; ++manera) {
        QWidget *asistente = abrirActividad(Actividad::Push2);
        QVERIFY(asistente);
        QVERIFY(responder(asistente, {0, 0, 0, 1}));
        QWidget *respuestas = ventana(QStringLiteral("Respuestas"));
        QVERIFY(respuestas);
        // The evaluation was answered with 1 as its unit, and the results are switched to the
        // other one here. The report has to open in the unit now on the screen, so the two checks
        // further down expect 0; a report that went back to the original answer would give 1.
        QVERIFY(pulsar(respuestas, QStringLiteral("cb_unidades")));
        QVERIFY(pulsar(respuestas, QStringLiteral("Option1")));
        // Taken after the change of unit, as the text that must still be there when the report has
        // closed.
        const QString resultado = textoResultado();
        QVERIFY(pulsar(respuestas, QStringLiteral("cb_informe")));
        QWidget *w = ventana(QStringLiteral("Informe"));
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->parentWidget(), respuestas);
        QCOMPARE(w->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), w);
        QCOMPARE(QApplication::activeWindow(), w);
        // The loads start in the unit the results window shows now.
        QCOMPARE(control<EleccionUnidad>(w, QStringLiteral("carga_unidad"))->unidad(), 0);
        QCOMPARE(control<EleccionUnidad>(w, QStringLiteral("sostenida_unidad"))->unidad(), 0);
        if (manera == 0)
            QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
        else if (manera == 1)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            QVERIFY(w->close());
        procesar();
        QVERIFY2(!ventana(QStringLiteral("Informe")), qPrintable(QString::number(manera)));
        QCOMPARE(QApplication::activeWindow(), respuestas);
        QCOMPARE(textoResultado(), resultado);
        // The frame of units open, its option marked and its button disabled are the state that
        // the two clicks left. They are checked one by one because the text of the results alone
        // would not show that the frame had closed.
        QVERIFY(control<QWidget>(respuestas, QStringLiteral("Frame3"))->isVisible());
        QVERIFY(control<QAbstractButton>(respuestas, QStringLiteral("Option1"))->isChecked());
        QVERIFY(!control<QWidget>(respuestas, QStringLiteral("cb_unidades"))->isEnabled());
        QVERIFY(pulsar(respuestas, QStringLiteral("cb_regresar")));
    }
}

// The order expected for Tab, by object name. A pair of units is a single stop, at the option
// marked, hence the "(0)" that follows from the last answer. The second force adds two stops
// between the first load and the buttons. A new control in the window needs its place in this
// list.
void PruebaVentanaInforme::teclado_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<int>>("opciones");
    QTest::addColumn<QStringList>("orden");
    const QStringList botones = {"cb_anadir_foto", "cb_pegar_foto", "texto_informe", "cb_imprimir",
                                 "cb_guardar",     "cb_copiar",     "cb_agregar",    "cb_cerrar"};
    QTest::newRow("one load") << 3 << QList<int>{0, 0, 0}
                              << QStringList{"empresa",       "puesto", "evaluador",
                                             "observaciones", "carga",  "carga_unidad(0)"}
                                     + botones;
    QTest::newRow("two forces") << 5 << QList<int>{0, 0, 0, 0}
                                << QStringList{"empresa", "puesto",          "evaluador", "observaciones",
                                               "carga",   "carga_unidad(0)", "sostenida", "sostenida_unidad(0)"}
                                       + botones;
}

// Tab goes top to bottom; every field has a label with a mnemonic of its
// own that names it to a screen reader; Enter in a field moves on.
void PruebaVentanaInforme::teclado()
{
    QFETCH(int, actividad);
    QFETCH(QList<int>, opciones);
    QFETCH(QStringList, orden);

    QWidget *w = abrirInforme(actividad, opciones);
    QVERIFY(w);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, orden.first()));
    // The name is noted before each Tab, so the first one is the control that had the focus on
    // opening. There are as many presses as names; the last one leaves "cb_cerrar", and where it
    // lands is not looked at.
    QStringList visto;
    for (int i = 0; i < orden.size(); ++i) {
        visto << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visto, orden);

    QStringList mnemonicos;
    // Letters are gathered from all the buttons first and from the fields' labels after, into one
    // list, since a letter shared by a button and a label clashes just as two labels would. The
    // letter is the one after the first "&", in lower case: "&Añadir" gives "a".
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
        if (b->text().contains(u'&'))
            mnemonicos << b->text().section(u'&', 1).left(1).toLower();
    }
    // The part of the order before "cb_imprimir" holds the fields, the photo buttons and the
    // report's text. The text is included, so it needs a label of its own too.
    for (const QString &nombre : orden.mid(0, orden.indexOf(QStringLiteral("cb_imprimir")))) {
        // A button says what it does by itself.
        if (nombre.startsWith(QStringLiteral("cb_")))
            continue;
        QWidget *campo = control<QWidget>(w, nombre);
        // A unit's option is named by the label of its pair.
        if (auto *par = qobject_cast<EleccionUnidad *>(campo->parentWidget()))
            campo = par;
        QLabel *etiqueta = nullptr;
        // The label is found through its buddy, which is also what makes its mnemonic jump to the
        // field. One that merely stands beside the field, with no buddy set, does not count.
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (l->buddy() == campo)
                etiqueta = l;
        }
        QVERIFY2(etiqueta, qPrintable(nombre));
        QVERIFY2(etiqueta->text().contains(u'&'), qPrintable(etiqueta->text()));
        mnemonicos << etiqueta->text().section(u'&', 1).left(1).toLower();
        // Assistive technology is told which label names the field.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(campo);
        QVERIFY(a);
        bool nombrado = false;
        for (const auto &[otro, relacion] : a->relations(QAccessible::Label))
            nombrado = nombrado || otro->object() == etiqueta;
        // A list tells no label: it is named after it.
        if (qobject_cast<QAbstractItemView *>(campo))
            nombrado = a->text(QAccessible::Name).startsWith(QString(etiqueta->text()).remove(u'&'));
        QVERIFY2(nombrado, qPrintable(nombre + u' ' + a->text(QAccessible::Name)));
    }
    // A set drops repeated letters, so both sizes are equal only when no letter is used twice.
    const QStringList unicos(QSet<QString>(mnemonicos.begin(), mnemonicos.end()).values());
    QCOMPARE(unicos.size(), mnemonicos.size());

    // The report itself is text a screen reader can read.
    QAccessibleInterface *a =
        QAccessible::queryAccessibleInterface(control<QWidget>(w, QStringLiteral("texto_informe")));
    QVERIFY(a && a->textInterface());
    QVERIFY(a->textInterface()
                ->text(0, a->textInterface()->characterCount())
                .contains(QStringLiteral("Informe de la evaluación")));

    // Enter in a field goes on to the next one and presses nothing.
    control<QWidget>(w, QStringLiteral("empresa"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    procesar();
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("puesto")));
    QCOMPARE(QApplication::activeModalWidget(), w);
    // The keypad's Enter too, after a load typed on the keypad.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    procesar();
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("evaluador")));
    control<QWidget>(w, QStringLiteral("cb_copiar"))->setFocus();
    // Emptied before the key is pressed, so the text found afterwards can only come from the
    // button that Enter pressed.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    procesar();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Informe de la evaluación")));
    // On a button it presses it.
    control<QWidget>(w, QStringLiteral("cb_cerrar"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    procesar();
    QVERIFY(!ventana(QStringLiteral("Informe")));
}

// What the user types, and the report made of it, is shaped in full,
// whatever the window's own captions are set with: an accent typed as a
// letter and a combining mark shows as the one accented letter.
void PruebaVentanaInforme::acentoTecleado()
{
    // Finds the editable widgets by their type and not from a list, so a field added later is
    // checked without anyone remembering to add it here.
    QWidget *w = abrirInforme(3, {0, 0, 0});
    QVERIFY(w);
    QStringList campos;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        QFont fuente = c->font();
        // A text edit draws with the default font of its document, which may differ from the
        // widget's font, so that is the one to look at.
        if (auto *t = qobject_cast<QTextEdit *>(c))
            fuente = t->document()->defaultFont();
        else if (!qobject_cast<QLineEdit *>(c) && !qobject_cast<QPlainTextEdit *>(c))
            continue;
        campos << c->objectName();
        QVERIFY2(acentoTecleadoEnUnaLetra(fuente), qPrintable(c->objectName()));
    }
    // Proves that the loop above did reach the fields: had the search found nothing, every check
    // inside it would have been skipped and the test would pass.
    for (const char *campo : {"empresa", "puesto", "evaluador", "carga", "observaciones", "texto_informe"})
        QVERIFY2(campos.contains(QLatin1String(campo)), campo);
}

// A kept report shown again: its fields read, not changed; the run's fields
// left alone; a button added by its owner sits before "Cerrar".
// The list of changes that comes as a load is typed leaves the focus in the
// field, is named with its count and is said once, after the verdict.
// (What a screen reader is told as focused is checked over AT-SPI.)
void PruebaVentanaInforme::cambiosAlLector()
{
    // These answers give the limit of 9,2 Libras seen in the row "one-hand carry, no load", so the
    // 10,5 typed below is over it by 1,3 and there are changes to propose.
    QWidget *w = abrirInforme(3, {2, 1, 0});
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    auto *lista = control<QListWidget>(w, QStringLiteral("lista_cambios"));
    QVERIFY(lista);
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("10,5")));
    procesar();
    QVERIFY(lista->isVisible() && lista->count() == 2);
    // The first change is already the current row while the focus is still in the field, so
    // choosing a row must not bring the focus along.
    QCOMPARE(lista->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("carga")));
    QCOMPARE(lista->accessibleName(),
             QStringLiteral("Cambios que dejan la carga dentro del valor recomendado: 2 cambios posibles."));
    // The announcement is one text with a fixed order: the index at the start and the number of
    // changes at the end. Both ends are checked, and the middle is left free.
    const QString dicho = accesible::ultimoAnuncio(w);
    QVERIFY2(dicho.startsWith(QStringLiteral("Índice"))
                 && dicho.endsWith(QStringLiteral("Libras. 2 cambios posibles.")),
             qPrintable(dicho));
    // The same list, with other indices, is not said again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    procesar();
    QCOMPARE(lista->count(), 2);
    QVERIFY(accesible::ultimoAnuncio(w) != dicho);
    QVERIFY2(!accesible::ultimoAnuncio(w).contains(QStringLiteral("cambios posibles")),
             qPrintable(accesible::ultimoAnuncio(w)));
    w->close();
}

// The values have different lengths, down to a single character, where losing the last one would
// leave nothing to read. Activity 4 is there for its second force field.
void PruebaVentanaInforme::camposLeidosEnteros_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QString>("valor");
    QTest::newRow("words") << 3 << "Almacén Norte";
    QTest::newRow("two digits, two forces") << 4 << "35";
    QTest::newRow("one digit") << 3 << "6";
}

// A screen reader reads every field of the report whole, its last
// character too.
void PruebaVentanaInforme::camposLeidosEnteros()
{
    QFETCH(int, actividad);
    QFETCH(QString, valor);
    // Activity 4 asks one question more than activity 3, the unit included in both, so each needs
    // a list of answers of its own length.
    QWidget *w = abrirInforme(actividad, actividad == 4 ? QList<int>{0, 0, 0, 0} : QList<int>{0, 0, 0});
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    // The fields, the loads and a photo's caption.
    QCOMPARE(w->findChildren<QLineEdit *>().size(), actividad == 4 ? 6 : 5);
    const QStringList mal = camposLeidosAMedias(w, valor);
    QVERIFY2(mal.isEmpty(), qPrintable(mal.join(u'\n')));
    w->close();
}

// The report is built by hand, not through the evaluation's windows, as one kept earlier would be.
// It is then given to a window opened for reading, with a widget of the test's own as its owner.
// The text, the look of the fields, the run's own fields and the order of Tab are checked in turn.
void PruebaVentanaInforme::soloLectura()
{
    informe::Informe guardado;
    // The answers are those of the row "push, both forces" without the unit, which belongs to the
    // loads and not to the task. The result is dereferenced with no check, so these numbers must
    // remain valid answers for activity 4.
    guardado.registro = *evaluacion::reconstruir(4, {2, 3, 1});
    guardado.registro.momento = QDateTime(QDate(2026, 12, 22), QTime(10, 41));
    guardado.campos = {QStringLiteral("Planta 2"), QStringLiteral("Carros"), QStringLiteral("Eva"),
                       QStringLiteral("Rampa")};
    // The two loads are in different units on purpose, so a window that showed both in a single
    // unit would fail. 11,33 Kilogramos is about 25 Libras, over the 22 that these answers allow,
    // while 30,5 is under its 37.
    guardado.carga = informe::Carga{30.5, 0};
    guardado.sostenida = informe::Carga{11.33, 1};
    // A value that differs from the kept report's "Planta 2". Further down the window must show
    // the kept one and this one must still be in the session: a report opened to be read neither
    // takes the run's fields nor writes to them.
    sesion().campos.empresa = QStringLiteral("Otra");

    QWidget padre;
    padre.setObjectName(QStringLiteral("Estudio"));
    padre.show();
    // Created with new and owned by the widget above, which deletes it if a check ends the test
    // before the window has been closed.
    auto *w = new VentanaInforme(guardado, 0, &padre, true);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QPushButton *anadir = w->agregarBoton(QStringLiteral("&Añadir al estudio"), QStringLiteral("cb_anadir"));
    procesar();
    QVERIFY(anadir->isVisible());

    QCOMPARE(textoVentana(w), lineas(informe::textoPlano(guardado)));
    QCOMPARE(w->informeActual(), guardado);
    // And they look it: drawn in the window's colour, not an editable
    // field's white, with no text pointer over them.
    const QColor fondo = w->palette().color(QPalette::Window);
    for (const char *nombre : {"empresa", "puesto", "evaluador", "carga", "sostenida", "observaciones"}) {
        auto *campo = control<QWidget>(w, QString::fromLatin1(nombre));
        QVERIFY2(campo, nombre);
        // A field is either a line edit or a plain text edit, and one of the two pointers is null.
        // If both were null the check would fail, so a field changed to another type does not slip
        // through.
        auto *l = qobject_cast<QLineEdit *>(campo);
        auto *p = qobject_cast<QPlainTextEdit *>(campo);
        QVERIFY2(l ? l->isReadOnly() : p && p->isReadOnly(), nombre);
        // The colour is taken from the field as drawn, since a style may paint something else than
        // its palette says. The point is 6 pixels in from the right edge, at half height, away
        // from the border and from short texts that start at the left.
        const QImage dibujo = campo->grab().toImage();
        const QColor visto = dibujo.pixelColor(dibujo.width() - 6, dibujo.height() / 2);
        QVERIFY2(
            visto == fondo,
            qPrintable(QStringLiteral("%1: %2, the window %3").arg(QLatin1String(nombre), visto.name(), fondo.name())));
        // A plain text edit keeps its pointer shape on its viewport, the inner widget that lies
        // under the mouse; asking the outer one would not give the shape that the user sees.
        QWidget *bajoElPuntero = p ? p->viewport() : campo;
        QVERIFY2(bajoElPuntero->cursor().shape() != Qt::IBeamCursor, nombre);
    }
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("carga"))->text(), QStringLiteral("30.5"));
    QCOMPARE(control<EleccionUnidad>(w, QStringLiteral("sostenida_unidad"))->unidad(), 1);
    QVERIFY(control<QPlainTextEdit>(w, QStringLiteral("observaciones"))->isReadOnly());
    QVERIFY(!control<EleccionUnidad>(w, QStringLiteral("carga_unidad"))->isEnabled());
    QCOMPARE(sesion().campos.empresa, QStringLiteral("Otra"));

    // The Tab order at the end of the row of buttons. "cb_agregar", a stop in a report that can be
    // edited, is not one here: from "cb_copiar" the focus goes to "cb_probar" if it is shown, then
    // to the owner's button and last to "cb_cerrar".
    control<QWidget>(w, QStringLiteral("cb_copiar"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A kept report whose load exceeds offers its changes to try.
    auto *probar = control<QWidget>(w, QStringLiteral("cb_probar"));
    QVERIFY(probar);
    // The button that tries a change and the list of changes come together: one shown without the
    // other would leave a button with nothing to act on, or a list with no use.
    QCOMPARE(probar->isVisible(), !control<QWidget>(w, QStringLiteral("lista_cambios"))->isHidden());
    if (probar->isVisible()) {
        QCOMPARE(QApplication::focusWidget(), probar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), anadir);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cb_cerrar"));
    QVERIFY(anadir->geometry().right() < control<QWidget>(w, QStringLiteral("cb_cerrar"))->x());
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
    QVERIFY(!ventana(QStringLiteral("Informe")));
}

// "Guardar PDF..." offers a name in the Documents folder; the PDF reads as
// the report does, accents included, with its fonts in it.
void PruebaVentanaInforme::guardarPdf()
{
#if defined(Q_OS_WIN)
    QSKIP("skipped on Windows: its Documents folder comes from the user's profile, which the test does not replace");
#endif
    // The last answer makes Kilogramos the unit, so 7,5 is about 16,56 Libras. The texts typed
    // next are full of accents and "ñ", which is what a font missing from the PDF would spoil.
    QWidget *w = abrirInforme(1, {2, 1, 2, 5, 1, 1});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("empresa"), QStringLiteral("Compañía Añil, área de envíos")));
    QVERIFY(escribir(w, QStringLiteral("observaciones"), QStringLiteral("Señalización pendiente")));
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("7,5")));
    QVERIFY(pulsar(w, QStringLiteral("cb_guardar")));
    auto *dialogo = hijoVisible<QFileDialog>(w, QStringLiteral("dialogo_guardar"));
    QVERIFY(dialogo);
    // Both paths are made canonical because the temporary folder may be reached through a symbolic
    // link, and then the same folder has two spellings.
    QCOMPARE(QDir(dialogo->directory()).canonicalPath(), QDir(documentos).canonicalPath());
    const QString rotulos = textosDe(dialogo);
    // The first letter is left out so that both "Fichero" and "fichero" are caught, in any of the
    // dialog's labels, lists or tips.
    QVERIFY2(!rotulos.contains(QStringLiteral("ichero")), qPrintable(rotulos));
    auto *v = static_cast<VentanaInforme *>(w);
    const QString nombre = informe::nombreArchivo(v->informeActual());
    QVERIFY(nombre.startsWith(QStringLiteral("Informe levantar o bajar a una mano ")));
    QCOMPARE(dialogo->selectedFiles().value(0), QDir(dialogo->directory()).filePath(nombre));
    const QString archivo = QDir(documentos).filePath(nombre);
    // QFileDialog makes accept() protected, while in QDialog it is public. The call through the
    // base class is allowed and, the function being virtual, still runs the file dialog's own
    // version, which takes the name chosen.
    static_cast<QDialog *>(dialogo)->accept();
    procesar();

    QVERIFY(QFileInfo::exists(archivo));
    QVERIFY(!hijoVisible<QMessageBox>(w, QStringLiteral("aviso_error")));
    QVERIFY(control<QLabel>(w, QStringLiteral("estado"))->text().contains(QDir::toNativeSeparators(archivo)));
    // Nothing but the PDF may be in the folder, hidden files included, so a save that worked has
    // also cleared away whatever it wrote on the side.
    QCOMPARE(sobrantes(documentos, {nombre}), QStringList());
    QString error;
    // What needs no reader has been checked by now, so a computer without one still tests the
    // dialog, the name and the file's existence before the rest is skipped.
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    const QStringList pdf = leerPdf(archivo, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList texto = textoVentana(w);
    QVERIFY(texto.contains(QStringLiteral("Empresa o área: Compañía Añil, área de envíos")));
    QVERIFY(texto.contains(QStringLiteral("Edad: De 51 a 60 años")));
    const QString diferencia = compararConPdf(texto, pdf);
    QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    QVERIFY(pdf.contains(QStringLiteral("Conclusión: Dentro del valor recomendado")));
    const QString fuentes = fuentesIncrustadas(archivo);
    QVERIFY2(fuentes.isEmpty(), qPrintable(fuentes));
    QVERIFY(QFile::remove(archivo));
}

// Where the system has no Documents folder, "Guardar PDF..." offers the
// home folder, as the README says, and never a folder that is not there.
void PruebaVentanaInforme::sinCarpetaDocumentos()
{
#if defined(Q_OS_WIN)
    QSKIP("skipped on Windows: its Documents folder comes from the user's profile, which the test does not replace");
#endif
    const QString fuera = documentos + QStringLiteral(" (fuera)");
    // The folder is renamed and not deleted, so the same one can come back. Its entry in
    // user-dirs.dirs stays, and now points to a place that does not exist.
    QVERIFY(QDir().rename(documentos, fuera));
    // A failed check returns from the test at once. The guard gives the folder its name back on
    // that way out too; without it the tests that follow would have no Documents folder.
    const auto devolver = qScopeGuard([&] { QDir().rename(fuera, documentos); });
    QWidget *w = abrirInforme(3, {0, 0, 0});
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("cb_guardar")));
    auto *dialogo = hijoVisible<QFileDialog>(w, QStringLiteral("dialogo_guardar"));
    QVERIFY(dialogo);
    QCOMPARE(QDir(dialogo->directory()).canonicalPath(), QDir::home().canonicalPath());
    static_cast<QDialog *>(dialogo)->reject();
    procesar();
    // Offering the folder, or cancelling the dialog, must not have created it again.
    QVERIFY(!QFileInfo::exists(documentos));
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
}

void PruebaVentanaInforme::reemplazar_data()
{
    QTest::addColumn<bool>("reemplaza");
    QTest::newRow("keep the file") << false;
    QTest::newRow("replace it") << true;
}

// A file of that name is replaced only when the user says so.
void PruebaVentanaInforme::reemplazar()
{
    QFETCH(bool, reemplaza);
    const QString carpeta = temporal.filePath(QStringLiteral("informes con ñ y espacios"));
    QVERIFY(QDir().mkpath(carpeta));
    const QString archivo = carpeta + QStringLiteral("/ya existe.pdf");
    {
        // The inner block ends before the window is opened, so the file is closed and its 18 bytes
        // are on the disk when the save finds it there.
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("el informe de ayer");
    }
    QWidget *w = abrirInforme(3, {1, 1, 0});
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("cb_guardar")));
    auto *dialogo = hijoVisible<QFileDialog>(w, QStringLiteral("dialogo_guardar"));
    QVERIFY(dialogo);
    dialogo->setDirectory(carpeta);
    // The name typed over the one offered, as a user does.
    auto *nombre = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(nombre);
    nombre->selectAll();
    QTest::keyClicks(nombre, QFileInfo(archivo).fileName());
    // Confirms that the dialog makes the intended path out of the bare name typed, before
    // accepting: otherwise the question to replace might never come, for a reason that has nothing
    // to do with it.
    QCOMPARE(dialogo->selectedFiles(), QStringList{archivo});
    static_cast<QDialog *>(dialogo)->accept();
    auto *pregunta = hijoVisible<QMessageBox>(w, QStringLiteral("pregunta_reemplazar"));
    QVERIFY(pregunta);
    QVERIFY(pregunta->text().contains(QDir::toNativeSeparators(archivo)));
    QVERIFY(pregunta->text().contains(QStringLiteral("¿Desea reemplazarlo?")));
    const QString boton = reemplaza ? QStringLiteral("&Reemplazar") : QStringLiteral("&Cancelar");
    QAbstractButton *elegido = nullptr;
    // The button is found by its text, "&" included, so its caption and its mnemonic are checked
    // on the way. If no button has it, the pointer stays null and the next check stops the test.
    for (QAbstractButton *b : pregunta->buttons()) {
        if (b->text() == boton)
            elegido = b;
    }
    QVERIFY(elegido);
    QTest::mouseClick(elegido, Qt::LeftButton);
    procesar();
    QVERIFY(ventana(QStringLiteral("Informe")));
    // Keeping the file means the very same bytes. Replacing it is proved by the content: the limit
    // for these answers, 10 Libras, and 10 × 0,453 = 4,53 Kilogramos, which the old text did not
    // hold.
    if (!reemplaza) {
        QCOMPARE(bytesDe(archivo), QByteArray("el informe de ayer"));
    } else {
        QString error;
        if (!sinLectorDePdf().isEmpty())
            QSKIP(qPrintable(sinLectorDePdf()));
        const QStringList pdf = leerPdf(archivo, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pdf.contains(lineas(doc("Peso máximo recomendado: 10 Libras (4,53 Kilogramos)")).value(0)));
    }
    QCOMPARE(sobrantes(carpeta, {QStringLiteral("ya existe.pdf")}), QStringList());
    QVERIFY(QDir(carpeta).removeRecursively());
}

// The first column chooses how the save is made to fail and the second is a piece of the message
// expected for it. The case names are compared letter by letter in fallos(), whose last branch
// takes any name it does not know as the full disk.
void PruebaVentanaInforme::fallos_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("a name that is a folder") << "carpeta"
                                             << "ese nombre es el de una carpeta";
    QTest::newRow("a folder that vanished") << "desaparecida"
                                            << "se borró» no existe";
    QTest::newRow("no permission") << "permiso"
                                   << "no tiene permiso para escribir en esa carpeta";
    QTest::newRow("disk full, over an existing file") << "lleno"
                                                      << "no se pudo escribir el archivo completo";
}

// A failed save says which file and why, in Spanish, leaves any earlier
// file and no half-written one, and keeps the report open as typed.
void PruebaVentanaInforme::fallos()
{
    QFETCH(QString, caso);
    QFETCH(QString, motivo);

    const QString carpeta = temporal.filePath(QStringLiteral("fallos ñ"));
    // Starts from nothing, since a row that failed halfway may have left its folder behind. For a
    // folder that does not exist removeRecursively() gives true, so the first row passes here as
    // well.
    QVERIFY(QDir(carpeta).removeRecursively());
    QVERIFY(QDir().mkpath(carpeta));
    QString archivo = carpeta + QStringLiteral("/informe.pdf");
    QStringList quedan;
    if (caso == QLatin1String("carpeta")) {
        // A folder takes the very name of the PDF, so there is no file to write to.
        QVERIFY(QDir().mkpath(archivo));
    } else if (caso == QLatin1String("desaparecida")) {
        // The folder in the middle of this path is never created, which to the save looks the same
        // as one deleted after it was chosen.
        archivo = carpeta + QStringLiteral("/se borró/informe.pdf");
    } else if (caso == QLatin1String("permiso")) {
        if (!sinPermisosQueQuitar().isEmpty())
            QSKIP(qPrintable(sinPermisosQueQuitar()));
        // Read and enter without write: the folder can still be listed, but no new file can be
        // made in it. For a user whom permissions do not stop, the case would prove nothing, hence
        // the skip before it.
        QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
#ifndef Q_OS_LINUX
        QSKIP("a file size limit is how the disk is filled here");
#endif
        // The earlier report that a failed save has to leave untouched. It is noted in the list of
        // files allowed to remain, which stays empty in the other cases.
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("el informe de ayer");
        quedan << QStringLiteral("informe.pdf");
    }

    QWidget *w = abrirInforme(0, {0, 0, 0, 0});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("evaluador"), QStringLiteral("Inés")));
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("12,5")));
    // Starts as true so that the check for a failure below can pass only if guardarEn() has really
    // been called and has answered false.
    bool guardado = true;
#ifdef Q_OS_LINUX
    if (caso == QLatin1String("lleno")) {
        // The disk is full for this program: no file may grow past 100 bytes.
        const auto antes = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        // Only the soft limit goes down to 100 bytes. The hard one stays as it was, because a
        // program without privileges could not raise it again afterwards. The earlier file, of 18
        // bytes, fits under the limit and a whole PDF does not.
        const rlimit lleno{100, limite.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lleno), 0);
        // The limit holds for every file that the program writes, the test's own log included, so
        // nothing else is done between setting it and putting it back.
        guardado = static_cast<VentanaInforme *>(w)->guardarEn(archivo);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        std::signal(SIGXFSZ, antes);
    } else
#endif
    {
        // On Linux this block is the "else" of the condition above; on other systems it stands
        // alone and runs for every case that was not skipped.
        guardado = static_cast<VentanaInforme *>(w)->guardarEn(archivo);
    }
    // Write permission is given back before any check, since a check that fails returns at once
    // and would leave a folder that cannot be emptied. In the cases that did not take it away it
    // changes nothing that matters.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!guardado);
    auto *aviso = hijoVisible<QMessageBox>(w, QStringLiteral("aviso_error"));
    QVERIFY(aviso);
    // The message must give the whole path between « and », in the form the system writes it, not
    // just the file's name: the same name may exist in several folders.
    QVERIFY2(aviso->text().contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(archivo))),
             qPrintable(aviso->text()));
    QVERIFY2(aviso->text().contains(motivo), qPrintable(aviso->text()));
    QVERIFY(aviso->text().startsWith(QStringLiteral("No se pudo guardar «")));
    if (caso == QLatin1String("lleno"))
        QCOMPARE(bytesDe(archivo), QByteArray("el informe de ayer"));
    if (QFileInfo(carpeta).isDir())
        QCOMPARE(sobrantes(carpeta, quedan), QStringList());
    aviso->accept();
    procesar();
    QVERIFY(ventana(QStringLiteral("Informe")));
    // The fields are read after the message is closed, to see that what was typed outlives both
    // the failure and the notice.
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("evaluador"))->text(), QStringLiteral("Inés"));
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("carga"))->text(), QStringLiteral("12,5"));
    QVERIFY(QDir(carpeta).removeRecursively());
}

// "Imprimir..." lays the same report out on the printer the user chose.
void PruebaVentanaInforme::imprimir()
{
#if defined(Q_OS_WIN)
    QSKIP("skipped on Windows: its print dialog is Windows' own, no Qt window the test can fill in");
#endif
    QWidget *w = abrirInforme(2, {1, 2, 0, 1});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("14,9")));
    // Without a printer it is said first; printing into a file goes on.
    const bool sinImpresora = QPrinterInfo::availablePrinterNames().isEmpty();
    // Goes from the report to the print dialog by the route that this computer has: straight there
    // with a printer, or through the question and its "print to a file" button without one. It
    // gives false if a step is missing. It is used twice below, the second time to cancel.
    const auto alDialogo = [w, sinImpresora] {
        if (!pulsar(w, QStringLiteral("cb_imprimir")))
            return false;
        if (!sinImpresora)
            return true;
        auto *pregunta = hijoVisible<QMessageBox>(w, QStringLiteral("pregunta_sin_impresora"));
        return pregunta && pulsar(pregunta, QStringLiteral("cb_imprimir_archivo"));
    };
    QVERIFY(alDialogo());
    auto *dialogo = hijoVisible<QPrintDialog>(w, QStringLiteral("dialogo_imprimir"));
    QVERIFY(dialogo);
    QCOMPARE(dialogo->windowTitle(), QStringLiteral("Imprimir"));
    // "Imprimir a archivo", as the program says, where Qt's Spanish says "fichero".
    const QString rotulos = textosDe(dialogo);
    QVERIFY2(rotulos.contains(QStringLiteral("archivo")), qPrintable(rotulos));
    QVERIFY2(!rotulos.contains(QStringLiteral("ichero")), qPrintable(rotulos));
    // Printed to a file, the one printer a machine without any has.
    const QString archivo = temporal.filePath(QStringLiteral("impreso.pdf"));
    // "filename" is the object name of the file field in Qt's own print dialog. Filling it in
    // chooses where the output goes, so the result can be read back as a PDF.
    auto *nombreArchivo = dialogo->findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(nombreArchivo);
    nombreArchivo->setText(archivo);
    dialogo->accept();
    procesar();
    QVERIFY(ventana(QStringLiteral("Informe")));
    QString error;
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    const QStringList pdf = leerPdf(archivo, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The same comparison as for a saved PDF, so both ways out of the window are held to the same
    // text.
    const QString diferencia = compararConPdf(textoVentana(w), pdf);
    QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    QVERIFY(pdf.contains(QStringLiteral("Frecuencia del acarreo: Uno cada minuto")));

    // Cancelled, nothing is printed and the report stays.
    QVERIFY(alDialogo());
    // Looked up again instead of using the earlier pointer: the first dialog has been accepted and
    // may no longer exist.
    dialogo = hijoVisible<QPrintDialog>(w, QStringLiteral("dialogo_imprimir"));
    QVERIFY(dialogo);
    dialogo->reject();
    procesar();
    QVERIFY(ventana(QStringLiteral("Informe")));
}

// With no printer installed, "Imprimir..." says so in Spanish and offers
// the PDF instead, whose save dialog opens from there.
void PruebaVentanaInforme::imprimirSinImpresora()
{
    // The opposite condition to the shorter route in imprimir(): this test needs a computer with
    // no printer and is skipped on any other.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this computer has a printer");
    QWidget *w = abrirInforme(2, {1, 2, 0, 1});
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("cb_imprimir")));
    auto *pregunta = hijoVisible<QMessageBox>(w, QStringLiteral("pregunta_sin_impresora"));
    QVERIFY(pregunta);
    QVERIFY2(pregunta->text().startsWith(QStringLiteral("No hay ninguna impresora instalada en este equipo. Puede "
                                                        "guardarlo en PDF")),
             qPrintable(pregunta->text()));
    // The print dialog has already been created at this point but must still be hidden behind the
    // question. It is dereferenced directly, so it has to exist, which sets this case apart from
    // the missing module, where it is never made.
    QVERIFY(!w->findChild<QDialog *>(QStringLiteral("dialogo_imprimir"))->isVisible());
    QVERIFY(pulsar(pregunta, QStringLiteral("cb_guardar_pdf")));
    auto *guardar = hijoVisible<QFileDialog>(w, QStringLiteral("dialogo_guardar"));
    QVERIFY(guardar);
    // Cancelling the save is the end of the road. The print dialog must then be gone and not
    // merely hidden, or every attempt would leave one more behind in the window.
    guardar->reject();
    procesar();
    QVERIFY(!w->findChild<QDialog *>(QStringLiteral("dialogo_imprimir")));
    QVERIFY(ventana(QStringLiteral("Informe")));
}

// Where the part that prints is missing, "Imprimir..." says so and what to
// do, and the report stays as it was.
void PruebaVentanaInforme::imprimirSinModulo()
{
#ifndef QUILMAR_IMPRESION_MODULO
    QSKIP("this build links the print dialog in");
#endif
    // The variable says where the module is. With a value in it printing would work, so the
    // message expected here would not come.
    if (!qEnvironmentVariableIsEmpty("QUILMAR_MODULOS"))
        QSKIP("the module is found here: the imprimir_sin_modulo test runs this");
    QWidget *w = abrirInforme(2, {1, 2, 0, 1});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("14,9")));
    QVERIFY(pulsar(w, QStringLiteral("cb_imprimir")));
    // Looks for the dialog whether visible or not: without the module it must not have been
    // created at all.
    QVERIFY(!w->findChild<QDialog *>(QStringLiteral("dialogo_imprimir")));
    auto *aviso = hijoVisible<QMessageBox>(w, QStringLiteral("aviso_error"));
    QVERIFY(aviso);
    // The whole text is compared. The ending of the module's name comes from a macro set by the
    // build, since it differs from one kind of build to another.
    QCOMPARE(aviso->text(), QStringLiteral("No se puede imprimir: falta el componente que imprime "
                                           "(quilmar_impresion%1); vuelva a instalar el programa.")
                                .arg(QStringLiteral(QUILMAR_SUFIJO_MODULO_ESPERADO)));
    aviso->accept();
    procesar();
    QVERIFY(ventana(QStringLiteral("Informe")));
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("carga"))->text(), QStringLiteral("14,9"));
}

// The limit counts characters as a reader sees them, not code units, and these rows are built
// around that difference. The column "queda" is what must remain in the field, and "nota" is the
// note under it, empty when none may be shown.
void PruebaVentanaInforme::limiteDeLinea_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("pegado");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("nota");
    const QString familia =
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character of five code points
    const QString limite = QStringLiteral("Hasta 200 caracteres.");
    const QString cortado =
        QStringLiteral("Este campo admite hasta 200 caracteres: lo que pasaba de ahí no se escribió.");
    // 199 letters and one family make exactly 200 characters, though they take 199 + 8 = 207 code
    // units. The second family would be number 201, so it goes whole, together with the text after
    // it.
    QTest::newRow("a paste cut where an emoji sequence straddles the limit")
        << "puesto" << QString(199, u'a') + familia + familia + QStringLiteral("resto") << true
        << QString(199, u'a') + familia << cortado;
    // 200 letters, each with a combining mark, are 400 code units and still 200 characters.
    // Nothing is cut, and the note only states the limit that has been reached.
    QTest::newRow("accented letters of two code points count once")
        << "empresa" << QString(200, u'e').replace(u'e', QStringLiteral("e\u0301")) << true
        << QString(200, u'e').replace(u'e', QStringLiteral("e\u0301")) << limite;
    QTest::newRow("typed up to the limit")
        << "evaluador" << QString(200, u'x') << false << QString(200, u'x') << limite;
    // The last key pressed is one too many: the field stays at 200 and the note changes from
    // stating the limit to saying that something was left out.
    QTest::newRow("typed one past it") << "evaluador" << QString(201, u'x') << false << QString(200, u'x') << cortado;
    QTest::newRow("under the limit") << "evaluador" << QString(199, u'x') << true << QString(199, u'x') << QString();
}

// A one-line field takes a stated number of characters: text past it is
// cut at a character's end, never inside one, and a note under the field
// says so; at the limit the note states it.
void PruebaVentanaInforme::limiteDeLinea()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(bool, pegado);
    QFETCH(QString, queda);
    QFETCH(QString, nota);
    QWidget *w = abrirInforme(3, {0, 0, 0});
    QVERIFY(w);
    auto *edicion = control<QLineEdit>(w, campo);
    auto *etiqueta = control<QLabel>(w, campo + QStringLiteral("_nota"));
    QVERIFY(edicion && etiqueta);
    QCOMPARE(edicion->toolTip(), QStringLiteral("Hasta 200 caracteres."));
    // Reports opened later in a run are offered the fields typed before, so whatever an earlier
    // row left is removed before this one begins.
    edicion->clear();
    edicion->setFocus();
    // A paste arrives as one long piece that has to be cut, while typing arrives key by key and
    // only the last one is refused. The field must come to the same rule by both ways.
    if (pegado) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(edicion, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edicion, texto);
    }
    QCOMPARE(edicion->text(), queda);
    // The note is visible exactly when the row expects one. Its text is also the field's
    // accessible description, so a screen reader gets the same explanation as the eye.
    QCOMPARE(etiqueta->isVisible(), !nota.isEmpty());
    if (!nota.isEmpty()) {
        QCOMPARE(etiqueta->text(), nota);
        QCOMPARE(edicion->accessibleDescription(), nota);
    }
    // What the field holds is what the report holds.
    QVERIFY(textoVentana(w).join(u'\n').contains(queda.left(150)));
    // Well under the limit again, the note must go away by itself; otherwise it would go on
    // speaking of a text that is no longer there.
    edicion->clear();
    QTest::keyClicks(edicion, QStringLiteral("b"));
    QVERIFY(!etiqueta->isVisible());
}

// Supplies main(): it creates the application object that widgets need and runs the slots of the
// class. The .moc file is included after it because a class with Q_OBJECT defined in a .cpp has
// its generated code compiled in that same file.
QTEST_MAIN(PruebaVentanaInforme)
#include "tst_ventanainforme.moc"
