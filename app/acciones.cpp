// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acciones.h"

#include "app/aplicacion.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/accesible.h"
#include "base/archivos.h"
#include "base/controles.h"
#include "base/escritura.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/plan.h"
#include "estudio/preguntasventana.h"
#include "estudio/recuperacion.h"
#include "estudio/resumen.h"
#include "estudio/ventanaestudio.h"
#include "exportar/csv.h"
#include "exportar/libro.h"
#include "guia/ventanaguia.h"
#include "informe/ventanainforme.h"
#include "results/redaccion.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The study window while it is loaded: one study, one window.
QPointer<VentanaEstudio> &ventanaEstudio()
{
    // A QPointer turns null by itself when the window is destroyed, so users test it before use.
    // It is handed out by reference because verEstudio stores each new window in it.
    static QPointer<VentanaEstudio> ventana;
    return ventana;
}

} // namespace

namespace acciones {
namespace {

using dialogo_estudio::avisar;
using dialogo_estudio::preguntar;

// Beside the study's file, else in Documents.
QString carpetaInicial()
{
    const QString carpeta = control_estudio::carpetaInicial();
    return carpeta.isEmpty() ? archivos::carpetaDocumentos() : carpeta;
}

QString nombreSugerido(const QString &extension)
{
    return control_estudio::nombreSugerido(extension);
}

} // namespace

namespace {

// Each save says where it went.
void dichoGuardado(QWidget *padre, bool guardado)
{
    // Success alone is not enough to announce: the study must also have a file to name and no
    // changes left. The path is read from the study after saving, so «Guardar como...» announces
    // the new one.
    const Estudio *e = estudio::actual();
    if (guardado && e && !e->ruta().isEmpty() && !e->modificado())
        accesible::anunciar(padre,
                            QStringLiteral("Estudio guardado en «%1».").arg(QDir::toNativeSeparators(e->ruta())));
}

} // namespace

QMenuBar *crearBarra(QWidget *ventana)
{
    auto *barra = new QMenuBar(ventana);
    barra->setObjectName(QStringLiteral("barra_menu"));
    ponerTextoFijo(barra);
    QMenu *menuEstudio = barra->addMenu(QStringLiteral("&Estudio"));
    menuEstudio->setObjectName(QStringLiteral("menu_estudio"));
    // Builds one menu command. `hacer` is a plain function pointer, which takes both the functions
    // of this namespace and lambdas that capture nothing. `ventana` is the widget handed to the
    // command and also the context of the connection, which ends when that window is destroyed.
    // The object name is how the aboutToShow handler below finds the action again.
    const auto accion = [ventana, menuEstudio](const char *nombre, const QString &texto, QKeySequence tecla,
                                               void (*hacer)(QWidget *)) {
        QAction *a = menuEstudio->addAction(texto, ventana, [ventana, hacer] { hacer(ventana); });
        a->setObjectName(QLatin1String(nombre));
        a->setShortcut(tecla);
        return a;
    };
    accion("accion_nuevo", QStringLiteral("&Nuevo"), QKeySequence::New, &nuevo);
    accion("accion_abrir", QStringLiteral("&Abrir..."), QKeySequence::Open, &abrir);
    accion("accion_guardar", QStringLiteral("&Guardar"), QKeySequence::Save,
           [](QWidget *p) { dichoGuardado(p, guardar(p)); });
    accion("accion_guardar_como", QStringLiteral("Guardar &como..."), QKeySequence::SaveAs,
           [](QWidget *p) { dichoGuardado(p, guardarComo(p)); });
    menuEstudio->addSeparator();
    accion("accion_ver", QStringLiteral("&Ver estudio..."), {}, &verEstudio);
    accion("accion_csv", QStringLiteral("&Exportar CSV..."), {}, &exportarCsv);
    accion("accion_excel", QStringLiteral("Exportar a E&xcel..."), {}, &exportarExcel);
    // Saving and showing need a study.
    QObject::connect(menuEstudio, &QMenu::aboutToShow, menuEstudio, [menuEstudio] {
        // Looked up anew at each opening of the menu, since the study can come and go in between.
        // The names listed must match those given to the actions above, because the result of
        // findChild is used directly.
        const bool hay = estudio::actual() != nullptr;
        for (const char *nombre : {"accion_guardar", "accion_guardar_como", "accion_ver", "accion_csv", "accion_excel"})
            menuEstudio->findChild<QAction *>(QLatin1String(nombre))->setEnabled(hay);
    });

    QMenu *ayuda = barra->addMenu(QStringLiteral("A&yuda"));
    ayuda->setObjectName(QStringLiteral("menu_ayuda"));
    // F1 from any window; while the menu takes no input (another window is
    // open over it), the guide's own catch of the key answers it.
    QAction *guiaDeUso = ayuda->addAction(QStringLiteral("&Guía de uso"), ventana,
                                          [] { VentanaGuia::mostrarPara(QApplication::activeWindow()); });
    guiaDeUso->setObjectName(QStringLiteral("accion_guia"));
    guiaDeUso->setShortcut(Qt::Key_F1);
    guiaDeUso->setShortcutContext(Qt::ApplicationShortcut);
    QAction *acerca = ayuda->addAction(QStringLiteral("&Acerca de Quilmar"), ventana, [ventana] { acercaDe(ventana); });
    acerca->setObjectName(QStringLiteral("accion_acerca"));
    return barra;
}

// PreguntasVentana puts the questions over `padre`, while control_estudio decides what to ask and
// do. guardar, guardarComo and abrirArchivo are split the same way.
bool guardarCambios(QWidget *padre)
{
    PreguntasVentana preguntas(padre);
    return control_estudio::guardarCambios(preguntas);
}

bool enElEstudio(const informe::Informe &informe)
{
    const Estudio *e = estudio::actual();
    // No open study and a record not found both end as -1. A match by record is only the first
    // half: the whole report is then compared, so the same evaluation with another load typed
    // gives false.
    const int i = e ? e->indiceDe(informe.registro) : -1;
    if (i < 0)
        return false;
    return e->evaluaciones()[i].informe == informe;
}

namespace {

// What a report not kept anywhere holds that the desk cannot make again,
// leading into "no se añadió...": "una carga real que", "2 fotos;".
QString loQueTiene(const informe::Informe &informe)
{
    const qsizetype n = informe.fotos.size();
    const QString fotos = n == 1 ? QStringLiteral("una foto") : QStringLiteral("%1 fotos").arg(n);
    // Without photos a load is taken for granted, so the caller asks only about reports that hold
    // one or the other. With a load and 2 photos the result is "una carga real y 2 fotos;", which
    // the question continues with "no se añadió".
    if (n == 0)
        return QStringLiteral("una carga real que");
    return (informe.carga || informe.sostenida ? QStringLiteral("una carga real y ") + fotos : fotos) + u';';
}

} // namespace

bool antesDeTerminar(QWidget *padre)
{
    // A reference into the session, not a copy: the reset further down clears the session's own
    // report, so it is not offered a second time.
    std::optional<informe::Informe> &pendiente = sesion().informeSinGuardar;
    if (pendiente && !enElEstudio(*pendiente)) {
        const QString boton =
            preguntar(padre, "pregunta_informe", QMessageBox::Question,
                      QStringLiteral("El informe de «%1»%2, de las %3, tiene %4 no se añadió al estudio ni "
                                     "se imprimió, guardó o copió. ¿Añadirlo al estudio antes de salir?")
                          .arg(redaccion::titulo(pendiente->registro),
                               pendiente->campos.puesto.simplified().isEmpty()
                                   ? QString()
                                   : QStringLiteral(" («%1»)").arg(pendiente->campos.puesto.simplified()),
                               pendiente->registro.momento.toLocalTime().toString(QStringLiteral("HH:mm")),
                               loQueTiene(*pendiente)),
                      {{"cb_agregar", QStringLiteral("&Añadir al estudio"), QMessageBox::AcceptRole},
                       {"cb_no_agregar", QStringLiteral("&No añadir"), QMessageBox::DestructiveRole},
                       dialogo_estudio::cancelar()});
        // Closing the dialog in some other way counts as cancelling. The pending report is left in
        // the session, so the next attempt to end asks about it again.
        if (boton != u"cb_agregar" && boton != u"cb_no_agregar")
            return false;
        if (boton == u"cb_agregar") {
            if (!estudio::actual()) {
                DatosEstudio datos;
                // The study's unit is stored as 1 for kilograms and 0 otherwise, taken from the
                // unit chosen in the session. nuevo and estudioParaAgregar do the same.
                datos.unidad = enKilogramos(sesion().unidad_medida) ? 1 : 0;
                datos.empresa = pendiente->campos.empresa;
                datos.evaluador = pendiente->campos.evaluador;
                estudio::abrir(std::make_unique<Estudio>(datos));
            }
            EvaluacionEstudio e;
            e.informe = *pendiente;
            // The same evaluation already in the study takes the loads typed since.
            if (const int i = estudio::actual()->indiceDe(e.informe.registro); i >= 0) {
                // Taken out and put back at the same index, so the evaluation keeps its place
                // among the others.
                estudio::actual()->quitar(i);
                estudio::actual()->insertar(i, e);
            } else {
                estudio::actual()->agregar(e);
            }
        }
        pendiente.reset();
    }
    // Comes after the report is settled, so that one just added to the study is part of what may
    // need saving. Its answer is the final word on whether the program may end.
    return guardarCambios(padre);
}

void nuevo(QWidget *padre)
{
    // Asked before anything is replaced: on a cancel or a failed save the open study stays as it
    // is.
    if (!guardarCambios(padre))
        return;
    DatosEstudio datos;
    datos.unidad = enKilogramos(sesion().unidad_medida) ? 1 : 0;
    estudio::abrir(std::make_unique<Estudio>(datos));
    verEstudio(padre);
}

void abrir(QWidget *padre)
{
    if (!guardarCambios(padre))
        return;
    // An empty path means that no file was chosen, and the open study stays. The question about
    // unsaved changes has been settled by then, so a cancel there does not reach the file dialog.
    const QString ruta = PreguntasVentana(padre).archivoParaAbrir(carpetaInicial());
    if (!ruta.isEmpty())
        abrirArchivo(padre, ruta);
}

bool abrirArchivo(QWidget *padre, const QString &ruta)
{
    PreguntasVentana preguntas(padre);
    if (!control_estudio::abrirArchivo(preguntas, ruta))
        return false;
    verEstudio(padre);
    return true;
}

void alArrancar(const QStringList &argumentos)
{
    // The first argument is the program itself, so a file is there only from two arguments on.
    // Further ones are ignored.
    if (argumentos.size() < 2 || !ventanas::menu())
        return;
    const QString ruta = argumentos.at(1);
    // A zero timer runs once control is back in the event loop, not inside the start-up code. With
    // the menu as its context it is dropped if the menu is destroyed first, and the menu is asked
    // for again when it fires, since it becomes the parent of the dialogs.
    QTimer::singleShot(0, ventanas::menu(), [ruta] {
        if (QWidget *menu = ventanas::menu())
            abrirArchivo(menu, ruta);
    });
}

void ofrecerRecuperacion(QWidget *padre, const QString &carpeta)
{
    // The copies found here are listed in one question, and the button's name then picks the
    // branch. `copias` has to outlive the rest of the function, because the chosen copies are kept
    // as pointers into it.
    const QList<recuperacion::Copia> copias = recuperacion::pendientes(carpeta);
    if (copias.isEmpty())
        return;
    QStringList lineas;
    for (const recuperacion::Copia &c : copias)
        lineas << QStringLiteral("• ") + recuperacion::descripcion(c);
    const QString boton =
        preguntar(padre, "pregunta_recuperar", QMessageBox::Question,
                  QStringLiteral("Quilmar se cerró sin guardar estos cambios:\n\n%1\n\n¿Recuperarlos? «Más tarde» los "
                                 "ofrece otra vez la próxima vez que se abra el programa.")
                      .arg(lineas.join(u'\n')),
                  {{"cb_recuperar", QStringLiteral("&Recuperar"), QMessageBox::AcceptRole},
                   {"cb_descartar", QStringLiteral("&Descartar"), QMessageBox::DestructiveRole},
                   {"cb_mas_tarde", QStringLiteral("&Más tarde"), QMessageBox::RejectRole}});
    if (boton == u"cb_descartar") {
        // Discards the whole list, including older copies that "Recuperar" would have left for
        // later.
        for (const recuperacion::Copia &c : copias)
            QFile::remove(c.archivo);
        return;
    }
    // "Más tarde" and closing the dialog both end here with the files untouched, which is what
    // lets them be offered again.
    if (boton != u"cb_recuperar")
        return;
    // One study opens at a time: the latest; an older one stays for later.
    const recuperacion::Copia *deEstudio = nullptr;
    const recuperacion::Copia *deInforme = nullptr;
    // Each copy overwrites the pointer of its kind, so the last in the list wins: with study A,
    // report B and study C, deEstudio ends at C and deInforme at B. This gives the latest one
    // because the list is taken to run from oldest to newest.
    for (const recuperacion::Copia &c : copias)
        (c.tipo == recuperacion::Copia::Tipo::Estudio ? deEstudio : deInforme) = &c;
    if (deEstudio) {
        PreguntasVentana preguntas(padre);
        bool abierto = false;
        // When the study's file is still there it is opened first and the recovered data goes over
        // it, so that the study keeps its file. If the opening fails, `abierto` stays false and
        // the recovery copy is kept.
        if (!deEstudio->ruta.isEmpty() && QFileInfo::exists(deEstudio->ruta)) {
            abierto = control_estudio::abrirArchivo(preguntas, deEstudio->ruta);
        } else {
            // Two cases come here: a study whose file is gone, which is told to the user, and one
            // that never had a file, which needs no message. Both start from an empty study for
            // recuperar to fill.
            if (!deEstudio->ruta.isEmpty())
                avisar(padre, QStringLiteral("El archivo «%1» ya no está: el estudio recuperado se abre sin archivo; "
                                             "guárdelo con «Guardar como...».")
                                  .arg(QDir::toNativeSeparators(deEstudio->ruta)));
            estudio::abrir(std::make_unique<Estudio>(DatosEstudio{}));
            abierto = true;
        }
        if (abierto) {
            // The order matters: the data is in the open study before its copy is deleted, so a
            // study that could not be opened does not lose its copy.
            estudio::actual()->recuperar(deEstudio->datos, deEstudio->firma);
            QFile::remove(deEstudio->archivo);
            verEstudio(padre);
        }
    }
    if (deInforme) {
        // A report's copy carries it as the first evaluation of its data, so that list must not be
        // empty. Copied out because it goes both to the session and to the window.
        const informe::Informe informe = deInforme->datos.evaluaciones.constFirst().informe;
        // Back in the session as a report not kept anywhere, so antesDeTerminar offers it to the
        // study if the user does nothing more with it.
        sesion().informeSinGuardar = informe;
        QFile::remove(deInforme->archivo);
        aplicacion::abrirInformeRecuperado(informe, padre);
    }
}

void avisarCopiaFallida(const QString &error)
{
    // A modal dialog blocks the windows under it, so the warning goes over that one when there is
    // one. Then comes the active window, and last the menu, for when no window of the program is
    // active.
    QWidget *padre =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (!padre)
        padre = ventanas::menu();
    QMessageBox caja(QMessageBox::Warning, estudio::tituloDialogos(),
                     QStringLiteral("La copia de recuperación de los cambios sin guardar no se pudo escribir: %1 "
                                    "El estudio y su archivo siguen como estaban; guárdelo para no perder los "
                                    "cambios si el programa se cerrara.")
                         .arg(error),
                     QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("aviso_recuperacion"));
    // Set by hand because Qt's own caption for this button depends on the translation loaded. The
    // other message boxes here do the same.
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
}

bool guardar(QWidget *padre)
{
    PreguntasVentana preguntas(padre);
    return control_estudio::guardar(preguntas);
}

bool guardarComo(QWidget *padre)
{
    PreguntasVentana preguntas(padre);
    return control_estudio::guardarComo(preguntas);
}

void verEstudio(QWidget *padre)
{
    if (!estudio::actual())
        return;
    // One study, one window: the open one comes forward.
    if (ventanaEstudio() && ventanaEstudio()->isVisible()) {
        activar(ventanaEstudio());
        return;
    }
    // Also reached when an earlier window still exists but is hidden: it is not shown again, a new
    // one takes its place in ventanaEstudio().
    auto *ventana = new VentanaEstudio(estudio::actual(), padre);
    ventanaEstudio() = ventana;
    QObject::connect(ventana, &VentanaEstudio::exportarExcel, ventana, [ventana] { exportarExcel(ventana); });
    QObject::connect(ventana, &VentanaEstudio::editar, ventana, [ventana](int i) {
        const Estudio *e = estudio::actual();
        if (!e || i < 0 || i >= e->evaluaciones().size())
            return;
        // Copied, not referenced: the window is closed and another one opened before the values
        // are used, and the study may change meanwhile. The index is checked first because it
        // comes from the window's signal and the study is looked up afresh.
        const EvaluacionEstudio evaluacion = e->evaluaciones()[i];
        const qint16 unidad = e->datos().unidad;
        ventana->close();
        editar(evaluacion, unidad);
    });
    QObject::connect(ventana, &VentanaEstudio::probarCambio, ventana, [ventana](int i, const QList<qint16> &opciones) {
        const Estudio *e = estudio::actual();
        if (!e || i < 0 || i >= e->evaluaciones().size())
            return;
        // As in editar, the report and the unit are copied before the window closes.
        const informe::Informe original = e->evaluaciones()[i].informe;
        const qint16 unidad = e->datos().unidad;
        ventana->close();
        probarCambio(original, opciones, unidad);
    });
    QObject::connect(ventana, &VentanaEstudio::comprobar, ventana, [ventana](int i) {
        const Estudio *e = estudio::actual();
        if (!e || i < 0 || i >= e->evaluaciones().size())
            return;
        // A reference is enough here, as it is used only to take copies before the window closes.
        // An evaluation without a measure gives an empty text.
        const EvaluacionEstudio &ev = e->evaluaciones()[i];
        const informe::Informe original = ev.informe;
        const QString medida = ev.medida ? ev.medida->texto : QString();
        const QList<qint16> opciones = plan::respuestasParaComprobar(e->evaluaciones(), i);
        const qint16 unidad = e->datos().unidad;
        ventana->close();
        comprobar(original, medida, opciones, unidad);
    });
    // Shown last, with its signals already connected. estudioEnPantalla and alEstudio count on
    // getting control back while the window is still up.
    ventana->open();
}

void exportarCsv(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return;
    QStringList filtros;
    // The filter texts serve two ends: they are the choices in the dialog and the key by which the
    // convention is found again afterwards. Two conventions therefore need different texts.
    for (const exportar::ConvencionCsv &c : exportar::kConvencionesCsv)
        filtros << QString::fromUtf8(c.filtro);
    const exportar::ConvencionCsv *convencion = &exportar::convencionDe(QLocale::system());
    // Goes in as the preselected filter and comes back as the one the user left chosen, through
    // the pointer given to pedirArchivo.
    QString elegido = QString::fromUtf8(convencion->filtro);
    const QString ruta = archivos::pedirArchivo(padre, true, QStringLiteral("Exportar CSV"),
                                                QDir(carpetaInicial()).filePath(nombreSugerido(QStringLiteral(".csv"))),
                                                filtros.join(QStringLiteral(";;")), &elegido);
    if (ruta.isEmpty())
        return;
    // Turns the chosen filter back into its convention. If no text matches, the one of the system
    // locale stays.
    for (const exportar::ConvencionCsv &c : exportar::kConvencionesCsv) {
        if (elegido == QString::fromUtf8(c.filtro))
            convencion = &c;
    }
    // An empty text means that the file was written; otherwise it is the message to show.
    const QString error = escritura::escribir(ruta, exportar::csv(e->datos(), *convencion));
    if (!error.isEmpty())
        avisar(padre, error);
    else
        accesible::anunciar(padre, QStringLiteral("Estudio exportado en «%1».").arg(QDir::toNativeSeparators(ruta)));
}

void exportarExcel(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return;
    const QString ruta =
        archivos::pedirArchivo(padre, true, QStringLiteral("Exportar a Excel"),
                               QDir(carpetaInicial()).filePath(nombreSugerido(QStringLiteral(".xlsx"))),
                               QStringLiteral("Libro de Excel (*.xlsx)"));
    if (ruta.isEmpty())
        return;
    // Checked after the file is chosen because the message names it. Nothing has been written at
    // this point.
    if (const QString falta = exportar::faltaEscritor(); !falta.isEmpty()) {
        avisar(padre, escritura::mensaje(ruta, falta));
        return;
    }
    // No value means that the workbook could not be prepared, and then nothing is written to
    // `ruta`. That failure and one in writing end in the same `error`, so the lines below report
    // both alike.
    const std::optional<QByteArray> libro = exportar::libro(e->datos());
    const QString error =
        libro ? escritura::escribir(ruta, *libro)
              : escritura::mensaje(ruta, QStringLiteral("no se pudo preparar el libro en la carpeta temporal "
                                                        "(¿el disco está lleno?)"));
    if (!error.isEmpty())
        avisar(padre, error);
    else
        accesible::anunciar(padre, QStringLiteral("Estudio exportado en «%1».").arg(QDir::toNativeSeparators(ruta)));
}

void acercaDe(QWidget *padre)
{
    // QUILMAR_VERSION has to expand to a plain string literal, since QStringLiteral builds its
    // text at compile time.
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Acerca de Quilmar"),
                     QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION)), QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("acerca_de"));
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.setInformativeText(
        QStringLiteral("Da el peso o la fuerza máxima recomendada para una tarea de manejo manual de materiales: "
                       "levantar o bajar, acarrear, empujar o jalar, a una o a dos manos. Los valores salen de "
                       "tablas de pesos y fuerzas recomendados que vienen dentro del programa, propias de cada "
                       "actividad y de la población que nombra el título de cada resultado, en libras; algunas "
                       "evaluaciones aplican un factor de reducción.\n\n"
                       "Los estudios reúnen las evaluaciones de un puesto de trabajo, se guardan en archivos "
                       ".quilmar y se exportan en CSV o a Excel.\n\n"
                       "Licencia: GPL-3.0-or-later (GNU General Public License, versión 3 o posterior). Este "
                       "programa se distribuye sin ninguna garantía."));
    caja.exec();
}

