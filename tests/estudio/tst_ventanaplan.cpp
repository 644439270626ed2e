// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "evaluaciones.h"

#include "estudio/estudio.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/ventanaestudio.h"
#include "estudio/ventanaplan.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace apoyo;

// The study window's measures and its plan of action, through the windows.
class TstVentanaPlan : public QObject
{
    Q_OBJECT

private slots:
    void medidaDeUnaPropuesta();
    void costeIlegible();
    void planFiltrado();
};

namespace {

// `segundos` moves the evaluation's moment so that those built on the same base differ. The load
// is in kilograms, unit 1.
EvaluacionEstudio levantar(const QString &puesto, double kilos, int segundos)
{
    EvaluacionEstudio e = evaluacionDe(0, {0, 0, 1});
    e.informe.registro.momento = e.informe.registro.momento.addSecs(segundos);
    e.informe.campos.puesto = puesto;
    e.informe.carga = informe::Carga{kilos, 1};
    return e;
}

// "Paletizado" over its value (0) with a proposal (1); "Embalaje" within (2).
DatosEstudio estudioDePrueba()
{
    DatosEstudio d;
    d.unidad = 1;
    d.evaluaciones << levantar(QStringLiteral("Paletizado"), 100, 0);
    // The proposal keeps the load of 100 kg and changes one answer, the last, from 1 to 2.
    EvaluacionEstudio p = evaluacionDe(0, {0, 0, 2});
    p.informe.registro.momento = d.evaluaciones[0].informe.registro.momento.addSecs(600);
    p.informe.campos.puesto = QStringLiteral("Paletizado, propuesta");
    p.informe.carga = informe::Carga{100, 1};
    // The link is taken from evaluation 0, so that one must already be in the list with its final
    // moment and fields. The moments end up 0, 600 and 1200 seconds after the base.
    p.informe.propuestaDe = informe::originalDe(d.evaluaciones[0].informe);
    d.evaluaciones << p << levantar(QStringLiteral("Embalaje"), 1, 1200);
    return d;
}

bool elegir(QWidget *ventana, const QString &puesto)
{
    auto *tabla = control<QTableView>(ventana, QStringLiteral("tabla"));
    if (!tabla)
        return false;
    for (int f = 0; f < tabla->model()->rowCount(); ++f) {
        for (int c = 0; c < tabla->model()->columnCount(); ++c) {
            // Compares the whole text of the cell: looking for "Paletizado" must not stop at
            // "Paletizado, propuesta", which is another row.
            if (tabla->model()->index(f, c).data().toString() == puesto) {
                tabla->selectRow(f);
                return true;
            }
        }
    }
    return false;
}

// Gives null when no such dialog exists, which the callers check before using it.
QWidget *medida(QWidget *ventana)
{
    return ventana->findChild<QDialog *>(QStringLiteral("Medida"));
}

} // namespace

