// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fotos/foto.h"

#include <QDialog>
#include <QPointer>

class Estudio;
class OrdenEstudio;
class EleccionUnidad;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QUndoStack;
struct EvaluacionEstudio;

// "Quilmar, Estudio": the open study's fields and its evaluations, worst
// index first; reopens a report, removes an evaluation (undone while the
// window is open), saves the study, prints it or saves it as one PDF.
class VentanaEstudio : public QDialog
{
    Q_OBJECT

public:
    VentanaEstudio(Estudio *estudio, QWidget *padre);
    ~VentanaEstudio() override;

    // Puts `evaluacion` in the place of the study's evaluation `i` and
    // selects it; "Deshacer" brings the old one back.
    void reemplazar(int i, const EvaluacionEstudio &evaluacion);

    // Adds `reevaluacion` as the re-evaluation of the task of evaluation `i`,
    // whose measure it checks, and selects it; "Deshacer" takes both back.
    void agregarReevaluacion(int i, const EvaluacionEstudio &reevaluacion);

signals:
    // "&Editar...": the study's evaluation `i` is to be answered again. The
    // application closes this window and opens its question window.
    void editar(int i);
    // "Probar el cambio..." in the report of the study's evaluation `i`:
    // the change of option indices `opciones` is to be tried. The
    // application closes this window and opens the question window.
    void probarCambio(int i, const QList<qint16> &opciones);
    // "Comprobar..." on the done measure of evaluation `i`, here or in the
    // plan: the application closes this window and opens the task's
    // question window to evaluate it again.
    void comprobar(int i);
    // "Exportar a E&xcel...": the application writes the open study to a
    // workbook over this window.
    void exportarExcel();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrar();
    int seleccionada() const; // the study's index of the selected row, -1 for none
    void alGuardar();
    void alQuitar();
    void alVerInforme();
    void alImprimir();
    void alGuardarPdf();
    void avisar(const QString &error);
    QString html() const;
    QList<fotos::Foto> fotosDelEstudio() const;

    QPointer<Estudio> estudio_;
    OrdenEstudio *orden_;
    QUndoStack *deshacer_;
    int indiceDeshecho_ = 0; // where the undo stack was, to tell an undo
    QLineEdit *nombre_;
    QLineEdit *empresa_;
    QLineEdit *evaluador_;
    EleccionUnidad *unidad_;
    QLabel *mayor_;
    QTableView *tabla_;
    QPushButton *informe_;
    QPushButton *editar_;
    QPushButton *quitar_;
    QPushButton *deshacerBoton_;
    QPushButton *medida_;
    QPushButton *comprobar_;
    QPushButton *fotos_;
};
