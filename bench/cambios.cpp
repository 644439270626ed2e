// SPDX-License-Identifier: GPL-3.0-or-later
// Times the search for the task changes that bring a load within its value:
// for every activity, every combination of its answers taken as the task,
// with a load just above its value, so that every search runs to the end.
// Wall time of each search; the median and the slowest of each activity,
// over several passes. The report's plain text, which runs the search, is
// timed beside it for the activity whose searches take longest.
//
// quilmar_cambios [--rapido]: with --rapido, one pass only, to check that
// it still builds and runs.

#include "cambios/cambios.h"

#include "actividades/evaluacion.h"
#include "informe/informe.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every combination of an activity's answers, depth first.
void combinaciones(qint16 actividad, QList<qint16> &o, QList<Registro> &todas)
{
    if (o.size() == evaluacion::pasos(actividad)) {
        if (const std::optional<Registro> r = evaluacion::reconstruir(actividad, o))
            todas << *r;
        return;
    }
    const auto n = evaluacion::pregunta(actividad, int(o.size()) + 1, o).opciones.size();
    for (qint16 i = 0; i < n; ++i) {
        o << i;
        combinaciones(actividad, o, todas);
        o.removeLast();
    }
}

struct Cifra {
    double mediana = 0, mayor = 0;
};

Cifra cifra(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const int pasadas = aplicacion.arguments().contains(QStringLiteral("--rapido")) ? 1 : 5;

    std::printf("The search for task changes, a load just above the value; %d passes\n", pasadas);
    std::printf("%-10s %12s %12s %12s\n", "activity", "combinations", "median ms", "slowest ms");
    double peor = 0;
    std::vector<double> informes;
    int mayorActividad = 0; // the one whose searches take longest
    double mayorMediana = 0;
    for (qint16 a = 0; a <= 6; ++a) {
        QList<Registro> todas;
        QList<qint16> o;
        combinaciones(a, o, todas);
        std::vector<double> ms;
        for (int p = 0; p < pasadas; ++p) {
            for (const Registro &r : todas) {
                if (r.peso_resultado <= 0)
                    continue;
                const informe::Carga carga{r.peso_resultado + 0.01, 0};
                QElapsedTimer reloj;
                reloj.start();
                const cambios::Busqueda b = cambios::buscar(r, carga, std::nullopt);
                ms.push_back(reloj.nsecsElapsed() / 1e6);
                if (!b.supera) {
                    std::fprintf(stderr, "quilmar_cambios: a load above its value found within\n");
                    return 2;
                }
            }
        }
        const Cifra c = cifra(ms);
        peor = std::max(peor, c.mayor);
        if (c.mediana > mayorMediana) {
            mayorMediana = c.mediana;
            mayorActividad = a;
        }
        std::printf("%-10d %12lld %12.3f %12.3f\n", int(a), static_cast<long long>(todas.size()), c.mediana, c.mayor);
    }
    // The report of that activity, with its section of changes.
    QList<Registro> todas;
    QList<qint16> o;
    combinaciones(qint16(mayorActividad), o, todas);
    for (int p = 0; p < pasadas; ++p) {
        for (const Registro &r : todas) {
            const informe::Informe inf{r, {}, informe::Carga{r.peso_resultado + 0.01, 0}, std::nullopt, {}, {}, {}};
            QElapsedTimer reloj;
            reloj.start();
            const QString texto = informe::textoPlano(inf);
            informes.push_back(reloj.nsecsElapsed() / 1e6);
            if (texto.isEmpty())
                return 2;
        }
    }
    const Cifra c = cifra(informes);
    std::printf("Report text of activity %d with its changes: median %.3f ms, slowest %.3f ms\n", mayorActividad,
                c.mediana, c.mayor);
    std::printf("Slowest search %.3f ms; target 2 ms: %s\n", peor, peor < 2 ? "met" : "NOT met");
    return 0;
}
