// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "disco.h"

#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/carpeta.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "carrying/tabla_carry1.h"
#include "carrying/tabla_carry2.h"
#include "estudio/archivo.h"
#include "estudio/dialogos.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"
#include "lifting/tabla_l1mano.h"
#include "lifting/tabla_l2manos.h"
#include "pushpull/tabla_pp1.h"
#include "pushpull/tabla_pull2.h"
#include "pushpull/tabla_push2.h"
#include "results/textos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTableView>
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
    {"L2Manos", 0, {6, 8, 3, 2}}, {"L1MANO", 1, {3, 2, 3, 6, 2, 2}}, {"CARRY2", 2, {3, 7, 2, 2}},
    {"CARRY1", 3, {3, 2, 2}},     {"PUSH2", 4, {6, 7, 3, 2}},        {"PULL2", 5, {6, 7, 3, 2}},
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
                const TablaFuerzas &t = actividad == 4 ? push2::kFuerzas : pull2::kFuerzas;
                valores << qMakePair(fuerzas::inicial(t, f, c), fuerzas::sostenida(t, f, c));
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
    QString comprobarEstudio() const;
    QStringList entorno() const;
    void cambiarEntorno(const QString &cambio);
    QString carpeta() const { return disco && disco->listo() ? disco->carpeta() : carpetaEstudios.path(); }

    // The study as the user made it: the evaluations added and not removed,
    // in order; what each saved file must hold; what undo puts back.
    QList<Registro> esperado;
    QMap<QString, QList<Registro>> guardados;
    // Each saved file's time and size when its contents were last found
    // right: read again only when they change, or when saved into.
    mutable QMap<QString, QPair<QDateTime, qint64>> sellos;
    QList<QPair<int, Registro>> quitadas;
    QTemporaryDir carpetaEstudios;
    // What happens around the program: the disk its studies are on fills
    // up (a small file system of the test's own, when it runs as root) and
    // empties again; another copy of the program opens a saved study
    // (holds its lock) and closes it.
    std::unique_ptr<DiscoPequeno> disco;
    bool discoLleno = false;
    // A process that stands for the other copy, whose lock it is.
    std::unique_ptr<QProcess> otroProceso;
    std::unique_ptr<archivo_estudio::Cerrojo> otroPrograma;
    QString abiertoEnOtro;
    QRandomGenerator *azarEstudio = nullptr;
    int archivosNuevos = 0;
    int agregadas = 0; // evaluations added, over the whole run
    int quitadasEnTotal = 0;
    int fallidas = 0;    // saves refused by the full disk
    int soloLectura = 0; // studies opened read-only, in the other program's hands
};

namespace {

QList<Registro> registros(const Estudio *e)
{
    QList<Registro> r;
    if (e) {
        for (const EvaluacionEstudio &x : e->evaluaciones())
            r << x.informe.registro;
    }
    return r;
}

} // namespace

// A fresh start of the program: the run's state as at start-up (no study open), the menu.
void TstUsoAlAzar::arrancar()
{
    estadoDeArranque();
    esperado.clear();
    quitadas.clear();
    ventanas::mostrarMenu();
    procesar();
}

