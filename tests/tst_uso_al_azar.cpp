// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "carrying/tabla_carry1.h"
#include "carrying/tabla_carry2.h"
#include "lifting/tabla_l1mano.h"
#include "lifting/tabla_l2manos.h"
#include "pushpull/tabla_pp1.h"
#include "pushpull/tabla_pull2.h"
#include "pushpull/tabla_push2.h"
#include "results/textos.h"
#include "shell/compartido.h"
#include "shell/pdemater.h"
#include "shell/ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace apoyo;

namespace {

// What each question window shows: how many options are visible at each
// step, the units step last.
struct Asistente {
    const char *nombre;
    int actividad;
    QList<int> visiblesPorPaso;
};

const QList<Asistente> kAsistentes = {
    {"L2Manos", 0, {6, 8, 3, 2}},    {"L1MANO", 1, {3, 2, 3, 6, 2, 2}},
    {"CARRY2", 2, {3, 7, 2, 2}},     {"CARRY1", 3, {3, 2, 2}},
    {"PUSH2", 4, {6, 7, 3, 2}},      {"PULL2", 5, {6, 7, 3, 2}},
    {"PP1", 6, {2, 2, 2, 2}},
};

const Asistente *asistente(const QString &nombre)
{
    for (const Asistente &a : kAsistentes) {
        if (nombre == QLatin1String(a.nombre))
            return &a;
    }
    return nullptr;
}

// Every pair of weights in pounds (the value, and the sustained force of the
// two-hand push and pull, else 0) an evaluation of `actividad` can give.
QSet<QPair<double, double>> valoresPosibles(int actividad)
{
    QSet<QPair<double, double>> valores;
    switch (actividad) {
    case 0:
        for (qint16 f = 1; f <= 8; ++f)
            for (qint16 c = 1; c <= 18; ++c)
                valores << qMakePair(l2manos::peso(f, c), 0.0);
        break;
    case 1:
        for (qint16 f = 0; f <= 1; ++f)
            for (qint16 s = 0; s <= 1; ++s)
                for (qint16 e = 1; e <= 3; ++e)
                    for (qint16 a = 1; a <= 18; ++a)
                        valores << qMakePair(l1mano::peso(f, s, e, a), 0.0);
        break;
    case 2:
        for (qint16 f = 1; f <= 7; ++f)
            for (qint16 c = 1; c <= 6; ++c)
                valores << qMakePair(carry2::peso(f, c), 0.0);
        break;
    case 3:
        for (qint16 f = 1; f <= 2; ++f)
            for (qint16 d = 1; d <= 3; ++d)
                valores << qMakePair(carry1::peso(f, d), 0.0);
        break;
    case 4:
    case 5:
        for (qint16 f = 1; f <= 7; ++f) {
            for (qint16 c = 1; c <= 18; ++c) {
                valores << (actividad == 4 ? qMakePair(push2::inicial(f, c), push2::sostenida(f, c))
                                           : qMakePair(pull2::inicial(f, c), pull2::sostenida(f, c)));
            }
        }
        break;
    case 6:
        for (qint16 f = 1; f <= 2; ++f)
            for (qint16 a = 1; a <= 2; ++a)
                for (qint16 m = 0; m <= 1; ++m)
                    valores << qMakePair(pp1::peso(f, a, m), 0.0);
        break;
    }
    return valores;
}

int accionesPorSemilla()
{
    const int n = qEnvironmentVariableIntValue("QUILMAR_ACCIONES");
    return n > 0 ? n : 1000;
}

int semillas()
{
    const int n = qEnvironmentVariableIntValue("QUILMAR_SEMILLAS");
    return n > 0 ? n : 12;
}

} // namespace

// Clicks anything in any order, closes any window, and checks after every
// action that the program is in a state a user can go on from.
class TstUsoAlAzar : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void alAzar_data();
    void alAzar();

private:
    QString comprobar() const;
    QStringList acciones(QWidget *w) const;
    QString actuar(const QString &accion);
    void arrancar();

};

// A fresh start of the program: the shared values as at start-up, the menu.
void TstUsoAlAzar::arrancar()
{
    compartido::ruta_dibujos.clear();
    compartido::tipo_actividad = 0;
    compartido::peso_resultado = 0;
    compartido::peso_sostenido = 0;
    compartido::unidad_medida = 0;
    ventanas::mostrarMenu();
    procesar();
}

