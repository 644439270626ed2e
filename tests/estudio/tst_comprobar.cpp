// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "dialogos.h"
#include "evaluaciones.h"

#include "app/acciones.h"
#include "base/accesible.h"
#include "base/ventanas.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/recuperacion.h"
#include "estudio/resumen.h"
#include "estudio/ventanaestudio.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace apoyo;

// "Comprobar..." on a done measure: the task answered again from the
// proposal the measure was taken from (or its own answers), its report
// added as the task's re-evaluation, through the real windows.
class TstComprobar : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void comprobar_data();
    void comprobar();
    void soloMedidasHechas();
    void reevaluacionCorregida_data();
    void reevaluacionCorregida();
    void reevaluacionQuitada();

private:
    QTemporaryDir archivos;
};

namespace {

const QString kPuesto = QStringLiteral("Paletizado");

// "Paletizado", a two-hand lift of 100 kg over its value (0), with the
// proposal tried from it (1) and its measure in `estado`, taken from that
// proposal or typed; "Embalaje" (2) within its value, without a measure.
DatosEstudio estudioConMedida(plan::Estado estado, bool deLaPropuesta)
{
    DatosEstudio d;
    d.unidad = 1;
    EvaluacionEstudio original = evaluacionDe(0, {0, 0, 1});
    original.informe.campos.puesto = kPuesto;
    original.informe.carga = informe::Carga{100, 1};
    EvaluacionEstudio propuesta = evaluacionDe(0, {0, 0, 2});
    propuesta.informe.registro.momento = original.informe.registro.momento.addSecs(600);
    propuesta.informe.campos.puesto = kPuesto;
    propuesta.informe.carga = original.informe.carga;
    propuesta.informe.propuestaDe = informe::originalDe(original.informe);
    EvaluacionEstudio otra = evaluacionDe(0, {1, 0, 0});
    otra.informe.registro.momento = original.informe.registro.momento.addSecs(1200);
    otra.informe.campos.puesto = QStringLiteral("Embalaje");
    otra.informe.carga = informe::Carga{1, 1};
    plan::Medida m = deLaPropuesta ? plan::desdePropuesta(original, propuesta) : plan::Medida{};
    if (!deLaPropuesta)
        m.texto = QStringLiteral("Mesa elevadora");
    m.responsable = QStringLiteral("Ana Muñoz");
    m.estado = estado;
    original.medida = m;
    d.evaluaciones << original << propuesta << otra;
    return d;
}

// Selects the row of the study window's table whose "Puesto o tarea" is
// `puesto` and is no proposal.
bool elegir(QWidget *ventana, const QString &puesto)
{
    auto *tabla = control<QTableView>(ventana, QStringLiteral("tabla"));
    for (int f = 0; tabla && f < tabla->model()->rowCount(); ++f) {
        const QAbstractItemModel *m = tabla->model();
        if (m->index(f, ModeloEstudio::Puesto).data().toString() == puesto
            && !m->index(f, ModeloEstudio::Nota).data().toString().contains(QStringLiteral("Propuesta"))) {
            tabla->selectRow(f);
            return true;
        }
    }
    return false;
}

// The "Nota" of every row of the study window's table, in its order.
QStringList notas(QWidget *ventana)
{
    QStringList n;
    auto *tabla = control<QTableView>(ventana, QStringLiteral("tabla"));
    for (int f = 0; tabla && f < tabla->model()->rowCount(); ++f)
        n << tabla->model()->index(f, ModeloEstudio::Nota).data().toString();
    return n;
}

} // namespace

void TstComprobar::init()
{
    PruebaDeVentanas::init();
    estudio::abrir(nullptr);
    dialogos::vistos();
}

void TstComprobar::cleanup()
{
    QCOMPARE(dialogos::sinContestar(), 0);
    estudio::abrir(nullptr);
    PruebaDeVentanas::cleanup();
}

