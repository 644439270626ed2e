// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "dialogos.h"
#include "disco.h"
#include "documento.h"
#include "evaluaciones.h"

#include "actividades/evaluacion.h"
#include "app/acciones.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/controles.h"
#include "base/ventanas.h"
#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/modeloplan.h"
#include "estudio/resumen.h"
#include "exportar/csv.h"
#include "fotos/fotos.h"
#include "informe/informe.h"
#include "results/formato.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <csignal>

using namespace apoyo;

namespace {

// An evaluation to make through the windows: the activity and the option
// of each step, the unit included.
struct Paso {
    // Index of the activity as abrirActividad takes it. evaluarYAgregar also puts it in the typed
    // task name, so activity 3 becomes `Puesto 3, "linea"` and a test can find the row in the
    // table by it.
    int actividad;
    // One option index per wizard step, in the order the steps are shown. The one-hand carry {2,
    // 1, 1} means option 2, then option 1, then unit 1.
    QList<int> opciones;
    QString carga;     // typed as the real load, empty for none
    QString sostenida; // the sustained force measured (two-hand push and pull)
};

const QList<Paso> kEvaluaciones = {
    {3, {2, 1, 1}, QStringLiteral("12,5"), {}},                      // one-hand carry, kilograms
    {4, {1, 2, 0, 0}, QStringLiteral("30"), QStringLiteral("25.5")}, // two-hand push
    {1, {1, 0, 1, 2, 0, 1}, {}, {}},                                 // one-hand lift: the menu is unloaded meanwhile
    {0, {3, 4, 1, 0}, QStringLiteral("40"), {}},                     // two-hand lift
};

// Looks the action up by object name on the menu window. It returns null when the menu is not
// loaded or has no such action, and most callers trigger the result directly, so the menu must be
// loaded first.
QAction *accion(const QString &nombre)
{
    QWidget *menu = ventanas::menu();
    return menu ? menu->findChild<QAction *>(nombre) : nullptr;
}

// What the study window's table shows, row by row, cells joined by "|".
QStringList tabla(QWidget *ventana)
{
    // Reads the cells from the model the view shows, so the order of the strings is the sorted
    // order on screen and not the order in which the study stores its evaluations.
    auto *vista = control<QTableView>(ventana, QStringLiteral("tabla"));
    QStringList filas;
    // A marker row instead of an empty list, so a comparison fails with readable text rather than
    // matching a table that has no rows.
    if (!vista)
        return {QStringLiteral("<no table>")};
    const QAbstractItemModel *m = vista->model();
    for (int f = 0; f < m->rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c)
            celdas << m->index(f, c).data().toString();
        filas << celdas.join(u'|');
    }
    return filas;
}

// How many study windows are open.
int estudiosAbiertos()
{
    // A window that was closed but not yet deleted is still a top-level widget, so visibility is
    // checked as well as the name.
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String("Estudio") && w->isVisible() ? 1 : 0;
    return n;
}

// The text of the report of every row of the study window, opened from it
// read-only and closed again.
QStringList informes(QWidget *ventana)
{
    // Failures come back as a single marker string naming the row, so callers that compare sizes
    // or texts fail with a message that says where it stopped.
    QStringList textos;
    auto *vista = control<QTableView>(ventana, QStringLiteral("tabla"));
    // A missing table ends the loop before it starts and gives an empty list, which callers detect
    // by comparing its size or contents.
    for (int f = 0; vista && f < vista->model()->rowCount(); ++f) {
        // The report button acts on the selected row, so the selection has to be made before the
        // click.
        vista->selectRow(f);
        if (!pulsar(ventana, QStringLiteral("cb_informe")))
            return {QStringLiteral("<cannot open report %1>").arg(f)};
        // The parameter `ventana` hides the helper of the same name, hence the qualified call.
        QWidget *informe = apoyo::ventana(QStringLiteral("Informe"));
        auto *texto = control<QTextEdit>(informe, QStringLiteral("texto_informe"));
        auto *puesto = control<QLineEdit>(informe, QStringLiteral("puesto"));
        // Read-only here means two things together: the task field refuses typing and the button
        // that adds to the study does not exist in the window.
        if (!texto || !puesto || !puesto->isReadOnly() || control<QWidget>(informe, QStringLiteral("cb_agregar")))
            return {QStringLiteral("<report %1 not read-only>").arg(f)};
        textos << texto->toPlainText();
        // Each report is closed before the next row is selected, so the lookup by name in the next
        // round cannot find the previous report.
        if (!pulsar(informe, QStringLiteral("cb_cerrar")))
            return {QStringLiteral("<cannot close report %1>").arg(f)};
    }
    return textos;
}

// pdftotext parts words at a non-breaking space too.
const QRegularExpression kEspacioDePdf(QStringLiteral("[ \u00a0]"));

// A word of a PDF's page where pdftotext -bbox puts it, in points.
struct Palabra {
    double izquierda, arriba, derecha;
    QString texto;
};

struct PaginaPdf {
    double ancho = 0, alto = 0;
    QList<Palabra> palabras;
};

// Page `n` (from 1) of the PDF `ruta`, its words as pdftotext places them;
// `error` says why when it cannot be read.
PaginaPdf paginaDePdf(const QString &ruta, int n, QString *error)
{
    const QString pagina = QString::number(n);
    const QString cajas =
        textoDePdf(ruta, {QStringLiteral("-bbox"), QStringLiteral("-f"), pagina, QStringLiteral("-l"), pagina}, error);
    PaginaPdf p;
    const QRegularExpressionMatch hoja =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")).match(cajas);
    if (!error->isEmpty() || !hoja.hasMatch()) {
        if (error->isEmpty())
            *error = QStringLiteral("no page %1 in: ").arg(n) + cajas.left(500);
        return p;
    }
    p.ancho = hoja.captured(1).toDouble();
    p.alto = hoja.captured(2).toDouble();
    auto cajasDePalabras =
        QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<"))
            .globalMatch(cajas);
    while (cajasDePalabras.hasNext()) {
        const QRegularExpressionMatch m = cajasDePalabras.next();
        QString texto = m.captured(4);
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        p.palabras << Palabra{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), texto};
    }
    return p;
}

// What is wrong with the table of `pagina` whose titles start with the word
// `primera`, down to the page's end: a word past the right margin (2 cm), a
// word of its rows that is only part of one (not in `enteras`, nor of a
// typed word of `tecleadas` longer than a column may hold), or a table
// narrower than 90 % of the text's width. Empty when nothing is.
QString tablaMal(const PaginaPdf &pagina, const QString &primera, const QStringList &enteras,
                 const QStringList &tecleadas)
{
    const double margen = pagina.ancho - 72 * 2 / 2.54;
    for (const Palabra &p : pagina.palabras) {
        if (p.derecha > margen)
            return QStringLiteral("«%1» ends past the margin, at %2").arg(p.texto).arg(p.derecha);
    }
    const auto titulo = std::find_if(pagina.palabras.begin(), pagina.palabras.end(),
                                     [&primera](const Palabra &p) { return p.texto == primera; });
    if (titulo == pagina.palabras.end())
        return QStringLiteral("no «%1» on the page").arg(primera);
    const double arriba = titulo->arriba - 1;
    // The title starts at the margin, the page number is below the lower one.
    const double margenes = pagina.palabras.first().izquierda;
    const double abajo = pagina.alto - margenes;
    double izquierda = pagina.ancho, derecha = 0;
    for (const Palabra &p : pagina.palabras) {
        if (p.arriba < arriba || p.arriba > abajo)
            continue;
        izquierda = std::min(izquierda, p.izquierda);
        derecha = std::max(derecha, p.derecha);
        const bool cortable = std::any_of(tecleadas.begin(), tecleadas.end(),
                                          [&p](const QString &t) { return t.size() > 20 && t.contains(p.texto); });
        if (!enteras.contains(p.texto) && !cortable)
            return QStringLiteral("«%1» is part of a word").arg(p.texto);
    }
    const double texto = pagina.ancho - 2 * margenes;
    if (derecha - izquierda < 0.9 * texto)
        return QStringLiteral("the table spans %1 of %2 points").arg(derecha - izquierda).arg(texto);
    return {};
}
} // namespace

// Studies through the windows: made of evaluations of several windows,
// saved, reopened after the program ended, never lost unasked.
class TstEstudio : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test and, where a test has data, around every row
    // of it, so no row can count on what an earlier one left open.
    void init();
    void cleanup();

    void barraDeMenu();
    void acercaDe();
    void estudioGuardadoYReabierto();
    void guardarEnLaVentana_data();
    void guardarEnLaVentana();
    void agregarUnaVez();
    void agregarCambiado_data();
    void agregarCambiado();
    void cargaNoValidaAlAgregar_data();
    void cargaNoValidaAlAgregar();
    void ordenYMayorIndice();
    void sinValorPrimero();
    void quitarYDeshacer();
    void editar_data();
    void editar();
    void preguntaAntesDePerder_data();
    void preguntaAntesDePerder();
    void sinCambiosTerminaEnSeguida_data();
    void sinCambiosTerminaEnSeguida();
    void archivoMaloNoCambiaElEstudio_data();
    void archivoMaloNoCambiaElEstudio();
    void exportarCsv_data();
    void exportarCsv();
    void exportarExcel_data();
    void exportarExcel();
    void alArrancarConArchivo_data();
    void alArrancarConArchivo();
    void tecladoEnElEstudio();
    void tablaDesdeElTeclado_data();
    void tablaDesdeElTeclado();
    void tablaEstrecha();
    void acentoTecleado();
    void tecladoEnLaTabla();
    void camposPorAccesibilidad_data();
    void camposPorAccesibilidad();
    void camposLeidosEnteros_data();
    void camposLeidosEnteros();
    void verEstudioUnaVez();
    void pdfDelEstudio();
    void imprimirSinImpresora();
    void probarDesdeElEstudio();
    void camposDelEstudio_data();
    void camposDelEstudio();
    void pdfPalabrasEnteras_data();
    void pdfPalabrasEnteras();
    void pdfDelPlan_data();
    void pdfDelPlan();
    void guardarFalla_data();
    void guardarFalla();
    void dosProgramas();
    void programaTerminado_data();
    void programaTerminado();
    void ningunBloqueoQueda_data();
    void ningunBloqueoQueda();
    void cambiadoDesdeFuera_data();
    void cambiadoDesdeFuera();
    void informeSinAnadirAlSalir_data();
    void informeSinAnadirAlSalir();

private:
    // Makes evaluation `p` through its windows and adds it to the study;
    // leaves the results window open. False when a click failed.
    [[nodiscard]] bool evaluarYAgregar(const Paso &p);
    // Goes back from the results window to the menu. It needs the results window that
    // evaluarYAgregar leaves open.
    [[nodiscard]] bool volverAlMenu();
    // Evaluations `filas` of kEvaluaciones, each added and back to the menu.
    [[nodiscard]] bool agregar(const QList<int> &filas);
    // Opens the study window through the menu's action and returns it once it is on screen, or
    // null on failure.
    QWidget *verEstudio();

    // One temporary folder for the whole run, shared by the tests and their rows. Files outlive
    // the test that wrote them, which is why tests use names of their own, put the row's tag in
    // the name or remove the file first.
    QTemporaryDir archivos;
};

// Starts each row with no study, empty session fields and an empty record of dialogs. Without the
// reset of the fields, a task name typed in one test could appear in the report of the next.
void TstEstudio::init()
{
    PruebaDeVentanas::init();
    estudio::abrir(nullptr);
    sesion().campos = {};
    // vistos() hands over the dialogs recorded so far and empties the record. Calling it without
    // using the result discards what came before, a step repeated wherever a test wants to look at
    // later dialogs only.
    dialogos::vistos();
}

// Runs after each row, also after one that failed.
void TstEstudio::cleanup()
{
    // An answer still queued means a dialog the test expected never appeared. This catches it even
    // when the test itself checked nothing about that dialog.
    QCOMPARE(dialogos::sinContestar(), 0);
    PruebaDeVentanas::cleanup();
    // Letting go of the study also removes the lock beside its file, as dosProgramas checks, so a
    // later test can open the same file for writing.
    estudio::abrir(nullptr);
}

bool TstEstudio::evaluarYAgregar(const Paso &p)
{
    QWidget *asistente = abrirActividad(Actividad(p.actividad));
    if (!asistente || !responder(asistente, p.opciones))
        return false;
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    if (!resultados || !pulsar(resultados, QStringLiteral("cb_informe")))
        return false;
    QWidget *informe = ventana(QStringLiteral("Informe"));
    if (!informe || !QTest::qWaitForWindowExposed(informe))
        return false;
    const auto escribir = [informe](const QString &campo, const QString &texto) {
        auto *edicion = control<QLineEdit>(informe, campo);
        if (!edicion)
            return false;
        edicion->clear();
        QTest::keyClicks(edicion, texto);
        return true;
    };
    if (!escribir(QStringLiteral("puesto"), QStringLiteral("Puesto %1, \"linea\"").arg(p.actividad))
        || (!p.carga.isEmpty() && !escribir(QStringLiteral("carga"), p.carga))
        || (!p.sostenida.isEmpty() && !escribir(QStringLiteral("sostenida"), p.sostenida)))
        return false;
    const qsizetype antes = estudio::actual() ? estudio::actual()->evaluaciones().size() : 0;
    dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    if (!pulsar(informe, QStringLiteral("cb_agregar")))
        return false;
    if (!QTest::qWaitFor([] { return dialogos::pendientes() == 0; }))
        return false;
    if (!estudio::actual() || estudio::actual()->evaluaciones().size() != antes + 1)
        return false;
    return pulsar(informe, QStringLiteral("cb_cerrar")) && !ventana(QStringLiteral("Informe"));
}

