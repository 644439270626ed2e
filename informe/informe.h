// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/registro.h"

#include <QString>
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

// The fields typed last in this run, offered again in the next report: an
// ergonomist evaluates several tasks of one workplace in a row.
inline Campos ultimos_campos;

// A real load (or measured force) as the user gave it.
struct Carga {
    double valor = 0;  // in `unidad`
    qint16 unidad = 0; // 0 Libras, 1 Kilogramos

    friend bool operator==(const Carga &, const Carga &) = default;
};

// A whole report: all that it is made from, to be kept and shown again.
struct Informe {
    Registro registro;
    Campos campos;
    std::optional<Carga> carga;     // "Peso real de la carga"; for the two-hand
                                    // push and pull "Fuerza inicial medida"
    std::optional<Carga> sostenida; // "Fuerza sostenida medida" (two-hand push and pull)

    friend bool operator==(const Informe &, const Informe &) = default;
};

// Whether the activity gives two forces (two-hand push and pull).
bool dosFuerzas(qint16 actividad);

// The heaviest load the report takes, in kilograms: more than a person can
// handle.
constexpr double kCargaMaximaKilos = 1000;

// A real load as typed: a positive number of at most 1000 kg with a decimal
// comma or point, nothing else. An empty text (spaces aside) is no load and
// no error.
struct Lectura {
    std::optional<double> valor;
    QString error; // in Spanish, for the user; empty when the text is usable
};
Lectura leerCarga(const QString &texto, qint16 unidad);

// A real load against a recommended value in pounds, taken as the user
// reads it: in the load's unit, with two decimals as the number format
// rounds. The index (load / that value) with two decimals, rounded the same
// way; whether the load is within the value (at most it: an index that reads
// 1.00 may still be above) and by how much it exceeds it otherwise. Nothing
// when the evaluation gives no value (-1).
struct Comparacion {
    double razon = 0;    // the index unrounded: what an order of loads goes by
    QString indice;      // "0.78", "1.00"
    bool dentro = true;  // the load is at most the recommended value
    double exceso = 0;   // load minus recommended value, pounds
};
std::optional<Comparacion> comparar(const Carga &carga, double recomendadoLibras);

// The load in pounds and in kilograms.
double enLibras(const Carga &carga);
double enKilos(const Carga &carga);

// The report's date: "22 de diciembre de 2026, 10:41", in local time.
QString fechaEnEspanol(const QDateTime &momento);

// The report as plain text and as HTML for QTextDocument.
QString textoPlano(const Informe &informe);
QString html(const Informe &informe);

// The report's indices and verdicts as one sentence, for a screen reader
// to say as a load is typed; empty when there is none.
QString comparacionHablada(const Informe &informe);

// A file name for the report's PDF from its activity and the moment of its
// results: "Informe acarrear a una mano 2026-12-22 10.41.pdf".
QString nombreArchivo(const Informe &informe);

} // namespace informe