// The study open equals what was added and not removed, and its window's
// table shows that; every saved file still holds what was saved into it.
QString TstUsoAlAzar::comprobarEstudio() const
{
    if (registros(estudio::actual()) != esperado)
        return QStringLiteral("the study holds %1 evaluations, %2 were added and not removed")
            .arg(registros(estudio::actual()).size())
            .arg(esperado.size());
    if (QWidget *w = ventana(QStringLiteral("Estudio"))) {
        auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
        if (!vista || vista->model()->rowCount() != esperado.size())
            return QStringLiteral("the study window's table does not show the study");
    }
    for (auto i = guardados.cbegin(); i != guardados.cend(); ++i) {
        const QFileInfo archivo(i.key());
        const auto sello = qMakePair(archivo.lastModified(), archivo.size());
        if (archivo.exists() && sellos.value(i.key()) == sello)
            continue;
        const auto leido = archivo_estudio::leer(i.key());
        const DatosEstudio *d = std::get_if<DatosEstudio>(&leido);
        QList<Registro> r;
        for (const EvaluacionEstudio &x : d ? d->evaluaciones : QList<EvaluacionEstudio>{})
            r << x.informe.registro;
        if (!d || r != i.value())
            return QStringLiteral("the saved study %1 was lost or changed").arg(i.key());
        sellos[i.key()] = sello;
    }
    return {};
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
    const QString estudio = comprobarEstudio();
    if (!estudio.isEmpty())
        return estudio;
    QStringList otras = cargadas;
    otras.removeAll(QStringLiteral("PDEMATER"));
    // The study window opens over the menu, modal to it, and its plan of
    // action and a measure over it.
    if (otras.removeAll(QStringLiteral("Estudio")) > 0) {
        otras.removeAll(QStringLiteral("PlanDeAccion"));
        otras.removeAll(QStringLiteral("Medida"));
        if (!otras.isEmpty() || !menu || !estudio::actual())
            return QStringLiteral("a study window beside other windows: ") + cargadas.join(u' ');
        // It, or one of its own dialogs over it, takes the input.
        QWidget *modal = QApplication::activeModalWidget();
        while (modal && modal != ventana(QStringLiteral("Estudio")))
            modal = modal->parentWidget();
        if (!modal)
            return QStringLiteral("the study window is open but does not take the input");
        return {};
    }
    // The report opens over the results window, modal to it, and takes the
    // input while it is open.
    const bool conInforme = otras.removeAll(QStringLiteral("Informe")) > 0;
    if (conInforme) {
        QWidget *informe = ventana(QStringLiteral("Informe"));
        if (otras != QStringList{QStringLiteral("Respuestas")}
            || informe->parentWidget() != ventana(QStringLiteral("Respuestas")))
            return QStringLiteral("a report over no results window: ") + cargadas.join(u' ');
        if (QApplication::activeWindow() != informe || QApplication::activeModalWidget() != informe)
            return QStringLiteral("the report is open but does not take the input: ") + cargadas.join(u' ')
                   + QStringLiteral(" modal ")
                   + (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QString());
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
        const QString esperado =
            ::textoResultado(resultadoAbierto().registro.tipo_actividad, resultadoAbierto().registro.peso_resultado,
                             resultadoAbierto().registro.peso_sostenido, resultadoAbierto().unidad_medida);
        if (apoyo::textoResultado() != esperado)
            return QStringLiteral("results text \"%1\" is not \"%2\"").arg(apoyo::textoResultado(), esperado);
        const bool dosFuerzas = ::dosFuerzas(resultadoAbierto().registro.tipo_actividad);
        const auto valor = qMakePair(resultadoAbierto().registro.peso_resultado,
                                     dosFuerzas ? resultadoAbierto().registro.peso_sostenido : 0.0);
        if (!valoresPosibles(resultadoAbierto().registro.tipo_actividad).contains(valor))
            return QStringLiteral("weights %1, %2 are not in the tables of activity %3")
                .arg(valor.first)
                .arg(valor.second)
                .arg(resultadoAbierto().registro.tipo_actividad);
        if (resultadoAbierto().unidad_medida != 0 && resultadoAbierto().unidad_medida != 1)
            return QStringLiteral("unit %1").arg(resultadoAbierto().unidad_medida);
        if (!menu && resultadoAbierto().registro.tipo_actividad != 1)
            return QStringLiteral("the menu was unloaded after activity %1")
                .arg(resultadoAbierto().registro.tipo_actividad);
        return {};
    }

    const Asistente *a = asistente(otras.first());
    if (!a)
        return QStringLiteral("unknown window ") + otras.first();
    if (!menu)
        return QStringLiteral("a question window is open without the menu");
    if (resultadoAbierto().registro.tipo_actividad != a->actividad
        && menu->property("actividad").toInt() != a->actividad)
        return QStringLiteral("%1 opened for activity %2")
            .arg(otras.first())
            .arg(resultadoAbierto().registro.tipo_actividad);
    const int paso = w->property("paso").toInt();
    if (paso < 1 || paso > a->visiblesPorPaso.size())
        return QStringLiteral("%1 at step %2").arg(otras.first()).arg(paso);
    if (w->property("opcion_sel").toInt() != opcionMarcada(w))
        return QStringLiteral("%1: opcion_sel %2 but option %3 is checked")
            .arg(otras.first())
            .arg(w->property("opcion_sel").toInt())
            .arg(opcionMarcada(w));
    QList<int> esperadas;
    for (int i = 0; i < a->visiblesPorPaso[paso - 1]; ++i)
        esperadas << i;
    if (opcionesVisibles(w) != esperadas)
        return QStringLiteral("%1 step %2 shows %3 options")
            .arg(otras.first())
            .arg(paso)
            .arg(opcionesVisibles(w).size());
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
            && b->objectName() != QLatin1String("cb_cerrar") && b->objectName() != QLatin1String("cb_agregar"))
            continue;
        // The table's corner button and the like are no commands.
        if (b->objectName().isEmpty())
            continue;
        // So do the study's reports, printing and PDF.
        if (nombre == QLatin1String("Estudio")
            && (b->objectName() == QLatin1String("cb_informe") || b->objectName() == QLatin1String("cb_imprimir")
                || b->objectName() == QLatin1String("cb_pdf")))
            continue;
        if (b->isVisibleTo(w) && b->isEnabled() && w->isEnabled())
            lista << nombre + u':' + b->objectName();
    }
    // A row of the study is selected and removed in one action.
    if (nombre == QLatin1String("Estudio") && QApplication::activeModalWidget() == w) {
        auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
        if (vista && vista->model()->rowCount() > 0 && !lista.contains(QStringLiteral("Estudio:cb_quitar")))
            lista << QStringLiteral("Estudio:cb_quitar");
    }
    // The study's menu, while the menu takes input.
    if (nombre == QLatin1String("PDEMATER") && w->isEnabled()) {
        for (const char *a : {"accion_nuevo", "accion_abrir", "accion_guardar", "accion_ver"}) {
            if (estudio::actual() || a == std::string_view("accion_nuevo") || a == std::string_view("accion_abrir"))
                lista << nombre + u':' + QLatin1String(a);
        }
    }
    lista << QStringLiteral("close:") + nombre;
    return lista;
}

