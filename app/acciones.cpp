// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/acciones.h"

#include "estudio/archivo.h"
#include "estudio/estudio.h"
#include "estudio/resumen.h"
#include "estudio/ventanaestudio.h"
#include "exportar/csv.h"
#include "exportar/libro.h"
#include "informe/ventanainforme.h"
#include "base/archivos.h"
#include "base/controles.h"
#include "app/pdemater.h"
#include "app/sesion.h"
#include "base/escritura.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "guia/ventanaguia.h"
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
    static QPointer<VentanaEstudio> ventana;
    return ventana;
}

} // namespace

namespace acciones {
namespace {

// Where the open study's file dialogs start: beside its file, else in Documents.
QString carpetaInicial()
{
    const Estudio *e = estudio::actual();
    if (e && !e->ruta().isEmpty())
        return QFileInfo(e->ruta()).absolutePath();
    return archivos::carpetaDocumentos();
}

void avisar(QWidget *padre, const QString &mensaje)
{
    QMessageBox caja(QMessageBox::Warning, estudio::tituloDialogos(), mensaje, QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("aviso_estudio"));
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
    padre->window()->activateWindow();
}

// A button of a question: its name, its caption, its role.
struct Boton {
    const char *nombre;
    QString texto;
    QMessageBox::ButtonRole papel;
};

// Asks `texto` in a message box named `nombre` with `botones` in order; the
// one numbered `predeterminado` is the default, the last (a cancel) is
// Escape's. The name of the button pressed.
QString preguntar(QWidget *padre, const char *nombre, QMessageBox::Icon icono, const QString &texto,
                  const QList<Boton> &botones, int predeterminado = 0)
{
    QMessageBox caja(icono, estudio::tituloDialogos(), texto, QMessageBox::NoButton, padre);
    caja.setObjectName(QLatin1String(nombre));
    QList<QPushButton *> pulsables;
    for (const Boton &b : botones) {
        pulsables << caja.addButton(b.texto, b.papel);
        pulsables.last()->setObjectName(QLatin1String(b.nombre));
    }
    caja.setDefaultButton(pulsables[predeterminado]);
    caja.setEscapeButton(pulsables.last());
    caja.exec();
    padre->window()->activateWindow();
    return caja.clickedButton() ? caja.clickedButton()->objectName() : QString();
}

const Boton kCancelar{"cb_cancelar", QStringLiteral("Cancelar"), QMessageBox::RejectRole};

// A file name made from the study's name, without what a file name
// cannot hold.
QString nombreSugerido(const QString &extension)
{
    const Estudio *e = estudio::actual();
    QString nombre = e ? e->datos().nombre.simplified() : QString();
    nombre.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
    if (nombre.isEmpty())
        nombre = QStringLiteral("Estudio");
    return nombre + extension;
}

// What to do with a file that changed on the disk since it was read or
// saved here (another program wrote it).
enum class AnteCambio { Reemplazar, GuardarComo, Cancelar };

AnteCambio preguntarCambiado(QWidget *padre, const QString &ruta)
{
    const QString boton = preguntar(
        padre, "pregunta_cambiado", QMessageBox::Warning,
        QStringLiteral("El archivo «%1» cambió en el disco desde que se abrió o se guardó aquí: otro programa lo "
                       "modificó. Si lo reemplaza, esos cambios se pierden.")
            .arg(QDir::toNativeSeparators(ruta)),
        {{"cb_reemplazar", QStringLiteral("&Reemplazarlo"), QMessageBox::DestructiveRole},
         {"cb_guardar_como", QStringLiteral("Guardar &como..."), QMessageBox::AcceptRole},
         kCancelar},
        1);
    if (boton == u"cb_reemplazar")
        return AnteCambio::Reemplazar;
    return boton == u"cb_guardar_como" ? AnteCambio::GuardarComo : AnteCambio::Cancelar;
}

bool guardarEn(QWidget *padre, const QString &ruta)
{
    Estudio *e = estudio::actual();
    const QString destino = QFileInfo(ruta).absoluteFilePath();
    const bool mismoArchivo = destino == e->ruta();
    // Into a file another program has open, never.
    archivo_estudio::Bloqueo bloqueo;
    if (!mismoArchivo || !e->bloqueado()) {
        bloqueo = archivo_estudio::bloquear(destino);
        if (!bloqueo.otro.isEmpty()) {
            avisar(padre, escritura::mensaje(destino, QStringLiteral("ese estudio está abierto en otro programa (%1)")
                                                          .arg(bloqueo.otro)));
            return false;
        }
    }
    if (mismoArchivo) {
        const QByteArray enDisco = archivo_estudio::firmaEnDisco(destino);
        if (!enDisco.isEmpty() && !e->firma().isEmpty() && enDisco != e->firma()) {
            switch (preguntarCambiado(padre, destino)) {
            case AnteCambio::Reemplazar:
                break;
            case AnteCambio::GuardarComo:
                return guardarComo(padre);
            case AnteCambio::Cancelar:
                return false;
            }
        }
    }
    QByteArray firma;
    const QString error = archivo_estudio::guardar(destino, e->datos(), &firma);
    if (!error.isEmpty()) {
        avisar(padre, error);
        return false;
    }
    if (bloqueo.archivo || !mismoArchivo)
        e->ponerBloqueo(std::move(bloqueo.archivo));
    e->ponerSoloLectura(false);
    e->guardadoEn(destino, firma);
    return true;
}

} // namespace

QMenuBar *crearBarra(QWidget *ventana)
{
    auto *barra = new QMenuBar(ventana);
    barra->setObjectName(QStringLiteral("barra_menu"));
    ponerTextoFijo(barra);
    QMenu *menuEstudio = barra->addMenu(QStringLiteral("&Estudio"));
    menuEstudio->setObjectName(QStringLiteral("menu_estudio"));
    const auto accion = [ventana, menuEstudio](const char *nombre, const QString &texto,
                                              QKeySequence tecla, void (*hacer)(QWidget *)) {
        QAction *a = menuEstudio->addAction(texto, ventana, [ventana, hacer] { hacer(ventana); });
        a->setObjectName(QLatin1String(nombre));
        a->setShortcut(tecla);
        return a;
    };
    accion("accion_nuevo", QStringLiteral("&Nuevo"), QKeySequence::New, &nuevo);
    accion("accion_abrir", QStringLiteral("&Abrir..."), QKeySequence::Open, &abrir);
    accion("accion_guardar", QStringLiteral("&Guardar"), QKeySequence::Save,
           [](QWidget *p) { guardar(p); });
    accion("accion_guardar_como", QStringLiteral("Guardar &como..."), QKeySequence::SaveAs,
           [](QWidget *p) { guardarComo(p); });
    menuEstudio->addSeparator();
    accion("accion_ver", QStringLiteral("&Ver estudio..."), {}, &verEstudio);
    accion("accion_csv", QStringLiteral("&Exportar CSV..."), {}, &exportarCsv);
    accion("accion_excel", QStringLiteral("Exportar a E&xcel..."), {}, &exportarExcel);
    // Saving and showing need a study.
    QObject::connect(menuEstudio, &QMenu::aboutToShow, menuEstudio, [menuEstudio] {
        const bool hay = estudio::actual() != nullptr;
        for (const char *nombre :
             {"accion_guardar", "accion_guardar_como", "accion_ver", "accion_csv", "accion_excel"})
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
    QAction *acerca = ayuda->addAction(QStringLiteral("&Acerca de Quilmar"), ventana,
                                       [ventana] { acercaDe(ventana); });
    acerca->setObjectName(QStringLiteral("accion_acerca"));
    return barra;
}

bool guardarCambios(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e || !e->modificado())
        return true;
    const QString boton = preguntar(padre, "pregunta_guardar", QMessageBox::Question,
                                    QStringLiteral("¿Guardar los cambios del estudio?"),
                                    {{"cb_guardar", QStringLiteral("&Guardar"), QMessageBox::AcceptRole},
                                     {"cb_no_guardar", QStringLiteral("&No guardar"), QMessageBox::DestructiveRole},
                                     kCancelar});
    if (boton == u"cb_guardar")
        return guardar(padre);
    return boton == u"cb_no_guardar";
}

bool enElEstudio(const informe::Informe &informe)
{
    const Estudio *e = estudio::actual();
    const int i = e ? e->indiceDe(informe.registro) : -1;
    if (i < 0)
        return false;
    const informe::Informe &guardado = e->evaluaciones()[i].informe;
    return guardado.carga == informe.carga && guardado.sostenida == informe.sostenida;
}

bool antesDeTerminar(QWidget *padre)
{
    std::optional<informe::Informe> &pendiente = sesion().informeSinGuardar;
    if (pendiente && !enElEstudio(*pendiente)) {
        const QString boton = preguntar(
            padre, "pregunta_informe", QMessageBox::Question,
            QStringLiteral("El informe de «%1» tiene una carga real que no se añadió al estudio ni se imprimió, "
                           "guardó o copió. ¿Añadirlo al estudio antes de salir?")
                .arg(redaccion::titulo(pendiente->registro)),
            {{"cb_agregar", QStringLiteral("&Añadir al estudio"), QMessageBox::AcceptRole},
             {"cb_no_agregar", QStringLiteral("&No añadir"), QMessageBox::DestructiveRole},
             kCancelar});
        if (boton != u"cb_agregar" && boton != u"cb_no_agregar")
            return false;
        if (boton == u"cb_agregar") {
            if (!estudio::actual()) {
                DatosEstudio datos;
                datos.unidad = enKilogramos(sesion().unidad_medida) ? 1 : 0;
                datos.empresa = pendiente->campos.empresa;
                datos.evaluador = pendiente->campos.evaluador;
                estudio::abrir(std::make_unique<Estudio>(datos));
            }
            EvaluacionEstudio e;
            e.informe = *pendiente;
            // The same evaluation already in the study takes the loads typed since.
            if (const int i = estudio::actual()->indiceDe(e.informe.registro); i >= 0) {
                estudio::actual()->quitar(i);
                estudio::actual()->insertar(i, e);
            } else {
                estudio::actual()->agregar(e);
            }
        }
        pendiente.reset();
    }
    return guardarCambios(padre);
}

void nuevo(QWidget *padre)
{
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
    const QString ruta = archivos::pedirArchivo(padre, false, QStringLiteral("Abrir estudio"), carpetaInicial(),
                                      QStringLiteral("Estudios de Quilmar (*.quilmar)"));
    if (!ruta.isEmpty())
        abrirArchivo(padre, ruta);
}

bool abrirArchivo(QWidget *padre, const QString &ruta)
{
    QByteArray firma;
    auto leido = archivo_estudio::leer(ruta, &firma);
    if (const QString *error = std::get_if<QString>(&leido)) {
        avisar(padre, *error);
        return false;
    }
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    // The study open again from its own file keeps its lock.
    archivo_estudio::Bloqueo bloqueo;
    if (Estudio *abierto = estudio::actual(); abierto && abierto->ruta() == absoluta && abierto->bloqueado())
        bloqueo.archivo = abierto->soltarBloqueo();
    else
        bloqueo = archivo_estudio::bloquear(absoluta);
    auto nuevo = std::make_unique<Estudio>(std::move(std::get<DatosEstudio>(leido)), absoluta, firma);
    nuevo->ponerBloqueo(std::move(bloqueo.archivo));
    nuevo->ponerSoloLectura(!bloqueo.otro.isEmpty());
    estudio::abrir(std::move(nuevo));
    if (!bloqueo.otro.isEmpty()) {
        avisar(padre, QStringLiteral("El estudio «%1» está abierto en otro programa (%2). Se abre solo para "
                                     "leer: sus cambios se pueden guardar en otro archivo con «Guardar como...».")
                          .arg(QDir::toNativeSeparators(absoluta), bloqueo.otro));
    }
    int distintas = 0;
    for (const EvaluacionEstudio &e : estudio::actual()->evaluaciones())
        distintas += e.diferencias.isEmpty() ? 0 : 1;
    if (distintas > 0) {
        avisar(padre, QStringLiteral("En el estudio «%1», %2 de %3 evaluaciones guardan valores que no son "
                                     "los que dan las tablas del programa para sus respuestas. Se muestran "
                                     "tal como están guardados, marcados en la columna «Nota».")
                          .arg(QDir::toNativeSeparators(absoluta))
                          .arg(distintas)
                          .arg(estudio::actual()->evaluaciones().size()));
    }
    verEstudio(padre);
    return true;
}

void alArrancar(const QStringList &argumentos)
{
    if (argumentos.size() < 2 || !ventanas::menu())
        return;
    const QString ruta = argumentos.at(1);
    QTimer::singleShot(0, ventanas::menu(), [ruta] {
        if (QWidget *menu = ventanas::menu())
            abrirArchivo(menu, ruta);
    });
}

bool guardar(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return true;
    if (e->ruta().isEmpty() || e->soloLectura())
        return guardarComo(padre);
    return guardarEn(padre, e->ruta());
}

bool guardarComo(QWidget *padre)
{
    if (!estudio::actual())
        return true;
    const QString ruta = archivos::pedirArchivo(
        padre, true, QStringLiteral("Guardar estudio"),
        QDir(carpetaInicial()).filePath(nombreSugerido(QLatin1String(archivo_estudio::kExtension))),
        QStringLiteral("Estudios de Quilmar (*.quilmar)"));
    return !ruta.isEmpty() && guardarEn(padre, ruta);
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
    auto *ventana = new VentanaEstudio(estudio::actual(), padre);
    ventanaEstudio() = ventana;
    QObject::connect(ventana, &VentanaEstudio::exportarExcel, ventana, [ventana] { exportarExcel(ventana); });
    QObject::connect(ventana, &VentanaEstudio::editar, ventana, [ventana](int i) {
        const Estudio *e = estudio::actual();
        if (!e || i < 0 || i >= e->evaluaciones().size())
            return;
        const EvaluacionEstudio evaluacion = e->evaluaciones()[i];
        const qint16 unidad = e->datos().unidad;
        ventana->close();
        editar(evaluacion, unidad);
    });
    ventana->open();
}

void exportarCsv(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return;
    QStringList filtros;
    for (const exportar::ConvencionCsv &c : exportar::kConvencionesCsv)
        filtros << QString::fromUtf8(c.filtro);
    const exportar::ConvencionCsv *convencion = &exportar::convencionDe(QLocale::system());
    QString elegido = QString::fromUtf8(convencion->filtro);
    const QString ruta = archivos::pedirArchivo(padre, true, QStringLiteral("Exportar CSV"),
                                                QDir(carpetaInicial()).filePath(nombreSugerido(QStringLiteral(".csv"))),
                                                filtros.join(QStringLiteral(";;")), &elegido);
    if (ruta.isEmpty())
        return;
    for (const exportar::ConvencionCsv &c : exportar::kConvencionesCsv) {
        if (elegido == QString::fromUtf8(c.filtro))
            convencion = &c;
    }
    const QString error = escritura::escribir(ruta, exportar::csv(e->datos(), *convencion));
    if (!error.isEmpty())
        avisar(padre, error);
}

void exportarExcel(QWidget *padre)
{
    const Estudio *e = estudio::actual();
    if (!e)
        return;
    const QString ruta = archivos::pedirArchivo(padre, true, QStringLiteral("Exportar a Excel"),
                                                QDir(carpetaInicial()).filePath(nombreSugerido(QStringLiteral(".xlsx"))),
                                                QStringLiteral("Libro de Excel (*.xlsx)"));
    if (ruta.isEmpty())
        return;
    if (const QString falta = exportar::faltaEscritor(); !falta.isEmpty()) {
        avisar(padre, escritura::mensaje(ruta, falta));
        return;
    }
    const std::optional<QByteArray> libro = exportar::libro(e->datos());
    const QString error =
        libro ? escritura::escribir(ruta, *libro)
              : escritura::mensaje(ruta, QStringLiteral("no se pudo preparar el libro en la carpeta temporal "
                                                        "(¿el disco está lleno?)"));
    if (!error.isEmpty())
        avisar(padre, error);
}

void acercaDe(QWidget *padre)
{
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Acerca de Quilmar"),
                     QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION)), QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("acerca_de"));
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.setInformativeText(QStringLiteral(
        "Da el peso o la fuerza máxima recomendada para una tarea de manejo manual de materiales: "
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

bool agregar(QWidget *padre, const EvaluacionEstudio &evaluacion)
{
    if (!estudio::actual()) {
        DatosEstudio datos;
        datos.unidad = enKilogramos(sesion().unidad_medida) ? 1 : 0;
        datos.empresa = evaluacion.informe.campos.empresa;
        datos.evaluador = evaluacion.informe.campos.evaluador;
        estudio::abrir(std::make_unique<Estudio>(datos));
    }
    Estudio *e = estudio::actual();
    const bool agregada = e->agregar(evaluacion);
    QMessageBox caja(QMessageBox::Information, estudio::tituloDialogos(),
                     agregada ? QStringLiteral("La evaluación se añadió al estudio; ahora tiene %1.")
                                    .arg(resumen::cuantasEvaluaciones(e->evaluaciones().size()))
                              : QStringLiteral("Esta evaluación ya está en el estudio."),
                     QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("aviso_agregar"));
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
    // The input back to the report, whatever the desktop picks.
    padre->window()->activateWindow();
    return agregada;
}

namespace {

// A load typed wrong is not left out silently: it is put right first. True
// when the report's loads may be kept.
bool cargaValida(VentanaInforme *ventana)
{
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

} // namespace

void ponerBotonAgregar(VentanaInforme *ventana)
{
    QPushButton *boton = ventana->agregarBoton(QStringLiteral("&Añadir al estudio"), QStringLiteral("cb_agregar"));
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana] {
        if (!cargaValida(ventana))
            return;
        EvaluacionEstudio e;
        e.informe = ventana->informeActual();
        agregar(ventana, e);
    });
}

void ponerBotonReemplazar(VentanaInforme *ventana, const Registro &original)
{
    QPushButton *boton =
        ventana->agregarBoton(QStringLiteral("Reempla&zar en el estudio"), QStringLiteral("cb_reemplazar"));
    QObject::connect(boton, &QPushButton::clicked, ventana, [ventana, boton, original] {
        if (!cargaValida(ventana))
            return;
        Estudio *e = estudio::actual();
        const int i = e ? e->indiceDe(original) : -1;
        if (i < 0) {
            avisar(ventana, QStringLiteral("La evaluación que se corregía ya no está en el estudio abierto."));
            return;
        }
        EvaluacionEstudio nueva;
        nueva.informe = ventana->informeActual();
        verEstudio(ventana);
        if (ventanaEstudio() && ventanaEstudio()->isVisible())
            ventanaEstudio()->reemplazar(i, nueva);
        boton->setEnabled(false); // done: the study window undoes it
    });
}

} // namespace acciones