// Empty when the program is in a sound state; otherwise what is wrong.
QString TstUsoAlAzar::comprobar() const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // A window's own pop-up menus come and go with it.
        if (!w->isVisible() && !w->parentWidget())
            return QStringLiteral("window %1 hidden but not unloaded").arg(w->objectName());
    }
    const QStringList cargadas = ventanasCargadas();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    if (menu != static_cast<QWidget *>(ventanas::menu()))
        return QStringLiteral("the menu shown is not the menu loaded");
    QStringList otras = cargadas;
    otras.removeAll(QStringLiteral("PDEMATER"));
    // The report opens over the results window, modal to it, and takes the
    // input while it is open.
    const bool conInforme = otras.removeAll(QStringLiteral("Informe")) > 0;
    if (conInforme) {
        QWidget *informe = ventana(QStringLiteral("Informe"));
        if (otras != QStringList{QStringLiteral("Respuestas")}
            || informe->parentWidget() != ventana(QStringLiteral("Respuestas")))
            return QStringLiteral("a report over no results window: ") + cargadas.join(u' ');
        if (QApplication::activeWindow() != informe || QApplication::activeModalWidget() != informe)
            return QStringLiteral("the report is open but does not take the input");
    }
    if (otras.size() > 1)
        return QStringLiteral("more than one window besides the menu: ") + cargadas.join(u' ');
    if (otras.isEmpty()) {
        if (!menu)
            return QStringLiteral("no window left");
        if (!menu->isEnabled())
            return QStringLiteral("the menu is alone and disabled");
        return {};
    }
    if (menu && menu->isEnabled())
        return QStringLiteral("the menu is enabled while %1 is open").arg(otras.first());

    QWidget *w = ventana(otras.first());
    if (!conInforme && QApplication::activeWindow() != w)
        return QStringLiteral("%1 takes the input but is not the active window").arg(otras.first());
    if (otras.first() == QLatin1String("Respuestas")) {
        const QString esperado = ::textoResultado(compartido::tipo_actividad, compartido::peso_resultado,
                                                  compartido::peso_sostenido, compartido::unidad_medida);
        if (apoyo::textoResultado() != esperado)
            return QStringLiteral("results text \"%1\" is not \"%2\"").arg(apoyo::textoResultado(), esperado);
        const bool dosFuerzas = compartido::tipo_actividad == 4 || compartido::tipo_actividad == 5;
        const auto valor = qMakePair(compartido::peso_resultado, dosFuerzas ? compartido::peso_sostenido : 0.0);
        if (!valoresPosibles(compartido::tipo_actividad).contains(valor))
            return QStringLiteral("weights %1, %2 are not in the tables of activity %3")
                .arg(valor.first).arg(valor.second).arg(compartido::tipo_actividad);
        if (compartido::unidad_medida != 0 && compartido::unidad_medida != 1)
            return QStringLiteral("unit %1").arg(compartido::unidad_medida);
        if (!menu && compartido::tipo_actividad != 1)
            return QStringLiteral("the menu was unloaded after activity %1").arg(compartido::tipo_actividad);
        return {};
    }

    const Asistente *a = asistente(otras.first());
    if (!a)
        return QStringLiteral("unknown window ") + otras.first();
    if (!menu)
        return QStringLiteral("a question window is open without the menu");
    if (compartido::tipo_actividad != a->actividad && menu->property("actividad").toInt() != a->actividad)
        return QStringLiteral("%1 opened for activity %2").arg(otras.first()).arg(compartido::tipo_actividad);
    const int paso = w->property("paso").toInt();
    if (paso < 1 || paso > a->visiblesPorPaso.size())
        return QStringLiteral("%1 at step %2").arg(otras.first()).arg(paso);
    if (w->property("opcion_sel").toInt() != opcionMarcada(w))
        return QStringLiteral("%1: opcion_sel %2 but option %3 is checked")
            .arg(otras.first()).arg(w->property("opcion_sel").toInt()).arg(opcionMarcada(w));
    QList<int> esperadas;
    for (int i = 0; i < a->visiblesPorPaso[paso - 1]; ++i)
        esperadas << i;
    if (opcionesVisibles(w) != esperadas)
        return QStringLiteral("%1 step %2 shows %3 options").arg(otras.first()).arg(paso).arg(opcionesVisibles(w).size());
    return {};
}