// A measure taken from the task's proposal, its fields typed, is in the
// study; "Deshacer" takes it back. A task within its value gets none.
void TstVentanaPlan::medidaDeUnaPropuesta()
{
    Estudio estudio(estudioDePrueba());
    VentanaEstudio ventana(&estudio, nullptr);
    // The window lives on the stack, so closing it must not delete it. It is declared after the
    // study it points to and is destroyed before it.
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    auto *boton = control<QPushButton>(&ventana, QStringLiteral("cb_medida"));
    QVERIFY(boton);
    QVERIFY(elegir(&ventana, QStringLiteral("Embalaje")));
    // "Embalaje" lifts 1 kg, within its value, so the button is off. "Paletizado", with 100 kg,
    // turns it on, which shows that it follows the selection.
    QVERIFY(!boton->isEnabled());
    QVERIFY(elegir(&ventana, QStringLiteral("Paletizado")));
    QVERIFY(boton->isEnabled());
    boton->click();
    QWidget *dialogo = medida(&ventana);
    QVERIFY(dialogo);
    auto *propuesta = control<QComboBox>(dialogo, QStringLiteral("lista_propuesta"));
    auto *texto = control<QLineEdit>(dialogo, QStringLiteral("texto_medida"));
    auto *responsable = control<QLineEdit>(dialogo, QStringLiteral("texto_responsable"));
    auto *fecha = control<QDateEdit>(dialogo, QStringLiteral("fecha_prevista"));
    auto *coste = control<QLineEdit>(dialogo, QStringLiteral("texto_coste"));
    auto *estado = control<QComboBox>(dialogo, QStringLiteral("lista_estado"));
    QVERIFY(propuesta && texto && responsable && fecha && coste && estado);
    // The task has one proposal, yet there are two entries. The proposal is at index 1.
    QCOMPARE(propuesta->count(), 2);
    QCOMPARE(fecha->text(), QStringLiteral("Sin fecha"));
    propuesta->setCurrentIndex(1);
    // QComboBox emits activated() when the user chooses, not on setCurrentIndex(), so the test
    // emits it to act as the user would. The text of the measure is expected to be filled in by
    // then.
    emit propuesta->activated(1);
    QVERIFY(!texto->text().isEmpty());
    responsable->setText(QStringLiteral("Ana Muñoz"));
    fecha->setDate(QDate(2027, 2, 15));
    // Written with the default locale, so the field gets the decimal mark of the system: 1250,50
    // or 1250.50. The study must hold the number 1250.5 either way.
    coste->setText(QLocale().toString(1250.5, 'f', 2));
    // Relies on the rows of the list following the order of the enum.
    estado->setCurrentIndex(int(plan::Estado::EnCurso));
    // Kept before accepting, while the dialog and its field surely exist. It is trimmed because
    // the study is expected to hold the text without outer spaces.
    const QString tomado = texto->text().trimmed();
    QVERIFY(pulsar(dialogo, QStringLiteral("cb_aceptar")));
    procesar();

    // The measure belongs to the original task, evaluation 0, and not to the proposal it was taken
    // from. This is a copy, so it isn't affected by the undo below.
    const std::optional<plan::Medida> m = estudio.evaluaciones()[0].medida;
    QVERIFY(m);
    QCOMPARE(m->texto, tomado);
    QCOMPARE(m->responsable, QStringLiteral("Ana Muñoz"));
    QCOMPARE(m->fecha, QDate(2027, 2, 15));
    QCOMPARE(m->coste, std::optional<double>(1250.5));
    QCOMPARE(m->estado, plan::Estado::EnCurso);
    QVERIFY(m->propuesta);
    // The measure refers to its proposal by moment, here 600 seconds after the original's.
    QCOMPARE(m->propuesta->momento, estudio.evaluaciones()[1].informe.registro.momento);

    // All the fields went in as one change, so a single undo removes the whole measure.
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_deshacer")));
    QVERIFY(!estudio.evaluaciones()[0].medida);
}

// A cost that is no number is said, and nothing is put in the study.
void TstVentanaPlan::costeIlegible()
{
    Estudio estudio(estudioDePrueba());
    VentanaEstudio ventana(&estudio, nullptr);
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    QVERIFY(elegir(&ventana, QStringLiteral("Paletizado")));
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_medida")));
    QWidget *dialogo = medida(&ventana);
    QVERIFY(dialogo);
    auto *coste = control<QLineEdit>(dialogo, QStringLiteral("texto_coste"));
    QVERIFY(coste);
    coste->setText(QStringLiteral("mil euros"));
    QString aviso;
    // Queued before the click because the message runs an event loop of its own inside it:
    // pulsar() doesn't return until the box is closed, and this closes it. If the active modal
    // widget is not a message box, `aviso` stays empty and the comparison fails.
    QTimer::singleShot(0, this, [&aviso] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (caja) {
            // The object's name and the text are joined so that one comparison checks which
            // message appeared and what it said.
            aviso = caja->objectName() + u':' + caja->text();
            caja->accept();
        }
    });
    QVERIFY(pulsar(dialogo, QStringLiteral("cb_aceptar")));
    QCOMPARE(aviso, QStringLiteral("aviso_coste:El coste estimado «mil euros» no es un número de 0 en adelante."));
    // The dialog stays open, so the cost can be corrected without typing the rest again.
    QVERIFY(dialogo->isVisible());
    QVERIFY(!estudio.evaluaciones()[0].medida);
}

