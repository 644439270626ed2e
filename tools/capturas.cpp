// SPDX-License-Identifier: GPL-3.0-or-later
// quilmar_capturas FOLDER
//
// Renders the program's windows, as a user sees them, to PNG files in
// FOLDER: the activity menu with each activity selected, every step of every
// question window the menu opens, the results window each one leads to and
// its report, with the report's fields filled in.
// It drives the real windows with the mouse, taking the first option of each
// step, so it follows whatever question windows the program has; from each
// units step it also goes back one step and returns, since some pictures
// show only then. Runs headless with QT_QPA_PLATFORM=offscreen (see
// capturas.sh).

#include "base/carpeta.h"
#include "base/ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <QWidget>

namespace {

// No question window has more steps than this; a window that never reaches
// its results within it is reported instead of walked forever.
constexpr int kPasosMaximos = 12;

QTextStream &salida()
{
    static QTextStream flujo(stdout);
    return flujo;
}

void procesar()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *ventana(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == nombre)
            return w;
    }
    return nullptr;
}

// The visible top-level window other than `menos`, or null.
QWidget *otraVentana(const QWidget *menos)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != menos)
            return w;
    }
    return nullptr;
}

bool pulsar(QWidget *w, const QString &nombre)
{
    auto *boton = w ? w->findChild<QAbstractButton *>(nombre) : nullptr;
    if (!boton || !boton->isVisibleTo(w) || !boton->isEnabled())
        return false;
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    procesar();
    return true;
}

// Whether a question window is at its units step.
bool enUnidades(QWidget *asistente)
{
    auto *marco = asistente->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    return marco && marco->title() == QStringLiteral("Unidades");
}

class Capturas
{
public:
    explicit Capturas(const QDir &carpeta) : carpeta_(carpeta) {}

    // A maximised window is cut down to its controls with the margins they
    // have on the left, as it looks on a screen of its design size.
    bool guardar(QWidget *w, const QString &nombre)
    {
        procesar();
        QRect area = w->rect();
        if (w->isMaximized()) {
            const QRect controles = w->childrenRect();
            const int margen = controles.left();
            area &= QRect(0, 0, controles.right() + 1 + margen, controles.bottom() + 1 + margen);
        }
        const QString archivo = carpeta_.filePath(nombre + QStringLiteral(".png"));
        if (!w->grab(area).save(archivo)) {
            salida() << "cannot write " << archivo << Qt::endl;
            return false;
        }
        salida() << archivo << Qt::endl;
        return true;
    }

    // The menu with `actividad` selected, then the windows it leads to.
    bool actividad(int actividad)
    {
        ventanas::mostrarMenu();
        QWidget *menu = ventana(QStringLiteral("PDEMATER"));
        if (!menu || !pulsar(menu, QStringLiteral("Option1(%1)").arg(actividad)))
            return fallo(QStringLiteral("the menu cannot select activity %1").arg(actividad));
        if (!guardar(menu, QStringLiteral("PDEMATER-%1").arg(actividad)))
            return false;
        if (!pulsar(menu, QStringLiteral("cb_continuar")))
            return fallo(QStringLiteral("Continuar cannot be pressed"));
        QPointer<QWidget> asistente = otraVentana(menu);
        if (!asistente) {
            salida() << "activity " << actividad << " opens no window" << Qt::endl;
            return true;
        }
        const QString nombre = asistente->objectName();
        bool volvio = false;
        for (int paso = 1; paso <= kPasosMaximos; ++paso) {
            if (!guardar(asistente, QStringLiteral("%1-paso%2").arg(nombre).arg(paso)))
                return false;
            // Some questions show their picture only when Back comes to them
            // from the units step: once there, go back one step and return.
            if (!volvio && enUnidades(asistente) && paso > 1) {
                volvio = true;
                if (!pulsar(asistente, QStringLiteral("cb_anterior")))
                    return fallo(nombre + QStringLiteral(": Back cannot be pressed"));
                if (!guardar(asistente,
                             QStringLiteral("%1-paso%2-al-volver").arg(nombre).arg(paso - 1)))
                    return false;
                if (!pulsar(asistente, QStringLiteral("cb_siguiente")) || !enUnidades(asistente))
                    return fallo(nombre + QStringLiteral(": Next does not return to the units"));
            }
            if (!pulsar(asistente, QStringLiteral("cb_siguiente")))
                return fallo(nombre + QStringLiteral(": Next cannot be pressed"));
            if (QWidget *respuestas = ventana(QStringLiteral("Respuestas")))
                return resultados(respuestas, nombre);
            if (!asistente)
                return fallo(nombre + QStringLiteral(" closed without showing the results"));
        }
        return fallo(nombre + QStringLiteral(" shows no results after %1 steps").arg(kPasosMaximos));
    }

private:
    bool resultados(QWidget *respuestas, const QString &asistente)
    {
        if (!guardar(respuestas, QStringLiteral("Respuestas-%1").arg(asistente)))
            return false;
        if (!pulsar(respuestas, QStringLiteral("cb_unidades")))
            return fallo(QStringLiteral("Cambiar Unidades cannot be pressed"));
        if (!guardar(respuestas, QStringLiteral("Respuestas-%1-unidades").arg(asistente)))
            return false;
        return informe(respuestas, asistente);
    }