namespace {

// The open study, or a new one with the report's fields when none is.
Estudio *estudioParaAgregar(const informe::Informe &informe)
{
    // The result is not null after this, and callers use it without a test. estudio::abrir takes
    // ownership of the new study, so the pointer returned is borrowed and must not be deleted.
    if (!estudio::actual()) {
        DatosEstudio datos;
        datos.unidad = enKilogramos(sesion().unidad_medida) ? 1 : 0;
        datos.empresa = informe.campos.empresa;
        datos.evaluador = informe.campos.evaluador;
        estudio::abrir(std::make_unique<Estudio>(datos));
    }
    return estudio::actual();
}

void avisarAgregar(QWidget *padre, const QString &texto)
{
    // exec waits until the box is closed, and only then is the window activated. `padre` must be a
    // real widget, because its window is asked for afterwards.
    QMessageBox caja(QMessageBox::Information, estudio::tituloDialogos(), texto, QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("aviso_agregar"));
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
    // The input back to the report, whatever the desktop picks.
    padre->window()->activateWindow();
}

// The open study window, opened over `padre` when it is not.
VentanaEstudio *estudioEnPantalla(QWidget *padre)
{
    // verEstudio does nothing without an open study, so the result can be null and callers test
    // it.
    verEstudio(padre);
    return ventanaEstudio() && ventanaEstudio()->isVisible() ? ventanaEstudio().data() : nullptr;
}

} // namespace

