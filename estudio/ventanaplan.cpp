// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/ventanaplan.h"

#include "estudio/estudio.h"
#include "estudio/modeloplan.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "results/formato.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The date edit's lowest date stands for "no date".
const QDate kSinFecha(2000, 1, 1);

// Adds one labelled row to a form and returns its control. The label is named after the control,
// so "texto_coste" gets "texto_coste_lbl", and as its buddy it passes the focus on when its & key
// is pressed.
template <typename Control>
Control *fila(QWidget *padre, QFormLayout *formulario, const QString &nombre, const QString &etiqueta)
{
    auto *control = new Control(padre);
    control->setObjectName(nombre);
    auto *rotulo = new QLabel(etiqueta, padre);
    rotulo->setObjectName(nombre + QStringLiteral("_lbl"));
    rotulo->setBuddy(control);
    formulario->addRow(rotulo, control);
    return control;
}

} // namespace

// Fills the form from evaluation `i`, which must be in range; editarMedida checks that first.
// Nothing here writes to the study: the edited values stay in the controls and in base_ until the
// caller asks for medida().
VentanaMedida::VentanaMedida(const Estudio &estudio, int i, QWidget *padre)
    : QDialog(padre)
    , estudio_(&estudio)
    , i_(i)
{
    setObjectName(QStringLiteral("Medida"));
    setWindowTitle(QStringLiteral("Quilmar, Medida"));
    const QList<EvaluacionEstudio> &todas = estudio.evaluaciones();
    const EvaluacionEstudio &e = todas[i];
    // An evaluation without a measure starts from a default one. medida() later copies base_ and
    // overwrites what the form edits, so anything the form doesn't show is kept.
    base_ = e.medida.value_or(plan::Medida{});

    auto *formulario = new QFormLayout;
    const QString puesto = e.informe.campos.puesto.trimmed();
    auto *tarea = new QLabel(QStringLiteral("%1, %2: %3")
                                 .arg(puesto.isEmpty() ? resumen::actividad(e) : puesto, resumen::fecha(e),
                                      resumen::textoIndice(e).isEmpty()
                                          ? resumen::veredicto(e)
                                          : QStringLiteral("índice %1").arg(resumen::textoIndice(e))),
                             this);
    tarea->setObjectName(QStringLiteral("tarea_lbl"));
    tarea->setWordWrap(true);
    formulario->addRow(tarea);

    propuesta_ = fila<QComboBox>(this, formulario, QStringLiteral("lista_propuesta"),
                                 QStringLiteral("Tomar de una &propuesta:"));
    propuesta_->addItem(QStringLiteral("Ninguna"));
    // Only evaluations whose original is `i` are offered. propuestas_ keeps their study indices in
    // list order, one place behind the combo because "Ninguna" takes row 0: with matches at 2 and
    // 4, row 2 of the combo is propuestas_[1], evaluation 4.
    const QList<int> originales = resumen::originales(todas);
    for (int j = 0; j < todas.size(); ++j) {
        if (originales[j] != i)
            continue;
        propuestas_ << j;
        propuesta_->addItem(QStringLiteral("Propuesta del %1, índice %2")
                                .arg(resumen::fecha(todas[j]), resumen::textoIndice(todas[j])));
        // The stored proposal is recognised by its record's moment, not by an index, which can
        // shift as evaluations come and go.
        if (base_.propuesta && base_.propuesta->momento == todas[j].informe.registro.momento)
            propuesta_->setCurrentIndex(propuesta_->count() - 1);
    }
    propuesta_->setEnabled(!propuestas_.isEmpty());
    texto_ = fila<QLineEdit>(this, formulario, QStringLiteral("texto_medida"), QStringLiteral("&Medida:"));
    texto_->setText(base_.texto);
    responsable_ =
        fila<QLineEdit>(this, formulario, QStringLiteral("texto_responsable"), QStringLiteral("&Responsable:"));
    responsable_->setText(base_.responsable);
    fecha_ = fila<QDateEdit>(this, formulario, QStringLiteral("fecha_prevista"), QStringLiteral("&Fecha prevista:"));
    fecha_->setCalendarPopup(true);
    fecha_->setDisplayFormat(formatoFechaCorta());
    fecha_->setMinimumDate(kSinFecha);
    fecha_->setSpecialValueText(QStringLiteral("Sin fecha"));
    // A missing date is set as the minimum, which the control shows as "Sin fecha"; medida() turns
    // that same date back into an invalid one.
    fecha_->setDate(base_.fecha.isValid() ? base_.fecha : kSinFecha);
    coste_ = fila<QLineEdit>(this, formulario, QStringLiteral("texto_coste"), QStringLiteral("&Coste estimado:"));
    coste_->setPlaceholderText(QStringLiteral("opcional"));
    // Written with the same default locale that medida() reads it with, so 12.5 shows as "12,50"
    // under a Spanish locale and is parsed back as 12.5.
    if (base_.coste)
        coste_->setText(QLocale().toString(*base_.coste, 'f', 2));
    estado_ = fila<QComboBox>(this, formulario, QStringLiteral("lista_estado"), QStringLiteral("&Estado:"));
    // Rows are added in the numeric order of the states, because the row number is cast to and
    // from plan::Estado both here and in medida().
    for (qint16 s = 0; s < plan::kEstados; ++s)
        estado_->addItem(plan::textoEstado(plan::Estado(s)));
    estado_->setCurrentIndex(int(base_.estado));

    // `activated` fires only when the user picks a row, so preselecting the stored proposal
    // doesn't overwrite the text. "Ninguna" drops the link to the proposal but leaves the typed
    // text alone. A proposal replaces only the link and the text; person, date, cost and state
    // stay as they are.
    connect(propuesta_, &QComboBox::activated, this, [this](int cual) {
        if (cual <= 0 || !estudio_) {
            base_.propuesta.reset();
            return;
        }
        const plan::Medida tomada =
            plan::desdePropuesta(estudio_->evaluaciones()[i_], estudio_->evaluaciones()[propuestas_[cual - 1]]);
        base_.propuesta = tomada.propuesta;
        texto_->setText(tomada.texto);
    });

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cb_aceptar"));
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cb_cancelar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Ca&ncelar"));
    // accept is virtual, so this connection reaches VentanaMedida::accept and its check of the
    // cost.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(formulario);
    disposicion->addWidget(botones);
    resize(560, sizeHint().height());
}

