// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QSortFilterProxyModel>

class Estudio;

// The evaluations of a study as a table, one row each in the study's order;
// kept in step with the study. The sort role gives each column's value to
// sort by (the index as a number, the date as a moment).
class ModeloEstudio : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columna { Fecha, Actividad, Puesto, Respuestas, Recomendado, Carga, Indice, Resultado, Nota, Columnas };
    static constexpr int kRolOrden = Qt::UserRole;

    explicit ModeloEstudio(Estudio *estudio, QObject *padre = nullptr);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Row of the evaluation that row `fila` is a proposal or the
    // re-evaluation for, which it is shown under; -1 for none.
    int tareaDe(int fila) const { return bajo_.value(fila, -1); }

private:
    void calcular();

    QPointer<Estudio> estudio_;
    int mayor_ = -1;
    QList<int> originales_;
    QList<int> bajo_;
};

// The table as shown: sorted by any column, by index worst first at start.
class OrdenEstudio : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit OrdenEstudio(Estudio *estudio, QObject *padre = nullptr);

    // Row of the study's evaluation `i` in the sorted table, and back.
    int filaDe(int i) const;
    int evaluacionDe(int fila) const;

    // The caption over the table, saying how it is sorted now.
    QString rotulo() const;

    // The order a column is sorted in when it is chosen, as a click on its
    // header does: the other way round when it already sorts the table,
    // ascending otherwise.
    Qt::SortOrder ordenAlElegir(int columna) const;

protected:
    // A proposal, or a re-evaluation, comes right under its task, whichever
    // the order; the rest by the column, equal values told apart by the
    // evaluation's moment, so that the order never depends on how the table
    // came to be.
    bool lessThan(const QModelIndex &izquierda, const QModelIndex &derecha) const override;

private:
    bool menor(const QModelIndex &izquierda, const QModelIndex &derecha) const;

    ModeloEstudio modelo_;
};
