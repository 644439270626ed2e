// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/ventanaestudio.h"

#include "base/accesible.h"
#include "base/archivos.h"
#include "base/linea.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "estudio/plan.h"
#include "estudio/preguntasventana.h"
#include "estudio/resumen.h"
#include "estudio/ventanafotos.h"
#include "estudio/ventanaplan.h"
#include "informe/eleccionunidad.h"
#include "informe/impresion.h"
#include "informe/pdf.h"
#include "informe/ventanainforme.h"
#include "results/textos.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Removing an evaluation; undoing puts it back where it was.
class Quitar : public QUndoCommand
{
public:
    Quitar(Estudio *estudio, int i)
        : QUndoCommand(QStringLiteral("Quitar evaluación"))
        , estudio_(estudio)
        , i_(i)
    {
    }
    void redo() override
    {
        if (estudio_)
            quitada_ = estudio_->quitar(i_);
    }
    void undo() override
    {
        if (estudio_)
            estudio_->insertar(i_, quitada_);
    }

private:
    // Not owned. The pointer turns null if the study is destroyed first, and the command then does
    // nothing.
    QPointer<Estudio> estudio_;
    int i_;
    EvaluacionEstudio quitada_;
};

// Putting a corrected evaluation in the place of one; undoing brings the
// old one back.
class Reemplazar : public QUndoCommand
{
public:
    Reemplazar(Estudio *estudio, int i, const EvaluacionEstudio &nueva)
        : QUndoCommand(QStringLiteral("Editar evaluación"))
        , estudio_(estudio)
        , i_(i)
        , otra_(nueva)
    {
    }
    void redo() override
    {
        if (estudio_)
            otra_ = estudio_->reemplazar(i_, otra_);
    }
    void undo() override { redo(); }

private:
    QPointer<Estudio> estudio_;
    int i_;
    EvaluacionEstudio otra_; // the one not in the study now
};

// "Quilmar, Estudio «Planta», planta.quilmar": the study and its file; read
// only, when another program has the file, said where the user looks first.
QString titulo(const Estudio &estudio)
{
    QString t = QStringLiteral("Quilmar, Estudio");
    if (const QString nombre = estudio.datos().nombre.simplified(); !nombre.isEmpty())
        t += QStringLiteral(" «%1»").arg(nombre);
    t += estudio.ruta().isEmpty() ? QStringLiteral(", sin guardar")
                                  : QStringLiteral(", %1").arg(QFileInfo(estudio.ruta()).fileName());
    if (estudio.soloLectura())
        t += QStringLiteral(" (solo lectura)");
    return t;
}

QLineEdit *campo(QWidget *padre, QFormLayout *formulario, const QString &nombre, const QString &etiqueta,
                 const QString &texto)
{
    auto *edicion = new QLineEdit(texto, padre);
    edicion->setObjectName(nombre);
    auto *rotulo = new QLabel(etiqueta, padre);
    rotulo->setBuddy(edicion);
    formulario->addRow(rotulo, edicion);
    formulario->addRow(nullptr, conLimite(edicion));
    return edicion;
}

QPushButton *boton(QWidget *padre, QHBoxLayout *fila, const QString &nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // text fields would then press one of them.
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
}

} // namespace

