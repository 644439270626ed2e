// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QPointer>
#include <QRgb>
#include <QSortFilterProxyModel>

class Estudio;
struct EvaluacionEstudio;

// "Plan de acción": the measures of a study as a table, one row for each
// evaluation with a measure, kept in step with the study. "Vencida" is
// worked out for the day `hoy` given. The sort role gives each column's
// value to sort by (indices as numbers, dates as dates).
class ModeloPlan : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columna { Puesto, IndiceAntes, Medida, Estado, Plazo, Responsable, Fecha, Coste, IndiceDespues, Columnas };
    static constexpr int kRolOrden = Qt::UserRole;
    // "Vencida" is written in it.
    static constexpr QRgb kRojoVencida = qRgb(190, 0, 0);

    ModeloPlan(Estudio *estudio, const QDate &hoy, QObject *padre = nullptr);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // A column's heading.
    static QString titulo(int columna);
    // The evaluations of `todas` with a measure, by its planned date (none
    // last), as the plan opens and the documents list them.
    static QList<int> porFecha(const QList<EvaluacionEstudio> &todas);
    // Column `columna` of evaluation `i` of `todas` for role `rol`, as the
    // plan shows it and the study's documents write it; for an evaluation
    // without a measure only its task and its index.
    static QVariant celda(const QList<EvaluacionEstudio> &todas, int i, int columna, const QDate &hoy,
                          int rol = Qt::DisplayRole);

    // The study's evaluation of row `fila`.
    int evaluacionDe(int fila) const { return filas_.value(fila, -1); }
    QDate hoy() const { return hoy_; }

private:
    void calcular();

    QPointer<Estudio> estudio_;
    QDate hoy_;
    QList<int> filas_;
};

// The plan as shown: sorted by any column (by date at start) and filtered.
class OrdenPlan : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum class Filtro { Todas, Pendientes, Vencidas };

    OrdenPlan(Estudio *estudio, const QDate &hoy, QObject *padre = nullptr);

    // Pendientes: neither done nor checked; Vencidas: those past their date.
    void ponerFiltro(Filtro filtro);
    // Only the measures of this "Responsable" (spaces and case aside);
    // empty for everyone's.
    void ponerResponsable(const QString &responsable);
    // The people in charge the study names, each once, in order.
    QStringList responsables() const;

    int evaluacionDe(int fila) const;
    const ModeloPlan &modelo() const { return modelo_; }

protected:
    bool filterAcceptsRow(int fila, const QModelIndex &padre) const override;
    bool lessThan(const QModelIndex &izquierda, const QModelIndex &derecha) const override;

private:
    ModeloPlan modelo_;
    Filtro filtro_ = Filtro::Todas;
    QString responsable_;
};
