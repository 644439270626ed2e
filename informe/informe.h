// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"
#include "fotos/foto.h"
#include "results/carga.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

// The report of an evaluation: what was asked, what was found and the real
// load held against it. One text, written as rich text (for the window, the
// paper and the PDF, through QTextDocument) and as plain text (the
// clipboard's), from the same lines.
namespace informe {

// What the user may add to a report; every field may stay empty.
struct Campos {
    QString empresa;       // "Empresa o área"
    QString puesto;        // "Puesto o tarea"
    QString evaluador;     // "Evaluador"
    QString observaciones; // "Observaciones", several lines

    friend bool operator==(const Campos &, const Campos &) = default;
};

// The load and its comparison with a value, as the report writes them.
using cargas::Carga;
using cargas::Comparacion;
using cargas::comparar;
using cargas::enKilos;
using cargas::enLibras;

// The evaluation a proposal was tried from: which one it is (its activity
// and the moment of its results) and its task.
struct Original {
    qint16 actividad = 0;
    QDateTime momento;
    QString puesto; // its "Puesto o tarea"

    friend bool operator==(const Original &, const Original &) = default;
};

// The evaluation a check answered again once its measure was done, and that
// measure's text as it stood then.
struct Reevaluacion {
    Original de;
    QString medida;

    friend bool operator==(const Reevaluacion &, const Reevaluacion &) = default;
};

// A whole report: all that it is made from, to be kept and shown again.
struct Informe {
    Registro registro;
    Campos campos;
    std::optional<Carga> carga;                 // "Peso real de la carga"; for the two-hand
                                                // push and pull "Fuerza inicial medida"
    std::optional<Carga> sostenida;             // "Fuerza sostenida medida" (two-hand push and pull)
    std::optional<Original> propuestaDe;        // a change tried from that evaluation
    std::optional<Reevaluacion> reevaluacionDe; // the task checked again after its measure
    QList<fotos::Foto> fotos;                   // the task's photos, in the order added, each with its caption

    friend bool operator==(const Informe &, const Informe &) = default;
};

// The heaviest load the report takes, in kilograms: more than a person can
// handle.
constexpr double kCargaMaximaKilos = 1000;
// The lightest, in kilograms: below it a load would read as nothing (".")
// with the report's two decimals in either unit; no real load weighs so
// little.
constexpr double kCargaMinimaKilos = 0.005;

// A real load as typed: a number of at least 0.005 kg and at most 1000 kg
// with a decimal comma or point, nothing else. An empty text (spaces aside) is no load and
// no error.
struct Lectura {
    std::optional<double> valor;
    QString error; // in Spanish, for the user; empty when the text is usable
};
Lectura leerCarga(const QString &texto, qint16 unidad);

// The report's date: "22 de diciembre de 2026, 10:41", in local time.
QString fechaEnEspanol(const QDateTime &momento);

// How the report's photos are written: each shown above its caption (the
// window, the paper, the report's PDF: a document that finds their
// pictures, see informe/documento.h), or only named by their captions, as
// the plain text names them ("Foto 1: caption").
enum class Fotos { Nombradas, Mostradas };

// The report as plain text and as HTML for QTextDocument.
QString textoPlano(const Informe &informe);
QString html(const Informe &informe, Fotos fotos = Fotos::Nombradas);

// The address a photo's picture goes by in the report's HTML: the same
// photo, the same address, in any report.
QUrl direccionFoto(const fotos::Foto &foto);

// The size a photo is shown at in the report, in the document's pixels:
// its own, or less, so that it fits the width of an A4 page's text and
// leaves room for its caption on the page.
QSize tamanoMostrado(const fotos::Foto &foto);

// The task changes the report lists, best first: each as the report writes
// it (without its number) and the option indices it gives every step.
struct Cambio {
    QString texto;
    QList<qint16> opciones;
};
QList<Cambio> cambiosPropuestos(const Informe &informe);

// The evaluation a change tried from `informe` is a proposal for: the
// original's own, when `informe` is a proposal itself.
Original originalDe(const Informe &informe);

// The report's indices and verdicts as one sentence, for a screen reader
// to say as a load is typed; empty when there is none.
QString comparacionHablada(const Informe &informe);

// What a report answered again from an earlier evaluation is to it: a
// change tried, the same evaluation corrected, or the task checked again
// once its measure was done.
enum class Que { Propuesta, Correccion, Comprobacion };

// What a report is about, said when it opens as a proposal, or as the
// correction or the check (`que`) of `de`: "Propuesta para «Puesto» del
// ...", "Corrección de ..." or "Comprobación de ...", then its measured
// loads, indices and verdicts. Empty for a report that is none of them.
QString aperturaHablada(const Informe &informe, const std::optional<Original> &de = std::nullopt,
                        Que que = Que::Correccion);

// "Propuesta para «Puesto»", "Corrección de «Puesto»" or "Comprobación de
// «Puesto»" (of "la evaluación" when it names no task).
QString queEs(Que que, const QString &puesto);

// A file name for the report's PDF from its activity and the moment of its
// results: "Informe acarrear a una mano 2026-12-22 10.41.pdf".
QString nombreArchivo(const Informe &informe);

} // namespace informe
