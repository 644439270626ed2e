// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a real X server with a real window manager (con_gestor.sh starts
// both) and drives the windows with the X server's own pointer, so that the
// window manager sees what a user's clicks do. After every step it reads
// what the window manager publishes: the stacking order of the program's
// windows, the active one and each window's taskbar hint.
#include "apoyo.h"

#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/controles.h"
#include "base/ventanas.h"
#include "estudio/estudio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

using namespace apoyo;

namespace {

xcb_connection_t *conexion()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t raiz()
{
    return xcb_setup_roots_iterator(xcb_get_setup(conexion())).data->root;
}

xcb_atom_t atomo(const char *nombre)
{
    xcb_connection_t *c = conexion();
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// A property of 32-bit values (windows, atoms); empty when not set.
QList<quint32> valores(xcb_window_t ventana, const char *propiedad)
{
    xcb_connection_t *c = conexion();
    QList<quint32> lista;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, ventana, atomo(propiedad), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    if (r && r->format == 32) {
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            lista.append(v[i]);
    }
    free(r);
    return lista;
}

QList<QWidget *> ventanasVisibles()
{
    QList<QWidget *> lista;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            lista.append(w);
    }
    return lista;
}

QString nombre(xcb_window_t id)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->internalWinId() == id)
            return w->objectName();
    }
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

// The program's windows the window manager lists, bottom first.
QStringList pilaDelPrograma()
{
    QStringList pila;
    for (quint32 id : valores(raiz(), "_NET_CLIENT_LIST_STACKING")) {
        for (QWidget *w : ventanasVisibles()) {
            if (w->internalWinId() == id)
                pila.append(w->objectName());
        }
    }
    return pila;
}

QString activa()
{
    const QList<quint32> a = valores(raiz(), "_NET_ACTIVE_WINDOW");
    return a.isEmpty() ? QString() : nombre(a.first());
}

bool sinBotonEnBarra(QWidget *w)
{
    return valores(w->internalWinId(), "_NET_WM_STATE").contains(atomo("_NET_WM_STATE_SKIP_TASKBAR"));
}

// Waits until the window manager has handled everything sent to it so far:
// it answers a request for the frame of a window never mapped by setting a
// property, after whatever it received before.
// How long a window may take to map, or the window manager to answer: long,
// since the sanitizer build runs beside the whole suite.
constexpr int kEspera = 30000;