// What a user can do in window `w`, as "window:control" or "close:window".
QStringList TstUsoAlAzar::acciones(QWidget *w) const
{
    QStringList lista;
    const QString nombre = w->objectName();
    // A window under a modal one takes no input, not even its close box.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != w)
        return lista;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        // The report's printing and saving open the system's dialogs, which
        // have tests of their own; here the report is copied or closed.
        if (nombre == QLatin1String("Informe") && b->objectName() != QLatin1String("cb_copiar")
            && b->objectName() != QLatin1String("cb_cerrar"))
            continue;
        if (b->isVisibleTo(w) && b->isEnabled() && w->isEnabled())
            lista << nombre + u':' + b->objectName();
    }
    lista << QStringLiteral("close:") + nombre;
    return lista;
}

// Whether `accion` must end the program, judged before it is taken.
static bool terminaElPrograma(const QString &accion)
{
    return accion == QLatin1String("PDEMATER:cb_cancelar")
           || accion == QLatin1String("Respuestas:cb_continuar")
           || (accion == QLatin1String("close:PDEMATER") && ventanas::menu()->isEnabled());
}

// Carries an action out; empty, or what went wrong. After an end of the
// program it starts the program again.
QString TstUsoAlAzar::actuar(const QString &accion)
{
    const bool cierre = accion.startsWith(QLatin1String("close:"));
    QWidget *w = ventana(cierre ? accion.mid(6) : accion.section(u':', 0, 0));
    if (!w)
        return QStringLiteral("no window for ") + accion;
    const bool debeTerminar = terminaElPrograma(accion);
    const int antes = vecesTerminado();
    if (cierre) {
        w->close();
        procesar();
    } else if (!pulsar(w, accion.section(u':', 1))) {
        return QStringLiteral("could not click ") + accion;
    }
    const bool termino = vecesTerminado() != antes;
    if (termino != debeTerminar)
        return debeTerminar ? QStringLiteral("the program did not end") : QStringLiteral("the program ended");
    if (termino) {
        if (!ventanasCargadas().isEmpty())
            return QStringLiteral("the program ended but windows are left: ") + ventanasCargadas().join(u' ');
        if (vecesTerminado() != antes + 1)
            return QStringLiteral("the program ended twice");
        arrancar();
    }
    return {};
}

void TstUsoAlAzar::alAzar_data()
{
    QTest::addColumn<quint32>("semilla");
    for (int i = 1; i <= semillas(); ++i)
        QTest::addRow("seed %d", i) << quint32(i * 7919);
}

void TstUsoAlAzar::alAzar()
{
    QFETCH(quint32, semilla);
    QRandomGenerator azar(semilla);
    // The actions since the program last started: they lead from a fresh
    // start to the failure, and the seed replays the whole run.
    QStringList hechas;
    int total = 0;
    auto fallo = [&](const QString &que) {
        return QStringLiteral("seed %1, action %2: %3\nactions since the program started: %4")
            .arg(semilla).arg(total).arg(que, hechas.join(u", "));
    };
    arrancar();
    QString error = comprobar();
    QVERIFY2(error.isEmpty(), qPrintable(fallo(error)));
    int fines = 0;
    for (int n = 0; n < accionesPorSemilla(); ++n) {
        // Any window may be acted on: the one that takes input, but also the
        // disabled menu's close box behind a question or results window.
        QStringList posibles;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                posibles << acciones(w);
        }
        // Ending the program is rare, so most runs go deep.
        QStringList finales;
        for (const QString &a : std::as_const(posibles)) {
            if (terminaElPrograma(a))
                finales << a;
        }
        QString accion;
        if (!finales.isEmpty() && azar.bounded(60) == 0)
            accion = finales[azar.bounded(finales.size())];
        else {
            for (const QString &f : std::as_const(finales))
                posibles.removeAll(f);
            accion = posibles[azar.bounded(posibles.size())];
        }
        hechas << accion;
        ++total;
        const int antes = vecesTerminado();
        error = actuar(accion);
        QVERIFY2(error.isEmpty(), qPrintable(fallo(error)));
        if (vecesTerminado() != antes) {
            ++fines;
            hechas.clear();
        }
        error = comprobar();
        QVERIFY2(error.isEmpty(), qPrintable(fallo(error)));
    }
    qInfo("%d actions, %d program ends", total, fines);
}

QTEST_MAIN(TstUsoAlAzar)
#include "tst_uso_al_azar.moc"
