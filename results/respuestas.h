// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QWidget>

class GrupoOpciones;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The results window: the recommended weight (or the two forces) of the
// evaluation just finished, in the unit chosen, which it switches.
class Respuestas : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "ventana")

public:
    // The results of `resultado`, stamped with the moment the window opens.
    explicit Respuestas(const Resultado &resultado);

    // The evaluation shown, in the unit shown.
    const Resultado &resultado() const { return resultado_; }

    // Stamps the evaluation with `momento` instead: for a run on a fixed
    // clock (the screenshots).
    void fijarMomento(const QDateTime &momento) { resultado_.registro.momento = momento; }

signals:
    // "&Informe...": the application opens the report over the window.
    void informePedido();
    // "&Salir del programa": the application ends the program when it may.
    void salirPedido();
    // The unit switched to with the unit options.
    void unidadCambiada(qint16 unidad);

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

    Resultado resultado_;
};
