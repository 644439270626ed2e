// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class GrupoOpciones;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The results window: the recommended weight (or the two forces) of the
// evaluation just finished, in the unit chosen, built from the shared values.
class Respuestas : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "ventana")

public:
    Respuestas();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void MuestraResultado();
    void alCambiarUnidades();
    void alPedirInforme();
    void alPulsarUnidad(int unidad);
    void alRegresar();
    void alSalir();

    QLabel *Label1;
    QPlainTextEdit *mle_resultado;
    QPushButton *cb_continuar;
    QPushButton *cb_regresar;
    QPushButton *cb_unidades;
    QPushButton *cb_informe;
    QGroupBox *Frame3;
    GrupoOpciones *unidades;
};
