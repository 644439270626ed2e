// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "informe/informe.h"

#include <QDialog>

class DocumentoInforme;
class EleccionUnidad;
class PanelFotos;
class QFileDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

// The report window: the optional fields, the real load(s) and the report
// itself, shown as it will be printed, saved or copied. It opens over the
// window that asked for it, modal to it, and is destroyed when closed.
class VentanaInforme : public QDialog
{
    Q_OBJECT

public:
    // A report of `informe` over `padre`. The loads are offered in
    // `unidad` unless the report already holds them. Read-only, it shows a
    // kept report: the fields can be read and selected but not changed, and
    // the run's fields are left alone.
    VentanaInforme(const informe::Informe &informe, qint16 unidad, QWidget *padre, bool soloLectura = false);

    // The report as it stands: the loads only while what is typed is usable.
    informe::Informe informeActual() const;

    // Whether the report as it stands went to paper, a PDF or the
    // clipboard: kept somewhere outside the program.
    bool conservado() const { return conservado_ && *conservado_ == informeActual(); }

    // Said to a screen reader once the window is active, after its title:
    // what the report is ("Propuesta para «Puesto»...").
    void anunciarAlAbrir(const QString &texto) { alAbrir_ = texto; }

    // Why a load typed is not usable, as told beside its field (the first
    // load's reason before the second's); empty when every load typed is
    // valid or none is typed.
    QString errorCarga() const;

    // Adds a push button to the row of buttons, before "Cerrar" and after
    // the others in the Tab order. The window keeps it.
    QPushButton *agregarBoton(const QString &texto, const QString &nombre);

    // The changes stay listed but are not tried from here: no "&Probar el
    // cambio...".
    void sinProbarCambios();

    // Says `texto` in the window's status line, under the report.
    void ponerEstado(const QString &texto);

    // Saves the PDF into `archivo` without asking; a failure is told to the
    // user in a message over this window. False when it failed.
    bool guardarEn(const QString &archivo);

signals:
    // "&Probar el cambio...": the option indices of the change selected, one
    // per question step. The application opens the question window with them.
    void probarCambio(const QList<qint16> &opciones);
    // The fields as just typed, in a report that is not read-only: the
    // application offers them again in the next report.
    void camposEscritos(const informe::Campos &campos);
    // The report as it stands after any change typed (not read-only).
    void cambiado(const informe::Informe &actual);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    struct CampoCarga {
        QLineEdit *valor = nullptr;
        EleccionUnidad *unidad = nullptr;
        QLabel *error = nullptr;
    };

    CampoCarga crearCarga(QGridLayout *rejilla, int fila, const QString &etiqueta, const QString &nombre,
                          const QString &etiquetaUnidad, const std::optional<informe::Carga> &carga, qint16 unidad);
    std::optional<informe::Carga> leer(const CampoCarga &campo) const;
    void actualizar();
    // True when the list of changes is another one.
    bool mostrarCambios(const informe::Informe &actual);
    void alProbar();
    void alImprimir();
    void alGuardar();
    void alElegirArchivo(const QString &archivo);
    void alCopiar();
    void avisar(const QString &texto);
    void pasarTeclado();

    const informe::Informe base;
    const bool soloLectura;
    QLineEdit *empresa;
    QLineEdit *puesto;
    QLineEdit *evaluador;
    QPlainTextEdit *observaciones;
    CampoCarga carga;
    CampoCarga sostenida;
    PanelFotos *panelFotos;
    QTextEdit *texto;
    DocumentoInforme *documento;
    QString dicho_; // what the screen reader was told last of the loads
    QString alAbrir_;
    QLabel *etiquetaCambios;
    QListWidget *listaCambios;            // the same changes as the report's section
    QList<QList<qint16>> opcionesCambios; // the option indices of each
    QLabel *estado;
    QHBoxLayout *filaBotones;
    QPushButton *cb_imprimir;
    QPushButton *cb_guardar;
    QPushButton *cb_copiar;
    QPushButton *cb_probar = nullptr; // shown in a read-only report only when it has changes
    bool sinProbar_ = false;          // sinProbarCambios
    QPushButton *cb_cerrar;
    QPushButton *ultimoBoton;                    // the one agregarBoton puts the next after
    std::optional<informe::Informe> conservado_; // as printed, saved or copied last
};