void TstComprobar::comprobar_data()
{
    QTest::addColumn<bool>("desdeElPlan");   // "Comprobar..." in "Plan de acción", else in the study window
    QTest::addColumn<bool>("deLaPropuesta"); // the measure was taken from the proposal
    QTest::addColumn<QString>("carga");      // typed in the re-evaluation's report, kg
    QTest::addColumn<QString>("final");      // how the walk ends
    QTest::addColumn<int>("estado");         // the measure's state then
    QTest::newRow("within: Comprobada, undone")
        << false << true << QStringLiteral("1") << QStringLiteral("agregar") << int(plan::Estado::Comprobada);
    QTest::newRow("above: stays Hecha with the index after, from the plan")
        << true << false << QStringLiteral("100") << QStringLiteral("agregar") << int(plan::Estado::Hecha);
    QTest::newRow("question window cancelled")
        << false << true << QString() << QStringLiteral("cancelar") << int(plan::Estado::Hecha);
    QTest::newRow("report closed without adding")
        << true << true << QStringLiteral("1") << QStringLiteral("cerrar") << int(plan::Estado::Hecha);
}

void TstComprobar::comprobar()
{
    QFETCH(bool, desdeElPlan);
    QFETCH(bool, deLaPropuesta);
    QFETCH(QString, carga);
    QFETCH(QString, final);
    QFETCH(int, estado);

    // A saved study, opened as the menu opens it: locked, its changes kept
    // in a recovery copy.
    QVERIFY(archivos.isValid());
    QTemporaryDir copias;
    QVERIFY(copias.isValid());
    Recuperacion recuperacion(copias.path());
    const QString ruta = archivos.filePath(QStringLiteral("%1.quilmar").arg(QTest::currentDataTag()).remove(u':'));
    QVERIFY(archivo_estudio::guardar(ruta, estudioConMedida(plan::Estado::Hecha, deLaPropuesta)).isEmpty());
    ventanas::mostrarMenu();
    QVERIFY(acciones::abrirArchivo(ventanas::menu(), ruta));
    Estudio *abierto = estudio::actual();
    QVERIFY(abierto && abierto->bloqueado());
    const DatosEstudio antes = abierto->datos();
    const QByteArray enDisco = [&ruta] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QWidget *w = ventana(QStringLiteral("Estudio"));
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    QVERIFY(elegir(w, kPuesto));
    if (desdeElPlan) {
        QVERIFY(pulsar(w, QStringLiteral("cb_plan")));
        auto *plan = w->findChild<QDialog *>(QStringLiteral("PlanDeAccion"));
        QVERIFY(plan);
        auto *tabla = control<QTableView>(plan, QStringLiteral("tabla_plan"));
        QVERIFY(tabla);
        QCOMPARE(tabla->model()->rowCount(), 1);
        QVERIFY(!control<QPushButton>(plan, QStringLiteral("cb_comprobar"))->isEnabled());
        tabla->selectRow(0);
        QVERIFY(pulsar(plan, QStringLiteral("cb_comprobar")));
    } else {
        QVERIFY(pulsar(w, QStringLiteral("cb_comprobar")));
    }
    procesar();
    QVERIFY2(!ventana(QStringLiteral("Estudio")), qPrintable(ventanasCargadas().join(u' ')));

    // The question window, each step preselected: the proposal's answers
    // when the measure came from it, else the task's own; then the unit.
    QWidget *asistente = ventana(QStringLiteral("L2Manos"));
    QVERIFY2(asistente && QTest::qWaitForWindowExposed(asistente), qPrintable(ventanasCargadas().join(u' ')));
    const QList<int> esperadas = {0, 0, deLaPropuesta ? 2 : 1, 1};
    // A screen reader hears what the questions are for before the first one.
    QVERIFY(QTest::qWaitForWindowActive(asistente));
    QVERIFY2(accesible::ultimoAnuncio(asistente).startsWith(QStringLiteral("Comprobación de «Paletizado»: ")),
             qPrintable(accesible::ultimoAnuncio(asistente)));
    if (final == u"cancelar") {
        QCOMPARE(opcionMarcada(asistente), esperadas[0]);
        QVERIFY(pulsar(asistente, QStringLiteral("cb_cancel")));
        procesar();
    } else {
        for (int paso = 0; paso < esperadas.size(); ++paso) {
            QCOMPARE(opcionMarcada(asistente), esperadas[paso]);
            QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
        }
        QWidget *informe = informeDeLosResultados();
        QVERIFY(informe);
        // The task's fields and its load carried over; no change tried
        // from here, and no plain "Añadir al estudio".
        QCOMPARE(control<QLineEdit>(informe, QStringLiteral("puesto"))->text(), kPuesto);
        QVERIFY(!control<QLineEdit>(informe, QStringLiteral("carga"))->text().isEmpty());
        QVERIFY(!control<QWidget>(informe, QStringLiteral("cb_agregar")));
        QVERIFY(!visible(informe, QStringLiteral("cb_probar")));
        QVERIFY(QTest::qWaitForWindowActive(informe));
        QVERIFY2(accesible::ultimoAnuncio(informe).startsWith(QStringLiteral("Comprobación de «Paletizado» del ")),
                 qPrintable(accesible::ultimoAnuncio(informe)));
        QVERIFY(escribir(informe, QStringLiteral("carga"), carga));
        // The document itself, as shown, printed and kept, says what it is.
        const informe::Reevaluacion reevaluada{{0, antes.evaluaciones[0].informe.registro.momento, kPuesto},
                                               antes.evaluaciones[0].medida->texto};
        const QString linea = QStringLiteral("Reevaluación de «Paletizado» del %1, tras la medida «%2»")
                                  .arg(informe::fechaEnEspanol(reevaluada.de.momento), reevaluada.medida);
        auto *texto = control<QTextEdit>(informe, QStringLiteral("texto_informe"));
        QVERIFY(texto);
        // (the widget's plain text reads no-break spaces as spaces)
        QVERIFY2(texto->toPlainText().contains(QString(linea).replace(QChar::Nbsp, u' ')),
                 qPrintable(texto->toPlainText()));
        if (final == u"cerrar") {
            QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
        } else {
            QVERIFY(pulsar(informe, QStringLiteral("cb_agregar_reevaluacion")));
            procesar();
            QWidget *ve = ventana(QStringLiteral("Estudio"));
            QVERIFY(ve && QTest::qWaitForWindowExposed(ve));
            QCOMPARE(estudio::actual(), abierto);
            const QList<EvaluacionEstudio> &todas = abierto->evaluaciones();
            QCOMPARE(todas.size(), antes.evaluaciones.size() + 1);
            const EvaluacionEstudio &nueva = todas.last();
            QCOMPARE(nueva.informe.campos.puesto, kPuesto);
            QVERIFY(!nueva.informe.propuestaDe);
            QCOMPARE(nueva.informe.reevaluacionDe, std::optional(reevaluada));
            QCOMPARE(nueva.informe.registro.respuestas[2].opcion, esperadas[2]);
            const plan::Medida &m = *todas[0].medida;
            QCOMPARE(int(m.estado), estado);
            QCOMPARE(plan::reevaluacionDe(todas, m), todas.size() - 1);
            QCOMPARE(m.texto, antes.evaluaciones[0].medida->texto);
            // The re-evaluation is marked, and the task says what it found.
            const QString indice = resumen::textoIndice(nueva);
            QVERIFY(!indice.isEmpty());
            const QStringList n = notas(ve);
            QCOMPARE(n.filter(QStringLiteral("Reevaluación")).size(), 1);
            // Under its task, after the proposal, whatever its index.
            QCOMPARE(n.indexOf(QStringLiteral("Reevaluación")), 2);
            const QString dicho = QStringLiteral("Medida %1, índice después %2")
                                      .arg(plan::textoEstado(plan::Estado(estado)).toLower(), indice);
            QVERIFY2(n.filter(dicho).size() == 1, qPrintable(n.join(u'\n')));
            QCOMPARE(accesible::ultimoAnuncio(ve), QStringLiteral("Reevaluación añadida al estudio. %1.").arg(dicho));
            // The plan shows the index after.
            QVERIFY(pulsar(ve, QStringLiteral("cb_plan")));
            auto *plan = ve->findChild<QDialog *>(QStringLiteral("PlanDeAccion"));
            QVERIFY(plan);
            auto *tabla = control<QTableView>(plan, QStringLiteral("tabla_plan"));
            QVERIFY(tabla);
            QCOMPARE(tabla->model()->index(0, ModeloPlan::IndiceDespues).data().toString(), indice);
            QCOMPARE(tabla->model()->index(0, ModeloPlan::Estado).data().toString(),
                     plan::textoEstado(plan::Estado(estado)));
            QVERIFY(pulsar(plan, QStringLiteral("cb_cerrar")));
            procesar();
            // Unsaved changes over the locked file, kept in the recovery copy.
            QVERIFY(abierto->modificado() && abierto->bloqueado());
            recuperacion.escribirYa();
            const std::optional<recuperacion::Copia> copia = recuperacion::leer(recuperacion.archivoEstudio());
            QVERIFY(copia);
            QCOMPARE(copia->datos, abierto->datos());
            // One undo takes both back: the re-evaluation and the measure's change.
            QVERIFY(pulsar(ve, QStringLiteral("cb_deshacer")));
            QCOMPARE(abierto->datos(), antes);
            QVERIFY(!control<QPushButton>(ve, QStringLiteral("cb_deshacer"))->isEnabled());
            QVERIFY(pulsar(ve, QStringLiteral("cb_cerrar")));
            procesar();
            QVERIFY(pulsar(informe, QStringLiteral("cb_cerrar")));
        }
        procesar();
        QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));
    }
    procesar();
    QCOMPARE(estudio::actual(), abierto);
    QCOMPARE(abierto->datos(), antes);
    QVERIFY(abierto->bloqueado());
    if (final != u"agregar") {
        // Untouched: nothing unsaved, so no copy of the study to recover.
        QVERIFY(!abierto->modificado());
        recuperacion.escribirYa();
        QVERIFY(recuperacion.archivoEstudio().isEmpty() || !QFile::exists(recuperacion.archivoEstudio()));
    }
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), enDisco);
}

