// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/plataforma.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QSettings>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#if defined(QUILMAR_X11) && !QT_CONFIG(xcb)
#undef QUILMAR_X11 // a Qt that cannot run on X11
#endif
#if defined(QUILMAR_X11)
#include <xcb/xcb.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

const char *const kSinBoton = "quilmar_sin_boton_en_barra";
const char *const kDueno = "quilmar_dueno";

#if defined(QUILMAR_X11)
// The X connection when the program runs on X11 (not on Wayland or headless).
xcb_connection_t *conexionX11()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomo(xcb_connection_t *c, const char *nombre)
{
    const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(nombre)), nombre);
    xcb_intern_atom_reply_t *respuesta = xcb_intern_atom_reply(c, pedido, nullptr);
    const xcb_atom_t a = respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(respuesta);
    return a;
}

// The window manager drops a window's states when it is hidden, and Qt only
// merges its own into what it finds: ask again before every map.
void pedirSinBoton(QWidget *ventana)
{
    xcb_connection_t *c = conexionX11();
    if (!c)
        return;
    const xcb_window_t id = static_cast<xcb_window_t>(ventana->winId());
    const xcb_atom_t estado = atomo(c, "_NET_WM_STATE");
    const xcb_atom_t saltar = atomo(c, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_get_property_reply_t *actual =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, estado, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool yaEsta = false;
    if (actual && actual->format == 32) {
        const auto *a = static_cast<const xcb_atom_t *>(xcb_get_property_value(actual));
        for (int i = 0; i < xcb_get_property_value_length(actual) / 4; ++i)
            yaEsta = yaEsta || a[i] == saltar;
    }
    free(actual);
    if (!yaEsta)
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, estado, XCB_ATOM_ATOM, 32, 1, &saltar);
}
#endif

#if defined(Q_OS_WIN)
// An owned window has no taskbar button unless it asks for one; an unowned
// one has one unless it is owned. The menu is owned by a window never shown.
QWindow *duenoInvisible()
{
    static QWindow *dueno = [] {
        auto *w = new QWindow;
        w->create();
        return w;
    }();
    return dueno;
}

// Only the Windows platform's windows are Windows windows: under another
// (offscreen, in the tests) a window id is no handle to give Windows.
bool ventanasDeWindows()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

void pedirEstiloBarra(QWidget *ventana)
{
    if (!ventana->windowHandle() || !ventanasDeWindows())
        return;
    const bool sinBoton = ventana->property(kSinBoton).toBool();
    if (sinBoton && !ventana->windowHandle()->transientParent())
        ventana->windowHandle()->setTransientParent(duenoInvisible());
    const HWND hwnd = reinterpret_cast<HWND>(ventana->winId());
    LONG_PTR estilo = GetWindowLongPtr(hwnd, GWL_EXSTYLE);
    estilo = sinBoton ? (estilo & ~LONG_PTR(WS_EX_APPWINDOW)) : (estilo | WS_EX_APPWINDOW);
    SetWindowLongPtr(hwnd, GWL_EXSTYLE, estilo);
}
#endif

// Shows `ventana` tied to `dueno` as the desktop knows ties.
void mostrarAtada(QWidget *ventana, QWidget *dueno)
{
#if defined(QUILMAR_X11)
    if (xcb_connection_t *c = conexionX11()) {
        // Qt names a transient parent to the window manager only for dialogs
        // and tool windows, so name it here (Qt's own transient parent is
        // left unset: Qt would then count the owner as active whenever the
        // window is, and the other way round). The server is held from
        // before the map until the property is there, so that the window
        // manager never sees the window without it: it decides the stacking
        // and the focus of a new window when it maps it.
        ventana->winId();
        xcb_grab_server(c);
        ventana->show();
        const xcb_window_t padre = static_cast<xcb_window_t>(dueno->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana->winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &padre);
        xcb_ungrab_server(c);
        xcb_flush(c);
        return;
    }
#endif
    // Elsewhere Qt's transient parent is the tie (an owned window on Windows).
    ventana->winId();
    ventana->windowHandle()->setTransientParent(dueno->windowHandle());
    ventana->show();
}

void desminimizar(QWidget *ventana, Qt::WindowStates antes)
{
    if (!ventana || !ventana->isMinimized())
        return;
#if defined(QUILMAR_X11)
    // Mapping an iconic window asks the window manager to bring it back as
    // it was; Qt would first take the maximised state off and then put it
    // back, and the menu's fixed size in between would keep it restored.
    if (xcb_connection_t *c = conexionX11()) {
        xcb_map_window(c, static_cast<xcb_window_t>(ventana->winId()));
        xcb_flush(c);
        return;
    }
#endif
    ventana->setWindowState(antes);
}

// Sets the taskbar hint of a top-level window just before each time it maps,
// and brings back at once a window without a taskbar button that the
// desktop minimised (some window managers offer to minimise any ordinary
// window): nothing would show where to bring it back from.
class AntesDeMostrar : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (!objeto->isWidgetType() || !static_cast<QWidget *>(objeto)->isWindow())
            return false;
        auto *ventana = static_cast<QWidget *>(objeto);
        const bool sinBoton = ventana->property(kSinBoton).toBool();
        if (evento->type() == QEvent::Show) {
#if defined(QUILMAR_X11)
            if (sinBoton)
                pedirSinBoton(ventana);
#elif defined(Q_OS_WIN)
            pedirEstiloBarra(ventana);
#endif
        } else if (evento->type() == QEvent::WindowStateChange && sinBoton && ventana->isMinimized()) {
            QPointer<QWidget> minimizada = ventana;
            const Qt::WindowStates antes =
                static_cast<QWindowStateChangeEvent *>(evento)->oldState() & ~Qt::WindowMinimized;
            QMetaObject::invokeMethod(
                ventana, [minimizada, antes] { desminimizar(minimizada, antes); }, Qt::QueuedConnection);
        }
        return false;
    }
};

