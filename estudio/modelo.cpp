// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/modelo.h"

#include "estudio/estudio.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"

#include <QColor>
#include <QHash>

// Presents the study's evaluations as table cells and sorts them for display. On each cambiado the
// source model works out again the highest index and the task each row belongs under, while the
// cells are read from the study on demand. A source row is the evaluation's index in the study,
// which is what filaDe() and evaluacionDe() translate to and from. The sorting proxy compares
// kRolOrden values, and a row with a task takes its place by that task's values.
ModeloEstudio::ModeloEstudio(Estudio *estudio, QObject *padre)
    : QAbstractTableModel(padre)
    , estudio_(estudio)
{
    calcular();
    if (estudio) {
        // Any change may move the highest index: the table is laid out anew.
        connect(estudio, &Estudio::cambiado, this, [this] {
            beginResetModel();
            // Done inside the reset, so that views asking again afterwards find row lists of the
            // new size.
            calcular();
            endResetModel();
        });
    }
}

// Fills the lists that data() and tareaDe() read by row. In bajo_ a row holds the row of its task,
// or -1 when it stands by itself.
void ModeloEstudio::calcular()
{
    mayor_ = estudio_ ? resumen::mayorIndice(estudio_->evaluaciones()) : -1;
    originales_ = estudio_ ? resumen::originales(estudio_->evaluaciones()) : QList<int>{};
    // A re-evaluation stands under its task too, unless that task is itself
    // shown under another.
    bajo_ = originales_;
    const QList<EvaluacionEstudio> todas = estudio_ ? estudio_->evaluaciones() : QList<EvaluacionEstudio>{};
    QHash<QPair<qint16, QDateTime>, int> duenos; // a re-evaluation's moment: the task whose measure names it
    for (int j = 0; j < todas.size(); ++j) {
        // Measures of rows that are proposals are passed over. If two measures name the same
        // re-evaluation, insert() replaces the entry and the later row owns it.
        if (const std::optional<plan::Medida> &m = todas[j].medida; m && m->reevaluacion && originales_[j] < 0)
            duenos.insert({m->reevaluacion->actividad, m->reevaluacion->momento}, j);
    }
    // One level only: a re-evaluation with proposals of its own heads them.
    QList<bool> cabeza(todas.size(), false);
    for (int o : std::as_const(originales_)) {
        if (o >= 0)
            cabeza[o] = true;
    }
    // With no measure naming a re-evaluation there is nothing to place, and bajo_ stays equal to
    // originales_.
    for (int i = 0; i < todas.size() && !duenos.isEmpty(); ++i) {
        const Registro &r = todas[i].informe.registro;
        const int dueno = duenos.value({r.tipo_actividad, r.momento}, -1);
        // A row moves only if it is under no task yet, heads no proposals and is not its own
        // owner. When the measure of row 0 names the record in row 2, bajo_ goes from {-1, -1, -1}
        // to {-1, -1, 0}.
        if (bajo_[i] < 0 && !cabeza[i] && dueno >= 0 && dueno != i)
            bajo_[i] = dueno;
    }
}

int ModeloEstudio::rowCount(const QModelIndex &padre) const
{
    // A valid parent means a cell, and cells have no children. A study already destroyed leaves
    // the QPointer null and the table empty.
    return padre.isValid() || !estudio_ ? 0 : int(estudio_->evaluaciones().size());
}

int ModeloEstudio::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : Columnas;
}

QVariant ModeloEstudio::data(const QModelIndex &indice, int rol) const
{
    if (!estudio_ || !indice.isValid() || indice.row() >= rowCount())
        return {};
    const EvaluacionEstudio &e = estudio_->evaluaciones()[indice.row()];
    const qint16 unidad = estudio_->datos().unidad;
    if (rol == kRolOrden) {
        switch (indice.column()) {
        case Fecha:
            return e.informe.registro.momento;
        case Recomendado:
            return e.informe.registro.peso_resultado;
        case Carga:
            // A missing load sorts as -1, below any load of zero or more.
            return e.informe.carga ? informe::enLibras(*e.informe.carga) : -1.0;
        case Indice:
        case Resultado:
            return resumen::orden(e);
        default:
            // The remaining columns sort by the text they show.
            return data(indice, Qt::DisplayRole);
        }
    }
    // Green for a value within, red otherwise; an empty verdict keeps the view's own colour.
    if (rol == Qt::ForegroundRole && indice.column() == Resultado && !resumen::veredicto(e).isEmpty())
        return resumen::conValorDentro(e) ? QColor(0, 110, 0) : QColor(190, 0, 0);
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)
        return {};
    switch (indice.column()) {
    case Fecha:
        return resumen::fecha(e);
    case Actividad:
        return resumen::actividad(e);
    case Puesto:
        return e.informe.campos.puesto;
    case Respuestas:
        return resumen::respuestas(e);
    case Recomendado:
        return resumen::recomendado(e, unidad);
    case Carga:
        return resumen::cargaReal(e, unidad);
    case Indice:
        return resumen::textoIndice(e);
    case Resultado:
        return resumen::veredicto(e);
    case Nota: {
        // The note and the outcome of the measure's check are joined by "; " only when both have
        // text.
        QString nota = resumen::nota(estudio_->evaluaciones(), indice.row(), mayor_, originales_);
        // What the check of its measure found, beside the task.
        if (const QString despues = e.medida ? plan::textoComprobacion(estudio_->evaluaciones(), *e.medida) : QString();
            !despues.isEmpty())
            nota += (nota.isEmpty() ? QString() : QStringLiteral("; ")) + despues;
        // The tooltip puts the stored differences, one per line, where the note has this phrase.
        // The wording must match the one in the note exactly, or replace() finds nothing and the
        // tooltip equals the cell.
        if (rol == Qt::ToolTipRole && !e.diferencias.isEmpty())
            return QString(nota).replace(QStringLiteral("Valores guardados distintos de las tablas"),
                                         e.diferencias.join(u'\n'));
        return nota;
    }
    default:
        return {};
    }
}

