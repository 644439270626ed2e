// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/actividad.h"
#include "base/pregunta.h"
#include "base/registro.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class CuadroDibujo;
class GrupoOpciones;
class QGroupBox;
class QLabel;
class QPushButton;
class Opcion;

// A question window: asks the questions of one evaluation a step at a time
// with one group of options, then the unit, and finishes by handing the
// evaluation over as one value (terminada). Each evaluation fills in its own
// steps, tables and quirks.
//
// Steps 1 to `pasos` are the questions, step `pasos` + 1 the unit. Windows
// either set each step up inline in their own Next and Back handlers, or
// through MuestraPaso; the style also decides how the unit is recorded.
class VentanaPasos : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("rolAccesible", "dialogo")
    Q_PROPERTY(qint16 paso MEMBER paso)
    Q_PROPERTY(qint16 opcion_sel MEMBER opcion_sel)

public:
    enum class Estilo {
        EnLinea,     // the option click at the units step records the unit
        MuestraPaso, // steps set up by MuestraPaso; Next at the units step records the unit
    };

    // How a window differs from the common layout (positions in twips).
    // The window's name and its question steps are the activity's.
    struct Disposicion {
        Actividad actividad;
        const char *titulo;
        int opciones; // options in the group
        Estilo estilo = Estilo::EnLinea;
        int alto = 4995;
        int marcosTop = 0;
        int opcionLeft = 480;
        int opcionTop = 240;
        int opcionSeparacion = 360;
        int opcionAncho = 3200;
        QRect info = {240, 3720, 6495, 375};
        int botonesLeft = 720; // Back; Next and Cancel follow 1800 apart
        int botonesTop = 4320;
        bool enBarraDeTareas = true;
        bool redimensionable = false;
        bool descargaMenuAlTerminar = false;
    };

    // Closes the window and gives control back to the menu.
    void Cerrar();

    // Turns the window into the units step.
    void PideUnidades();

    // Answers the steps for the user: one option index per question step,
    // then the unit. The option of the step the window is at is selected now,
    // that of each later step when Next reaches it, every one as a click on
    // it (pictures, hints and the steps that follow from the answers come as
    // they come for the user), who may select another. Back returns to the
    // answer the step was left with. An index the step does not show is not
    // selected.
    void preseleccionar(const QList<qint16> &opciones);

    // What the window is for ("Propuesta para «Puesto»"), said to a screen
    // reader before its first question.
    void ponerContexto(const QString &texto);

    // The evaluation as far as it is answered: the activity, the answers
    // left with Next, the values of the last lookup and the unit selected.
    const Resultado &resultado() const { return resultado_; }

    // Whether finishing unloads the menu too (the results outlive it).
    bool descargaElMenu() const { return descargaMenuAlTerminar; }

signals:
    // "Ver &Resultados": the finished evaluation, just before the window
    // unloads. Whoever opened the window shows its results.
    void terminada(const Resultado &resultado);
    // The units step set the unit, or a click at it chose one.
    void unidadElegida(qint16 unidad);

protected:
    explicit VentanaPasos(const Disposicion &disposicion);

    // The question part of Next (steps 1 to `pasos`) and all of Back. By
    // default they follow the MuestraPaso style: Next records the step's
    // answer (Registrar), goes one step on, selects option 0 and sets the new
    // step up; Back selects option 0, goes one step back and sets it up.
    virtual void Siguiente();
    virtual void Anterior();

    // MuestraPaso style: what Next records at question step `n` (the last
    // one also looks the value up), and the captions of question step `n`.
    virtual void Registrar(qint16 n);
    virtual void PreparaPaso(qint16 n);

    // After the common click rule has recorded the option.
    virtual void OpcionPulsada(int i);

    // Sets question step `n` up: 1 to `pasos` through PreparaPaso (1 also
    // hides Back, the last one sets Next's caption), `pasos` + 1 through
    // PideUnidades; any other number does nothing.
    void MuestraPaso(qint16 n);

    // The frame caption and the option captions of a step; options past the
    // list or with an empty caption are hidden, the others shown.
    void ponerPregunta(const QString &marco, const QStringList &opciones);
    void ponerPregunta(const Pregunta &pregunta);
    void ponerInfo(const QString &texto);

    // Selects an option from code; its click handling runs as for a click.
    void seleccionar(int i);

    // Loads a bitmap of the picture folder; a failure leaves the box as it was.
    void cargarDibujo(const QString &archivo);

    // The lookup of the last question step: the value (peso_resultado) and,
    // for an activity of two forces, the sustained one (peso_sostenido).
    void ponerValores(const Valores &valores);

    // Hands the evaluation over (terminada) and unloads the window.
    void Terminar();

    // The option index of each question step answered so far, in step
    // order: what the window looks its value up with.
    QList<qint16> opcionesRespondidas() const;

    QString textoOpcion(int i) const;
    int pasoUnidades() const { return pasos + 1; }

    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void changeEvent(QEvent *evento) override;

    QGroupBox *Frame1;
    GrupoOpciones *Rangos1;
    QGroupBox *Frame2;
    CuadroDibujo *Imagen;
    QLabel *info;
    QPushButton *cb_anterior;
    QPushButton *cb_siguiente;
    QPushButton *cb_cancel;

    qint16 paso = 1;
    qint16 opcion_sel = 0;

private:
    void alPulsarOpcion(int i);
    void alPulsarSiguiente();
    void alPulsarAnterior();
    bool focoEnOpciones() const;
    void reponerFoco(bool enOpciones);
    void anunciarPaso();
    void anotarRespuesta();
    void aplicarPreseleccion();
    void ponerUnidad(qint16 unidad);

    // The evaluation being answered; its answers are the question steps
    // left with Next, in step order.
    Resultado resultado_;

    // The options to select at each step (preseleccionar); empty for a
    // window opened from the menu.
    QList<qint16> preseleccion_;

    QList<Opcion *> opciones_;
    const int pasos;
    const Estilo estilo;
    const bool descargaMenuAlTerminar;
    const Actividad actividad;
    bool pasoAnunciado_ = false; // the first step, once the window is active
    QString contexto_;           // said before the next step, once
    QString botonDicho_;         // Next's caption when a step was last said
};
