// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/preguntasventana.h"

#include "base/archivos.h"
#include "estudio/estudio.h"

#include <QDir>
#include <QPushButton>
#include <QWidget>

namespace dialogo_estudio {

// Asks the study's questions in message boxes and file dialogs and turns what was pressed into the
// answers the caller expects. Each question passes its buttons to preguntar, which returns the
// object name of the one pressed; the question compares that name with its own and takes whatever
// is left, no button included, as cancel. The names in a button list and in the comparisons below
// it must therefore stay the same, and the cancel made here has to come last, since preguntar
// gives Escape to the last button.
Boton cancelar()
{
    return {"cb_cancelar", QStringLiteral("Cancelar"), QMessageBox::RejectRole};
}

QString preguntar(QWidget *padre, const char *nombre, QMessageBox::Icon icono, const QString &texto,
                  const QList<Boton> &botones, int predeterminado)
{
    QMessageBox caja(icono, estudio::tituloDialogos(), texto, QMessageBox::NoButton, padre);
    caja.setObjectName(QLatin1String(nombre));
    QList<QPushButton *> pulsables;
    for (const Boton &b : botones) {
        pulsables << caja.addButton(b.texto, b.papel);
        pulsables.last()->setObjectName(QLatin1String(b.nombre));
    }
    // `botones` must hold at least one button and `predeterminado` must be a position in it,
    // counted from 0.
    caja.setDefaultButton(pulsables[predeterminado]);
    caja.setEscapeButton(pulsables.last());
    caja.exec();
    if (padre)
        padre->window()->activateWindow();
    return caja.clickedButton() ? caja.clickedButton()->objectName() : QString();
}

void avisar(QWidget *padre, const QString &mensaje)
{
    QMessageBox caja(QMessageBox::Warning, estudio::tituloDialogos(), mensaje, QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("aviso_estudio"));
    // The standard button keeps its role; only the caption is set, so that it does not follow the
    // language of Qt's own translations.
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    caja.exec();
    if (padre)
        padre->window()->activateWindow();
}

} // namespace dialogo_estudio

namespace {

// Shared by both file dialogs, so opening and saving offer the same files.
const QString kFiltro = QStringLiteral("Estudios de Quilmar (*.quilmar)");

} // namespace

PreguntasVentana::PreguntasVentana(QWidget *padre)
    : padre_(padre)
{
}

void PreguntasVentana::avisar(const QString &mensaje)
{
    dialogo_estudio::avisar(padre_, mensaje);
}

PreguntasEstudio::AnteCambio PreguntasVentana::archivoCambiado(const QString &ruta)
{
    // The 1 at the end makes "Guardar como" the default, so Enter alone does not discard the other
    // program's changes.
    const QString boton = dialogo_estudio::preguntar(
        padre_, "pregunta_cambiado", QMessageBox::Warning,
        QStringLiteral("El archivo «%1» cambió en el disco desde que se abrió o se guardó aquí: otro programa lo "
                       "modificó. Si lo reemplaza, esos cambios se pierden.")
            .arg(QDir::toNativeSeparators(ruta)),
        {{"cb_reemplazar", QStringLiteral("&Reemplazarlo"), QMessageBox::DestructiveRole},
         {"cb_guardar_como", QStringLiteral("Guardar &como..."), QMessageBox::AcceptRole},
         dialogo_estudio::cancelar()},
        1);
    if (boton == u"cb_reemplazar")
        return AnteCambio::Reemplazar;
    return boton == u"cb_guardar_como" ? AnteCambio::GuardarComo : AnteCambio::Cancelar;
}

PreguntasEstudio::AnteCambios PreguntasVentana::guardarCambios()
{
    // No default position is given, so it is 0 and Enter saves.
    const QString boton = dialogo_estudio::preguntar(
        padre_, "pregunta_guardar", QMessageBox::Question, QStringLiteral("¿Guardar los cambios del estudio?"),
        {{"cb_guardar", QStringLiteral("&Guardar"), QMessageBox::AcceptRole},
         {"cb_no_guardar", QStringLiteral("&No guardar"), QMessageBox::DestructiveRole},
         dialogo_estudio::cancelar()});
    if (boton == u"cb_guardar")
        return AnteCambios::Guardar;
    return boton == u"cb_no_guardar" ? AnteCambios::NoGuardar : AnteCambios::Cancelar;
}

PreguntasEstudio::SinBloqueo PreguntasVentana::sinBloqueo(const QString &ruta)
{
    // Two buttons share AcceptRole here, so the role could not tell them apart; the object name
    // does.
    const QString boton = dialogo_estudio::preguntar(
        padre_, "pregunta_sin_bloqueo", QMessageBox::Warning,
        QStringLiteral("En la carpeta de «%1» no se puede escribir: este programa no puede marcar el estudio como "
                       "abierto, y sus cambios no se podrán guardar en ese archivo. Se puede abrir solo para "
                       "leer, o guardar ya en otro archivo con «Guardar como...».")
            .arg(QDir::toNativeSeparators(ruta)),
        {{"cb_solo_leer", QStringLiteral("Abrir solo para &leer"), QMessageBox::AcceptRole},
         {"cb_guardar_como", QStringLiteral("Guardar &como..."), QMessageBox::AcceptRole},
         dialogo_estudio::cancelar()});
    if (boton == u"cb_solo_leer")
        return SinBloqueo::SoloLeer;
    return boton == u"cb_guardar_como" ? SinBloqueo::GuardarComo : SinBloqueo::Cancelar;
}

QString PreguntasVentana::archivoParaAbrir(const QString &carpeta)
{
    return archivos::pedirArchivo(padre_, false, QStringLiteral("Abrir estudio"),
                                  carpeta.isEmpty() ? archivos::carpetaDocumentos() : carpeta, kFiltro);
}

QString PreguntasVentana::archivoParaGuardar(const QString &propuesta)
{
    // QDir::filePath returns an absolute path unchanged, so a `propuesta` that comes with its full
    // path keeps its own folder.
    const QString donde = QDir(archivos::carpetaDocumentos()).filePath(propuesta); // a bare name in Documents
    return archivos::pedirArchivo(padre_, true, QStringLiteral("Guardar estudio"), donde, kFiltro);
}