[[nodiscard]] bool esperarAlGestor()
{
    xcb_connection_t *c = conexion();
    const xcb_window_t sonda = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sonda, raiz(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t pedido = {};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = sonda;
    pedido.type = atomo("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, raiz(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&pedido));
    xcb_flush(c);
    bool contesto = false;
    for (int i = 0; i < kEspera / 10 && !contesto; ++i) {
        contesto = !valores(sonda, "_NET_FRAME_EXTENTS").isEmpty();
        if (!contesto)
            QTest::qWait(10);
    }
    xcb_destroy_window(c, sonda);
    xcb_flush(c);
    return contesto;
}

// Lets the window manager and the program answer each other until both are
// done: the program's answer to the window manager can make it act again.
[[nodiscard]] bool asentar()
{
    for (int i = 0; i < 3; ++i) {
        procesar();
        if (!esperarAlGestor())
            return false;
    }
    procesar();
    return true;
}

[[nodiscard]] bool clicEn(const QPoint &global)
{
    const int r = QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(global.x()),
                                     QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
    return r == 0 && asentar();
}

// Clicks a control with the X pointer; false when it is missing or hidden.
[[nodiscard]] bool clic(QWidget *ventana, const QString &nombre)
{
    auto *c = control(ventana, nombre);
    if (!c || !c->isVisible())
        return false;
    return clicEn(c->mapToGlobal(c->rect().center()));
}

// The menu's title bar, drawn by the window manager above its client area.
QPoint barraDeTitulo(QWidget *w)
{
    const QRect marco = w->frameGeometry();
    const int alto = w->geometry().top() - marco.top();
    return {marco.left() + marco.width() / 2, marco.top() + qMax(1, alto / 2)};
}

// Empty when `w` is the topmost of the program's windows and the active
// one, otherwise what the window manager shows instead.
QString arribaYActiva(QWidget *w)
{
    const QStringList pila = pilaDelPrograma();
    if (!pila.isEmpty() && pila.last() == w->objectName() && activa() == w->objectName()
        && QApplication::activeWindow() == w)
        return {};
    return QStringLiteral("%1 should be on top and active; stacking (bottom first) %2, active %3, "
                          "Qt's active %4")
        .arg(w->objectName(), pila.join(u", "), activa(),
             QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"));
}

QWidget *otraVentana(QWidget *salvo)
{
    for (QWidget *w : ventanasVisibles()) {
        if (w != salvo)
            return w;
    }
    return nullptr;
}

// The menu shown and mapped, the window manager done with it; null when it
// does not come.
QWidget *menuEnPantalla()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    if (!menu || !QTest::qWaitForWindowExposed(menu, kEspera) || !asentar())
        return nullptr;
    return menu;
}

// The question window of `actividad`, opened from the menu by the pointer.
QWidget *abrirAsistente(QWidget *menu, int actividad)
{
    if (!clic(menu, QStringLiteral("Option1(%1)").arg(actividad)) || !clic(menu, QStringLiteral("cb_continuar")))
        return nullptr;
    return otraVentana(menu);
}

// Minimised as the window manager's own button does it.
[[nodiscard]] bool minimizar(QWidget *w)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowminimize"), QString::number(w->internalWinId())})
               == 0
           && asentar() && asentar();
}

// Clicks each point, none of them on `arriba`: empty when after each one
// `arriba` is still on top and active with the focus on `foco`, otherwise
// what went wrong.
QString clicsDetras(QWidget *arriba, const QList<QPoint> &puntos, QWidget *foco)
{
    const QRect tapado = arriba->frameGeometry();
    for (const QPoint &punto : puntos) {
        const QString donde = QStringLiteral("a click at %1,%2").arg(punto.x()).arg(punto.y());
        if (tapado.contains(punto))
            return donde + QStringLiteral(" would fall on the window itself");
        if (!clicEn(punto) || !asentar())
            return donde + QStringLiteral(" could not be made");
        if (const QString fallo = arribaYActiva(arriba); !fallo.isEmpty())
            return QStringLiteral("after ") + donde + QStringLiteral(": ") + fallo;
        if (QApplication::focusWidget() != foco)
            return QStringLiteral("after ") + donde + QStringLiteral(": the focus moved");
    }
    return {};
}

} // namespace

class TstApilado : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encimaDelMenu_data();
    void encimaDelMenu();
    void sinBotonNoQuedaMinimizada_data();
    void sinBotonNoQuedaMinimizada();
    void menuRestauradoDeTamanoFijo();
    void minimizadaVuelveAlPulsarElMenu_data();
    void minimizadaVuelveAlPulsarElMenu();
    void informeEncima_data();
    void informeEncima();
    void estudioEncima_data();
    void estudioEncima();
};

void TstApilado::initTestCase()
{
    PruebaDeVentanas::initTestCase();
    QVERIFY2(conexion(), "needs the xcb platform");
    QVERIFY2(!valores(raiz(), "_NET_SUPPORTING_WM_CHECK").isEmpty(), "needs a window manager");
}

void TstApilado::encimaDelMenu_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<bool>("enBarra"); // the question window's taskbar button
    QTest::newRow("L2Manos") << 0 << false;
    QTest::newRow("L1MANO") << 1 << false;
    QTest::newRow("CARRY2") << 2 << true;
    QTest::newRow("CARRY1") << 3 << true;
    QTest::newRow("PUSH2") << 4 << false;
    QTest::newRow("PULL2") << 5 << true;
    QTest::newRow("PP1") << 6 << true;
}