// Builds the measure from base_ and the controls, trimming the texts. An empty cost means none;
// one that can't be used gives nullopt and, if `error` isn't null, a message for the user.
std::optional<plan::Medida> VentanaMedida::medida(QString *error) const
{
    plan::Medida m = base_;
    m.texto = texto_->text().trimmed();
    m.responsable = responsable_->text().trimmed();
    m.fecha = fecha_->date() == kSinFecha ? QDate() : fecha_->date();
    m.estado = plan::Estado(estado_->currentIndex());
    const QString coste = coste_->text().trimmed();
    m.coste.reset();
    if (!coste.isEmpty()) {
        bool ok = false;
        const double x = QLocale().toDouble(coste, &ok);
        // Written as a negation so that NaN, which fails every comparison, is refused along with
        // negative numbers; 0 is accepted.
        if (!ok || !(x >= 0)) {
            if (error)
                *error = QStringLiteral("El coste estimado «%1» no es un número de 0 en adelante.").arg(coste);
            return std::nullopt;
        }
        m.coste = x;
    }
    return m;
}

// Keeps the dialog open with the focus on the cost until medida() succeeds, so whoever handles
// `accepted` gets a measure and not nullopt.
void VentanaMedida::accept()
{
    QString error;
    if (!medida(&error)) {
        QMessageBox aviso(QMessageBox::Warning, windowTitle(), error, QMessageBox::Ok, this);
        aviso.setObjectName(QStringLiteral("aviso_coste"));
        aviso.exec();
        coste_->setFocus();
        return;
    }
    QDialog::accept();
}

// Returns as soon as the dialog is open; the change is pushed later, when it is accepted, and
// cancelling pushes nothing. An index of -1, which VentanaPlan::seleccionada gives for no
// selection, ends here quietly. `deshacer` must outlive the dialog.
void editarMedida(Estudio *estudio, int i, QUndoStack *deshacer, QWidget *padre)
{
    if (!estudio || i < 0 || i >= estudio->evaluaciones().size())
        return;
    auto *ventana = new VentanaMedida(*estudio, i, padre);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Estudio> cual(estudio);
    QObject::connect(ventana, &QDialog::accepted, padre, [ventana, cual, i, deshacer] {
        // The study can go away or shrink while the dialog is open, so both are checked again
        // before the command is pushed.
        if (cual && i < cual->evaluaciones().size())
            deshacer->push(new plan::PonerMedida(cual, i, ventana->medida()));
    });
    ventana->open();
}