// "Comprobar..." waits until the measure is done; a checked one may be
// checked again; a task without a measure has nothing to check.
void TstComprobar::soloMedidasHechas()
{
    for (const plan::Estado estado :
         {plan::Estado::Pendiente, plan::Estado::EnCurso, plan::Estado::Hecha, plan::Estado::Comprobada}) {
        estudio::abrir(std::make_unique<Estudio>(estudioConMedida(estado, true)));
        ventanas::mostrarMenu();
        acciones::verEstudio(ventanas::menu());
        QWidget *w = ventana(QStringLiteral("Estudio"));
        QVERIFY(w);
        auto *boton = control<QPushButton>(w, QStringLiteral("cb_comprobar"));
        QVERIFY(boton);
        QVERIFY(!boton->isEnabled());
        QVERIFY(elegir(w, QStringLiteral("Embalaje")));
        QVERIFY(!boton->isEnabled());
        QVERIFY(elegir(w, kPuesto));
        const bool hecha = estado == plan::Estado::Hecha || estado == plan::Estado::Comprobada;
        QVERIFY2(boton->isEnabled() == hecha, qPrintable(plan::textoEstado(estado)));
        QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
        procesar();
    }
}

void TstComprobar::reevaluacionCorregida_data()
{
    QTest::addColumn<double>("antes");   // kg of the re-evaluation as added
    QTest::addColumn<double>("despues"); // as corrected
    QTest::addColumn<int>("estado");     // the measure's state after the correction
    QTest::newRow("within, corrected to above") << 1.0 << 100.0 << int(plan::Estado::Hecha);
    QTest::newRow("above, corrected to within") << 100.0 << 1.0 << int(plan::Estado::Comprobada);
}