// Both halves matter: the button has to take the click and the menu window has to be there
// afterwards, since the next evaluation starts from it.
bool TstEstudio::volverAlMenu()
{
    return pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar"))
           && ventana(QStringLiteral("PDEMATER"));
}

// Stops at the first evaluation that fails. The indices are not checked against the list, so they
// must be rows of kEvaluaciones; on success the menu is showing, ready for its actions.
bool TstEstudio::agregar(const QList<int> &filas)
{
    for (int i : filas) {
        if (!evaluarYAgregar(kEvaluaciones[i]) || !volverAlMenu())
            return false;
    }
    return true;
}

// Triggers the action instead of clicking through the menu, lets the pending events run, and only
// then looks for the window.
QWidget *TstEstudio::verEstudio()
{
    QAction *ver = accion(QStringLiteral("accion_ver"));
    if (!ver)
        return nullptr;
    ver->trigger();
    procesar();
    QWidget *w = ventana(QStringLiteral("Estudio"));
    // Null unless the window is exposed, because callers go on to send keys and clicks to it.
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

// The menu bar sits above the menu's controls, which keep their design
// positions in the area under it; it takes no input while the menu takes none.
void TstEstudio::barraDeMenu()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    QVERIFY(menu->isMaximized());
    auto *barra = control<QMenuBar>(menu, QStringLiteral("barra_menu"));
    auto *area = control<QWidget>(menu, QStringLiteral("area"));
    QVERIFY(barra && area);
    QCOMPARE(barra->geometry().top(), 0);
    QCOMPARE(area->geometry().top(), barra->geometry().bottom() + 1);
    QCOMPARE(geometria(menu, QStringLiteral("cb_continuar")), rectTwips(960, 5880, 1335, 615));
    QCOMPARE(control<QWidget>(menu, QStringLiteral("cb_continuar"))->parentWidget(), area);
    QStringList titulos;
    for (QAction *a : barra->actions())
        titulos << a->text();
    QCOMPARE(titulos, (QStringList{QStringLiteral("&Estudio"), QStringLiteral("A&yuda")}));
    QStringList estudio;
    for (QAction *a : control<QMenu>(menu, QStringLiteral("menu_estudio"))->actions()) {
        if (!a->isSeparator())
            estudio << a->text();
    }
    QCOMPARE(estudio, (QStringList{"&Nuevo", "&Abrir...", "&Guardar", "Guardar &como...", "&Ver estudio...",
                                   "&Exportar CSV...", "Exportar a E&xcel..."}));
    QVERIFY(barra->isEnabled());
    QVERIFY(pulsar(menu, QStringLiteral("Option1(3)")));
    QVERIFY(pulsar(menu, QStringLiteral("cb_continuar")));
    QVERIFY(!barra->isEnabled());
    QVERIFY(cancelarAlMenu(ventana(QStringLiteral("CARRY1")), false, 3).isEmpty());
    QVERIFY(barra->isEnabled());
}

// Checks that the box gives the name and the expected version, the licence and the sentence on
// what the tables are.
void TstEstudio::acercaDe()
{
    ventanas::mostrarMenu();
    QString texto;
    // The handler is registered before the action is triggered, since the box takes over input
    // when it opens. It copies the texts first and accepts last, because the box may be gone by
    // the time the checks run.
    dialogos::alAparecer(QStringLiteral("acerca_de"), [&texto](QWidget *w) {
        auto *caja = qobject_cast<QMessageBox *>(w);
        texto = caja->text() + u'\n' + caja->informativeText();
        caja->accept();
    });
    accion(QStringLiteral("accion_acerca"))->trigger();
    procesar();
    // The version macro has to expand to a string literal, which the compiler joins to "Quilmar "
    // at build time.
    QVERIFY2(texto.startsWith(QStringLiteral("Quilmar " QUILMAR_VERSION_ESPERADA)), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(texto.contains(QStringLiteral("tablas de pesos y fuerzas recomendados")));
}

// Several evaluations of different windows, saved, the program ended and
// started again with the file: the same table and values.
void TstEstudio::estudioGuardadoYReabierto()
{
    for (const Paso &p : kEvaluaciones) {
        QVERIFY2(evaluarYAgregar(p), qPrintable(QString::number(p.actividad)));
        QVERIFY(volverAlMenu());
    }
    QVERIFY(estudio::actual());
    QCOMPARE(estudio::actual()->evaluaciones().size(), kEvaluaciones.size());
    QVERIFY(estudio::actual()->modificado());
    QWidget *ventanaEstudio = verEstudio();
    QVERIFY(ventanaEstudio);
    auto *nombre = control<QLineEdit>(ventanaEstudio, QStringLiteral("nombre"));
    QVERIFY(nombre);
    nombre->setFocus();
    QTest::keyClicks(nombre, QStringLiteral("Almacen norte"));
    QCOMPARE(estudio::actual()->datos().nombre, QStringLiteral("Almacen norte"));
    const QStringList antes = tabla(ventanaEstudio);
    QCOMPARE(antes.size(), kEvaluaciones.size());
    // Worst first: 12.5 kg carried with one hand where 4.17 kg are recommended.
    QVERIFY2(antes[0].contains(
                 doc("|4,17 Kilogramos|12,5 Kilogramos|3,00|Supera el valor recomendado|Mayor índice del estudio")),
             qPrintable(antes.join(u'\n')));
    QVERIFY(antes[3].contains(QStringLiteral("Puesto 1"))); // no load, no index: last
    const QStringList textos = informes(ventanaEstudio);
    QCOMPARE(textos.size(), kEvaluaciones.size());
    QVERIFY2(textos.join(u'\n').contains(QStringLiteral("Fuerza sostenida medida")), qPrintable(textos.join(u'\n')));
    QVERIFY(pulsar(ventanaEstudio, QStringLiteral("cb_cerrar")));
    const DatosEstudio datos = estudio::actual()->datos();

    const QString ruta = archivos.filePath(QStringLiteral("José ñandú.quilmar"));
    dialogos::elegirArchivo(ruta);
    accion(QStringLiteral("accion_guardar"))->trigger(); // no file yet: asks for one
    procesar();
    QVERIFY(QFile::exists(ruta));
    QVERIFY(!estudio::actual()->modificado());
    QCOMPARE(estudio::actual()->ruta(), ruta);

    // The program ends at once, nothing unsaved; then starts with the file.
    QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_cancelar")));
    QCOMPARE(vecesTerminado(), 1);
    estudio::abrir(nullptr);
    reiniciar(carpeta);
    dialogos::vistos();
    ventanas::mostrarMenu();
    QVERIFY(acciones::abrirArchivo(ventanas::menu(), ruta));
    procesar();
    QVERIFY(estudio::actual());
    QCOMPARE(estudio::actual()->datos(), datos);
    QVERIFY(!estudio::actual()->modificado());
    QWidget *otraVez = ventana(QStringLiteral("Estudio"));
    QVERIFY(otraVez);
    QCOMPARE(tabla(otraVez), antes);
    QCOMPARE(informes(otraVez), textos);
    QCOMPARE(control<QLineEdit>(otraVez, QStringLiteral("nombre"))->text(), QStringLiteral("Almacen norte"));
    QVERIFY(dialogos::vistos().isEmpty()); // no value disagrees with the tables
}

void TstEstudio::guardarEnLaVentana_data()
{
    QTest::addColumn<bool>("conTeclas");
    QTest::newRow("Guardar") << false;
    QTest::newRow("Ctrl+S") << true;
}

// The study window saves by itself: the first time into a file it asks
// for, then into that file without asking. Its title names the study and
// the file.
void TstEstudio::guardarEnLaVentana()
{
    QFETCH(bool, conTeclas);
    QVERIFY(agregar({0}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quilmar, Estudio, sin guardar"));
    auto *nombre = control<QLineEdit>(w, QStringLiteral("nombre"));
    QVERIFY(nombre);
    nombre->setFocus();
    nombre->insert(QStringLiteral("Almacén"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Quilmar, Estudio «Almacén», sin guardar"));
    const auto guardar = [&] {
        if (conTeclas)
            QTest::keyClick(nombre, Qt::Key_S, Qt::ControlModifier);
        else
            QVERIFY(pulsar(w, QStringLiteral("cb_guardar")));
        procesar();
    };
    const QString ruta = archivos.filePath(QStringLiteral("almacén %1.quilmar").arg(QTest::currentDataTag()));
    dialogos::elegirArchivo(ruta);
    guardar();
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QCOMPARE(estudio::actual()->ruta(), ruta);
    QVERIFY(!estudio::actual()->modificado());
    QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)), estudio::actual()->datos());
    QCOMPARE(w->windowTitle(), QStringLiteral("Quilmar, Estudio «Almacén», %1").arg(QFileInfo(ruta).fileName()));
    QCOMPARE(ventana(QStringLiteral("Estudio")), w);

    QVERIFY(dialogos::vistos().filter(QStringLiteral("archivo: Guardar estudio: ")).size() == 1);
    QTest::keyClicks(nombre, QStringLiteral(" sur"));
    QVERIFY(estudio::actual()->modificado());
    guardar(); // into its file, unasked
    QCOMPARE(dialogos::vistos(), QStringList());
    QVERIFY(!estudio::actual()->modificado());
    QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)).nombre, QStringLiteral("Almacén sur"));
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
}