    // The report of the evaluation, its fields filled in as an ergonomist
    // would, with a real load (and a second force where there are two).
    bool informe(QWidget *respuestas, const QString &asistente)
    {
        if (!pulsar(respuestas, QStringLiteral("cb_informe")))
            return fallo(QStringLiteral("Informe cannot be pressed"));
        QWidget *informe = ventana(QStringLiteral("Informe"));
        if (!informe)
            return fallo(QStringLiteral("the report does not open"));
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("empresa"), QStringLiteral("Almacén central, área de expedición")},
            {QStringLiteral("puesto"), QStringLiteral("Preparación de pedidos")},
            {QStringLiteral("evaluador"), QStringLiteral("Ana Núñez")},
            {QStringLiteral("carga"), QStringLiteral("12,5")},
            {QStringLiteral("sostenida"), QStringLiteral("9,2")},
        };
        for (const auto &[nombre, texto] : campos) {
            if (auto *campo = informe->findChild<QLineEdit *>(nombre))
                campo->setText(texto);
        }
        if (auto *o = informe->findChild<QPlainTextEdit *>(QStringLiteral("observaciones")))
            o->setPlainText(QStringLiteral("Cajas de 40 x 30 cm sin asas."));
        bool bien = guardar(informe, QStringLiteral("Informe-%1").arg(asistente));
        // A load above the value: the changes that bring it within.
        for (const auto &[nombre, texto] : {qMakePair(QStringLiteral("carga"), QStringLiteral("35")),
                                            qMakePair(QStringLiteral("sostenida"), QStringLiteral("25"))}) {
            if (auto *campo = informe->findChild<QLineEdit *>(nombre))
                campo->setText(texto);
        }
        bien = guardar(informe, QStringLiteral("Informe-%1-cambios").arg(asistente)) && bien;
        informe->close();
        procesar();
        return bien;
    }

    bool fallo(const QString &texto)
    {
        salida() << "error: " << texto << Qt::endl;
        return false;
    }

    QDir carpeta_;
};

// The offscreen platform cannot raise windows, and says so each time.
QtMessageHandler mensajeAnterior = nullptr;

void mensaje(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (!texto.contains(QStringLiteral("does not support raise()")))
        mensajeAnterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char *argv[])
{
    mensajeAnterior = qInstallMessageHandler(mensaje);
    QApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 2) {
        salida() << "usage: quilmar_capturas FOLDER" << Qt::endl;
        return 2;
    }
    const QDir carpeta(argumentos.at(1));
    if (!carpeta.mkpath(QStringLiteral("."))) {
        salida() << "cannot make " << carpeta.path() << Qt::endl;
        return 1;
    }
    fijarCarpetaDibujos(QStringLiteral(QUILMAR_FUENTE_DIBUJOS));
    ventanas::alTerminar([] {}); // ending only unloads the windows

    Capturas capturas(carpeta);
    bool bien = true;
    for (int actividad = 0; actividad < 8; ++actividad) {
        bien = capturas.actividad(actividad) && bien;
        ventanas::terminar();
        procesar();
    }
    return bien ? 0 : 1;
}