// A re-evaluation corrected in the study ("Editar..." or a report added
// again with other loads) checks its measure anew, and one undo takes both
// back.
void TstComprobar::reevaluacionCorregida()
{
    QFETCH(double, antes);
    QFETCH(double, despues);
    QFETCH(int, estado);
    Estudio estudio(estudioConMedida(plan::Estado::Hecha, true));
    EvaluacionEstudio nueva = estudio.evaluaciones()[1];
    nueva.informe.propuestaDe.reset();
    nueva.informe.registro.momento = nueva.informe.registro.momento.addDays(30);
    nueva.informe.carga = informe::Carga{antes, 1};
    plan::Reevaluar(&estudio, 0, nueva).redo();
    const DatosEstudio reevaluado = estudio.datos();
    const int j = int(reevaluado.evaluaciones.size()) - 1;
    QVERIFY(estudio.evaluaciones()[0].medida->estado != plan::Estado(estado));

    VentanaEstudio ventana(&estudio, nullptr);
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    EvaluacionEstudio corregida = nueva;
    corregida.informe.carga = informe::Carga{despues, 1};
    ventana.reemplazar(j, corregida);
    QCOMPARE(estudio.evaluaciones()[j].informe.carga, corregida.informe.carga);
    QCOMPARE(int(estudio.evaluaciones()[0].medida->estado), estado);
    QCOMPARE(plan::reevaluacionDe(estudio.evaluaciones(), *estudio.evaluaciones()[0].medida), j);
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_deshacer")));
    QCOMPARE(estudio.datos(), reevaluado);
    QVERIFY(!control<QPushButton>(&ventana, QStringLiteral("cb_deshacer"))->isEnabled());
}