bool agregar(QWidget *padre, const EvaluacionEstudio &evaluacion)
{
    // Three cases follow from the index and the comparison. A record not found, as in a study just
    // created, is added at once; one found with an equal report is only announced; one found with,
    // say, another load leads to the question.
    Estudio *e = estudioParaAgregar(evaluacion.informe);
    const int i = e->indiceDe(evaluacion.registro());
    if (i >= 0 && e->evaluaciones()[i].informe == evaluacion.informe) {
        avisarAgregar(padre, QStringLiteral("Esta evaluación ya está en el estudio."));
        return false;
    }
    if (i >= 0) {
        const QString boton =
            preguntar(padre, "pregunta_reemplazar", QMessageBox::Question,
                      QStringLiteral("¿Reemplazar la evaluación del estudio con estos datos?"),
                      {{"cb_reemplazar", QStringLiteral("&Reemplazar"), QMessageBox::AcceptRole},
                       {"cb_agregar_nueva", QStringLiteral("Añadir como &nueva"), QMessageBox::AcceptRole},
                       dialogo_estudio::cancelar()});
        if (boton == u"cb_reemplazar") {
            // In the study window, where "Deshacer" brings the old one back.
            if (VentanaEstudio *v = estudioEnPantalla(padre))
                v->reemplazar(i, evaluacion);
            // Leaves before the closing message, which speaks of an evaluation added and of the
            // new count; a replacement does not change the count.
            return true;
        }
        // Cancel and closing the dialog leave the study as it was. No study was created on the
        // way, since the record was found in one already open.
        if (boton != u"cb_agregar_nueva")
            return false;
        // Another evaluation of the same answers: a moment of its own.
        EvaluacionEstudio nueva = evaluacion;
        nueva.informe.registro.momento = QDateTime::currentDateTime();
        e->agregar(nueva);
    } else {
        e->agregar(evaluacion);
    }
    avisarAgregar(padre, QStringLiteral("La evaluación se añadió al estudio; ahora tiene %1.")
                             .arg(resumen::cuantasEvaluaciones(e->evaluaciones().size())));
    return true;
}