// From the menu to a question window, back with Cancel, again to the results
// and back with "Regresar": the window being worked in is always on top and
// active, also after clicks on the disabled menu.
void TstApilado::encimaDelMenu()
{
    QFETCH(int, actividad);
    QFETCH(bool, enBarra);

    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    QCOMPARE(arribaYActiva(menu), QString());
    QVERIFY(sinBotonEnBarra(menu));
    QVERIFY(clic(menu, QStringLiteral("Option1(%1)").arg(actividad)));

    for (const bool hastaElResultado : {false, true}) {
        QVERIFY(clic(menu, QStringLiteral("cb_continuar")));
        QWidget *asistente = otraVentana(menu);
        QVERIFY(asistente);
        QCOMPARE(arribaYActiva(asistente), QString());
        QCOMPARE(sinBotonEnBarra(asistente), !enBarra);
        QVERIFY(sinBotonEnBarra(menu));

        // The disabled menu, on its title bar and inside, right of the
        // question window.
        QVERIFY(clicEn(barraDeTitulo(menu)));
        QCOMPARE(arribaYActiva(asistente), QString());
        const QRect dentro = menu->geometry();
        QVERIFY(clicEn({dentro.right() - 20, dentro.center().y()}));
        QCOMPARE(arribaYActiva(asistente), QString());

        if (!hastaElResultado) {
            QVERIFY(clic(asistente, QStringLiteral("cb_cancel")));
            QCOMPARE(arribaYActiva(menu), QString());
            QVERIFY(menu->isEnabled());
            continue;
        }

        QWidget *respuestas = nullptr;
        for (int paso = 0; paso < 8 && !respuestas; ++paso) {
            QVERIFY(clic(asistente, QStringLiteral("cb_siguiente")));
            respuestas = ventana(QStringLiteral("Respuestas"));
            if (!respuestas)
                QCOMPARE(arribaYActiva(asistente), QString());
        }
        QVERIFY(respuestas);
        QCOMPARE(arribaYActiva(respuestas), QString());
        QVERIFY(!sinBotonEnBarra(respuestas));
        if (actividad == 1) {
            // The one-hand lift unloads the menu; the results stay.
            QVERIFY(!ventanas::menu());
            QCOMPARE(pilaDelPrograma(), QStringList{QStringLiteral("Respuestas")});
        } else {
            QVERIFY(clicEn(barraDeTitulo(menu)));
            QCOMPARE(arribaYActiva(respuestas), QString());
        }

        QVERIFY(clic(respuestas, QStringLiteral("cb_regresar")));
        menu = ventana(QStringLiteral("PDEMATER"));
        QVERIFY(menu);
        QVERIFY(asentar());
        QCOMPARE(arribaYActiva(menu), QString());
        QVERIFY(menu->isEnabled());
        QVERIFY(sinBotonEnBarra(menu));
    }
}

void TstApilado::sinBotonNoQuedaMinimizada_data()
{
    QTest::addColumn<int>("actividad"); // -1: the menu alone
    QTest::newRow("PDEMATER") << -1;
    QTest::newRow("L2Manos") << 0;
    QTest::newRow("L1MANO") << 1;
    QTest::newRow("PUSH2") << 4;
}

// A window without a taskbar button that the desktop minimises (openbox
// offers it on every ordinary window) comes back at once: nothing would show
// where to bring it back from.
void TstApilado::sinBotonNoQuedaMinimizada()
{
    QFETCH(int, actividad);
    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    QWidget *w = actividad >= 0 ? abrirAsistente(menu, actividad) : menu;
    QVERIFY(w);
    QVERIFY(minimizar(w));
    const quint32 normal = 1; // WM_STATE NormalState
    for (QWidget *v : ventanasVisibles()) {
        QVERIFY2(!v->isMinimized(), qPrintable(v->objectName()));
        QCOMPARE(valores(v->internalWinId(), "WM_STATE").value(0), normal);
    }
    QVERIFY(menu->isMaximized());
    QCOMPARE(pilaDelPrograma().last(), w->objectName());
}

void TstApilado::minimizadaVuelveAlPulsarElMenu_data()
{
    QTest::addColumn<int>("actividad");
    QTest::newRow("CARRY1") << 3;
    QTest::newRow("PP1") << 6;
}

// A question window with a taskbar button may be minimised; a click on the
// disabled menu, all that is left in view, brings it back to work in.
void TstApilado::minimizadaVuelveAlPulsarElMenu()
{
    QFETCH(int, actividad);
    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    QWidget *asistente = abrirAsistente(menu, actividad);
    QVERIFY(asistente);
    QVERIFY(minimizar(asistente));
    QVERIFY(!menu->isMinimized());
    QVERIFY(clicEn(barraDeTitulo(menu)));
    QVERIFY(asentar());
    QVERIFY(!asistente->isMinimized());
    QCOMPARE(arribaYActiva(asistente), QString());
}