// Pressed again, in the same report or in another report of the same
// results with the same fields and loads, "Añadir al estudio" says the
// evaluation is already there.
void TstEstudio::agregarUnaVez()
{
    QVERIFY(evaluarYAgregar(kEvaluaciones[0]));
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_informe")));
    QWidget *informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    auto *carga = control<QLineEdit>(informe, QStringLiteral("carga"));
    QVERIFY(carga);
    QTest::keyClicks(carga, kEvaluaciones[0].carga);
    dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    QVERIFY(pulsar(informe, QStringLiteral("cb_agregar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
    QCOMPARE(
        dialogos::vistos(),
        (QStringList{QStringLiteral("aviso_agregar: La evaluación se añadió al estudio; ahora tiene 1 evaluación."),
                     QStringLiteral("aviso_agregar: Esta evaluación ya está en el estudio.")}));
    QCOMPARE(estudio::actual()->evaluaciones().size(), 1);
}

void TstEstudio::agregarCambiado_data()
{
    QTest::addColumn<QString>("boton");
    QTest::newRow("Reemplazar") << "cb_reemplazar";
    QTest::newRow("Añadir como nueva") << "cb_agregar_nueva";
    QTest::newRow("Cancelar") << "cb_cancelar";
}

// A report whose evaluation is in the study, added again with another
// load: the user says whether it replaces the study's (one step that the
// study window undoes), goes in as a new one, or nothing happens.
void TstEstudio::agregarCambiado()
{
    QFETCH(QString, boton);
    QVERIFY(evaluarYAgregar(kEvaluaciones[0])); // 12.5 kg
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_informe")));
    QWidget *informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    auto *carga = control<QLineEdit>(informe, QStringLiteral("carga"));
    QVERIFY(carga);
    QTest::keyClicks(carga, QStringLiteral("20"));
    dialogos::vistos();
    dialogos::pulsarEn(QStringLiteral("pregunta_reemplazar"), boton);
    if (boton == u"cb_agregar_nueva")
        dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    QVERIFY(pulsar(informe, QStringLiteral("cb_agregar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QStringList esperados{
        QStringLiteral("pregunta_reemplazar: ¿Reemplazar la evaluación del estudio con estos datos?")};
    if (boton == u"cb_agregar_nueva")
        esperados << QStringLiteral("aviso_agregar: La evaluación se añadió al estudio; ahora tiene 2 evaluaciones.");
    QCOMPARE(dialogos::vistos(), esperados);
    const QList<EvaluacionEstudio> &en = estudio::actual()->evaluaciones();
    QCOMPARE(en.size(), boton == u"cb_agregar_nueva" ? 2 : 1);
    QCOMPARE(en.last().informe.carga->valor, boton == u"cb_cancelar" ? 12.5 : 20.0);
    if (boton == u"cb_agregar_nueva") {
        QCOMPARE(en.first().informe.carga->valor, 12.5);
        QVERIFY(en.first().registro().momento != en.last().registro().momento);
    }
    QWidget *w = ventana(QStringLiteral("Estudio"));
    QCOMPARE(bool(w), boton == u"cb_reemplazar");
    if (w) {
        // One step back.
        QVERIFY(pulsar(w, QStringLiteral("cb_deshacer")));
        QCOMPARE(estudio::actual()->evaluaciones().size(), 1);
        QCOMPARE(estudio::actual()->evaluaciones()[0].informe.carga->valor, 12.5);
        QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
    }
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
}

void TstEstudio::cargaNoValidaAlAgregar_data()
{
    QTest::addColumn<QString>("carga");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("not a number") << "doce"
                                  << "Escriba solo un número, con una coma o un punto decimal (por ejemplo 12,5).";
    QTest::newRow("negative") << "-3"
                              << "El valor debe ser mayor que cero.";
    QTest::newRow("over 1000 kg") << "1200"
                                  << "El valor pasa de 1000 Kilogramos, más de lo que una persona puede manejar.";
}

// A load typed wrong is not added: the message says why, in whole sentences,
// and the study stays as it was.
void TstEstudio::cargaNoValidaAlAgregar()
{
    QFETCH(QString, carga);
    QFETCH(QString, motivo);
    QWidget *asistente = abrirActividad(Actividad::Carry1);
    QVERIFY(asistente && responder(asistente, {2, 1, 1}));
    QWidget *informe = informeDeLosResultados();
    QVERIFY(informe);
    auto *campo = control<QLineEdit>(informe, QStringLiteral("carga"));
    QVERIFY(campo);
    QTest::keyClicks(campo, carga);
    dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    QVERIFY(pulsar(informe, QStringLiteral("cb_agregar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QCOMPARE(dialogos::vistos(),
             QStringList{QStringLiteral("aviso_estudio: La carga real no es válida: %1 Corríjala o bórrela antes de "
                                        "añadir la evaluación al estudio.")
                             .arg(motivo)});
    QVERIFY(!estudio::actual());
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
}

// Worst index first; the task that sets the job's risk named in words.
void TstEstudio::ordenYMayorIndice()
{
    DatosEstudio d;
    for (int i = 0; i < 3; ++i) {
        EvaluacionEstudio e;
        e.informe.registro.tipo_actividad = 3;
        e.informe.registro.respuestas = {{QStringLiteral("p"), QStringLiteral("r"), 0},
                                         {QStringLiteral("q"), QStringLiteral("s"), 0}};
        e.informe.registro.peso_resultado = 20;
        e.informe.registro.momento = QDateTime(QDate(2026, 12, 22), QTime(9, i));
        e.informe.campos.puesto = QStringLiteral("Tarea %1").arg(i);
        d.evaluaciones << e;
    }
    d.evaluaciones[0].informe.carga = informe::Carga{10, 0}; // 0.50
    d.evaluaciones[1].informe.carga = informe::Carga{30, 0}; // 1.50
    estudio::abrir(std::make_unique<Estudio>(d));
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QStringList filas = tabla(w);
    QCOMPARE(filas.size(), 3);
    QVERIFY2(filas[0].contains(QStringLiteral("|Tarea 1|"))
                 && filas[0].contains(doc("|1,50|Supera el valor recomendado|Mayor índice del estudio")),
             qPrintable(filas[0]));
    QVERIFY2(filas[1].contains(QStringLiteral("|Tarea 0|"))
                 && filas[1].contains(doc("|0,50|Dentro del valor recomendado|")),
             qPrintable(filas[1]));
    QVERIFY2(filas[2].contains(QStringLiteral("|Tarea 2|")), qPrintable(filas[2]));
    QCOMPARE(control<QLabel>(w, QStringLiteral("mayor_lbl"))->text(),
             doc("Tarea de mayor índice: Peso máximo recomendado para acarreos a una mano («Tarea 1»), índice 1,50. "
                 "Supera el valor recomendado."));
    // Spoken without its quotation marks, however often it changes.
    const auto hablado = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    QCOMPARE(hablado(control<QLabel>(w, QStringLiteral("mayor_lbl"))),
             doc("Tarea de mayor índice: Peso máximo recomendado para acarreos a una mano (Tarea 1), índice 1,50. "
                 "Supera el valor recomendado."));
    auto *rotulo = control<QLabel>(w, QStringLiteral("tabla_lbl"));
    QVERIFY(rotulo);
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, la de mayor índice primero:"));
    QCOMPARE(hablado(rotulo), QStringLiteral("Evaluaciones, la de mayor índice primero:"));
    // Any column sorts: by "Puesto o tarea", ascending, with a click on its
    // header; the caption says so.
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QHeaderView *cabecera = vista->horizontalHeader();
    const QPoint puesto(cabecera->sectionViewportPosition(ModeloEstudio::Puesto) + 5, cabecera->height() / 2);
    QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, puesto);
    if (cabecera->sortIndicatorOrder() != Qt::AscendingOrder)
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, puesto);
    QCOMPARE(cabecera->sortIndicatorSection(), int(ModeloEstudio::Puesto));
    QVERIFY(tabla(w)[0].contains(QStringLiteral("|Tarea 0|")));
    QVERIFY(tabla(w)[2].contains(QStringLiteral("|Tarea 2|")));
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, por «Puesto o tarea» en orden ascendente:"));
    QCOMPARE(hablado(rotulo), QStringLiteral("Evaluaciones, por Puesto o tarea en orden ascendente:"));
    // From the keyboard: the table's context menu, as the menu key opens it.
    vista->setFocus();
    QString elegida, dicha;
    QTimer::singleShot(0, vista, [&elegida, &dicha] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAccessibleInterface *delMenu = QAccessible::queryAccessibleInterface(menu);
        for (QAction *a : menu->actions()) {
            if (a->text() == QStringLiteral("Ordenar por «Índice»")) {
                menu->setActiveAction(a);
                elegida = a->text();
                // The menu's item, as a screen reader reads it.
                QAccessibleInterface *item = delMenu->child(int(menu->actions().indexOf(a)));
                dicha = item && item->isValid() ? item->text(QAccessible::Name) : QString();
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent tecla(QContextMenuEvent::Keyboard, vista->rect().center(),
                            vista->mapToGlobal(vista->rect().center()));
    QApplication::sendEvent(vista, &tecla);
    procesar();
    QCOMPARE(elegida, QStringLiteral("Ordenar por «Índice»"));
    QCOMPARE(dicha, QStringLiteral("Ordenar por Índice"));
    QCOMPARE(cabecera->sortIndicatorSection(), int(ModeloEstudio::Indice));
    QCOMPARE(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, por «Índice» en orden ascendente:"));
    QVERIFY(tabla(w)[1].contains(QStringLiteral("|Tarea 0|"))); // after the one without a load
    QVERIFY(tabla(w)[2].contains(QStringLiteral("|Tarea 1|")));
    // Chosen again, the other way round, as a second click on the header.
    auto *ordenar = vista->findChild<QAction *>(QStringLiteral("accion_ordenar_%1").arg(ModeloEstudio::Indice));
    QVERIFY(ordenar);
    ordenar->trigger();
    QCOMPARE(cabecera->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, la de mayor índice primero:"));
    QCOMPARE(hablado(rotulo), QStringLiteral("Evaluaciones, la de mayor índice primero:"));
    vista->sortByColumn(ModeloEstudio::Indice, Qt::AscendingOrder);
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, por «Índice» en orden ascendente:"));
    vista->sortByColumn(ModeloEstudio::Indice, Qt::DescendingOrder);
    QCOMPARE(rotulo->text(), QStringLiteral("Eva&luaciones, la de mayor índice primero:"));
    QVERIFY(tabla(w)[0].contains(QStringLiteral("|Tarea 1|")));
}

// Removes a row and brings it back twice, once with the button and once with Ctrl+Z, comparing the
// table shown each time.
void TstEstudio::quitarYDeshacer()
{
    QVERIFY(agregar({0, 1}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QStringList antes = tabla(w);
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    // Nothing is selected when the window opens this way, so there is no row for the button to act
    // on.
    QVERIFY(!control<QAbstractButton>(w, QStringLiteral("cb_quitar"))->isEnabled());
    vista->selectRow(1);
    QVERIFY(pulsar(w, QStringLiteral("cb_quitar")));
    // Row 1 was taken away, so what remains must be exactly the old row 0, unchanged.
    QCOMPARE(tabla(w), QStringList{antes[0]});
    QCOMPARE(estudio::actual()->evaluaciones().size(), 1);
    QVERIFY(pulsar(w, QStringLiteral("cb_deshacer")));
    // The row has to return to its old place with its old values; the comparison is with the whole
    // earlier table.
    QCOMPARE(tabla(w), antes);
    // One removal was made and undone, so there is nothing left to undo.
    QVERIFY(!control<QAbstractButton>(w, QStringLiteral("cb_deshacer"))->isEnabled());
    // Ctrl+Z undoes too.
    vista->selectRow(0);
    QVERIFY(pulsar(w, QStringLiteral("cb_quitar")));
    // Sent to the table, which has to let the shortcut through to the window and not use the key
    // itself.
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tabla(w), antes);
}

// The three ways a correction can end; the test branches on these words, so a new row needs a
// branch of its own.
void TstEstudio::editar_data()
{
    QTest::addColumn<QString>("final"); // how the correction ends
    QTest::newRow("replaced, then undone") << QStringLiteral("reemplazar");
    QTest::newRow("question window cancelled") << QStringLiteral("cancelar");
    QTest::newRow("report closed without replacing") << QStringLiteral("cerrar");
}

// "Editar..." answers a study's evaluation again from its stored answers;
// the report it leads to replaces it, "Deshacer" brings it back, and
// anything else changes nothing.
void TstEstudio::editar()
{
    QFETCH(QString, final);
    QVERIFY(agregar({0, 1}));
    const QList<EvaluacionEstudio> antes = estudio::actual()->evaluaciones();
    const int i = 0; // the one-hand carry, answered {2, 1}
    QCOMPARE(antes[i].informe.registro.tipo_actividad, 3);
    QWidget *w = verEstudio();
    QVERIFY(w);
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QVERIFY(vista);
    for (int f = 0; f < vista->model()->rowCount(); ++f) {
        if (vista->model()->index(f, ModeloEstudio::Puesto).data().toString() == antes[i].informe.campos.puesto)
            vista->selectRow(f);
    }
    QVERIFY(pulsar(w, QStringLiteral("cb_editar")));
    procesar();
    QVERIFY(!ventana(QStringLiteral("Estudio")));
    QWidget *asistente = ventana(QStringLiteral("CARRY1"));
    QVERIFY(asistente && QTest::qWaitForWindowExposed(asistente));
    QCOMPARE(opcionMarcada(asistente), 2);

    if (final == QLatin1String("cancelar")) {
        QVERIFY(pulsar(asistente, QStringLiteral("cb_cancel")));
        procesar();
        QCOMPARE(estudio::actual()->evaluaciones(), antes);
        return;
    }
    // Another distance; the frequency and the unit as they were.
    QVERIFY(pulsar(asistente, QStringLiteral("Rangos1(0)")));
    QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QCOMPARE(opcionMarcada(asistente), 1);
    QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QWidget *informe = informeDeLosResultados();
    QVERIFY(informe);
    QCOMPARE(control<QLineEdit>(informe, QStringLiteral("puesto"))->text(), antes[i].informe.campos.puesto);
    QVERIFY(!control<QLineEdit>(informe, QStringLiteral("carga"))->text().isEmpty());
    QVERIFY(!control<QWidget>(informe, QStringLiteral("cb_agregar")));
    if (final == QLatin1String("cerrar")) {
        QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
        QVERIFY(volverAlMenu());
        QCOMPARE(estudio::actual()->evaluaciones(), antes);
        return;
    }
    QVERIFY(pulsar(informe, QStringLiteral("cb_reemplazar")));
    procesar();
    QWidget *ve = ventana(QStringLiteral("Estudio"));
    QVERIFY(ve && QTest::qWaitForWindowExposed(ve));
    const QList<EvaluacionEstudio> despues = estudio::actual()->evaluaciones();
    QCOMPARE(despues.size(), antes.size());
    QCOMPARE(despues[i].informe.registro.respuestas[0].opcion, 0);
    QCOMPARE(despues[i].informe.registro.momento, antes[i].informe.registro.momento);
    QCOMPARE(despues[i].informe.campos, antes[i].informe.campos);
    QCOMPARE(despues[i].informe.carga, antes[i].informe.carga);
    QCOMPARE(despues[1], antes[1]);
    QVERIFY(pulsar(ve, QStringLiteral("cb_deshacer")));
    QCOMPARE(estudio::actual()->evaluaciones(), antes);
    QVERIFY(pulsar(ve, QStringLiteral("cb_cerrar")));
    procesar();
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
    QVERIFY(volverAlMenu());
}

void TstEstudio::preguntaAntesDePerder_data()
{
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<bool>("termina");  // the program ends (or the study is replaced)
    QTest::addColumn<bool>("guardado"); // the file holds the study afterwards
    for (const char *camino : {"Cancelar", "cierre del menú", "Salir del programa", "Nuevo", "Abrir"}) {
        QTest::addRow("%s, Guardar", camino) << camino << "cb_guardar" << true << true;
        QTest::addRow("%s, No guardar", camino) << camino << "cb_no_guardar" << true << false;
        QTest::addRow("%s, Cancelar", camino) << camino << "cb_cancelar" << false << false;
        QTest::addRow("%s, Escape", camino) << camino << "Escape" << false << false;
    }
}

void TstEstudio::preguntaAntesDePerder()
{
    QFETCH(QString, camino);
    QFETCH(QString, respuesta);
    QFETCH(bool, termina);
    QFETCH(bool, guardado);
    QVERIFY(evaluarYAgregar(kEvaluaciones[0]));
    if (camino != u"Salir del programa")
        QVERIFY(volverAlMenu());
    Estudio *abierto = estudio::actual();
    dialogos::vistos();
    const QString ruta = archivos.filePath(QStringLiteral("pregunta %1.quilmar").arg(QTest::currentDataTag()));
    QFile::remove(ruta);

    if (respuesta == u"Escape") {
        dialogos::alAparecer(QStringLiteral("pregunta_guardar"),
                             [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    } else {
        dialogos::pulsarEn(QStringLiteral("pregunta_guardar"), respuesta);
    }
    if (guardado)
        dialogos::elegirArchivo(ruta);
    const QString otro = archivos.filePath(QStringLiteral("otro.quilmar"));
    if (camino == u"Abrir" && termina) {
        QCOMPARE(archivo_estudio::guardar(otro, DatosEstudio{QStringLiteral("otro"), {}, {}, 0, {}}), QString());
        dialogos::elegirArchivo(otro);
    }
    if (camino == u"Nuevo" || camino == u"Abrir") {
        if (termina)
            dialogos::pulsarEn(QStringLiteral("Estudio"), QStringLiteral("cb_cerrar"));
        accion(camino == u"Nuevo" ? QStringLiteral("accion_nuevo") : QStringLiteral("accion_abrir"))->trigger();
        QTRY_COMPARE(dialogos::pendientes(), 0);
    } else if (camino == u"Cancelar") {
        QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_cancelar")));
    } else if (camino == u"cierre del menú") {
        ventana(QStringLiteral("PDEMATER"))->close();
    } else {
        QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_continuar")));
    }
    procesar();
    QStringList vistos = dialogos::vistos();
    QVERIFY(!vistos.isEmpty());
    QCOMPARE(vistos[0], QStringLiteral("pregunta_guardar: ¿Guardar los cambios del estudio?"));
    QCOMPARE(QFile::exists(ruta), guardado);
    if (guardado) {
        const auto leido = archivo_estudio::leer(ruta);
        QVERIFY(std::holds_alternative<DatosEstudio>(leido));
        QCOMPARE(std::get<DatosEstudio>(leido).evaluaciones.size(), 1);
    }
    const bool esFin = camino != u"Nuevo" && camino != u"Abrir";
    if (esFin) {
        QCOMPARE(vecesTerminado(), termina ? 1 : 0);
        QCOMPARE(ventanasCargadas().isEmpty(), termina);
    } else {
        QCOMPARE(vecesTerminado(), 0);
        QCOMPARE(estudio::actual() != abierto, termina);
        if (termina)
            QCOMPARE(estudio::actual()->datos().nombre, camino == u"Abrir" ? QStringLiteral("otro") : QString());
    }
    if (!termina) {
        // Nothing lost: the study still open, still unsaved.
        QCOMPARE(estudio::actual(), abierto);
        QVERIFY(abierto->modificado());
        QCOMPARE(abierto->evaluaciones().size(), 1);
    }
}

// Three ways to end, with and without a study, make six rows; none of them has anything unsaved.
void TstEstudio::sinCambiosTerminaEnSeguida_data()
{
    QTest::addColumn<bool>("conEstudio");
    QTest::addColumn<QString>("camino");
    for (const char *camino : {"Cancelar", "cierre del menú", "Salir del programa"}) {
        QTest::addRow("sin estudio, %s", camino) << false << camino;
        QTest::addRow("estudio guardado, %s", camino) << true << camino;
    }
}

void TstEstudio::sinCambiosTerminaEnSeguida()
{
    QFETCH(bool, conEstudio);
    QFETCH(QString, camino);
    if (conEstudio) {
        const QString ruta = archivos.filePath(QStringLiteral("guardado.quilmar"));
        QCOMPARE(archivo_estudio::guardar(ruta, DatosEstudio{}), QString());
        estudio::abrir(std::make_unique<Estudio>(DatosEstudio{}, ruta));
    }
    QWidget *asistente = abrirActividad(Actividad::Carry1);
    QVERIFY(asistente && responder(asistente, kEvaluaciones[0].opciones));
    if (camino != u"Salir del programa")
        QVERIFY(volverAlMenu());
    if (camino == u"Cancelar")
        QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_cancelar")));
    else if (camino == u"cierre del menú")
        QVERIFY(ventana(QStringLiteral("PDEMATER"))->close());
    else
        QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_continuar")));
    QCOMPARE(vecesTerminado(), 1);
    QVERIFY(ventanasCargadas().isEmpty());
    QVERIFY(dialogos::vistos().isEmpty());
}

void TstEstudio::archivoMaloNoCambiaElEstudio_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("no JSON") << QByteArray("<html>") << "no es un archivo JSON válido";
    QTest::newRow("otro formato") << QByteArray("{\"formato\": \"x\"}") << "no es un estudio de Quilmar";
    QTest::newRow("versión nueva") << QByteArray("{\"formato\": \"quilmar-estudio\", \"version\": 9}")
                                   << "versión más nueva";
    QTest::newRow("carpeta") << QByteArray() << "es una carpeta";
    // The issue's file: an empty list of evaluations after the real one.
    QTest::newRow("evaluaciones dos veces")
        << QByteArray("{\"formato\": \"quilmar-estudio\", \"version\": 1, \"nombre\": \"\", \"empresa\": \"\", "
                      "\"evaluador\": \"\", \"unidad\": 0, \"evaluaciones\": [], \"evaluaciones\": []}")
        << "la clave «evaluaciones» está dos veces en un mismo objeto";
}

void TstEstudio::archivoMaloNoCambiaElEstudio()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, motivo);
    QVERIFY(agregar({0}));
    Estudio *abierto = estudio::actual();
    const DatosEstudio antes = abierto->datos();
    const QString ruta = archivos.filePath(QStringLiteral("malo %1.quilmar").arg(QTest::currentDataTag()));
    if (contenido.isEmpty()) {
        QVERIFY(QDir().mkpath(ruta));
    } else {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    dialogos::pulsarEn(QStringLiteral("pregunta_guardar"), QStringLiteral("cb_no_guardar"));
    dialogos::elegirArchivo(ruta);
    dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    if (contenido.isEmpty()) {
        // The file dialog cannot choose a folder: open it as the command line would.
        dialogos::sinContestar();
        dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
        QVERIFY(!acciones::abrirArchivo(ventanas::menu(), ruta));
    } else {
        accion(QStringLiteral("accion_abrir"))->trigger();
    }
    procesar();
    const QStringList vistos = dialogos::vistos();
    QVERIFY(!vistos.isEmpty());
    QVERIFY2(
        vistos.last().startsWith(
            QStringLiteral("aviso_estudio: No se puede abrir el estudio «%1»: ").arg(QDir::toNativeSeparators(ruta))),
        qPrintable(vistos.join(u'\n')));
    QVERIFY2(vistos.last().contains(motivo), qPrintable(vistos.last()));
    QCOMPARE(estudio::actual(), abierto);
    QCOMPARE(abierto->datos(), antes);
    QVERIFY(abierto->modificado());
}

// An empty filter means the user accepts what the dialog preselects, which for the Spanish locale
// must be the semicolon.
void TstEstudio::exportarCsv_data()
{
    QTest::addColumn<QString>("filtro"); // chosen in the dialog; empty: the one offered
    QTest::addColumn<char>("separador");
    QTest::newRow("the locale's, preselected") << QString() << ';';
    QTest::newRow("semicolon chosen") << QString::fromUtf8(exportar::kCsvPuntoYComa.filtro) << ';';
    QTest::newRow("comma chosen") << QString::fromUtf8(exportar::kCsvComas.filtro) << ',';
}

// The dialog offers both conventions by name with the Spanish locale's
// preselected, and the file is written in the one chosen.
void TstEstudio::exportarCsv()
{
    QFETCH(QString, filtro);
    QFETCH(char, separador);
    // The push has loads with decimals, so the two conventions differ in the decimal sign as well
    // as in the separator.
    QVERIFY(agregar({1}));
    const QString ruta = archivos.filePath(QStringLiteral("estudio ñ.csv"));
    dialogos::elegirArchivo(ruta, filtro);
    accion(QStringLiteral("accion_csv"))->trigger();
    procesar();
    // The dialog's filters are recorded when it is answered: first the list offered, then the one
    // preselected.
    const auto [ofrecidos, preseleccionado] = dialogos::filtrosOfrecidos();
    // Qt separates the entries of a filter list with two semicolons; the order of the two
    // conventions is part of the check.
    QCOMPARE(ofrecidos, QStringLiteral("CSV, separado por punto y coma (coma decimal) (*.csv);;"
                                       "CSV, separado por comas (punto decimal) (*.csv)"));
    QCOMPARE(preseleccionado, QStringLiteral("CSV, separado por punto y coma (coma decimal) (*.csv)"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const exportar::ConvencionCsv &c = separador == ';' ? exportar::kCsvPuntoYComa : exportar::kCsvComas;
    // The expected bytes come from the program's own CSV writer, so this checks that the chosen
    // convention is used and the file is written whole, not the CSV format itself.
    QCOMPARE(f.readAll(), exportar::csv(estudio::actual()->datos(), c));
}

// Two ways to start the export and one failure. The failing row uses a folder with the name of the
// workbook, which cannot be replaced by a file.
void TstEstudio::exportarExcel_data()
{
    QTest::addColumn<bool>("desdeLaVentana"); // the study window's button, else the menu's action
    QTest::addColumn<bool>("falla");
    QTest::newRow("from the menu") << false << false;
    QTest::newRow("from the study window") << true << false;
    QTest::newRow("a name that is a folder") << true << true;
}

// The workbook is written where asked; a save that fails says so and
// leaves what was there.
void TstEstudio::exportarExcel()
{
    QFETCH(bool, desdeLaVentana);
    QFETCH(bool, falla);
    QVERIFY(agregar({0, 1}));
    const QString ruta = archivos.filePath(falla ? QStringLiteral("carpeta.xlsx") : QStringLiteral("estudio ñ.xlsx"));
    QFile::remove(ruta);
    if (falla) {
        QVERIFY(QDir(archivos.path()).mkpath(QStringLiteral("carpeta.xlsx")));
        dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    }
    dialogos::elegirArchivo(ruta);
    if (desdeLaVentana) {
        QWidget *w = verEstudio();
        QVERIFY(w);
        QVERIFY(pulsar(w, QStringLiteral("cb_excel")));
    } else {
        accion(QStringLiteral("accion_excel"))->trigger();
    }
    QTRY_COMPARE(dialogos::pendientes(), 0);
    procesar();
    const QStringList vistos = dialogos::vistos();
    const QStringList pedidos = vistos.filter(QRegularExpression(QStringLiteral("^archivo: ")));
    QVERIFY2(pedidos.size() == 1 && pedidos[0].startsWith(QStringLiteral("archivo: Exportar a Excel: "))
                 && pedidos[0].endsWith(QStringLiteral("/Estudio.xlsx")),
             qPrintable(vistos.join(u'\n')));
    if (falla) {
        QVERIFY2(vistos.last().startsWith(
                     QStringLiteral("aviso_estudio: No se pudo guardar «%1»: ").arg(QDir::toNativeSeparators(ruta))),
                 qPrintable(vistos.join(u'\n')));
        QVERIFY(QFileInfo(ruta).isDir());
        return;
    }
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(4) == QByteArray("PK\x03\x04", 4)); // a zip container, as a workbook is
    QCOMPARE(QDir(archivos.path()).entryList({QStringLiteral("*.xlsx*")}, QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(ruta).fileName()});
}

void TstEstudio::tablaDesdeElTeclado_data()
{
    QTest::addColumn<QString>("desde"); // the control the keyboard leaves
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::newRow("Tab from the unit") << "unidad" << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab from Guardar") << "cb_guardar" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("the table's mnemonic") << "nombre" << int(Qt::Key_L) << int(Qt::AltModifier);
}

// The keyboard reaching the table stands on a row, and that row is the one
// Enter and the buttons act on: its report opens, Quitar takes it.
void TstEstudio::tablaDesdeElTeclado()
{
    QFETCH(QString, desde);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QVERIFY(agregar({0, 3}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QVERIFY(vista);
    control<QWidget>(w, desde)->setFocus();
    // Sent to whatever has the focus and not to the control named in the row, because a control
    // such as the unit can hand its focus on to one inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(QApplication::focusWidget(), vista);
    // An enabled button shows that arriving with the keyboard selected a row, and not merely that
    // the table has the focus.
    QVERIFY(control<QAbstractButton>(w, QStringLiteral("cb_quitar"))->isEnabled());
    // Taken before anything is removed: it is the row that the report and the removal must both
    // concern.
    const QString primera = tabla(w).constFirst();
    QTest::keyClick(vista, Qt::Key_Return);
    procesar();
    QWidget *informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    auto *texto = informe->findChild<QTextEdit *>(QStringLiteral("texto_informe"));
    QVERIFY(texto);
    // The second cell of the row is the activity. The two evaluations are of different activities,
    // so finding it in the text tells their reports apart.
    QVERIFY2(texto->toPlainText().contains(primera.section(u'|', 1, 1)), qPrintable(texto->toPlainText()));
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
    // After the report is closed the selection must still be on the same row, as no new one is
    // made before removing.
    QVERIFY(pulsar(w, QStringLiteral("cb_quitar")));
    QVERIFY(!tabla(w).contains(primera));
    QCOMPARE(tabla(w).size(), 1);
}

// The names the user types, in their fields and in the table, are shaped
// in full: an accent typed as a letter and a combining mark shows as the one
// accented letter.
void TstEstudio::acentoTecleado()
{
    QVERIFY(evaluarYAgregar(kEvaluaciones[0]));
    QVERIFY(volverAlMenu());
    QWidget *w = verEstudio();
    QVERIFY(w);
    // Counted so that the test cannot pass by finding no fields at all.
    int campos = 0;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // Only text fields and the table are checked, because these are the places that show names
        // the user typed.
        if (!qobject_cast<QLineEdit *>(c) && !qobject_cast<QTableView *>(c))
            continue;
        ++campos;
        QVERIFY2(acentoTecleadoEnUnaLetra(c->font()), qPrintable(c->objectName()));
    }
    QVERIFY(campos >= 2);
}

// The study's PDF as a reader sees it: the summary page, then each report.
// On a narrow screen the table scrolls sideways rather than cut a word or
// a column's title.
void TstEstudio::tablaEstrecha()
{
    for (const Paso &p : kEvaluaciones) {
        QVERIFY(evaluarYAgregar(p));
        QVERIFY(volverAlMenu());
    }
    QWidget *w = verEstudio();
    QVERIFY(w);
    // Narrower than the table needs with the four evaluations in it, so it has to choose between
    // cutting words and scrolling.
    w->resize(760, 560);
    procesar();
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QVERIFY(vista);
    QHeaderView *cabecera = vista->horizontalHeader();
    // The room around a cell's text: the style's focus margin plus one pixel, on both sides. It is
    // added to each word's width before comparing with the column.
    const int margen = 2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1);
    // A title needs the header's margin on both sides and the space of the sort arrow, which may
    // appear on any column.
    const int margenCabecera = 2 * vista->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera)
                               + vista->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecera);
    const QAbstractItemModel *m = vista->model();
    QCOMPARE(m->rowCount(), int(kEvaluaciones.size()));
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString titulo = m->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(cabecera->sectionSize(c) >= cabecera->fontMetrics().horizontalAdvance(titulo) + margenCabecera,
                 qPrintable(titulo));
        for (int f = 0; f < m->rowCount(); ++f) {
            // Cells may wrap at spaces, so a column has to be as wide as its longest word and not
            // as its whole text.
            const QStringList palabras = m->index(f, c).data().toString().split(u' ', Qt::SkipEmptyParts);
            for (const QString &palabra : palabras) {
                QVERIFY2(cabecera->sectionSize(c) >= vista->fontMetrics().horizontalAdvance(palabra) + margen,
                         qPrintable(QStringLiteral("%1: %2").arg(titulo, palabra)));
            }
        }
    }
    // The columns together are wider than the visible part and the scroll bar has somewhere to go,
    // so the width was gained by scrolling and not by an accident of a short text.
    QVERIFY(cabecera->length() > vista->viewport()->width());
    QVERIFY(vista->horizontalScrollBar()->maximum() > 0);
}

// A push the tables give no value is the task that needs attention first:
// above every index in the table, named as the task of the highest index
// and marked in the table, the summary page and its PDF. The one-hand push
// and pull are named by the action answered.
void TstEstudio::sinValorPrimero()
{
    DatosEstudio d;
    const auto anadir = [&d](qint16 actividad, const QList<qint16> &opciones, const QString &puesto, double carga) {
        EvaluacionEstudio e;
        e.informe.registro = *evaluacion::reconstruir(actividad, opciones);
        e.informe.registro.momento = QDateTime(QDate(2026, 12, 22), QTime(9, int(d.evaluaciones.size())));
        e.informe.campos.puesto = puesto;
        e.informe.carga = informe::Carga{carga, 0};
        d.evaluaciones << e;
    };
    anadir(6, {0, 0, 0}, QStringLiteral("Empuje"), 100); // far above its value
    anadir(4, {1, 0, 0}, QStringLiteral("Carro"), 20);   // 7 m 62 cm every 6 seconds: no value
    anadir(6, {1, 0, 0}, QStringLiteral("Jalón"), 5);
    estudio::abrir(std::make_unique<Estudio>(d));
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QStringList filas = tabla(w);
    QCOMPARE(filas.size(), 3);
    const QString fuera = QStringLiteral("Fuera de las tablas: no hay valor recomendado para esta tarea");
    QVERIFY2(filas[0].contains(QStringLiteral("|Carro|"))
                 && filas[0].contains(u'|' + fuera + QStringLiteral("|Mayor índice del estudio")),
             qPrintable(filas.join(u'\n')));
    QVERIFY2(filas[1].contains(QStringLiteral("|Peso recomendado para empujar objetos a una mano|Empuje|")),
             qPrintable(filas[1]));
    QVERIFY2(filas[2].contains(QStringLiteral("|Peso recomendado para jalar objetos a una mano|Jalón|")),
             qPrintable(filas[2]));
    QCOMPARE(control<QLabel>(w, QStringLiteral("mayor_lbl"))->text(),
             QStringLiteral("Tarea de mayor índice: Pesos recomendados para empujar objetos a dos manos («Carro»). ")
                 + fuera + u'.');
    const QString ruta = archivos.filePath(QStringLiteral("sin valor.pdf"));
    dialogos::elegirArchivo(ruta);
    QVERIFY(pulsar(w, QStringLiteral("cb_pdf")));
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    QString error;
    const QString texto = textoDePdf(ruta, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString resumen = texto.section(u'\f', 0, 0).simplified();
    QVERIFY2(resumen.contains(QStringLiteral("(«Carro»). ") + fuera), qPrintable(resumen));
    QVERIFY2(resumen.indexOf(QStringLiteral("Carro"), resumen.indexOf(QStringLiteral("Fecha")))
                 < resumen.indexOf(QStringLiteral("Empuje"), resumen.indexOf(QStringLiteral("Fecha"))),
             qPrintable(resumen));
    QVERIFY(texto.simplified().contains(QStringLiteral("Peso recomendado para empujar objetos a una mano")));
    QVERIFY(texto.simplified().contains(QStringLiteral("Peso recomendado para jalar objetos a una mano")));
    QVERIFY(texto.simplified().contains(QStringLiteral("Conclusión: ") + fuera));
}

void TstEstudio::pdfDelEstudio()
{
    QVERIFY(agregar({0, 3}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QString ruta = archivos.filePath(QStringLiteral("Estudio de José ñ.pdf"));
    dialogos::elegirArchivo(ruta);
    QVERIFY(pulsar(w, QStringLiteral("cb_pdf")));
    QVERIFY(QFile::exists(ruta));
    QString error;
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    const QString texto = textoDePdf(ruta, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(texto.contains(QStringLiteral("Tarea de mayor índice")), qPrintable(texto));
    QCOMPARE(texto.count(QStringLiteral("Informe de la evaluación")), 2);
    QVERIFY(texto.contains(QStringLiteral("Peso máximo recomendado para acarreos a una mano")));
    // The two-hand lift's 40 lb exceed its 19.8: its report ends with the
    // changes, in the study's PDF as everywhere else.
    QVERIFY(texto.contains(QStringLiteral("Cambios que dejan la carga dentro del valor recomendado")));
    // The summary comes first, on a page of its own.
    QVERIFY(texto.indexOf(QStringLiteral("Tarea de mayor índice"))
            < texto.indexOf(QStringLiteral("Informe de la evaluación")));
    QVERIFY(texto.section(u'\f', 0, 0).contains(QStringLiteral("Tarea de mayor índice")));
    QVERIFY(!texto.section(u'\f', 0, 0).contains(QStringLiteral("Informe de la evaluación")));
}

// With no printer installed, the study window's "Imprimir..." says so and
// saves the PDF instead, when asked.
void TstEstudio::imprimirSinImpresora()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this computer has a printer");
    QVERIFY(agregar({0}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QString ruta = archivos.filePath(QStringLiteral("sin impresora.pdf"));
    dialogos::vistos();
    dialogos::pulsarEn(QStringLiteral("pregunta_sin_impresora"), QStringLiteral("cb_guardar_pdf"));
    dialogos::elegirArchivo(ruta);
    QVERIFY(pulsar(w, QStringLiteral("cb_imprimir")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QVERIFY2(!vistos.isEmpty()
                 && vistos[0].startsWith(
                     QStringLiteral("pregunta_sin_impresora: No hay ninguna impresora instalada en este equipo.")),
             qPrintable(vistos.join(u'\n')));
    QVERIFY(QFile::exists(ruta));
    QVERIFY(!w->findChild<QDialog *>(QStringLiteral("dialogo_imprimir")));
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
}

// "Ver informe..." on a row whose load exceeds its value offers "Probar el
// cambio...", which leads to a proposal for that evaluation; a row with
// nothing to change does not offer it.
void TstEstudio::probarDesdeElEstudio()
{
    QVERIFY(agregar({3, 2})); // the two-hand lift's 40 lb exceed its value; the one-hand lift has no load
    QWidget *w = verEstudio();
    QVERIFY(w);
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QVERIFY(vista);
    const QStringList filas = tabla(w);
    const int excede = filas[0].contains(QStringLiteral("Supera")) ? 0 : 1;
    QVERIFY2(filas[excede].contains(QStringLiteral("Supera")), qPrintable(filas.join(u'\n')));
    vista->selectRow(1 - excede);
    QVERIFY(pulsar(w, QStringLiteral("cb_informe")));
    QWidget *informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    QVERIFY(control<QWidget>(informe, QStringLiteral("cb_probar")));
    QVERIFY(!control<QWidget>(informe, QStringLiteral("cb_probar"))->isVisible());
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));

    vista->selectRow(excede);
    QVERIFY(pulsar(w, QStringLiteral("cb_informe")));
    informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    QVERIFY(control<QLineEdit>(informe, QStringLiteral("puesto"))->isReadOnly());
    QVERIFY(pulsar(informe, QStringLiteral("cb_probar")));
    procesar();
    QVERIFY2(!ventana(QStringLiteral("Estudio")) && !ventana(QStringLiteral("Informe")),
             qPrintable(ventanasCargadas().join(u' ')));
    QWidget *asistente = ventana(QStringLiteral("L2Manos"));
    QVERIFY2(asistente, qPrintable(ventanasCargadas().join(u' ')));
    for (int paso = 0; paso < 5 && !ventana(QStringLiteral("Respuestas")); ++paso)
        QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QWidget *propuesta = informeDeLosResultados();
    QVERIFY(propuesta);
    const QString texto = control<QTextEdit>(propuesta, QStringLiteral("texto_informe"))->toPlainText();
    QVERIFY2(texto.contains(QStringLiteral("Propuesta para «Puesto 0, \"linea\"» del ")), qPrintable(texto));
    QVERIFY(!control<QWidget>(propuesta, QStringLiteral("cb_deshacer_original"))); // the original was in the study
    QCOMPARE(estudio::actual()->evaluaciones().size(), 2);
    QVERIFY(pulsar(propuesta, QStringLiteral("cb_cerrar")));
}

void TstEstudio::camposDelEstudio_data()
{
    QTest::addColumn<QString>("escritos"); // "Empresa o área" typed last in a report
    QTest::newRow("report fields empty") << "";
    QTest::newRow("report fields typed") << "Otra planta";
}

// A new report takes "Empresa o área" and "Evaluador" from the open study
// where its own are empty.
void TstEstudio::camposDelEstudio()
{
    QFETCH(QString, escritos);
    DatosEstudio d;
    d.empresa = QStringLiteral("Logística Ñandú");
    d.evaluador = QStringLiteral("Inés Núñez");
    estudio::abrir(std::make_unique<Estudio>(d));
    sesion().campos.empresa = escritos;
    QWidget *asistente = abrirActividad(Actividad(kEvaluaciones[0].actividad));
    QVERIFY(asistente && responder(asistente, kEvaluaciones[0].opciones));
    QWidget *informe = informeDeLosResultados();
    QVERIFY(informe);
    QCOMPARE(control<QLineEdit>(informe, QStringLiteral("empresa"))->text(), escritos.isEmpty() ? d.empresa : escritos);
    QCOMPARE(control<QLineEdit>(informe, QStringLiteral("evaluador"))->text(), d.evaluador);
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
}

void TstEstudio::pdfPalabrasEnteras_data()
{
    QTest::addColumn<QList<int>>("evaluaciones"); // rows of kEvaluaciones
    QTest::addColumn<QString>("puesto");          // of the last one; empty: as typed
    QTest::addColumn<bool>("dosIndices");         // the first one's two forces both compared
    QTest::newRow("carry in kilograms and push") << QList<int>{0, 1} << QString() << false;
    QTest::newRow("one-hand lift and two-hand lift") << QList<int>{2, 3} << QString() << false;
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QString() << false;
    QTest::newRow("a task written as one long word")
        << QList<int>{0, 1} << QStringLiteral("Almacenamiento-refrigerado-principal-del-segundo-turno") << false;
    QTest::newRow("a push with both forces' indices") << QList<int>{1} << QString() << true;
    QTest::newRow("a task of short words")
        << QList<int>{0, 1, 2, 3} << QStringLiteral("Reposición de estantes") << false;
}

// The summary page's table as a reader sees it: every fixed word of every
// cell whole, none of them cut over two lines ("Kilogramo" and "s"), a
// typed word cut only when it is longer than a column can hold, the table
// across at least 90 % of the text's width, and nothing past the page's
// margin, whatever the user typed.
void TstEstudio::pdfPalabrasEnteras()
{
    QFETCH(QList<int>, evaluaciones);
    QFETCH(QString, puesto);
    QFETCH(bool, dosIndices);
    QVERIFY(agregar(evaluaciones));
    if (!puesto.isEmpty()) {
        const int ultima = static_cast<int>(estudio::actual()->evaluaciones().size()) - 1;
        EvaluacionEstudio e = estudio::actual()->quitar(ultima);
        e.informe.campos.puesto = puesto;
        estudio::actual()->insertar(ultima, e);
    }
    if (dosIndices) {
        EvaluacionEstudio e = estudio::actual()->quitar(0);
        e.informe.registro.peso_resultado = 50;
        e.informe.registro.peso_sostenido = 30;
        e.informe.carga = informe::Carga{45.5, 0};
        e.informe.sostenida = informe::Carga{33.25, 0};
        estudio::actual()->insertar(0, e);
        QVERIFY(resumen::textoIndice(e).contains(QStringLiteral("sostenida")));
    }
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QString ruta = archivos.filePath(QStringLiteral("resumen.pdf"));
    dialogos::elegirArchivo(ruta);
    QVERIFY(pulsar(w, QStringLiteral("cb_pdf")));
    QString error;
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    const QString pagina = textoDePdf(ruta, {QStringLiteral("-l"), QStringLiteral("1")}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString cuantas = evaluaciones.size() == 1 ? QStringLiteral("1 evaluación.")
                                                     : QStringLiteral("%1 evaluaciones.").arg(evaluaciones.size());
    QVERIFY2(pagina.contains(cuantas + QStringLiteral(" Valores en")), qPrintable(pagina));
    const QStringList leidas = pagina.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The table's columns that the summary page has too, all but the answers;
    // the task is the user's own text, which may have to be broken. The page
    // writes a push's or a pull's two indices where the table has room for
    // the larger one only.
    const QList<int> columnas = {0, 1, 4, 5, 6, 7, 8};
    QStringList filas = {
        QStringLiteral("Fecha|Actividad||Respuestas|Valor recomendado|Carga real|Índice|Resultado|Nota")};
    const qint16 unidad = estudio::actual()->datos().unidad;
    for (const EvaluacionEstudio &e : estudio::actual()->evaluaciones()) {
        filas << QStringList{
            resumen::fecha(e),
            resumen::actividad(e),
            {},
            {},
            resumen::recomendado(e, unidad, resumen::Unidades::EnLaCabecera),
            resumen::cargaReal(e, unidad, resumen::Unidades::EnLaCabecera),
            resumen::textoIndice(e),
            resumen::veredicto(e),
            {}}.join(u'|');
    }
    // The window's figures carry their unit, which the page writes in the
    // headings.
    const QStringList enLaVentana = tabla(w);
    for (const QString &fila : filas + enLaVentana) {
        const QStringList celdas = fila.split(u'|');
        const bool ventana = enLaVentana.contains(fila);
        for (int c : columnas) {
            if (ventana && (c == 4 || c == 5))
                continue;
            // pdftotext reads a non-breaking space as a space.
            for (const QString &palabra :
                 celdas.value(c).split(QRegularExpression(QStringLiteral("[ \u00a0]")), Qt::SkipEmptyParts))
                QVERIFY2(leidas.contains(palabra), qPrintable(palabra + QStringLiteral(" in:\n") + pagina));
        }
    }
    // The table: from its first title to the page's end.
    // The titles' words the rows below do not give: the figures' unit.
    QStringList enteras{QStringLiteral("Puesto"), QStringLiteral("o"), QStringLiteral("tarea"),
                        QStringLiteral("(Libras)"), QStringLiteral("(Kilogramos)")};
    QStringList tecleadas;
    for (const QString &fila : filas + tabla(w)) {
        for (const QString &celda : fila.split(u'|'))
            enteras << celda.split(kEspacioDePdf, Qt::SkipEmptyParts);
    }
    for (const EvaluacionEstudio &e : estudio::actual()->evaluaciones())
        tecleadas << e.informe.campos.puesto.split(kEspacioDePdf, Qt::SkipEmptyParts);
    const PaginaPdf cajas = paginaDePdf(ruta, 1, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(cajas.palabras.size() > 20);
    const QString mal = tablaMal(cajas, QStringLiteral("Fecha"), enteras, tecleadas);
    QVERIFY2(mal.isEmpty(), qPrintable(mal + QStringLiteral(" in:\n") + pagina));
}

void TstEstudio::pdfDelPlan_data()
{
    filasConUnPlan();
}

// The study's PDF with a plan of action and photos: the summary with the
// tasks' measures, then the plan on a page of its own, before the reports,
// its table across the page without a word cut and "Vencida" where a
// measure is overdue today; each photo in its task's report with its
// caption, put in the PDF as the picture it is (a damaged one named, not
// drawn). Without measures, neither of the plan's parts.
void TstEstudio::pdfDelPlan()
{
    QFETCH(bool, conMedidas);
    DatosEstudio d = planDeLaFila(QDate::currentDate());
    // Photos: a wide one and a tall one of the overdue task, the second
    // without a caption, a PNG with transparent parts of another task, and
    // one that a damaged file holds where a photo should be.
    const auto foto = [](int ancho, int alto, bool transparente, const QString &pie) {
        QImage imagen(ancho, alto, transparente ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        imagen.fill(transparente ? QColor(0, 128, 0, 100) : QColor(30, 90, 160));
        fotos::Foto f = fotos::deImagen(imagen);
        f.pie = pie;
        return f;
    };
    d.evaluaciones[0].informe.fotos << foto(1200, 800, false, QStringLiteral("Vista lateral de la mesa"))
                                    << foto(600, 900, false, QString());
    d.evaluaciones[6].informe.fotos << foto(300, 200, true, QStringLiteral("Embalaje «A»"));
    d.evaluaciones[7].informe.fotos << fotos::Foto{QByteArray("\xFF\xD8\xFF\xE0 dañada"), QStringLiteral("Etiquetas")};
    QList<QSize> tamanos;
    for (const EvaluacionEstudio &e : d.evaluaciones) {
        for (const fotos::Foto &f : e.informe.fotos) {
            const QImage imagen = fotos::imagen(f);
            if (!imagen.isNull())
                tamanos << imagen.size();
        }
    }
    QCOMPARE(tamanos.size(), 3);
    estudio::abrir(std::make_unique<Estudio>(d));
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QString ruta = archivos.filePath(QStringLiteral("plan.pdf"));
    dialogos::elegirArchivo(ruta);
    QVERIFY(pulsar(w, QStringLiteral("cb_pdf")));
    QVERIFY(QFile::exists(ruta));
    if (!sinLectorDePdf().isEmpty())
        QSKIP(qPrintable(sinLectorDePdf()));
    QString error;
    const QStringList paginas = textoDePdf(ruta, {}, &error).split(u'\f');
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto primera = [&paginas](const QString &texto) {
        for (int p = 0; p < paginas.size(); ++p) {
            if (paginas[p].contains(texto))
                return p;
        }
        return -1;
    };
    const int plan = primera(QStringLiteral("Plan de acción"));
    const int informes = primera(QStringLiteral("Informe de la evaluación"));
    QVERIFY(informes > 0);
    QCOMPARE(primera(QStringLiteral("Medidas de las tareas")) >= 0, conMedidas);
    QVERIFY(primera(QStringLiteral("Medidas de las tareas")) < informes);
    // Each photo's caption on a page of its task's report, the damaged
    // one's too.
    const int fotos = primera(QStringLiteral("Foto 1: Vista lateral de la mesa"));
    QVERIFY2(fotos > informes, qPrintable(paginas.join(u'\f')));
    QVERIFY(paginas[fotos].contains(QStringLiteral("Fotos de la tarea")));
    QVERIFY(paginas.join(u'\n').contains(QStringLiteral("Foto 2\n")));
    QVERIFY(primera(QStringLiteral("Foto 1: Embalaje «A»")) > informes);
    QVERIFY(primera(QStringLiteral("Foto 1: Etiquetas")) > informes);

    // Every photo drawn is in the PDF as the picture stored.
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ruta});
    QVERIFY(pdfimages.waitForFinished(60000));
    QCOMPARE(pdfimages.exitCode(), 0);
    QList<QSize> enElPdf;
    for (const QString &linea : QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n')) {
        const QStringList campos = linea.simplified().split(u' ');
        if (campos.size() > 4 && campos[2] == u"image")
            enElPdf << QSize(campos[3].toInt(), campos[4].toInt());
    }
    QCOMPARE(enElPdf, tamanos);

    if (!conMedidas) {
        QCOMPARE(plan, -1);
        return;
    }
    // The plan right after the summary, on a page of its own.
    QVERIFY2(plan > 0 && plan < informes, qPrintable(paginas.join(u'\f')));
    QVERIFY(paginas[plan].trimmed().startsWith(QStringLiteral("Plan de acción")));
    QVERIFY(!paginas[plan - 1].contains(QStringLiteral("Plan de acción")));
    QCOMPARE(paginas[plan].count(QStringLiteral("Vencida")), 1);
    QCOMPARE(paginas.mid(0, plan).join(u'\f').count(QStringLiteral("Vencida")), 1); // the summary's
    QVERIFY(
        paginas[plan].contains(QStringLiteral("5 medidas; 1 vencida a fecha de ") + fechaCorta(QDate::currentDate())));
    // Its table: each cell's words as the plan shows them, none cut.
    const QList<int> columnas = {ModeloPlan::Puesto,      ModeloPlan::IndiceAntes,  ModeloPlan::Medida,
                                 ModeloPlan::Responsable, ModeloPlan::Fecha,        ModeloPlan::Coste,
                                 ModeloPlan::Estado,      ModeloPlan::IndiceDespues};
    QStringList enteras{QStringLiteral("Vencida")};
    QStringList tecleadas;
    const QList<QString> leidas = paginas[plan].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int c : columnas)
        enteras << ModeloPlan::titulo(c).split(kEspacioDePdf, Qt::SkipEmptyParts);
    for (int i = 0; i < d.evaluaciones.size(); ++i) {
        if (!d.evaluaciones[i].medida)
            continue;
        for (int c : columnas) {
            const QStringList palabras = ModeloPlan::celda(d.evaluaciones, i, c, QDate::currentDate())
                                             .toString()
                                             .split(kEspacioDePdf, Qt::SkipEmptyParts);
            enteras << palabras;
            for (const QString &p : palabras)
                QVERIFY2(leidas.contains(p), qPrintable(p + QStringLiteral(" in:\n") + paginas[plan]));
        }
    }
    const PaginaPdf cajas = paginaDePdf(ruta, plan + 1, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString mal = tablaMal(cajas, QStringLiteral("Puesto"), enteras, tecleadas);
    QVERIFY2(mal.isEmpty(), qPrintable(mal + QStringLiteral(" in:\n") + paginas[plan]));
}

// Tab and Shift+Tab leave the table as they leave every control; the arrows
// move from row to row inside it; the menu key (Shift+F10) opens the sort
// menu at the current cell, where the keyboard user is looking, not in the
// middle of the table.
void TstEstudio::tecladoEnLaTabla()
{
    QVERIFY(agregar({0, 3}));
    QWidget *w = verEstudio();
    QVERIFY(w);
    auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
    QVERIFY(vista);
    vista->setFocus(Qt::TabFocusReason);
    QCOMPARE(vista->currentIndex().row(), 0);
    QTest::keyClick(vista, Qt::Key_Down);
    QCOMPARE(vista->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), vista);
    QTest::keyClick(vista, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("cb_informe")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), vista);
    QCOMPARE(vista->currentIndex().row(), 1);

    const QRect celda(vista->viewport()->mapToGlobal(vista->visualRect(vista->currentIndex()).topLeft()),
                      vista->visualRect(vista->currentIndex()).size());
    QVERIFY(celda.isValid());
    QContextMenuEvent tecla(QContextMenuEvent::Keyboard, vista->rect().center(),
                            vista->mapToGlobal(vista->rect().center()));
    QApplication::sendEvent(vista, &tecla);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect donde = menu->geometry();
    QVERIFY2(donde.adjusted(-2, -2, 2, 2).intersects(celda) && celda.left() == donde.left(),
             qPrintable(QStringLiteral("menu at %1,%2, cell at %3,%4 %5x%6")
                            .arg(donde.x())
                            .arg(donde.y())
                            .arg(celda.x())
                            .arg(celda.y())
                            .arg(celda.width())
                            .arg(celda.height())));
    QCOMPARE(menu->actions().size(), int(ModeloEstudio::Columnas));
    menu->close();
    procesar();

    // Shift+F10 is the same request, which Qt leaves to the program.
    QTest::keyClick(vista, Qt::Key_F10, Qt::ShiftModifier);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->geometry().topLeft(), donde.topLeft());
    menu->close();
    procesar();

    QTest::keyClick(vista, Qt::Key_Backtab, Qt::ShiftModifier);
    // On the unit chosen.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, QStringLiteral("unidad"))->focusProxy());
}

// Three fields times three ways of changing them make nine rows.
void TstEstudio::camposPorAccesibilidad_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("como"); // 0 the value set, 1 text replaced, 2 text inserted
    for (const char *campo : {"nombre", "empresa", "evaluador"}) {
        QTest::addRow("%s, value set", campo) << campo << 0;
        QTest::addRow("%s, text replaced", campo) << campo << 1;
        QTest::addRow("%s, text inserted", campo) << campo << 2;
    }
}

void TstEstudio::camposLeidosEnteros_data()
{
    QTest::addColumn<QString>("valor");
    QTest::newRow("words") << "Ana Ruiz";
    QTest::newRow("one character") << "6";
}

// A screen reader reads every field of the study whole, its last character
// too.
void TstEstudio::camposLeidosEnteros()
{
    QFETCH(QString, valor);
    estudio::abrir(std::make_unique<Estudio>());
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    QVERIFY(w->findChildren<QLineEdit *>().size() >= 3);
    const QStringList mal = camposLeidosAMedias(w, valor);
    QVERIFY2(mal.isEmpty(), qPrintable(mal.join(u'\n')));
}

// A screen reader or other assistive technology that sets a field's text
// changes the study as typing does.
void TstEstudio::camposPorAccesibilidad()
{
    QFETCH(QString, campo);
    QFETCH(int, como);
    DatosEstudio d;
    // The three fields start with the same text, so the new one can be told from the old whichever
    // field the row names.
    d.nombre = d.empresa = d.evaluador = QStringLiteral("antes");
    estudio::abrir(std::make_unique<Estudio>(d));
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w);
    auto *edicion = control<QLineEdit>(w, campo);
    QVERIFY(edicion);
    // The interface a screen reader would get for this field; it must offer editing as well as
    // reading.
    QAccessibleInterface *accesible = QAccessible::queryAccessibleInterface(edicion);
    QVERIFY(accesible && accesible->editableTextInterface());
    const QString texto = QStringLiteral("Almacén ñ");
    switch (como) {
    case 0:
        accesible->setText(QAccessible::Value, texto);
        break;
    case 1:
        accesible->editableTextInterface()->replaceText(0, edicion->text().size(), texto);
        break;
    default:
        // Inserting adds to what is there, so the old text is deleted first. The field passes
        // through empty on the way, and the study must end up with the final text.
        accesible->editableTextInterface()->deleteText(0, edicion->text().size());
        accesible->editableTextInterface()->insertText(0, texto);
        break;
    }
    QCOMPARE(edicion->text(), texto);
    // Read from the study and not from the field: the text showing in the window proves nothing
    // about what would be saved.
    const DatosEstudio &ahora = estudio::actual()->datos();
    const QString guardado = campo == QLatin1String("nombre")    ? ahora.nombre
                             : campo == QLatin1String("empresa") ? ahora.empresa
                                                                 : ahora.evaluador;
    QCOMPARE(guardado, texto);
    // The change must also count as unsaved, or closing would drop it without a question.
    QVERIFY(estudio::actual()->modificado());
}

// "Ver estudio..." with the study's window already open brings that window
// forward instead of opening a second one.
void TstEstudio::verEstudioUnaVez()
{
    ventanas::mostrarMenu();
    // Making a new study opens its window, so the window exists before "Ver estudio..." is used.
    accion(QStringLiteral("accion_nuevo"))->trigger();
    procesar();
    QWidget *abierta = ventana(QStringLiteral("Estudio"));
    QVERIFY(abierta && QTest::qWaitForWindowExposed(abierta));
    QCOMPARE(estudiosAbiertos(), 1);
    QVERIFY(verEstudio());
    // The count shows that no second window was opened, and the comparison after it that the one
    // found is the original.
    QCOMPARE(estudiosAbiertos(), 1);
    QCOMPARE(ventana(QStringLiteral("Estudio")), abierta);
    // Tried repeatedly, because the window system may activate a window some time after being
    // asked.
    QTRY_COMPARE(QApplication::activeWindow(), abierta);
}

void TstEstudio::alArrancarConArchivo_data()
{
    QTest::addColumn<bool>("existe");
    QTest::newRow("a study") << true;
    QTest::newRow("a file that is not there") << false;
}

// `quilmar FILE`: the study opens over the menu; a file that cannot be
// opened is said so, and the program goes on without a study.
void TstEstudio::alArrancarConArchivo()
{
    QFETCH(bool, existe);
    const QString ruta = archivos.filePath(QStringLiteral("arranque ñ.quilmar"));
    // The two rows use the same path, so a study written by the first must be gone before the
    // second.
    QFile::remove(ruta);
    DatosEstudio d;
    d.nombre = QStringLiteral("Desde la línea de órdenes");
    if (existe)
        QCOMPARE(archivo_estudio::guardar(ruta, d), QString());
    else
        dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    ventanas::mostrarMenu();
    // The list has the shape of a command line, with the program's name first and the file second.
    acciones::alArrancar({QStringLiteral("quilmar"), ruta});
    if (existe) {
        // The study window may open only once the events run, hence the wait instead of an
        // immediate look.
        QTRY_VERIFY(ventana(QStringLiteral("Estudio")));
        // The menu is its parent, which keeps the study window above it.
        QCOMPARE(ventana(QStringLiteral("Estudio"))->parentWidget(), ventana(QStringLiteral("PDEMATER")));
        QCOMPARE(estudio::actual()->datos().nombre, d.nombre);
        QCOMPARE(estudio::actual()->ruta(), ruta);
        // Opened by itself, it is the one "Ver estudio..." brings forward.
        QVERIFY(verEstudio());
        QCOMPARE(estudiosAbiertos(), 1);
    } else {
        // Here the answered notice is the sign that the attempt is over; there is no window to
        // wait for.
        QTRY_COMPARE(dialogos::pendientes(), 0);
        QVERIFY(dialogos::vistos().constLast().contains(QStringLiteral("el archivo no existe")));
        QVERIFY(!estudio::actual());
        // The menu alone stays loaded: the failed file ends neither the program nor leaves an
        // empty study window.
        QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    }
}

// Every field of the study window is labelled with a mnemonic of its own,
// and Tab goes top to bottom.
void TstEstudio::tecladoEnElEstudio()
{
    estudio::abrir(std::make_unique<Estudio>());
    ventanas::mostrarMenu();
    QWidget *w = verEstudio();
    QVERIFY(w);
    const QStringList orden = {"nombre", "empresa", "evaluador", "unidad(0)", "tabla"};
    control<QWidget>(w, orden.first())->setFocus();
    QStringList visto;
    for (int i = 0; i < orden.size(); ++i) {
        visto << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visto, orden);
    QStringList mnemonicos;
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (l->buddy()) {
            QVERIFY2(l->text().contains(u'&'), qPrintable(l->text()));
            mnemonicos << l->text().section(u'&', 1).left(1).toLower();
        }
    }
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
        if (!b->objectName().isEmpty())
            mnemonicos << b->text().section(u'&', 1).left(1).toLower();
    }
    QCOMPARE(mnemonicos.size(), 18);
    QCOMPARE(QSet<QString>(mnemonicos.begin(), mnemonicos.end()).size(), mnemonicos.size());
}

namespace {

// Returns a marker when the file cannot be opened, so a path that does not exist compares equal
// before and after, while a file that appears or vanishes does not.
QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

void TstEstudio::guardarFalla_data()
{
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    for (const char *camino : {"Guardar", "Guardar al salir", "Exportar CSV", "PDF del estudio"}) {
        QTest::addRow("%s, disco lleno", camino) << camino << "lleno"
                                                 << "¿el disco está lleno?";
        // A disk is not made read-only while the study's lock is open on it.
        if (!QByteArray(camino).startsWith("Guardar")) {
            QTest::addRow("%s, disco de solo lectura", camino) << camino << "solo lectura"
                                                               << "el disco es de solo lectura";
            QTest::addRow("%s, carpeta que no existe", camino) << camino << "no existe"
                                                               << "no hay» no existe";
        }
    }
}

// A save that fails on a real disk, by every way there is to save: the
// earlier file stays byte for byte, a message says which file and why, the
// study stays unsaved, and the quit question's "Guardar" keeps the program
// open.
void TstEstudio::guardarFalla()
{
    QFETCH(QString, camino);
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    DiscoPequeno disco;
    const bool enDisco = caso != u"no existe";
    if (enDisco && !disco.listo())
        QSKIP(qPrintable(disco.porQue()));
    QVERIFY(agregar({0}));
    const bool esEstudio = camino.startsWith(u"Guardar");
    const QString carpeta = enDisco ? disco.carpeta() : archivos.filePath(QStringLiteral("no hay"));
    const QString ruta = QDir(carpeta).filePath(esEstudio                   ? QStringLiteral("estudio ñ.quilmar")
                                                : camino == u"Exportar CSV" ? QStringLiteral("estudio.csv")
                                                                            : QStringLiteral("estudio.pdf"));
    if (esEstudio) {
        dialogos::elegirArchivo(ruta);
        accion(QStringLiteral("accion_guardar"))->trigger();
        QTRY_COMPARE(dialogos::pendientes(), 0);
        QVERIFY(!estudio::actual()->modificado());
        estudio::actual()->ponerNombre(QStringLiteral("cambiado después"));
    } else if (enDisco) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("el de ayer");
    }
    const QByteArray antes = bytesDe(ruta);
    const bool modificado = estudio::actual()->modificado();
    if (enDisco)
        QVERIFY(caso == u"lleno" ? disco.llenar() : disco.soloLectura(true));
    dialogos::vistos();

    if (camino == u"Guardar al salir")
        dialogos::pulsarEn(QStringLiteral("pregunta_guardar"), QStringLiteral("cb_guardar"));
    else if (!esEstudio)
        dialogos::elegirArchivo(ruta);
    dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    if (camino == u"Guardar") {
        accion(QStringLiteral("accion_guardar"))->trigger();
    } else if (camino == u"Guardar al salir") {
        QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("cb_cancelar")));
    } else if (camino == u"Exportar CSV") {
        accion(QStringLiteral("accion_csv"))->trigger();
    } else {
        QWidget *w = verEstudio();
        QVERIFY(w);
        QVERIFY(pulsar(w, QStringLiteral("cb_pdf")));
    }
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QVERIFY(!vistos.isEmpty());
    QVERIFY2(vistos.last().startsWith(
                 QStringLiteral("aviso_estudio: No se pudo guardar «%1»: ").arg(QDir::toNativeSeparators(ruta))),
             qPrintable(vistos.join(u'\n')));
    QVERIFY2(vistos.last().contains(motivo), qPrintable(vistos.last()));
    disco.soloLectura(false);
    QCOMPARE(bytesDe(ruta), antes);
    QCOMPARE(estudio::actual()->modificado(), modificado);
    QCOMPARE(vecesTerminado(), 0);
    QVERIFY(ventana(QStringLiteral("PDEMATER")));
    QStringList quedan = QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
    quedan.removeAll(QStringLiteral(".relleno"));
    quedan.removeAll(archivo_estudio::rutaBloqueo(ruta).section(u'/', -1));
    QCOMPARE(quedan, enDisco ? QStringList{QFileInfo(ruta).fileName()} : QStringList());
    // The study window stays open.
    if (camino == u"PDF del estudio")
        QVERIFY(pulsar(ventana(QStringLiteral("Estudio")), QStringLiteral("cb_cerrar")));
}

// Two copies of the program on one study: the second opens it read-only and
// says why; it saves elsewhere but never over the file the first has open.
// Once the first is killed (kill -9, its lock left behind), the lock is
// taken over and the file saved.
void TstEstudio::dosProgramas()
{
#if !defined(Q_OS_UNIX)
    QSKIP("kill -9 is a Unix signal");
#endif
    const QString ruta = archivos.filePath(QStringLiteral("compartido ñ.quilmar"));
    DatosEstudio d;
    d.nombre = QStringLiteral("Del primero");
    QCOMPARE(archivo_estudio::guardar(ruta, d), QString());
    QProcess primero;
    primero.start(QStringLiteral(QUILMAR_PROGRAMA), {ruta});
    QVERIFY(primero.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(archivo_estudio::rutaBloqueo(ruta)), 30000);

    ventanas::mostrarMenu();
    dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    QVERIFY(acciones::abrirArchivo(ventanas::menu(), ruta));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QStringList vistos = dialogos::vistos();
    QVERIFY(!vistos.isEmpty());
    QVERIFY2(
        vistos.last().contains(
            QStringLiteral("está abierto en otro programa (quilmar, proceso %1 en el equipo").arg(primero.processId())),
        qPrintable(vistos.join(u'\n')));
    QVERIFY(vistos.last().contains(QStringLiteral("Se abre solo para leer")));
    QVERIFY(estudio::actual()->soloLectura());
    QWidget *w = ventana(QStringLiteral("Estudio"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quilmar, Estudio «Del primero», compartido ñ.quilmar (solo lectura)"));
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));

    // "Guardar" asks for another file; the same one is refused.
    estudio::actual()->ponerNombre(QStringLiteral("Del segundo"));
    dialogos::elegirArchivo(ruta);
    dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    QVERIFY(!acciones::guardar(ventanas::menu()));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    vistos = dialogos::vistos();
    QVERIFY2(vistos.last().contains(QStringLiteral("ese estudio está abierto en otro programa")),
             qPrintable(vistos.join(u'\n')));
    QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)).nombre, QStringLiteral("Del primero"));
    QVERIFY(estudio::actual()->modificado());

    primero.kill();
    QVERIFY(primero.waitForFinished());
    QVERIFY(QFile::exists(archivo_estudio::rutaBloqueo(ruta)));
    dialogos::elegirArchivo(ruta);
    QVERIFY(acciones::guardar(ventanas::menu()));
    QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)).nombre, QStringLiteral("Del segundo"));
    QVERIFY(!estudio::actual()->soloLectura());
    QVERIFY(!estudio::actual()->modificado());
    // The lock is this program's now, and goes with the study.
    QVERIFY(QFile::exists(archivo_estudio::rutaBloqueo(ruta)));
    estudio::abrir(nullptr);
    QVERIFY(!QFile::exists(archivo_estudio::rutaBloqueo(ruta)));
}

