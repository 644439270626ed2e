// SPDX-License-Identifier: GPL-3.0-or-later
// Times, in process and on the program's own windows, what a user waits
// for after a click: every single click, a whole evaluation of each
// question window, a walk through every combination of answers of every
// one, and a picture change in the menu. Every click is a mouse click, and
// every figure includes handling the events it causes, painting included.
// Each figure is taken as wall time and as this process's CPU time (the
// display server's own work is not in it). All figures come from one
// process, taken in turns, so that they can be set side by side.
//
// quilmar_eventos [--rapido]: with --rapido, a few repetitions only and the
// walk cut short, to check that everything still builds and runs.

#include "en_proceso.h"

#include "app/aplicacion.h"
#include "app/pdemater.h"
#include "base/ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

// A run that takes more steps than any window has is a fault, not a walk.
constexpr int kPasosMaximos = 16;
constexpr int kActividades = 7; // activities 0 to 6 have a question window
constexpr int kDibujosMenu = 8;

struct Opciones {
    int evaluaciones = 101;
    int clics = 202;                     // picture changes in the menu, spread over the evaluations
    qsizetype combinaciones = 1'000'000; // per window
};

[[noreturn]] void fallar(const char *que, int actividad)
{
    std::fprintf(stderr, "quilmar_eventos: %s (activity %d)\n", que, actividad);
    std::fflush(stderr);
    std::_Exit(2);
}

// Wall and CPU time together, in milliseconds.
class Reloj
{
public:
    Reloj() { empezar(); }
    void empezar()
    {
        pared_.start();
        cpu_ = cpu();
    }
    double pared() const { return pared_.nsecsElapsed() / 1e6; }
    double procesador() const { return cpu() - cpu_; }

private:
    static double cpu()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    QElapsedTimer pared_;
    double cpu_ = 0;
};

struct Medidas {
    std::vector<double> pared, cpu;
    void anotar(const Reloj &reloj)
    {
        pared.push_back(reloj.pared());
        cpu.push_back(reloj.procesador());
    }
};

// Every click timed, by the window and what was clicked ("L2Manos:
// option", "L2Manos: Siguiente >", "PDEMATER: Continuar, opens L2Manos").
std::map<QString, Medidas> clics;
bool anotarClics = false;

QWidget *otraVentanaVisible(const QWidgetList &antes)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !antes.contains(w))
            return w;
    }
    return nullptr;
}

bool pulsar(QWidget *w, const QString &nombre)
{
    auto *boton = w ? w->findChild<QAbstractButton *>(nombre) : nullptr;
    if (!boton || !boton->isVisibleTo(w) || !w->isVisible() || !boton->isEnabled())
        return false;
    const bool opcion = nombre.contains(u'(');
    QString que =
        w->objectName() + QStringLiteral(": ") + (opcion ? QStringLiteral("option") : boton->text().remove(u'&'));
    QWidgetList antes;
    for (QWidget *v : QApplication::topLevelWidgets()) {
        if (v->isVisible())
            antes << v;
    }
    Reloj reloj;
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    procesar();
    if (anotarClics) {
        // The same click opening another window is another figure.
        if (QWidget *nueva = otraVentanaVisible(antes))
            que += QStringLiteral(", opens ") + nueva->objectName();
        clics[que].anotar(reloj);
    }
    return true;
}

QString nombreOpcion(int i)
{
    return QStringLiteral("Rangos1(%1)").arg(i);
}

QList<int> opcionesVisibles(QWidget *asistente)
{
    QList<int> visibles;
    for (int i = 0;; ++i) {
        auto *opcion = asistente->findChild<QAbstractButton *>(nombreOpcion(i));
        if (!opcion)
            return visibles;
        if (opcion->isVisibleTo(asistente))
            visibles << i;
    }
}

QWidget *menu()
{
    if (!ventanas::menu())
        ventanas::mostrarMenu();
    return ventanas::menu();
}