// Whether `accion` must end the program, judged before it is taken.
static bool terminaElPrograma(const QString &accion)
{
    return accion == QLatin1String("PDEMATER:cb_cancelar") || accion == QLatin1String("Respuestas:cb_continuar")
           || (accion == QLatin1String("close:PDEMATER") && ventanas::menu()->isEnabled());
}

// Carries an action out; empty, or what went wrong. After an end of the
// program it starts the program again.
QString TstUsoAlAzar::actuar(const QString &accion)
{
    if (accion.startsWith(QLatin1String("entorno:"))) {
        cambiarEntorno(accion.mid(8));
        return {};
    }
    // A full disk stays full: what a removed lock or file gave back is
    // taken again before the user acts.
    if (discoLleno)
        disco->llenar();
    const bool cierre = accion.startsWith(QLatin1String("close:"));
    QWidget *w = ventana(cierre ? accion.mid(6) : accion.section(u':', 0, 0));
    if (!w)
        return QStringLiteral("no window for ") + accion;
    const QString que = accion.section(u':', 1);
    QRandomGenerator &azar = *azarEstudio;

    // What the action will ask before an unsaved study is lost, and how the
    // user answers: save (into a new file when the study has none), do not
    // save, or cancel, which keeps everything as it was.
    Estudio *abierto = estudio::actual();
    const bool reemplaza = que == u"accion_nuevo" || que == u"accion_abrir";
    const bool pregunta = (terminaElPrograma(accion) || reemplaza) && abierto && abierto->modificado();
    static const QStringList kRespuestas = {QStringLiteral("cb_guardar"), QStringLiteral("cb_no_guardar"),
                                            QStringLiteral("cb_cancelar")};
    const QString respuesta = pregunta ? kRespuestas[azar.bounded(3)] : QString();
    const auto nuevoArchivo = [this] {
        return QDir(carpeta()).filePath(QStringLiteral("estudio %1.quilmar").arg(++archivosNuevos));
    };
    QString guardaEn; // where the action saves the study, if it does
    // A study open read-only (another program has its file) is saved into
    // a new file.
    const auto dondeGuarda = [&] {
        return abierto->ruta().isEmpty() || abierto->soloLectura() ? nuevoArchivo() : abierto->ruta();
    };
    if (pregunta) {
        dialogos::pulsarEn(QStringLiteral("pregunta_guardar"), respuesta);
        if (respuesta == u"cb_guardar")
            guardaEn = dondeGuarda();
    }
    // The menu's "Guardar" and the study window's.
    if (que == u"accion_guardar" || accion == u"Estudio:cb_guardar")
        guardaEn = dondeGuarda();
    if (!guardaEn.isEmpty() && guardaEn != (abierto ? abierto->ruta() : QString()))
        dialogos::elegirArchivo(guardaEn);
    // On a full disk the save fails and says so; the study stays unsaved,
    // and what the save was to let go on (the end, another study) does not.
    const bool falla = !guardaEn.isEmpty() && discoLleno;
    if (falla) {
        dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
        ++fallidas;
    }
    const bool sigue = respuesta != u"cb_cancelar" && !(respuesta == u"cb_guardar" && falla);
    QString abre; // the saved study "Abrir" opens, empty when the user cancels
    if (que == u"accion_abrir" && sigue && !guardados.isEmpty() && azar.bounded(4) != 0) {
        abre = guardados.keys()[azar.bounded(int(guardados.size()))];
        dialogos::elegirArchivo(abre);
        // Open in the other program: opened read-only, and said so.
        if (abre == abiertoEnOtro && !(abierto && abierto->ruta() == abre)) {
            dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
            ++soloLectura;
        } else if (discoLleno && !(abierto && abierto->ruta() == abre && abierto->bloqueado())) {
            // A full disk takes no lock either: said at once, opened read-only.
            dialogos::pulsarEn(QStringLiteral("pregunta_sin_bloqueo"), QStringLiteral("cb_solo_leer"));
        }
    } else if (que == u"accion_abrir" && sigue) {
        dialogos::elegirArchivo(QString());
    }
    // The workbook goes into the scratch folder, over the last one, or the
    // user thinks better of it at the file dialog.
    if (que == u"cb_excel") {
        const bool exporta = azar.bounded(2);
        dialogos::elegirArchivo(exporta ? QDir(carpeta()).filePath(QStringLiteral("estudio.xlsx")) : QString());
        if (exporta && discoLleno)
            dialogos::pulsarEn(QStringLiteral("aviso_estudio"), QStringLiteral("Aceptar"));
    }
    if (que == u"cb_agregar")
        dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    int quitada = -1;
    if (que == u"cb_quitar") {
        auto *vista = control<QTableView>(w, QStringLiteral("tabla"));
        const int fila = azar.bounded(int(vista->model()->rowCount()));
        vista->selectRow(fila);
        quitada = static_cast<OrdenEstudio *>(vista->model())->evaluacionDe(fila);
    }

    const bool debeTerminar = terminaElPrograma(accion) && sigue;
    const int antes = vecesTerminado();
    if (cierre) {
        w->close();
        procesar();
    } else if (que.startsWith(QLatin1String("accion_"))) {
        QAction *a = w->findChild<QAction *>(que);
        if (!a)
            return QStringLiteral("no action ") + accion;
        a->trigger();
        procesar();
    } else if (!pulsar(w, que)) {
        return QStringLiteral("could not click ") + accion;
    }
    if (!QTest::qWaitFor([] { return dialogos::pendientes() == 0; }))
        return QStringLiteral("%1 did not ask what was expected").arg(accion);
    dialogos::sinContestar();
    const QStringList vistos = dialogos::vistos();
    // A closed message box gives the input back to the window under it;
    // comprobar() says so when it does not.
    if (!vistos.isEmpty()) {
        static_cast<void>(QTest::qWaitFor(
            [] {
                QWidget *modal = QApplication::activeModalWidget();
                return !modal || QApplication::activeWindow() == modal;
            },
            1000));
    }
    if (pregunta != vistos.contains(QStringLiteral("pregunta_guardar: ¿Guardar los cambios del estudio?")))
        return pregunta ? QStringLiteral("unsaved changes lost without asking")
                        : QStringLiteral("asked with nothing to save");

    // What the study now is.
    if (!guardaEn.isEmpty() && sigue && !falla) {
        guardados[guardaEn] = esperado;
        sellos.remove(guardaEn);
    }
    if (que == u"cb_agregar" && !esperado.contains(resultadoAbierto().registro)) {
        esperado << resultadoAbierto().registro;
        ++agregadas;
    }
    if (quitada >= 0) {
        ++quitadasEnTotal;
        quitadas << qMakePair(quitada, esperado.takeAt(quitada));
    } else if (que == u"cb_deshacer" && !quitadas.isEmpty()) {
        const auto [i, r] = quitadas.takeLast();
        esperado.insert(i, r);
    }
    if (!ventana(QStringLiteral("Estudio")))
        quitadas.clear(); // undo lasts while the window is open
    if (reemplaza && sigue) {
        if (que == u"accion_nuevo")
            esperado.clear();
        else if (!abre.isEmpty())
            esperado = guardados.value(abre);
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

// What may change around the program between two of the user's actions.
QStringList TstUsoAlAzar::entorno() const
{
    QStringList cambios;
    if (disco && disco->listo())
        cambios << (discoLleno ? QStringLiteral("entorno:vaciar_disco") : QStringLiteral("entorno:llenar_disco"));
    if (otroPrograma)
        cambios << QStringLiteral("entorno:otro_cierra");
    else if (!guardados.isEmpty())
        cambios << QStringLiteral("entorno:otro_abre");
    return cambios;
}

void TstUsoAlAzar::cambiarEntorno(const QString &cambio)
{
    if (cambio == u"llenar_disco") {
        discoLleno = disco->llenar();
    } else if (cambio == u"vaciar_disco") {
        disco->vaciar();
        discoLleno = false;
    } else if (cambio == u"otro_cierra") {
        otroPrograma.reset();
        abiertoEnOtro.clear();
    } else {
        // Any saved study but the one open here, whose lock this program holds.
        QStringList libres = guardados.keys();
        if (estudio::actual())
            libres.removeAll(estudio::actual()->ruta());
        if (libres.isEmpty())
            return;
        const QString ruta = libres[azarEstudio->bounded(int(libres.size()))];
        if (!otroProceso) {
            otroProceso = std::make_unique<QProcess>();
            otroProceso->start(QStringLiteral("sleep"), {QStringLiteral("100000")});
            if (!otroProceso->waitForStarted()) {
                otroProceso.reset();
                return;
            }
        }
        archivo_estudio::Dueno otro = archivo_estudio::esteProceso();
        otro.proceso = otroProceso->processId();
        otro.programa = QStringLiteral("quilmar");
        otro.inicio = inicioProceso(otro.proceso);
        // On a full disk the other program gets no lock either.
        archivo_estudio::Bloqueo bloqueo = archivo_estudio::bloquear(ruta, otro);
        if (bloqueo.archivo) {
            otroPrograma = std::move(bloqueo.archivo);
            abiertoEnOtro = ruta;
        }
    }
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
    azarEstudio = &azar;
    guardados.clear();
    sellos.clear();
    // Nothing of a run before (one that failed included) left on its disk.
    estudio::abrir(nullptr);
    otroPrograma.reset();
    abiertoEnOtro.clear();
    disco = std::make_unique<DiscoPequeno>(8192);
    discoLleno = false;
    if (!disco->listo())
        qInfo("no full disk in this run: %s", qPrintable(disco->porQue()));
    agregadas = quitadasEnTotal = fallidas = soloLectura = 0;
    // The actions since the program last started: they lead from a fresh
    // start to the failure, and the seed replays the whole run.
    QStringList hechas;
    int total = 0;
    auto fallo = [&](const QString &que) {
        // The latest actions first: a long message is cut at its end.
        QStringList ultimas = hechas;
        std::reverse(ultimas.begin(), ultimas.end());
        return QStringLiteral("seed %1, action %2: %3\nactions since the program started, latest first: %4")
            .arg(semilla)
            .arg(total)
            .arg(que, ultimas.join(u", "));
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
        posibles << entorno();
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
            // Now and then straight on towards a result, its report and
            // the study, so that studies get evaluations to hold.
            QStringList adelante;
            for (const QString &a : std::as_const(posibles)) {
                if (a.endsWith(QLatin1String(":cb_siguiente")) || a.endsWith(QLatin1String(":cb_informe"))
                    || a.endsWith(QLatin1String(":cb_agregar")))
                    adelante << a;
            }
            if (!adelante.isEmpty() && azar.bounded(3) == 0)
                accion = adelante[azar.bounded(adelante.size())];
            else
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
    qInfo("%d actions, %d program ends; %d evaluations added to studies, %d removed, %d study files saved; "
          "%d saves refused by the full disk, %d studies opened read-only",
          total, fines, agregadas, quitadasEnTotal, int(guardados.size()), fallidas, soloLectura);
    // The study's lock goes before its disk does.
    estudio::abrir(nullptr);
    otroPrograma.reset();
    if (otroProceso) {
        otroProceso->kill();
        otroProceso->waitForFinished();
        otroProceso.reset();
    }
}

QTEST_MAIN(TstUsoAlAzar)
#include "tst_uso_al_azar.moc"