// "Plan de acción" lists the measures, filtered by state and by person.
void TstVentanaPlan::planFiltrado()
{
    DatosEstudio d = estudioDePrueba();
    plan::Medida vencida;
    vencida.texto = QStringLiteral("Mesa elevadora");
    vencida.responsable = QStringLiteral("Ana Muñoz");
    // Counted from today because being overdue depends on the current day. Its state is left at
    // the default, while the other measure is done and has no date.
    vencida.fecha = QDate::currentDate().addDays(-3);
    d.evaluaciones[0].medida = vencida;
    plan::Medida hecha;
    hecha.texto = QStringLiteral("Carro");
    hecha.responsable = QStringLiteral("Luis Peña");
    hecha.estado = plan::Estado::Hecha;
    d.evaluaciones[1].medida = hecha;
    Estudio estudio(d);
    VentanaEstudio ventana(&estudio, nullptr);
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_plan")));
    QWidget *plan = ventana.findChild<QDialog *>(QStringLiteral("PlanDeAccion"));
    QVERIFY(plan);
    auto *tabla = control<QTableView>(plan, QStringLiteral("tabla_plan"));
    auto *filtro = control<QComboBox>(plan, QStringLiteral("lista_filtro"));
    auto *persona = control<QComboBox>(plan, QStringLiteral("lista_responsable"));
    QVERIFY(tabla && filtro && persona);
    QCOMPARE(tabla->model()->rowCount(), 2);
    // The two people named, and one more entry, which is current while both rows show.
    QCOMPARE(persona->count(), 3);
    filtro->setCurrentIndex(2); // Vencidas
    QCOMPARE(tabla->model()->rowCount(), 1);
    QCOMPARE(tabla->model()->index(0, ModeloPlan::Plazo).data().toString(), QStringLiteral("Vencida"));
    // The two filters combine, so the state must be reset first. With "Vencidas" still on, the
    // done measure of the second person would be hidden and no row would be left.
    filtro->setCurrentIndex(0);
    persona->setCurrentIndex(persona->findText(QStringLiteral("Luis Peña")));
    QCOMPARE(tabla->model()->rowCount(), 1);
    QCOMPARE(tabla->model()->index(0, ModeloPlan::Medida).data().toString(), QStringLiteral("Carro"));

    // Editing from the plan: the row's measure, changed in the study.
    tabla->selectRow(0);
    // Row 0 of the filtered table is evaluation 1 of the study. An edit that used the row as the
    // evaluation's index would change evaluation 0, and the check on evaluation 1 below would
    // fail.
    QVERIFY(pulsar(plan, QStringLiteral("cb_editar_medida")));
    QWidget *dialogo = plan->findChild<QDialog *>(QStringLiteral("Medida"));
    QVERIFY(dialogo);
    auto *estado = control<QComboBox>(dialogo, QStringLiteral("lista_estado"));
    QVERIFY(estado);
    // The dialog must open with the state the measure has. Starting from another one would
    // overwrite it on accepting.
    QCOMPARE(estado->currentIndex(), int(plan::Estado::Hecha));
    estado->setCurrentIndex(int(plan::Estado::Comprobada));
    QVERIFY(pulsar(dialogo, QStringLiteral("cb_aceptar")));
    procesar();
    QCOMPARE(estudio.evaluaciones()[1].medida->estado, plan::Estado::Comprobada);
    // The table shows the new state without being opened again, and the row stays because the
    // filter in force is by person.
    QCOMPARE(tabla->model()->index(0, ModeloPlan::Estado).data().toString(), QStringLiteral("Comprobada"));
}

QTEST_MAIN(TstVentanaPlan)
#include "tst_ventanaplan.moc"