// A re-evaluation taken out of the study leaves its measure done but no
// longer checked; one undo brings both back.
void TstComprobar::reevaluacionQuitada()
{
    Estudio estudio(estudioConMedida(plan::Estado::Hecha, true));
    EvaluacionEstudio nueva = estudio.evaluaciones()[1];
    nueva.informe.propuestaDe.reset();
    nueva.informe.registro.momento = nueva.informe.registro.momento.addDays(30);
    nueva.informe.carga = informe::Carga{1, 1};
    plan::Reevaluar(&estudio, 0, nueva).redo();
    QCOMPARE(estudio.evaluaciones()[0].medida->estado, plan::Estado::Comprobada);
    const DatosEstudio reevaluado = estudio.datos();

    VentanaEstudio ventana(&estudio, nullptr);
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    auto *tabla = control<QTableView>(&ventana, QStringLiteral("tabla"));
    QVERIFY(tabla);
    const int fila = int(notas(&ventana).indexOf(QStringLiteral("Reevaluación")));
    QVERIFY2(fila >= 0, qPrintable(notas(&ventana).join(u'\n')));
    tabla->selectRow(fila);
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_quitar")));
    QCOMPARE(estudio.evaluaciones().size(), reevaluado.evaluaciones.size() - 1);
    const plan::Medida &m = *estudio.evaluaciones()[0].medida;
    QCOMPARE(m.estado, plan::Estado::Hecha);
    QVERIFY(!m.reevaluacion);
    QCOMPARE(m.texto, reevaluado.evaluaciones[0].medida->texto);
    QVERIFY(notas(&ventana).filter(QStringLiteral("Medida")).isEmpty());
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_deshacer")));
    QCOMPARE(estudio.datos(), reevaluado);
    QVERIFY(!control<QPushButton>(&ventana, QStringLiteral("cb_deshacer"))->isEnabled());
}

QTEST_MAIN(TstComprobar)
#include "tst_comprobar.moc"
