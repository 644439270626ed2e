// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/modeloplan.h"

#include "estudio/estudio.h"
#include "estudio/plan.h"
#include "estudio/resumen.h"
#include "results/carga.h"
#include "results/formato.h"

#include <QColor>
#include <QLocale>

#include <algorithm>

// Lists the evaluations that have a measure as the rows of a plan, then sorts and filters them for
// display. The source model keeps in filas_ which evaluation each row stands for and rebuilds it
// on every cambiado. Cell contents come from the static celda(), which needs just the evaluations,
// a column, the day and a role, so porFecha() can order measures without a model. The proxy sorts
// and filters on the same kRolOrden values, so both follow one reading of state and deadline. The
// day is fixed when the model is built.
ModeloPlan::ModeloPlan(Estudio *estudio, const QDate &hoy, QObject *padre)
    : QAbstractTableModel(padre)
    , estudio_(estudio)
    , hoy_(hoy)
{
    calcular();
    if (estudio) {
        connect(estudio, &Estudio::cambiado, this, [this] {
            beginResetModel();
            calcular();
            endResetModel();
        });
    }
}

void ModeloPlan::calcular()
{
    filas_.clear();
    if (!estudio_)
        return;
    // With measures on evaluations 1 and 4, filas_ is {1, 4} and row 1 of the table shows
    // evaluation 4.
    for (int i = 0; i < estudio_->evaluaciones().size(); ++i) {
        if (estudio_->evaluaciones()[i].medida)
            filas_.append(i);
    }
}

int ModeloPlan::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(filas_.size());
}

int ModeloPlan::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : Columnas;
}

QVariant ModeloPlan::data(const QModelIndex &indice, int rol) const
{
    // Once the study is destroyed filas_ may still hold rows; their cells come back empty.
    if (!estudio_ || !indice.isValid() || indice.row() >= filas_.size())
        return {};
    return celda(estudio_->evaluaciones(), filas_[indice.row()], indice.column(), hoy_, rol);
}

namespace {

// The index as the study's table writes it; for a task the tables give no
// value, which has none, the start of its conclusion.
QString indiceOConclusion(const EvaluacionEstudio &e)
{
    const QString indice = resumen::textoIndice(e);
    if (!indice.isEmpty() || !cargas::sinValor(e.informe.registro))
        return indice;
    return QStringLiteral("Fuera de las tablas");
}

} // namespace

QVariant ModeloPlan::celda(const QList<EvaluacionEstudio> &todas, int i, int columna, const QDate &hoy, int rol)
{
    if (i < 0 || i >= todas.size())
        return {};
    const EvaluacionEstudio &e = todas[i];
    // Without a measure, only the task's own columns.
    if (!e.medida && columna != Puesto && columna != IndiceAntes)
        return {};
    static const plan::Medida kNinguna;
    // The empty measure lets the code below read m without testing for one each time.
    const plan::Medida &m = e.medida ? *e.medida : kNinguna;
    const int despues = e.medida ? plan::reevaluacionDe(todas, m) : -1;
    const bool vencida = e.medida && plan::vencida(m, hoy);
    if (rol == kRolOrden) {
        switch (columna) {
        case IndiceAntes:
            return resumen::orden(e);
        case Estado:
            return int(m.estado);
        // The far date also puts undated measures first when the column sorts descending.
        case Fecha:
            // No date last, ascending.
            return m.fecha.isValid() ? m.fecha : QDate(9999, 12, 31);
        case Coste:
            // No cost sorts below a cost of zero, which is a real estimate.
            return m.coste.value_or(-1);
        case IndiceDespues:
            // A number even without a re-evaluation, so that the whole column compares as numbers.
            return despues >= 0 ? resumen::orden(todas[despues]) : -2.0;
        case Plazo:
            // The overdue filter of OrdenPlan reads this value too.
            return vencida ? 1 : 0;
        case Responsable:
            return m.responsable.simplified().toCaseFolded(); // one person however spelt
        default:
            // The task and the measure sort by their displayed text. The call goes one level deep,
            // since the display role skips this block.
            return celda(todas, i, columna, hoy, Qt::DisplayRole);
        }
    }
    if (rol == Qt::ForegroundRole && columna == Plazo && vencida)
        return QColor(kRojoVencida);
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)
        return {};
    switch (columna) {
    case Puesto: {
        // A name of blanks alone counts as none, and the activity identifies the task instead.
        const QString puesto = e.informe.campos.puesto.trimmed();
        return puesto.isEmpty() ? resumen::actividad(e) : puesto;
    }
    case IndiceAntes:
        return indiceOConclusion(e);
    case Medida:
        return m.texto;
    case Estado:
        return plan::textoEstado(m.estado);
    case Plazo:
        return vencida ? QStringLiteral("Vencida") : QString();
    case Responsable:
        return m.responsable.simplified();
    case Fecha:
        return m.fecha.isValid() ? fechaCorta(m.fecha) : QString();
    case Coste:
        // Written with the decimal sign of the default locale, so 1250.5 may read "1.250,50".
        return m.coste ? QLocale().toString(*m.coste, 'f', 2) : QString();
    case IndiceDespues:
        return despues >= 0 ? indiceOConclusion(todas[despues]) : QString();
    default:
        return {};
    }
}