QVariant ModeloEstudio::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    // In the order of the Columna enum, which indexes it.
    static const char *const kCabeceras[Columnas] = {"Fecha",      "Actividad",         "Puesto o tarea",
                                                     "Respuestas", "Valor recomendado", "Carga real",
                                                     "Índice",     "Resultado",         "Nota"};
    return seccion >= 0 && seccion < Columnas ? QString::fromUtf8(kCabeceras[seccion]) : QVariant();
}

OrdenEstudio::OrdenEstudio(Estudio *estudio, QObject *padre)
    : QSortFilterProxyModel(padre)
    , modelo_(estudio)
{
    setSourceModel(&modelo_);
    // Without this role the proxy would compare displayed text, and an index of 10 would come
    // before 9.
    setSortRole(ModeloEstudio::kRolOrden);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
    sort(ModeloEstudio::Indice, Qt::DescendingOrder);
}

QString OrdenEstudio::rotulo() const
{
    if (sortColumn() == ModeloEstudio::Indice && sortOrder() == Qt::DescendingOrder)
        return QStringLiteral("Eva&luaciones, la de mayor índice primero:");
    // Sorting by the task column upwards gives "por «Puesto o tarea» en orden ascendente".
    return QStringLiteral("Eva&luaciones, por «%1» en orden %2:")
        .arg(headerData(sortColumn(), Qt::Horizontal).toString(),
             sortOrder() == Qt::AscendingOrder ? QStringLiteral("ascendente") : QStringLiteral("descendente"));
}

Qt::SortOrder OrdenEstudio::ordenAlElegir(int columna) const
{
    // From the initial sort, descending by index, choosing the index column gives ascending, and
    // so does choosing any other.
    if (columna != sortColumn())
        return Qt::AscendingOrder;
    return sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

bool OrdenEstudio::lessThan(const QModelIndex &izquierda, const QModelIndex &derecha) const
{
    const int a = modelo_.tareaDe(izquierda.row());
    const int b = modelo_.tareaDe(derecha.row());
    // A row without a task is its own group. If row 3 is under row 0, comparing it with a lone row
    // 1 compares rows 0 and 1, so row 3 lands where its task does.
    const int grupoA = a >= 0 ? a : izquierda.row();
    const int grupoB = b >= 0 ? b : derecha.row();
    if (grupoA != grupoB)
        return menor(izquierda.siblingAtRow(grupoA), derecha.siblingAtRow(grupoB));
    // One group: the task first, then its proposals and re-evaluations by
    // their moments, read the same way in either order.
    const bool ascendente = sortOrder() == Qt::AscendingOrder;
    // For a descending sort the proxy calls lessThan() with the two rows swapped. The answer is
    // turned round here and in the last line, so that the task still comes first and the older
    // moment before the newer.
    if ((a < 0) != (b < 0))
        return (a < 0) == ascendente;
    const auto antes = [](const QModelIndex &x, const QModelIndex &y) {
        const QDateTime mx = x.siblingAtColumn(ModeloEstudio::Fecha).data(ModeloEstudio::kRolOrden).toDateTime();
        const QDateTime my = y.siblingAtColumn(ModeloEstudio::Fecha).data(ModeloEstudio::kRolOrden).toDateTime();
        return mx != my ? mx < my : x.row() < y.row();
    };
    return ascendente ? antes(izquierda, derecha) : antes(derecha, izquierda);
}

bool OrdenEstudio::menor(const QModelIndex &izquierda, const QModelIndex &derecha) const
{
    const QVariant a = izquierda.data(ModeloEstudio::kRolOrden);
    const QVariant b = derecha.data(ModeloEstudio::kRolOrden);
    const QPartialOrdering orden = QVariant::compare(a, b);
    if (orden == QPartialOrdering::Less || orden == QPartialOrdering::Greater) {
        // QVariant orders strings by code unit, which would put "Índice" after "Z"; the user's
        // locale decides instead.
        if (a.typeId() == QMetaType::QString)
            return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
        return orden == QPartialOrdering::Less;
    }
    if (a.typeId() == QMetaType::QString && QString::localeAwareCompare(a.toString(), b.toString()) != 0)
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    // Equal values go by moment, then by row in the study. Unlike the order inside a group, this
    // one is reversed in a descending sort.
    const QDateTime x = izquierda.siblingAtColumn(ModeloEstudio::Fecha).data(ModeloEstudio::kRolOrden).toDateTime();
    const QDateTime y = derecha.siblingAtColumn(ModeloEstudio::Fecha).data(ModeloEstudio::kRolOrden).toDateTime();
    if (x != y)
        return x < y;
    return izquierda.row() < derecha.row();
}

int OrdenEstudio::filaDe(int i) const
{
    // Any column would do, as only the row is wanted; an index outside the study gives -1.
    return mapFromSource(modelo_.index(i, 0)).row();
}

int OrdenEstudio::evaluacionDe(int fila) const
{
    return mapToSource(index(fila, 0)).row();
}