VentanaEstudio::VentanaEstudio(Estudio *estudio, QWidget *padre)
    : QDialog(padre)
    , estudio_(estudio)
{
    setObjectName(QStringLiteral("Estudio"));
    setWindowTitle(QStringLiteral("Quilmar, Estudio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    deshacer_ = new QUndoStack(this);
    const DatosEstudio &d = estudio->datos();

    auto *formulario = new QFormLayout;
    nombre_ = campo(this, formulario, QStringLiteral("nombre"), QStringLiteral("&Nombre del estudio:"), d.nombre);
    empresa_ = campo(this, formulario, QStringLiteral("empresa"), QStringLiteral("Empresa o &área:"), d.empresa);
    evaluador_ = campo(this, formulario, QStringLiteral("evaluador"), QStringLiteral("E&valuador:"), d.evaluador);
    unidad_ = new EleccionUnidad(QStringLiteral("unidad"), d.unidad, this);
    auto *rotuloUnidad = new QLabel(QStringLiteral("&Unidad:"), this);
    rotuloUnidad->setBuddy(unidad_);
    formulario->addRow(rotuloUnidad, unidad_);

    mayor_ = new QLabel(this);
    mayor_->setObjectName(QStringLiteral("mayor_lbl"));
    mayor_->setWordWrap(true);
    mayor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    orden_ = new OrdenEstudio(estudio, this);
    tabla_ = new QTableView(this);
    tabla_->setObjectName(QStringLiteral("tabla"));
    tabla_->setAccessibleName(QStringLiteral("Evaluaciones del estudio"));
    accesible::elementoAlEntrar(tabla_);
    tabla_->setModel(orden_);
    tabla_->setSortingEnabled(true);
    tabla_->horizontalHeader()->setSortIndicator(ModeloEstudio::Indice, Qt::DescendingOrder);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setWordWrap(true);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tab leaves the table, as it leaves every other control; the arrows
    // move within it.
    tabla_->setTabKeyNavigation(false);
    // The header sorts with the mouse; the table's context menu (the menu
    // key, Shift+F10) sorts from the keyboard and for a screen reader. It
    // opens at the current cell (see eventFilter).
    tabla_->setContextMenuPolicy(Qt::PreventContextMenu);
    for (int c = 0; c < ModeloEstudio::Columnas; ++c) {
        auto *ordenar = new QAction(
            QStringLiteral("Ordenar por «%1»").arg(orden_->headerData(c, Qt::Horizontal).toString()), tabla_);
        ordenar->setObjectName(QStringLiteral("accion_ordenar_%1").arg(c));
        connect(ordenar, &QAction::triggered, this, [this, c] {
            tabla_->horizontalHeader()->setSortIndicator(c, orden_->ordenAlElegir(c));
            // The new order, said: the caption above the table, without its colon.
            accesible::anunciar(this, QStringLiteral("Ordenadas: ")
                                          + accesible::nombreHablado(orden_->rotulo()).chopped(1) + u'.');
        });
        tabla_->addAction(ordenar);
    }
    auto *rotuloTabla = new QLabel(this);
    rotuloTabla->setObjectName(QStringLiteral("tabla_lbl"));
    accesible::rotular(rotuloTabla, orden_->rotulo());
    rotuloTabla->setBuddy(tabla_);
    // The caption says the order the table is in, whichever column sorts it.
    connect(orden_, &QAbstractItemModel::layoutChanged, rotuloTabla,
            [this, rotuloTabla] { accesible::rotular(rotuloTabla, orden_->rotulo()); });

    auto *botones = new QHBoxLayout;
    informe_ = boton(this, botones, QStringLiteral("cb_informe"), QStringLiteral("Ver &informe..."));
    editar_ = boton(this, botones, QStringLiteral("cb_editar"), QStringLiteral("&Editar..."));
    quitar_ = boton(this, botones, QStringLiteral("cb_quitar"), QStringLiteral("&Quitar"));
    deshacerBoton_ = boton(this, botones, QStringLiteral("cb_deshacer"), QStringLiteral("&Deshacer"));
    botones->addStretch();
    QPushButton *guardar = boton(this, botones, QStringLiteral("cb_guardar"), QStringLiteral("&Guardar"));
    QPushButton *imprimir = boton(this, botones, QStringLiteral("cb_imprimir"), QStringLiteral("I&mprimir..."));
    QPushButton *pdf = boton(this, botones, QStringLiteral("cb_pdf"), QStringLiteral("Guardar &PDF..."));
    QPushButton *excel = boton(this, botones, QStringLiteral("cb_excel"), QStringLiteral("Exportar a E&xcel..."));
    QPushButton *cerrar = boton(this, botones, QStringLiteral("cb_cerrar"), QStringLiteral("&Cerrar"));
    // The plan of action in a row of its own, last in the focus chain: the
    // row above stays as wide, and as reached from the keyboard, as it was.
    auto *botonesPlan = new QHBoxLayout;
    medida_ = boton(this, botonesPlan, QStringLiteral("cb_medida"), QStringLiteral("Medida de la &tarea..."));
    comprobar_ = boton(this, botonesPlan, QStringLiteral("cb_comprobar"), QStringLiteral("Compro&bar..."));
    QPushButton *plan = boton(this, botonesPlan, QStringLiteral("cb_plan"), QStringLiteral("Plan de acci&ón..."));
    fotos_ = boton(this, botonesPlan, QStringLiteral("cb_fotos"), QStringLiteral("&Fotos de la tarea..."));
    botonesPlan->addStretch();

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(formulario);
    disposicion->addWidget(mayor_);
    disposicion->addWidget(rotuloTabla);
    disposicion->addWidget(tabla_, 1);
    disposicion->addLayout(botones);
    disposicion->addLayout(botonesPlan);

    // However the text comes: typed, pasted, or set by assistive technology.
    connect(nombre_, &QLineEdit::textChanged, estudio, &Estudio::ponerNombre);
    connect(empresa_, &QLineEdit::textChanged, estudio, &Estudio::ponerEmpresa);
    connect(evaluador_, &QLineEdit::textChanged, estudio, &Estudio::ponerEvaluador);
    connect(unidad_, &EleccionUnidad::cambiada, estudio, [this](qint16 u) {
        if (estudio_)
            estudio_->ponerUnidad(u);
    });
    for (QWidget *c :
         {static_cast<QWidget *>(nombre_), static_cast<QWidget *>(empresa_), static_cast<QWidget *>(evaluador_)})
        accesible::focoAntesQueCursor(c);
    connect(estudio, &Estudio::cambiado, this, &VentanaEstudio::mostrar);
    connect(tabla_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &VentanaEstudio::mostrar);
    connect(orden_, &QAbstractItemModel::modelReset, this, &VentanaEstudio::mostrar);
    connect(deshacer_, &QUndoStack::canUndoChanged, this, &VentanaEstudio::mostrar);
    connect(quitar_, &QPushButton::clicked, this, &VentanaEstudio::alQuitar);
    connect(editar_, &QPushButton::clicked, this, [this] {
        if (const int i = seleccionada(); i >= 0)
            emit editar(i);
    });
    connect(deshacerBoton_, &QPushButton::clicked, deshacer_, &QUndoStack::undo);
    connect(medida_, &QPushButton::clicked, this, [this] { editarMedida(estudio_, seleccionada(), deshacer_, this); });
    connect(comprobar_, &QPushButton::clicked, this, [this] {
        if (const int i = seleccionada(); i >= 0)
            emit comprobar(i);
    });
    connect(plan, &QPushButton::clicked, this, [this] {
        if (!estudio_)
            return;
        auto *ventana = new VentanaPlan(estudio_, deshacer_, this);
        connect(ventana, &VentanaPlan::comprobar, this, &VentanaEstudio::comprobar);
        ventana->open();
    });
    connect(fotos_, &QPushButton::clicked, this, [this] {
        if (const int i = seleccionada(); i >= 0 && estudio_)
            (new VentanaFotos(estudio_, i, deshacer_, this))->open();
    });
    connect(informe_, &QPushButton::clicked, this, &VentanaEstudio::alVerInforme);
    connect(tabla_, &QTableView::activated, this, &VentanaEstudio::alVerInforme);
    tabla_->installEventFilter(this);
    connect(guardar, &QPushButton::clicked, this, &VentanaEstudio::alGuardar);
    auto *guardarAtajo = new QAction(this);
    guardarAtajo->setObjectName(QStringLiteral("accion_guardar"));
    guardarAtajo->setShortcut(QKeySequence::Save);
    connect(guardarAtajo, &QAction::triggered, this, &VentanaEstudio::alGuardar);
    addAction(guardarAtajo);
    connect(imprimir, &QPushButton::clicked, this, &VentanaEstudio::alImprimir);
    connect(pdf, &QPushButton::clicked, this, &VentanaEstudio::alGuardarPdf);
    connect(excel, &QPushButton::clicked, this, &VentanaEstudio::exportarExcel);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    // The buttons named without their ellipsis, as a screen reader says them.
    accesible::nombrarBotones(this);
    QAction *atajo = deshacer_->createUndoAction(this, QStringLiteral("&Deshacer"));
    atajo->setShortcut(QKeySequence::Undo);
    addAction(atajo);
    // What was undone, said, from the button or the shortcut alike.
    connect(deshacer_, &QUndoStack::indexChanged, this, [this](int indice) {
        if (indice < indiceDeshecho_)
            accesible::anunciar(this, QStringLiteral("Deshecho: %1.").arg(deshacer_->text(indice).toLower()));
        indiceDeshecho_ = indice;
    });

    // Every column in sight on a common screen; long texts wrap.
    // The figures keep their width; the texts share what is left, but never
    // less than the longest word the program writes in them (a narrower
    // window scrolls instead of cutting words).
    // A figure and its unit never part, nor "≈" and the load it is about.
    static constexpr int kAnchos[ModeloEstudio::Columnas] = {110, 0, 0, 0, 140, 140, 95, 0, 0};
    QHeaderView *cabecera = tabla_->horizontalHeader();
    const int margen = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabla_) + 1);
    const int margenCabecera = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera)
                               + style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecera) + margen;
    int minimo = tabla_->fontMetrics().horizontalAdvance(QStringLiteral("levantamientos")) + margen;
    for (int c = 0; c < ModeloEstudio::Columnas; ++c) {
        if (kAnchos[c] > 0) {
            tabla_->setColumnWidth(c, kAnchos[c]);
            continue;
        }
        cabecera->setSectionResizeMode(c, QHeaderView::Stretch);
        const QString titulo = orden_->headerData(c, Qt::Horizontal).toString();
        minimo = std::max(minimo, cabecera->fontMetrics().horizontalAdvance(titulo) + margenCabecera);
    }
    cabecera->setMinimumSectionSize(minimo);
    const QRect pantalla = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(std::min(pantalla.width() * 95 / 100, 1500), std::min(pantalla.height() * 85 / 100, 700));
    mostrar();
}