AntesDeMostrar *antesDeMostrar()
{
    static AntesDeMostrar filtro;
    return &filtro;
}

} // namespace

void sinBotonEnBarraDeTareas(QWidget *ventana)
{
    ventana->setProperty(kSinBoton, true);
    ventana->installEventFilter(antesDeMostrar());
}

bool conBotonEnBarraDeTareas(const QWidget *ventana)
{
    return !ventana->property(kSinBoton).toBool();
}

void mostrarSobre(QWidget *ventana, QWidget *dueno)
{
#if defined(Q_OS_WIN)
    ventana->installEventFilter(antesDeMostrar());
#endif
    if (dueno) {
        ventana->setProperty(kDueno, QVariant::fromValue<QObject *>(dueno));
        mostrarAtada(ventana, dueno);
    } else {
        ventana->show();
    }
    // Some window managers give no focus of their own to a new window that
    // is kept out of the taskbar.
    activar(ventana);
}

void soltar(QWidget *ventana)
{
    ventana->setProperty(kDueno, QVariant());
    if (ventana->windowHandle())
        ventana->windowHandle()->setTransientParent(nullptr);
#if defined(QUILMAR_X11)
    xcb_connection_t *c = conexionX11();
    if (c && ventana->internalWinId()) {
        xcb_delete_property(c, static_cast<xcb_window_t>(ventana->internalWinId()), XCB_ATOM_WM_TRANSIENT_FOR);
        xcb_flush(c);
    }
#endif
}

void activar(QWidget *ventana)
{
    if (QWidget *modal = modalSobre(ventana))
        ventana = modal;
    if (ventana->isMinimized())
        ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
    // Qt counts a window active while its transient parent is, and then
    // asks for nothing: untie it for the moment of asking.
    QWindow *w = ventana->windowHandle();
    QWindow *padre = w ? w->transientParent() : nullptr;
    if (padre)
        w->setTransientParent(nullptr);
    ventana->activateWindow();
    if (padre)
        w->setTransientParent(padre);
}

QWidget *modalSobre(const QWidget *ventana)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == ventana)
        return nullptr;
    for (QWidget *w = modal; w; w = w->parentWidget()) {
        if (w->window() == ventana)
            return modal;
    }
    return nullptr;
}

QWidget *ventanaSobre(const QWidget *dueno)
{
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    for (QWidget *ventana : ventanas) {
        if (ventana->isVisible() && ventana->property(kDueno).value<QObject *>() == dueno)
            return ventana;
    }
    return nullptr;
}

#if defined(Q_OS_WIN)
namespace {

// The zip's folder has this file beside the program; the installers do not
// install it.
bool esPortatil()
{
    static const bool portatil =
        QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1String("/PORTATIL.txt"));
    return portatil;
}

// What Qt's file dialog keeps in the registry, as it was.
struct AjustesDeQt {
    bool habiaClave = false;         // HKCU\Software\QtProject
    QMap<QString, QVariant> valores; // its FileDialog group
};

const QString kSoftware = QStringLiteral("HKEY_CURRENT_USER\\Software");
const QString kQtProject = QStringLiteral("QtProject");
const QString kGrupo = QStringLiteral("FileDialog");

AjustesDeQt leerAjustesDeQt()
{
    AjustesDeQt ajustes;
    // The dialog, opening its settings, has made the keys on the way to
    // them: keys without a value count as none.
    QSettings software(kSoftware, QSettings::NativeFormat);
    software.beginGroup(kQtProject);
    ajustes.habiaClave = !software.allKeys().isEmpty();
    if (!ajustes.habiaClave)
        return ajustes;
    QSettings qt(QSettings::UserScope, kQtProject); // where the dialog writes
    qt.beginGroup(kGrupo);
    for (const QString &clave : qt.allKeys())
        ajustes.valores.insert(clave, qt.value(clave));
    return ajustes;
}

void devolverAjustesDeQt(const AjustesDeQt &ajustes)
{
    if (!ajustes.habiaClave) {
        // The whole key, the ones QSettings made on the way to the group too.
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QtProject");
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QtProject");
        return;
    }
    QSettings qt(QSettings::UserScope, kQtProject);
    qt.remove(kGrupo);
    qt.beginGroup(kGrupo);
    for (auto i = ajustes.valores.cbegin(); i != ajustes.valores.cend(); ++i)
        qt.setValue(i.key(), i.value());
}

} // namespace
#endif

void cuadroDeArchivosSinRastro(QObject *cuadro)
{
#if defined(Q_OS_WIN)
    if (!cuadro || !esPortatil())
        return;
    // The dialog writes its settings in its destructor, before QObject's
    // sends `destroyed`.
    QObject::connect(cuadro, &QObject::destroyed, [antes = leerAjustesDeQt()] { devolverAjustesDeQt(antes); });
#else
    Q_UNUSED(cuadro);
#endif
}