QString ModeloPlan::titulo(int columna)
{
    static constexpr const char *kCabeceras[Columnas] = {"Puesto o tarea", "Índice antes",   "Medida",
                                                         "Estado",         "Plazo",          "Responsable",
                                                         "Fecha prevista", "Coste estimado", "Índice después"};
    return columna >= 0 && columna < Columnas ? QString::fromUtf8(kCabeceras[columna]) : QString();
}

QList<int> ModeloPlan::porFecha(const QList<EvaluacionEstudio> &todas)
{
    QList<int> medidas;
    for (int i = 0; i < todas.size(); ++i) {
        if (todas[i].medida)
            medidas << i;
    }
    // The result holds indexes into `todas`, not rows. The stable sort keeps equal dates in the
    // study's order, and undated measures go last: 10 May, none, 2 May gives {2, 0, 1}. The day
    // passed is null because the date column's value does not depend on it.
    std::stable_sort(medidas.begin(), medidas.end(), [&todas](int a, int b) {
        return celda(todas, a, Fecha, {}, kRolOrden).toDate() < celda(todas, b, Fecha, {}, kRolOrden).toDate();
    });
    return medidas;
}

QVariant ModeloPlan::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    return seccion >= 0 && seccion < Columnas ? titulo(seccion) : QVariant();
}

OrdenPlan::OrdenPlan(Estudio *estudio, const QDate &hoy, QObject *padre)
    : QSortFilterProxyModel(padre)
    , modelo_(estudio, hoy)
{
    setSourceModel(&modelo_);
    setSortRole(ModeloPlan::kRolOrden);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
    // Starts with the earliest date on top and the undated measures at the end.
    sort(ModeloPlan::Fecha, Qt::AscendingOrder);
}

namespace {

// The key by which two spellings count as one person: "ANA  Ruiz" and "ana ruiz" both give "ana
// ruiz". It must fold names as celda() does for sorting, or one person's measures could be
// filtered together yet sorted apart.
QString persona(const QString &nombre)
{
    return nombre.simplified().toCaseFolded();
}

} // namespace

void OrdenPlan::ponerFiltro(Filtro filtro)
{
    filtro_ = filtro;
    invalidateFilter();
}

void OrdenPlan::ponerResponsable(const QString &responsable)
{
    // Kept already folded, as filterAcceptsRow() compares it with folded names. A blank name
    // becomes empty and lifts the restriction.
    responsable_ = persona(responsable);
    invalidateFilter();
}

QStringList OrdenPlan::responsables() const
{
    QStringList nombres;
    QStringList vistos;
    // Reads the source model, not the filtered rows, so that choosing one person does not remove
    // the others from the list.
    for (int f = 0; f < modelo_.rowCount(); ++f) {
        const QString nombre = modelo_.index(f, ModeloPlan::Responsable).data().toString().simplified();
        // The first spelling met in the study's order is the one listed.
        if (!nombre.isEmpty() && !vistos.contains(persona(nombre))) {
            vistos << persona(nombre);
            nombres << nombre;
        }
    }
    std::sort(nombres.begin(), nombres.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return nombres;
}

int OrdenPlan::evaluacionDe(int fila) const
{
    // The sort and the filter are undone first, because modelo_ counts its own rows.
    return modelo_.evaluacionDe(mapToSource(index(fila, 0)).row());
}

bool OrdenPlan::filterAcceptsRow(int fila, const QModelIndex &) const
{
    const int estado = modelo_.index(fila, ModeloPlan::Estado).data(ModeloPlan::kRolOrden).toInt();
    // Relies on the order of Estado: Pendiente (0) and EnCurso (1) stay, Hecha (2) and Comprobada
    // (3) are hidden.
    if (filtro_ == Filtro::Pendientes && estado >= int(plan::Estado::Hecha))
        return false;
    if (filtro_ == Filtro::Vencidas && modelo_.index(fila, ModeloPlan::Plazo).data(ModeloPlan::kRolOrden).toInt() == 0)
        return false;
    // Applies on top of the state filter: a row must pass both.
    return responsable_.isEmpty()
           || persona(modelo_.index(fila, ModeloPlan::Responsable).data().toString()) == responsable_;
}

// A descending sort calls this with the rows swapped, hence the comparison with sortOrder() at the
// end. For equal rows 2 and 5 it is asked about (5, 2), and false == false gives true, so row 2
// still comes first.
bool OrdenPlan::lessThan(const QModelIndex &izquierda, const QModelIndex &derecha) const
{
    const QVariant a = izquierda.data(ModeloPlan::kRolOrden);
    const QVariant b = derecha.data(ModeloPlan::kRolOrden);
    if (a.typeId() == QMetaType::QString) {
        const int c = QString::localeAwareCompare(a.toString(), b.toString());
        if (c != 0)
            return c < 0;
    } else {
        const QPartialOrdering orden = QVariant::compare(a, b);
        if (orden == QPartialOrdering::Less || orden == QPartialOrdering::Greater)
            return orden == QPartialOrdering::Less;
    }
    // Equals in the study's order, whichever way the column sorts.
    return (izquierda.row() < derecha.row()) == (sortOrder() == Qt::AscendingOrder);
}
