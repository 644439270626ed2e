// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogos.h"

#include "base/archivos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QTimer>

namespace dialogos {
namespace {

struct Respuesta {
    QString nombre;
    std::function<void(QWidget *)> accion;
    // Looks made while this answer was first in the queue and its window was not showing.
    int intentos = 0;
};

QList<Respuesta> &cola()
{
    static QList<Respuesta> lista;
    return lista;
}

QStringList &textos()
{
    static QStringList lista;
    return lista;
}

int &perdidas()
{
    static int n = 0;
    return n;
}

// The paths to give, each with the filter to choose (empty: the one offered).
QList<QPair<QString, QString>> &archivosPedidos()
{
    static QList<QPair<QString, QString>> lista;
    return lista;
}

QPair<QString, QString> &ultimosFiltros()
{
    static QPair<QString, QString> filtros;
    return filtros;
}

constexpr int kIntentos = 500; // 10 ms each

void mirar();

// One shot per call: mirar() has to ask for the next look itself, so the chain ends once the queue
// is empty.
void programar()
{
    QTimer::singleShot(10, qApp, &mirar);
}

void mirar()
{
    // sinContestar() may have emptied the queue while a look was pending.
    if (cola().isEmpty())
        return;
    Respuesta &r = cola().first();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == r.nombre) {
            // Copied, and the entry removed, before the action runs: `r` dies with removeFirst(),
            // and the action may queue answers of its own.
            const auto accion = r.accion;
            cola().removeFirst();
            if (auto *caja = qobject_cast<QMessageBox *>(w))
                textos() << r.nombre + QStringLiteral(": ") + caja->text();
            accion(w);
            if (!cola().isEmpty())
                programar();
            return;
        }
    }
    // The 501st look without the window gives the answer up, about five seconds in; the next
    // answer then starts with its own count at zero.
    if (++r.intentos > kIntentos) {
        // Never leave a test waiting on a prompt.
        cola().removeFirst();
        ++perdidas();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    }
    programar();
}

} // namespace

// A message box that shows with no answer queued for it would wait for
// ever: after a while it is closed and counted.
void vigilar()
{
    static QTimer *vigia = nullptr;
    if (vigia)
        return;
    vigia = new QTimer(qApp);
    vigia->setInterval(100);
    QObject::connect(vigia, &QTimer::timeout, [] {
        static int ticks = 0;
        QWidget *modal = QApplication::activeModalWidget();
        // An answer still queued belongs to mirar(), which has its own limit, so the count starts
        // again. It also does when no modal window is up, since the cast of a null pointer is
        // null.
        if (!cola().isEmpty() || !qobject_cast<QMessageBox *>(modal)) {
            ticks = 0;
            return;
        }
        // Ticks come 100 ms apart: the box is closed on the 51st in a row, after some five
        // seconds.
        if (++ticks > 50) {
            ticks = 0;
            textos() << QStringLiteral("unanswered: ") + modal->objectName();
            ++perdidas();
            modal->close();
        }
    });
    vigia->start();
}

void alAparecer(const QString &nombre, std::function<void(QWidget *)> accion)
{
    vigilar();
    cola().append({nombre, std::move(accion)});
    // The first entry starts the chain of looks; later ones are reached by the chain already
    // running.
    if (cola().size() == 1)
        programar();
}

void pulsarEn(const QString &nombre, const QString &boton)
{
    alAparecer(nombre, [boton](QWidget *w) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->objectName() == boton || b->text() == boton) {
                b->click();
                return;
            }
        }
        // A missing button still closes the window so that the test goes on; it is noted in
        // vistos() but not counted by sinContestar().
        textos() << QStringLiteral("no button ") + boton;
        w->close();
    });
}

void elegirArchivo(const QString &ruta, const QString &filtro)
{
    static bool puesto = false;
    if (!puesto) {
        // The replacement is set once and stays; later calls just add to the list it takes from.
        puesto = true;
        archivos::ponerPedirArchivo([](QWidget *, bool, const QString &titulo, const QString &propuesta,
                                       const QString &filtro, QString *elegido) {
            textos() << QStringLiteral("archivo: ") + titulo + QStringLiteral(": ") + propuesta;
            ultimosFiltros() = {filtro, elegido ? *elegido : QString()};
            if (archivosPedidos().isEmpty()) {
                ++perdidas(); // asked for a file nobody meant to give
                return QString();
            }
            const auto [ruta, filtroElegido] = archivosPedidos().takeFirst();
            if (elegido && !filtroElegido.isEmpty())
                *elegido = filtroElegido;
            return ruta;
        });
    }
    archivosPedidos() << qMakePair(ruta, filtro);
}

QPair<QString, QString> filtrosOfrecidos()
{
    return ultimosFiltros();
}

QStringList vistos()
{
    return std::exchange(textos(), {});
}

int pendientes()
{
    return int(cola().size());
}

int sinContestar()
{
    // Counted before clearing: one answer lost, one still queued and two paths not asked for give
    // 4.
    const int n = perdidas() + int(cola().size() + archivosPedidos().size());
    perdidas() = 0;
    cola().clear();
    archivosPedidos().clear();
    return n;
}

} // namespace dialogos