// The table and its models go with the window's base class, and say so as
// they go: by then this window is no longer there to hear it.
VentanaEstudio::~VentanaEstudio()
{
    disconnect(tabla_->selectionModel(), nullptr, this, nullptr);
    disconnect(orden_, nullptr, this, nullptr);
    disconnect(deshacer_, nullptr, this, nullptr);
    // If the study went first, its connections went with it and there is nothing to disconnect.
    if (estudio_)
        disconnect(estudio_, nullptr, this, nullptr);
}

int VentanaEstudio::seleccionada() const
{
    const QModelIndexList filas = tabla_->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : orden_->evaluacionDe(filas.constFirst().row());
}

void VentanaEstudio::mostrar()
{
    if (!estudio_)
        return;
    accesible::rotular(mayor_, resumen::textoMayorIndice(estudio_->evaluaciones()));
    setWindowTitle(titulo(*estudio_));
    const bool hay = seleccionada() >= 0;
    informe_->setEnabled(hay);
    quitar_->setEnabled(hay);
    editar_->setEnabled(hay);
    fotos_->setEnabled(hay);
    // A measure for a task over its value or without one, or one it has.
    const int i = seleccionada();
    const std::optional<plan::Medida> *m = i >= 0 ? &estudio_->evaluaciones()[i].medida : nullptr;
    medida_->setEnabled(m && (*m || plan::necesitaMedida(estudio_->evaluaciones()[i])));
    comprobar_->setEnabled(m && *m && plan::sePuedeComprobar(**m));
    deshacerBoton_->setEnabled(deshacer_->canUndo());
}