void TstApilado::informeEncima_data()
{
    QTest::addColumn<int>("actividad");
    QTest::newRow("CARRY1") << 3;
    QTest::newRow("L1MANO, the menu unloaded") << 1;
}

// The report, modal to the results window, stays on top and keeps the
// keyboard whatever is clicked behind it; closed, it gives the results
// window back, active.
void TstApilado::informeEncima()
{
    QFETCH(int, actividad);
    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    QWidget *asistente = abrirAsistente(menu, actividad);
    QVERIFY(asistente);
    QWidget *respuestas = nullptr;
    for (int paso = 0; paso < 8 && !respuestas; ++paso) {
        QVERIFY(clic(asistente, QStringLiteral("cb_siguiente")));
        respuestas = ventana(QStringLiteral("Respuestas"));
    }
    QVERIFY(respuestas);
    QCOMPARE(arribaYActiva(respuestas), QString());
    // Restored, so that the menu behind it can be clicked.
    respuestas->setWindowState(Qt::WindowNoState);
    QVERIFY(asentar());
    QVERIFY(asentar());
    QVERIFY(!respuestas->isMaximized());

    QVERIFY(clic(respuestas, QStringLiteral("cb_informe")));
    QWidget *informe = ventana(QStringLiteral("Informe"));
    QVERIFY(informe);
    QVERIFY(asentar());
    QCOMPARE(arribaYActiva(informe), QString());
    auto *empresa = control<QWidget>(informe, QStringLiteral("empresa"));
    QVERIFY(empresa);
    QCOMPARE(QApplication::focusWidget(), empresa);

    // Aside, so that the windows behind it can be clicked.
    const QRect pantalla = informe->screen()->availableGeometry();
    informe->move(pantalla.right() - informe->frameGeometry().width(),
                  pantalla.bottom() - informe->frameGeometry().height());
    QVERIFY(asentar());
    QList<QPoint> clics;
    if (QWidget *m = ventanas::menu()) {
        const QRect dentro = m->geometry();
        clics << barraDeTitulo(m) << QPoint(dentro.left() + 20, dentro.bottom() - 20);
    }
    // The results window, where the report leaves it in view.
    const QRect fuera = respuestas->geometry().adjusted(10, 10, -10, -10);
    const QRect tapado = informe->frameGeometry();
    for (const QPoint &punto : {fuera.topLeft(), fuera.bottomLeft(), fuera.topRight(), fuera.bottomRight()}) {
        if (!tapado.contains(punto)) {
            clics << punto;
            break;
        }
    }
    QVERIFY2(!clics.isEmpty() && !tapado.contains(clics.last()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 under %5,%6 %7x%8")
                            .arg(fuera.x())
                            .arg(fuera.y())
                            .arg(fuera.width())
                            .arg(fuera.height())
                            .arg(tapado.x())
                            .arg(tapado.y())
                            .arg(tapado.width())
                            .arg(tapado.height())));
    const QString detras = clicsDetras(informe, clics, empresa);
    QVERIFY2(detras.isEmpty(), qPrintable(detras));

    // The same for the save dialog over the report.
    QVERIFY(clic(informe, QStringLiteral("cb_guardar")));
    QPointer<QWidget> dialogo = informe->findChild<QWidget *>(QStringLiteral("dialogo_guardar"));
    QVERIFY(dialogo && dialogo->isVisible());
    QVERIFY(asentar());
    QCOMPARE(arribaYActiva(dialogo), QString());
    auto *cerrar = control<QWidget>(informe, QStringLiteral("cb_cerrar"));
    const QPoint sobreInforme = cerrar->mapToGlobal(cerrar->rect().center());
    QVERIFY(!dialogo->frameGeometry().contains(sobreInforme));
    QVERIFY(clicEn(sobreInforme));
    QVERIFY(asentar());
    QCOMPARE(arribaYActiva(dialogo), QString());
    QVERIFY(ventana(QStringLiteral("Informe")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(asentar());
    QVERIFY(!dialogo || !dialogo->isVisible());
    QCOMPARE(arribaYActiva(informe), QString());

    QVERIFY(clic(informe, QStringLiteral("cb_cerrar")));
    QVERIFY(asentar());
    QVERIFY(!ventana(QStringLiteral("Informe")));
    QCOMPARE(arribaYActiva(respuestas), QString());
    QVERIFY(clic(respuestas, QStringLiteral("cb_regresar")));
    QVERIFY(asentar());
}

void TstApilado::estudioEncima_data()
{
    QTest::addColumn<bool>("restaurado");
    QTest::newRow("over the maximised menu") << false;
    QTest::newRow("over the menu restored") << true;
}

// The study window, modal to the menu, stays on top and keeps the keyboard
// whatever is clicked of the menu behind it; closed, it leaves the menu
// active, as every dialog modal to the menu does.
void TstApilado::estudioEncima()
{
    QFETCH(bool, restaurado);
    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    if (restaurado)
        menu->setWindowState(Qt::WindowNoState);
    QVERIFY(asentar());
    auto *nuevo = menu->findChild<QAction *>(QStringLiteral("accion_nuevo"));
    QVERIFY(nuevo);
    nuevo->trigger();
    QVERIFY(asentar());
    QWidget *abierto = ventana(QStringLiteral("Estudio"));
    QVERIFY(abierto);
    QVERIFY(QTest::qWaitForWindowExposed(abierto, kEspera));
    QVERIFY(asentar());
    QCOMPARE(arribaYActiva(abierto), QString());
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco && foco->window() == abierto);

    // Small and aside, so that the menu behind it can be clicked.
    abierto->resize(400, 300);
    const QRect pantalla = abierto->screen()->availableGeometry();
    QVERIFY(asentar());
    abierto->move(pantalla.right() - abierto->frameGeometry().width(),
                  pantalla.bottom() - abierto->frameGeometry().height());
    QVERIFY(asentar());
    const QRect dentro = menu->geometry();
    const QString detras =
        clicsDetras(abierto, {barraDeTitulo(menu), QPoint(dentro.left() + 20, dentro.top() + 60)}, foco);
    QVERIFY2(detras.isEmpty(), qPrintable(detras));

    QVERIFY(clic(abierto, QStringLiteral("cb_cerrar")));
    QVERIFY(asentar());
    QVERIFY(!ventana(QStringLiteral("Estudio")));
    QCOMPARE(arribaYActiva(menu), QString());
    estudio::abrir(nullptr);
}

// The menu opens maximised; restored by the window manager, its border
// keeps the designed size however it is dragged.
void TstApilado::menuRestauradoDeTamanoFijo()
{
    QWidget *menu = menuEnPantalla();
    QVERIFY(menu);
    QVERIFY(menu->isMaximized());
    QVERIFY(menu->width() > twips(9075));

    xcb_client_message_event_t restaurar = {};
    restaurar.response_type = XCB_CLIENT_MESSAGE;
    restaurar.format = 32;
    restaurar.window = xcb_window_t(menu->internalWinId());
    restaurar.type = atomo("_NET_WM_STATE");
    restaurar.data.data32[0] = 0; // remove
    restaurar.data.data32[1] = atomo("_NET_WM_STATE_MAXIMIZED_HORZ");
    restaurar.data.data32[2] = atomo("_NET_WM_STATE_MAXIMIZED_VERT");
    restaurar.data.data32[3] = 2; // asked for by the user
    xcb_send_event(conexion(), 0, raiz(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&restaurar));
    xcb_flush(conexion());
    QVERIFY(asentar());
    QVERIFY(asentar());
    QVERIFY(!menu->isMaximized());
    const QSize diseno(twips(9075), twips(7185));
    QCOMPARE(menu->size(), diseno);

    // WM_NORMAL_HINTS: flags, x, y, width, height, minimum, maximum.
    const QList<quint32> pistas = valores(menu->internalWinId(), "WM_NORMAL_HINTS");
    QVERIFY(pistas.size() >= 9);
    QCOMPARE(QSize(int(pistas[5]), int(pistas[6])), diseno);
    QCOMPARE(QSize(int(pistas[7]), int(pistas[8])), diseno);

    const int r = QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowsize"), QString::number(menu->internalWinId()),
                                     QString::number(diseno.width() + 200), QString::number(diseno.height() + 100)});
    QCOMPARE(r, 0);
    QVERIFY(asentar());
    QCOMPARE(menu->size(), diseno);
}

QTEST_MAIN(TstApilado)
#include "tst_apilado.moc"