namespace {

// The process number a lock file names, 0 when there is none.
qint64 procesoDelBloqueo(const QString &ruta)
{
    QFile f(archivo_estudio::rutaBloqueo(ruta));
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
}

// Whether a process catches SIGTERM, as Linux tells; elsewhere taken as
// yes. The lock file shows before the program has its handlers, and a
// signal in between would end it as -9 does.
bool atrapaSigterm(qint64 proceso)
{
#if defined(Q_OS_LINUX)
    QFile f(QStringLiteral("/proc/%1/status").arg(proceso));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Read whole: a file of /proc has no size, so atEnd() is true at once.
    for (const QByteArray &linea : f.readAll().split('\n')) {
        if (linea.startsWith("SigCgt:"))
            return (linea.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
#else
    Q_UNUSED(proceso);
    return true;
#endif
}

} // namespace

void TstEstudio::programaTerminado_data()
{
    QTest::addColumn<bool>("aLaFuerza");
    QTest::newRow("kill -9") << true;
    QTest::newRow("SIGTERM") << false;
}

// The real program ended from outside: asked to end (a logout, kill), it
// removes its lock; killed with -9 it cannot, and the next start takes the
// lock over and has the study for writing.
void TstEstudio::programaTerminado()
{
#if !defined(Q_OS_UNIX)
    QSKIP("signals are Unix's");
#endif
    QFETCH(bool, aLaFuerza);
    const QString ruta = archivos.filePath(QStringLiteral("terminado %1.quilmar").arg(QTest::currentDataTag()));
    QCOMPARE(archivo_estudio::guardar(ruta, DatosEstudio{}), QString());
    QProcess primero;
    primero.start(QStringLiteral(QUILMAR_PROGRAMA), {ruta});
    QVERIFY(primero.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(procesoDelBloqueo(ruta), primero.processId(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(atrapaSigterm(primero.processId()), 30000);
    if (aLaFuerza)
        primero.kill();
    else
        primero.terminate();
    QVERIFY(primero.waitForFinished(30000));
    QCOMPARE(QFile::exists(archivo_estudio::rutaBloqueo(ruta)), aLaFuerza);
    if (!aLaFuerza)
        return;
    QProcess segundo;
    segundo.start(QStringLiteral(QUILMAR_PROGRAMA), {ruta});
    QVERIFY(segundo.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(procesoDelBloqueo(ruta), segundo.processId(), 30000);
    segundo.terminate();
    QVERIFY(segundo.waitForFinished(30000));
    QVERIFY(!QFile::exists(archivo_estudio::rutaBloqueo(ruta)));
}

void TstEstudio::ningunBloqueoQueda_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("Guardar como, a name that is a folder") << "carpeta";
    QTest::newRow("Guardar como, disco lleno") << "lleno";
    QTest::newRow("Abrir, a damaged file") << "dañado";
    QTest::newRow("Abrir where no lock is written, cancelled") << "cancelado";
    QTest::newRow("Abrir where no lock is written, read-only") << "solo leer";
}

// A save that fails, an opening that fails or that the user declines leave
// no lock of this program's behind; a folder that takes no lock is said at
// once, and the study opens read-only when the user wants it so.
void TstEstudio::ningunBloqueoQueda()
{
    QFETCH(QString, caso);
    DiscoPequeno disco;
    const bool enDisco = caso != u"carpeta" && caso != u"dañado";
    if (enDisco && !disco.listo())
        QSKIP(qPrintable(disco.porQue()));
    const QString carpeta = enDisco ? disco.carpeta() : archivos.filePath(QStringLiteral("sin bloqueo %1").arg(caso));
    QVERIFY(QDir().mkpath(carpeta));
    const QString ruta = QDir(carpeta).filePath(QStringLiteral("estudio ñ.quilmar"));
    const bool abre = caso != u"carpeta" && caso != u"lleno";
    if (caso == u"carpeta") {
        QVERIFY(QDir().mkpath(ruta));
    } else if (caso == u"dañado") {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"formato\": ");
    } else if (abre) {
        DatosEstudio d;
        d.nombre = QStringLiteral("En un disco sin bloqueo");
        QCOMPARE(archivo_estudio::guardar(ruta, d), QString());
    }
    if (caso == u"lleno")
        QVERIFY(disco.llenar());
    else if (enDisco)
        QVERIFY(disco.soloLectura(true));
    ventanas::mostrarMenu();
    if (abre) {
        if (caso != u"dañado")
            dialogos::pulsarEn(QStringLiteral("pregunta_sin_bloqueo"),
                               caso == u"solo leer" ? QStringLiteral("cb_solo_leer") : QStringLiteral("cb_cancelar"));
        else
            dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
        QCOMPARE(acciones::abrirArchivo(ventanas::menu(), ruta), caso == u"solo leer");
    } else {
        QVERIFY(agregar({0}));
        dialogos::elegirArchivo(ruta);
        dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
        QVERIFY(!acciones::guardarComo(ventanas::menu()));
    }
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    if (caso == u"cancelado" || caso == u"solo leer")
        QVERIFY2(vistos.filter(QStringLiteral("pregunta_sin_bloqueo: En la carpeta de «%1» no se puede escribir")
                                   .arg(QDir::toNativeSeparators(ruta)))
                         .size()
                     == 1,
                 qPrintable(vistos.join(u'\n')));
    if (caso == u"solo leer") {
        QVERIFY(estudio::actual() && estudio::actual()->soloLectura());
        QWidget *w = ventana(QStringLiteral("Estudio"));
        QVERIFY(w);
        QVERIFY2(w->windowTitle().endsWith(QStringLiteral("(solo lectura)")), qPrintable(w->windowTitle()));
        QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
    } else if (abre) {
        QVERIFY(!estudio::actual());
    }
    disco.soloLectura(false);
    QStringList bloqueos = QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
    bloqueos = bloqueos.filter(QStringLiteral(".~lock."));
    QCOMPARE(bloqueos, QStringList());
}

void TstEstudio::cambiadoDesdeFuera_data()
{
    QTest::addColumn<QString>("boton");
    QTest::newRow("Reemplazarlo") << "cb_reemplazar";
    QTest::newRow("Guardar como") << "cb_guardar_como";
    QTest::newRow("Cancelar") << "cb_cancelar";
}

// A file another program wrote after it was opened here is not overwritten
// without a question: replace it, save under another name, or cancel.
void TstEstudio::cambiadoDesdeFuera()
{
    QFETCH(QString, boton);
    QVERIFY(agregar({0}));
    const QString ruta = archivos.filePath(QStringLiteral("de fuera %1.quilmar").arg(QTest::currentDataTag()));
    const QString otra = archivos.filePath(QStringLiteral("otra %1.quilmar").arg(QTest::currentDataTag()));
    dialogos::elegirArchivo(ruta);
    QVERIFY(acciones::guardar(ventanas::menu()));
    DatosEstudio deFuera;
    deFuera.nombre = QStringLiteral("Escrito por otro programa");
    QCOMPARE(archivo_estudio::guardar(ruta, deFuera), QString());
    const QByteArray suyo = bytesDe(ruta);
    estudio::actual()->ponerNombre(QStringLiteral("El nuestro"));

    dialogos::vistos();
    dialogos::pulsarEn(QStringLiteral("pregunta_cambiado"), boton);
    if (boton == u"cb_guardar_como")
        dialogos::elegirArchivo(otra);
    const bool guardado = acciones::guardar(ventanas::menu());
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QVERIFY(!vistos.isEmpty());
    QVERIFY2(vistos.first().startsWith(QStringLiteral("pregunta_cambiado: El archivo «%1» cambió en el disco")
                                           .arg(QDir::toNativeSeparators(ruta))),
             qPrintable(vistos.join(u'\n')));
    QCOMPARE(guardado, boton != u"cb_cancelar");
    QCOMPARE(estudio::actual()->modificado(), !guardado);
    if (boton == u"cb_reemplazar") {
        QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(ruta)).nombre, QStringLiteral("El nuestro"));
    } else {
        QCOMPARE(bytesDe(ruta), suyo);
    }
    if (boton == u"cb_guardar_como") {
        QCOMPARE(std::get<DatosEstudio>(archivo_estudio::leer(otra)).nombre, QStringLiteral("El nuestro"));
        QCOMPARE(estudio::actual()->ruta(), otra);
    }
    // Saved again without anyone else writing, it is not asked again.
    if (guardado) {
        estudio::actual()->ponerNombre(QStringLiteral("Otra vez"));
        QVERIFY(acciones::guardar(ventanas::menu()));
        QVERIFY(dialogos::vistos().isEmpty());
    }
}

void TstEstudio::informeSinAnadirAlSalir_data()
{
    QTest::addColumn<QString>("enElInforme"); // what the user did in the report besides typing a load
    QTest::addColumn<QString>("respuesta");   // to "¿Añadirlo al estudio antes de salir?", empty: not asked
    QTest::addColumn<bool>("termina");
    QTest::newRow("added at the question") << ""
                                           << "cb_agregar" << false;
    QTest::newRow("not added") << ""
                               << "cb_no_agregar" << true;
    QTest::newRow("cancelled") << ""
                               << "cb_cancelar" << false;
    QTest::newRow("copied: kept, not asked") << "cb_copiar"
                                             << "" << true;
    QTest::newRow("added in the report: not asked") << "cb_agregar"
                                                    << "" << true;
}

// A report closed with a real load typed, which went neither into the study
// nor anywhere else, is offered to the study before the program ends.
void TstEstudio::informeSinAnadirAlSalir()
{
    QFETCH(QString, enElInforme);
    QFETCH(QString, respuesta);
    QFETCH(bool, termina);
    const Paso &p = kEvaluaciones[0];
    QWidget *asistente = abrirActividad(Actividad(p.actividad));
    QVERIFY(asistente && responder(asistente, p.opciones));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QWidget *informe = informeDeLosResultados();
    QVERIFY(resultados && informe);
    auto *carga = control<QLineEdit>(informe, QStringLiteral("carga"));
    QVERIFY(carga);
    QTest::keyClicks(carga, p.carga);
    QTest::keyClicks(control<QLineEdit>(informe, QStringLiteral("puesto")), QStringLiteral("Reparto norte"));
    if (enElInforme == u"cb_agregar")
        dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    if (!enElInforme.isEmpty())
        QVERIFY(pulsar(informe, enElInforme));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
    dialogos::vistos();

    if (!respuesta.isEmpty())
        dialogos::pulsarEn(QStringLiteral("pregunta_informe"), respuesta);
    // A study with the evaluation in it asks to be saved; not here.
    const bool conEstudio = respuesta == u"cb_agregar" || enElInforme == u"cb_agregar";
    if (conEstudio)
        dialogos::pulsarEn(QStringLiteral("pregunta_guardar"),
                           termina ? QStringLiteral("cb_no_guardar") : QStringLiteral("cb_cancelar"));
    QVERIFY(pulsar(resultados, QStringLiteral("cb_continuar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QCOMPARE(vistos.filter(QStringLiteral("pregunta_informe: ")).size(), respuesta.isEmpty() ? 0 : 1);
    if (!respuesta.isEmpty())
        QVERIFY2(vistos.first().contains(QRegularExpression(QStringLiteral(
                     "El informe de «Peso máximo recomendado para acarreos a una mano[^»]*» \\(«Reparto norte»\\), "
                     "de las \\d\\d:\\d\\d, tiene una carga real que no se añadió al estudio"))),
                 qPrintable(vistos.join(u'\n')));
    QCOMPARE(vecesTerminado(), termina ? 1 : 0);
    if (respuesta == u"cb_agregar") {
        QVERIFY(estudio::actual());
        QCOMPARE(estudio::actual()->evaluaciones().size(), 1);
        QCOMPARE(estudio::actual()->evaluaciones()[0].informe.carga, (informe::Carga{12.5, 1}));
        QVERIFY(estudio::actual()->modificado());
    }
}

// Provides the main function with a QApplication. Because the class with Q_OBJECT is defined in a
// source file and not in a header, the generated moc code has to be included after it.
QTEST_MAIN(TstEstudio)
#include "tst_estudio.moc"