// The keyboard reaching the table stands on a row, shown as the current one:
// select it, so that Enter and the buttons act on the row the user is on.
bool VentanaEstudio::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == tabla_ && evento->type() == QEvent::FocusIn && orden_->rowCount() > 0
        && !tabla_->selectionModel()->hasSelection()) {
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::ShortcutFocusReason) {
            const QModelIndex actual = tabla_->currentIndex().isValid() ? tabla_->currentIndex() : orden_->index(0, 0);
            tabla_->selectionModel()->setCurrentIndex(actual,
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    // Qt makes the menu key a context menu request, but not Shift+F10,
    // which desktops and screen-reader users take for the same.
    if (objeto == tabla_ && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_F10 && tecla->modifiers() == Qt::ShiftModifier) {
            QContextMenuEvent pedido(QContextMenuEvent::Keyboard, tabla_->rect().center(),
                                     tabla_->mapToGlobal(tabla_->rect().center()));
            return eventFilter(tabla_, &pedido);
        }
    }
    if (objeto == tabla_ && evento->type() == QEvent::ContextMenu) {
        // From the keyboard Qt would open it in the middle of the table.
        const auto *pedido = static_cast<QContextMenuEvent *>(evento);
        QPoint donde = pedido->globalPos();
        if (pedido->reason() == QContextMenuEvent::Keyboard) {
            const QRect celda = tabla_->visualRect(tabla_->currentIndex());
            donde = tabla_->viewport()->mapToGlobal(celda.isValid() ? celda.bottomLeft() : QPoint(0, 0));
        }
        auto *menu = new QMenu(tabla_);
        menu->setObjectName(QStringLiteral("menu_ordenar"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions(tabla_->actions());
        menu->popup(donde);
        // Opened from the keyboard, at its first item, as a screen reader
        // then says it: with none chosen it would say nothing until Down.
        if (pedido->reason() == QContextMenuEvent::Keyboard && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void VentanaEstudio::alGuardar()
{
    PreguntasVentana preguntas(this);
    if (control_estudio::guardar(preguntas) && estudio_ && !estudio_->ruta().isEmpty() && !estudio_->modificado())
        accesible::anunciar(
            this, QStringLiteral("Estudio guardado en «%1».").arg(QDir::toNativeSeparators(estudio_->ruta())));
}

void VentanaEstudio::alQuitar()
{
    const int i = seleccionada();
    if (i >= 0 && estudio_) {
        // A re-evaluation taken out no longer checks its measure, in the same step.
        const int dueno = plan::reevaluadaPor(estudio_->evaluaciones(), i);
        deshacer_->beginMacro(QStringLiteral("Quitar evaluación"));
        if (dueno >= 0 && dueno != i)
            deshacer_->push(
                new plan::PonerMedida(estudio_, dueno, plan::sinReevaluacion(*estudio_->evaluaciones()[dueno].medida)));
        deshacer_->push(new Quitar(estudio_, i));
        deshacer_->endMacro();
        accesible::anunciar(this, QStringLiteral("Evaluación quitada del estudio; ahora tiene %1.")
                                      .arg(resumen::cuantasEvaluaciones(estudio_->evaluaciones().size())));
    }
}

void VentanaEstudio::reemplazar(int i, const EvaluacionEstudio &evaluacion)
{
    if (!estudio_ || i < 0 || i >= estudio_->evaluaciones().size())
        return;
    // A corrected evaluation is the same task: its measure stays with it.
    EvaluacionEstudio corregida = evaluacion;
    if (!corregida.medida)
        corregida.medida = estudio_->evaluaciones()[i].medida;
    // A corrected re-evaluation checks its measure anew, in the same step.
    const int dueno = plan::reevaluadaPor(estudio_->evaluaciones(), i);
    deshacer_->beginMacro(QStringLiteral("Editar evaluación"));
    deshacer_->push(new Reemplazar(estudio_, i, corregida));
    if (dueno >= 0 && dueno != i)
        deshacer_->push(new plan::PonerMedida(
            estudio_, dueno, plan::conReevaluacion(*estudio_->evaluaciones()[dueno].medida, corregida)));
    deshacer_->endMacro();
    tabla_->selectRow(orden_->filaDe(i));
    accesible::anunciar(this, QStringLiteral("Evaluación reemplazada en el estudio."));
}

void VentanaEstudio::agregarReevaluacion(int i, const EvaluacionEstudio &reevaluacion)
{
    if (!estudio_ || i < 0 || i >= estudio_->evaluaciones().size() || !estudio_->evaluaciones()[i].medida)
        return;
    deshacer_->push(new plan::Reevaluar(estudio_, i, reevaluacion));
    const QList<EvaluacionEstudio> &todas = estudio_->evaluaciones();
    if (const int j = estudio_->indiceDe(reevaluacion.informe.registro); j >= 0)
        tabla_->selectRow(orden_->filaDe(j));
    accesible::anunciar(
        this,
        QStringLiteral("Reevaluación añadida al estudio. %1.").arg(plan::textoComprobacion(todas, *todas[i].medida)));
}

void VentanaEstudio::alVerInforme()
{
    const int i = seleccionada();
    if (i < 0 || !estudio_)
        return;
    auto *informe = new VentanaInforme(estudio_->evaluaciones()[i].informe, estudio_->datos().unidad, this, true);
    connect(informe, &VentanaInforme::probarCambio, this,
            [this, i](const QList<qint16> &opciones) { emit probarCambio(i, opciones); });
    informe->show();
}

// The summary page, the plan of action, then every evaluation's report with
// its photos on pages of its own, in the table's order; the pictures of
// its photos are those of fotosDelEstudio().
QString VentanaEstudio::html() const
{
    if (!estudio_)
        return {};
    // "Vencida" on the day it is printed.
    const QDate hoy = QDate::currentDate();
    QString h = resumen::htmlResumen(estudio_->datos(), hoy) + resumen::htmlPlan(estudio_->datos(), hoy);
    for (int fila = 0; fila < orden_->rowCount(); ++fila) {
        const EvaluacionEstudio &e = estudio_->evaluaciones()[orden_->evaluacionDe(fila)];
        h += QStringLiteral("<div style=\"page-break-before: always\">%1</div>")
                 .arg(informe::html(e.informe, informe::Fotos::Mostradas));
    }
    return h;
}

QList<fotos::Foto> VentanaEstudio::fotosDelEstudio() const
{
    QList<fotos::Foto> todas;
    for (const EvaluacionEstudio &e : estudio_ ? estudio_->evaluaciones() : QList<EvaluacionEstudio>())
        todas << e.informe.fotos;
    return todas;
}

void VentanaEstudio::alImprimir()
{
    QString error;
    std::unique_ptr<QDialog> dialogo(informe::dialogoImprimir(
        this, QString(),
        [this](QPagedPaintDevice &impresora) { informe::imprimirEn(html(), impresora, fotosDelEstudio()); }, &error));
    if (!dialogo) {
        avisar(error);
        return;
    }
    if (informe::sinImpresora(dialogo.get())) {
        // Said, not a dialog with nothing to print to: the PDF instead.
        QList<dialogo_estudio::Boton> botones{
            {"cb_guardar_pdf", QStringLiteral("Guardar &PDF..."), QMessageBox::AcceptRole}};
        if (informe::imprimeAArchivo())
            botones.append({"cb_imprimir_archivo", QStringLiteral("Imprimir a &archivo..."), QMessageBox::ActionRole});
        botones.append(dialogo_estudio::cancelar());
        const QString boton = dialogo_estudio::preguntar(this, "pregunta_sin_impresora", QMessageBox::Warning,
                                                         informe::textoSinImpresora(), botones);
        if (boton == u"cb_guardar_pdf")
            alGuardarPdf();
        if (boton != u"cb_imprimir_archivo")
            return;
    }
    dialogo->exec();
}

void VentanaEstudio::alGuardarPdf()
{
    if (!estudio_)
        return;
    const QString carpeta =
        estudio_->ruta().isEmpty() ? archivos::carpetaDocumentos() : QFileInfo(estudio_->ruta()).absolutePath();
    QString nombre = estudio_->datos().nombre.simplified();
    nombre.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
    const QString ruta = archivos::pedirArchivo(
        this, true, QStringLiteral("Guardar PDF"),
        QDir(carpeta).filePath((nombre.isEmpty() ? QStringLiteral("Estudio") : nombre) + QStringLiteral(".pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (ruta.isEmpty())
        return;
    const QString error =
        informe::guardarPdf(html(), {QStringLiteral("Estudio"), std::nullopt, 300}, ruta, fotosDelEstudio());
    if (!error.isEmpty())
        avisar(error);
    else
        accesible::anunciar(this,
                            QStringLiteral("Estudio guardado como PDF en «%1».").arg(QDir::toNativeSeparators(ruta)));
}

void VentanaEstudio::avisar(const QString &error)
{
    QMessageBox caja(QMessageBox::Warning, estudio::tituloDialogos(), error, QMessageBox::Ok, this);
    caja.setObjectName(QStringLiteral("aviso_estudio"));
    // Set by hand so that the button is in Spanish whatever translation Qt has loaded.
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
}