void agregarOriginal(const informe::Informe &original)
{
    // Added without a question or a search for the record, so the caller must know that the study
    // does not hold it yet; otherwise it would be in there twice.
    EvaluacionEstudio e;
    e.informe = original;
    estudioParaAgregar(original)->agregar(e);
}

void ponerDeshacerOriginal(VentanaInforme *ventana, const informe::Informe &original)
{
    ventana->ponerEstado(QStringLiteral("El original se añadió al estudio."));
    QPushButton *boton = ventana->agregarBoton(QStringLiteral("&Deshacer"), QStringLiteral("cb_deshacer_original"));
    // Works out from the study whether the button applies: original there and proposal not,
    // enabled; both there, or the original gone, disabled. The proposal is read from the window at
    // each call, while `original` is a copy held by the lambda.
    const auto mostrar = [ventana, boton, original] {
        // Once its proposal is in the study too, the original stays: the
        // study window removes either.
        const Estudio *e = estudio::actual();
        const int i = e ? e->indiceDe(original.registro) : -1;
        const bool propuesta = e && e->indiceDe(ventana->informeActual().registro) >= 0;
        boton->setEnabled(i >= 0 && !propuesta);
    };
    // Run once for the state at opening, then after each change that the study signals. The button
    // is the context of that connection, so it ends with the button.
    mostrar();
    if (Estudio *e = estudio::actual())
        QObject::connect(e, &Estudio::cambiado, boton, mostrar);
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana, boton, original] {
        Estudio *e = estudio::actual();
        // The index is looked up at the click, not kept from before, because evaluations may have
        // been added or removed since. If the original is already gone, nothing happens.
        const int i = e ? e->indiceDe(original.registro) : -1;
        if (i < 0)
            return;
        e->quitar(i);
        boton->setEnabled(false);
        ventana->ponerEstado(QStringLiteral("El original se quitó del estudio."));
    });
}