VentanaPlan::VentanaPlan(Estudio *estudio, QUndoStack *deshacer, QWidget *padre, const QDate &hoy)
    : QDialog(padre)
    , estudio_(estudio)
    , deshacer_(deshacer)
{
    setObjectName(QStringLiteral("PlanDeAccion"));
    setWindowTitle(QStringLiteral("Quilmar, Plan de acción"));
    setAttribute(Qt::WA_DeleteOnClose);
    orden_ = new OrdenPlan(estudio, hoy, this);

    auto *filtros = new QHBoxLayout;
    filtro_ = new QComboBox(this);
    filtro_->setObjectName(QStringLiteral("lista_filtro"));
    // The row number is cast straight to OrdenPlan::Filtro, so these entries must keep the order
    // of that enum.
    filtro_->addItems({QStringLiteral("Todas"), QStringLiteral("Pendientes"), QStringLiteral("Vencidas")});
    auto *rotuloFiltro = new QLabel(QStringLiteral("&Mostrar:"), this);
    rotuloFiltro->setObjectName(QStringLiteral("lista_filtro_lbl"));
    rotuloFiltro->setBuddy(filtro_);
    persona_ = new QComboBox(this);
    persona_->setObjectName(QStringLiteral("lista_responsable"));
    auto *rotuloPersona = new QLabel(QStringLiteral("&Responsable:"), this);
    rotuloPersona->setObjectName(QStringLiteral("lista_responsable_lbl"));
    rotuloPersona->setBuddy(persona_);
    filtros->addWidget(rotuloFiltro);
    filtros->addWidget(filtro_);
    filtros->addWidget(rotuloPersona);
    filtros->addWidget(persona_, 1);

    tabla_ = new QTableView(this);
    tabla_->setObjectName(QStringLiteral("tabla_plan"));
    tabla_->setAccessibleName(QStringLiteral("Medidas del plan de acción"));
    tabla_->setModel(orden_);
    tabla_->setSortingEnabled(true);
    // With sorting already enabled, moving the indicator also sorts the table, so the plan opens
    // with the earliest dates first.
    tabla_->horizontalHeader()->setSortIndicator(ModeloPlan::Fecha, Qt::AscendingOrder);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setWordWrap(true);
    // Tab leaves the table for the next control instead of walking through its cells.
    tabla_->setTabKeyNavigation(false);
    // Every heading whole, its sort mark beside it; the measure takes the rest.
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla_->horizontalHeader()->setSectionResizeMode(ModeloPlan::Medida, QHeaderView::Stretch);
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *rotuloTabla = new QLabel(QStringLiteral("Me&didas:"), this);
    rotuloTabla->setObjectName(QStringLiteral("tabla_plan_lbl"));
    rotuloTabla->setBuddy(tabla_);

    auto *botones = new QHBoxLayout;
    editar_ = new QPushButton(QStringLiteral("&Editar medida..."), this);
    editar_->setObjectName(QStringLiteral("cb_editar_medida"));
    editar_->setAutoDefault(false);
    comprobar_ = new QPushButton(QStringLiteral("Compro&bar..."), this);
    comprobar_->setObjectName(QStringLiteral("cb_comprobar"));
    comprobar_->setAutoDefault(false);
    auto *cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cb_cerrar"));
    cerrar->setAutoDefault(false);
    botones->addWidget(editar_);
    botones->addWidget(comprobar_);
    botones->addStretch();
    botones->addWidget(cerrar);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(filtros);
    disposicion->addWidget(rotuloTabla);
    disposicion->addWidget(tabla_, 1);
    disposicion->addLayout(botones);

    connect(filtro_, &QComboBox::currentIndexChanged, this,
            [this](int f) { orden_->ponerFiltro(OrdenPlan::Filtro(f)); });
    connect(persona_, &QComboBox::currentIndexChanged, this,
            [this](int p) { orden_->ponerResponsable(p <= 0 ? QString() : persona_->itemText(p)); });
    connect(editar_, &QPushButton::clicked, this, [this] { editarMedida(estudio_, seleccionada(), deshacer_, this); });
    connect(comprobar_, &QPushButton::clicked, this, [this] {
        // The plan goes first: the study window behind it closes next.
        if (const int i = seleccionada(); i >= 0) {
            accept();
            emit comprobar(i);
        }
    });
    // click() does nothing on a disabled button, so activating a row obeys the same condition as
    // the button.
    connect(tabla_, &QTableView::activated, editar_, &QPushButton::click);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabla_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VentanaPlan::mostrar);
    // A model reset clears the selection without emitting selectionChanged, so the buttons would
    // keep their old state without this second connection.
    connect(orden_, &QAbstractItemModel::modelReset, this, &VentanaPlan::mostrar);
    resize(1100, 520);
    mostrar();
}

// The table's rows are sorted and filtered, so the selected row is translated to the study's own
// index before anyone uses it.
int VentanaPlan::seleccionada() const
{
    const QModelIndexList filas = tabla_->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : orden_->evaluacionDe(filas.constFirst().row());
}

void VentanaPlan::mostrar()
{
    // The people's list follows the study, keeping the one chosen.
    const QString elegido = persona_->currentIndex() > 0 ? persona_->currentText() : QString();
    const QStringList nombres = orden_->responsables();
    QStringList actuales;
    for (int p = 1; p < persona_->count(); ++p)
        actuales << persona_->itemText(p);
    if (actuales != nombres || persona_->count() == 0) {
        // Clearing and refilling would otherwise fire currentIndexChanged and set passing filters;
        // the final one is set by hand below.
        const QSignalBlocker bloqueo(persona_);
        persona_->clear();
        persona_->addItem(QStringLiteral("Todos"));
        persona_->addItems(nombres);
        persona_->setCurrentIndex(std::max(0, int(nombres.indexOf(elegido)) + 1));
        orden_->ponerResponsable(persona_->currentIndex() > 0 ? persona_->currentText() : QString());
    }
    // Read after the filter is set, since filtering can change which row is selected.
    const int i = seleccionada();
    editar_->setEnabled(i >= 0);
    // Checking needs a selected evaluation that has a measure, and one that plan::sePuedeComprobar
    // accepts; the order of the tests keeps -1 from being used as an index and an empty measure
    // from being read.
    comprobar_->setEnabled(i >= 0 && estudio_ && estudio_->evaluaciones()[i].medida
                           && plan::sePuedeComprobar(*estudio_->evaluaciones()[i].medida));
}