// Opens the question window of `actividad` from the menu; null when the
// activity has none (yet).
QWidget *abrir(int actividad)
{
    QWidget *m = menu();
    if (!pulsar(m, QStringLiteral("Option1(%1)").arg(actividad)) || !pulsar(m, QStringLiteral("cb_continuar")))
        fallar("the menu does not answer", actividad);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != m)
            return w;
    }
    if (!m->isEnabled())
        fallar("the menu stayed disabled with no window open", actividad);
    return nullptr;
}

// One evaluation: opens the window, gives `respuestas` step by step and
// then `elegir`'s choice among the visible options at each further step
// (`visibles` records them), until the results show; then "Regresar".
// Returns the answers given.
QList<int> evaluar(int actividad, const QList<int> &respuestas, const std::function<int(const QList<int> &)> &elegir,
                   QList<QList<int>> *visibles = nullptr)
{
    QPointer<QWidget> asistente = abrir(actividad);
    if (!asistente)
        fallar("the window did not open", actividad);
    QList<int> dadas;
    for (int paso = 0; !ventana(QStringLiteral("Respuestas")); ++paso) {
        if (paso == kPasosMaximos || !asistente)
            fallar("the window never reaches the results", actividad);
        const QList<int> opciones = opcionesVisibles(asistente);
        if (opciones.isEmpty())
            fallar("a step without options", actividad);
        int elegida;
        if (paso < respuestas.size()) {
            elegida = respuestas[paso];
        } else {
            elegida = elegir(opciones);
            if (visibles)
                visibles->append(opciones);
        }
        dadas << elegida;
        if (!pulsar(asistente, nombreOpcion(elegida)) || !pulsar(asistente, QStringLiteral("cb_siguiente")))
            fallar("a step does not answer", actividad);
    }
    if (asistente)
        fallar("the window is still loaded after the results", actividad);
    if (!pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")))
        fallar("cannot go back from the results", actividad);
    if (ventana(QStringLiteral("Respuestas")) || !menu()->isEnabled())
        fallar("the menu did not come back", actividad);
    return dadas;
}

int ultima(const QList<int> &opciones)
{
    return opciones.last();
}

// Every combination of answers of an open question window, from its current
// step on: each option of the step, then Next; at the units step the
// combination is complete (its value looked up), and Back returns to try
// the next option. The walk stays in one window, as a user comparing
// answers would, instead of reopening it for every combination.
void recorrerPasos(QWidget *asistente, int actividad, qsizetype limite, qsizetype *hechas, int hondo)
{
    if (hondo == kPasosMaximos)
        fallar("the window never reaches the units step", actividad);
    auto *siguiente = asistente->findChild<QAbstractButton *>(QStringLiteral("cb_siguiente"));
    for (int i : opcionesVisibles(asistente)) {
        if (*hechas >= limite)
            return;
        if (!pulsar(asistente, nombreOpcion(i)) || !pulsar(asistente, QStringLiteral("cb_siguiente")))
            fallar("a step does not answer", actividad);
        if (siguiente->text() == QLatin1String("Ver &Resultados"))
            ++*hechas;
        else
            recorrerPasos(asistente, actividad, limite, hechas, hondo + 1);
        if (!pulsar(asistente, QStringLiteral("cb_anterior")))
            fallar("Back does not answer", actividad);
    }
}

void recorrer(int actividad, qsizetype limite, qsizetype *hechas)
{
    QPointer<QWidget> asistente = abrir(actividad);
    if (!asistente)
        fallar("the window did not open", actividad);
    recorrerPasos(asistente, actividad, limite, hechas, 0);
    if (!pulsar(asistente, QStringLiteral("cb_cancel")) || !menu()->isEnabled())
        fallar("cancel does not give the menu back", actividad);
}

double mediana(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
}

// One line per figure, for the script that puts the figures side by side:
// "figure what median min max count cpu-median", times in milliseconds;
// `que` has its spaces written as underscores, so that every line has
// the same fields.
void imprimir(const char *cifra, QString que, const Medidas &m)
{
    const auto [minimo, maximo] = std::minmax_element(m.pared.begin(), m.pared.end());
    std::printf("%s %s %.3f %.3f %.3f %zu %.3f\n", cifra, qPrintable(que.replace(u' ', u'_')), mediana(m.pared),
                *minimo, *maximo, m.pared.size(), mediana(m.cpu));
    std::fflush(stdout);
}

// The name of the window of `actividad`, empty when it has none yet;
// leaves the menu as it was.
QString ventanaDe(int actividad)
{
    QPointer<QWidget> asistente = abrir(actividad);
    if (!asistente)
        return {};
    const QString nombre = asistente->objectName();
    if (!pulsar(asistente, QStringLiteral("cb_cancel")) || !menu()->isEnabled())
        fallar("cancel does not give the menu back", actividad);
    return nombre;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Opciones opciones;
    if (QCoreApplication::arguments().contains(QStringLiteral("--rapido")))
        opciones = {1, 2, 3};

    ventanas::alCargarMenu(::aplicacion::crearMenu);
    ventanas::mostrarMenu();
    procesar();

    QList<int> actividades;
    QStringList nombres(kActividades);
    for (int a = 0; a < kActividades; ++a) {
        nombres[a] = ventanaDe(a);
        if (!nombres[a].isEmpty())
            actividades << a;
    }
    if (actividades.isEmpty())
        fallar("no activity opens a window", -1);

    // One evaluation per window, the last option at every step (a click that
    // changes the selection wherever there is a choice), and picture changes
    // in the menu (each click selects another option), taken in turns with
    // what any window costs to open and close here before the program does
    // anything in it: an empty window of a question window's size, shown
    // until it is painted, then destroyed. An evaluation opens two windows.
    // Taking them in turns, in one process, keeps a machine that slows down
    // or speeds up from favouring one of them. Every click is timed too.
    {
        // The one-hand lift unloads the menu: take its size, not the menu.
        const QSize tamanoMenu = menu()->size();
        Medidas vacia, dibujos;
        std::vector<Medidas> evaluaciones(actividades.size());
        const int clicsPorVuelta = std::max(1, opciones.clics / opciones.evaluaciones);
        int siguienteDibujo = 1;
        anotarClics = true;
        for (int i = 0; i < opciones.evaluaciones; ++i) {
            Reloj reloj;
            auto *ventanaVacia = new QWidget;
            ventanaVacia->resize(tamanoMenu.width() * 7050 / 9075, tamanoMenu.height() * 4995 / 7185);
            ventanaVacia->show();
            procesar();
            procesar();
            delete ventanaVacia;
            procesar();
            vacia.anotar(reloj);
            for (qsizetype k = 0; k < actividades.size(); ++k) {
                reloj.empezar();
                evaluar(actividades[k], {}, ultima);
                evaluaciones[k].anotar(reloj);
            }
            for (int c = 0; c < clicsPorVuelta; ++c) {
                const int opcion = siguienteDibujo;
                siguienteDibujo = (siguienteDibujo + 1) % kDibujosMenu;
                reloj.empezar();
                if (!pulsar(menu(), QStringLiteral("Option1(%1)").arg(opcion)))
                    fallar("a menu option does not answer", opcion);
                dibujos.anotar(reloj);
            }
        }
        anotarClics = false;
        imprimir("ventana_vacia", QStringLiteral("-"), vacia);
        for (qsizetype k = 0; k < actividades.size(); ++k)
            imprimir("evaluacion", nombres[actividades[k]], evaluaciones[k]);
        imprimir("clic_dibujo", QStringLiteral("PDEMATER"), dibujos);
        for (const auto &[que, m] : clics)
            imprimir("clic", que, m);
    }

    // Every combination of answers of every window.
    qsizetype total = 0;
    Reloj recorrido;
    for (int a : actividades) {
        qsizetype hechas = 0;
        Reloj reloj;
        recorrer(a, opciones.combinaciones, &hechas);
        std::printf("recorrido %s %.3f %.3f %.3f %lld %.3f\n", qPrintable(nombres[a]), reloj.pared(), reloj.pared(),
                    reloj.pared(), static_cast<long long>(hechas), reloj.procesador());
        total += hechas;
    }
    std::printf("recorrido total %.3f %.3f %.3f %lld %.3f\n", recorrido.pared(), recorrido.pared(), recorrido.pared(),
                static_cast<long long>(total), recorrido.procesador());
    std::fflush(stdout);

    ventanas::alTerminar([] {});
    ventanas::terminar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