namespace {

// A load typed wrong is not left out silently: it is put right first. True
// when the report's loads may be kept.
bool cargaValida(VentanaInforme *ventana)
{
    // An empty text means that there is nothing wrong with the load. A reason without a final full
    // stop gets one, because another sentence follows it in the message: "fuera de rango" becomes
    // "fuera de rango."
    QString motivo = ventana->errorCarga();
    if (motivo.isEmpty())
        return true;
    if (!motivo.endsWith(u'.'))
        motivo += u'.';
    avisar(ventana, QStringLiteral("La carga real no es válida: %1 Corríjala o bórrela antes de "
                                   "añadir la evaluación al estudio.")
                        .arg(motivo));
    return false;
}

// The report as it stands, put by `hacer` into the study window (opened
// over it) at the study's evaluation of record `original`, which must have
// a measure when `conMedida`. False, and why said, when a load typed is
// not valid or that evaluation is not there (`falta`).
bool alEstudio(VentanaInforme *ventana, const Registro &original, bool conMedida, const QString &falta,
               void (VentanaEstudio::*hacer)(int, const EvaluacionEstudio &))
{
    // The checks run before any window opens: first the load, which the user can correct in this
    // report, then the place in the study. With `conMedida`, an evaluation that is there but has
    // lost its measure is refused like one that is missing.
    if (!cargaValida(ventana))
        return false;
    const Estudio *e = estudio::actual();
    const int i = e ? e->indiceDe(original) : -1;
    if (i < 0 || (conMedida && !e->evaluaciones()[i].medida)) {
        avisar(ventana, falta);
        return false;
    }
    EvaluacionEstudio nueva;
    // The report is read before the study window opens over it, so it holds what is on the screen
    // at the click. The index found above still applies, as the study has not been changed in
    // between.
    nueva.informe = ventana->informeActual();
    verEstudio(ventana);
    if (ventanaEstudio() && ventanaEstudio()->isVisible())
        (ventanaEstudio()->*hacer)(i, nueva);
    return true;
}

} // namespace

