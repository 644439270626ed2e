// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "estudio/medida.h"

#include <QDate>
#include <QDialog>
#include <QPointer>

#include <optional>

class Estudio;
class OrdenPlan;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class QUndoStack;

// "Medida": the measure of one evaluation of the study, typed or taken from
// one of its proposals. Gives the measure; the caller puts it in the study.
class VentanaMedida : public QDialog
{
    Q_OBJECT

public:
    VentanaMedida(const Estudio &estudio, int i, QWidget *padre);

    // The measure as the fields hold it; none while the cost cannot be read
    // (`error` says why).
    std::optional<plan::Medida> medida(QString *error = nullptr) const;

    void accept() override;

private:
    QPointer<const Estudio> estudio_;
    int i_;
    plan::Medida base_; // what the fields do not show: the links
    QList<int> propuestas_;
    QComboBox *propuesta_;
    QLineEdit *texto_;
    QLineEdit *responsable_;
    QDateEdit *fecha_;
    QLineEdit *coste_;
    QComboBox *estado_;
};

// Opens "Medida" for evaluation `i` over `padre` and, when accepted, puts
// the measure in the study through `deshacer`.
void editarMedida(Estudio *estudio, int i, QUndoStack *deshacer, QWidget *padre);

// "Plan de acción": every measure of the study with its task, index before,
// state, person and date; sorted by any column and filtered. "Vencida" is
// found for the day `hoy`.
class VentanaPlan : public QDialog
{
    Q_OBJECT

public:
    VentanaPlan(Estudio *estudio, QUndoStack *deshacer, QWidget *padre, const QDate &hoy = QDate::currentDate());

signals:
    // "Comprobar..." on the done measure of the study's evaluation `i`.
    void comprobar(int i);

private:
    void mostrar();
    int seleccionada() const;

    QPointer<Estudio> estudio_;
    QUndoStack *deshacer_;
    OrdenPlan *orden_;
    QComboBox *filtro_;
    QComboBox *persona_;
    QTableView *tabla_;
    QPushButton *editar_;
    QPushButton *comprobar_;
};