void ponerBotonAgregar(VentanaInforme *ventana)
{
    QPushButton *boton = ventana->agregarBoton(QStringLiteral("&Añadir al estudio"), QStringLiteral("cb_agregar"));
    // The report is read at each click, not when the button is made, so loads and fields typed
    // later are included. The button stays enabled: a second click with nothing changed ends in
    // agregar's message that the evaluation is already there.
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana] {
        if (!cargaValida(ventana))
            return;
        EvaluacionEstudio e;
        e.informe = ventana->informeActual();
        agregar(ventana, e);
    });
}

void ponerBotonReevaluacion(VentanaInforme *ventana, const Registro &original)
{
    ventana->ponerEstado(QStringLiteral("Comprobación de la medida: «Añadir al estudio» la guarda como la "
                                        "reevaluación de la tarea."));
    QPushButton *boton =
        ventana->agregarBoton(QStringLiteral("&Añadir al estudio"), QStringLiteral("cb_agregar_reevaluacion"));
    // `original` is captured by value, because the reference passed in may be gone by the time of
    // the click. After a refusal the button stays enabled, so the user can correct the load and
    // try again.
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana, boton, original] {
        if (!alEstudio(ventana, original, true,
                       QStringLiteral("La evaluación cuya medida se comprobaba ya no está en el estudio abierto, "
                                      "o ya no tiene medida."),
                       &VentanaEstudio::agregarReevaluacion))
            return;
        boton->setEnabled(false); // done: the study window undoes it
        ventana->ponerEstado(QStringLiteral("La reevaluación se añadió al estudio."));
    });
}

void ponerBotonReemplazar(VentanaInforme *ventana, const Registro &original)
{
    QPushButton *boton =
        ventana->agregarBoton(QStringLiteral("Reempla&zar en el estudio"), QStringLiteral("cb_reemplazar"));
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana, boton, original] {
        // No measure is needed to replace an evaluation, hence the false. The button is switched
        // off only on success, as a refused load can be corrected and sent again.
        if (alEstudio(ventana, original, false,
                      QStringLiteral("La evaluación que se corregía ya no está en el estudio abierto."),
                      &VentanaEstudio::reemplazar))
            boton->setEnabled(false); // done: the study window undoes it
    });
}

} // namespace acciones
