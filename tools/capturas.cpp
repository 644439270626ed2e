// SPDX-License-Identifier: GPL-3.0-or-later
// quilmar_capturas FOLDER [--comparar DOCS | --lineas DOCS]
//
// Renders the program's windows, as a user sees them, to PNG files in
// FOLDER: the activity menu with each activity selected, every step of every
// question window the menu opens, the results window each one leads to and
// its report, with the report's fields filled in, and a study of five tasks.
// It drives the real windows with the mouse, taking the first option of each
// step, so it follows whatever question windows the program has; from each
// units step it also goes back one step and returns, since some pictures
// show only then. Every window is cut to itself, as it looks on a screen of
// its design size. The pictures the README and the AppStream metadata show
// also go to FOLDER/docs under their names there; with --comparar, each of
// them is compared with the one in DOCS, and any that differs is a failure.
// Dates are fixed, so that a picture changes only when a window does.
// Runs headless with QT_QPA_PLATFORM=offscreen (see capturas.sh). With
// --lineas it walks only the activity of the menu's and the question
// windows' documented pictures, on the system's own platform, and compares
// their texts' line breaks with DOCS (made on Linux): where another system
// draws the same texts with other pixels, each text must still break into
// the same lines.

#include "actividades/evaluacion.h"
#include "app/acciones.h"
#include "app/programa.h"
#include "app/sesion.h"
#include "base/carpeta.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "estudio/estudio.h"
#include "estudio/plan.h"
#include "estudio/ventanaplan.h"
#include "results/respuestas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QUndoStack>
#include <QWidget>

namespace {

// The pictures the README and the AppStream metadata show: which window
// picture each one is, and its name in docs/.
struct Documentada {
    const char *captura;
    const char *docs;
};

static constexpr Documentada kDocumentadas[] = {
    {"PDEMATER-3", "menu"},
    {"CARRY1-paso1", "pregunta"},
    {"CARRY1-paso3", "unidades"},
    {"Respuestas-CARRY1", "resultado"},
    {"Informe-CARRY1", "informe"},
    {"Informe-L2Manos-cambios", "cambios"},
    {"Informe-CARRY1-foto", "informe-foto"},
    {"Estudio", "estudio"},
    {"PlanDeAccion", "plan"},
};

// A photo of the task, drawn: shelves with boxes in a warehouse aisle, as
// a report's photo shows one. Plain shapes, so that its picture is small.
QImage fotoDeLaTarea()
{
    QImage foto(1200, 800, QImage::Format_RGB32);
    QPainter p(&foto);
    p.fillRect(foto.rect(), QColor(226, 228, 224));              // wall
    p.fillRect(QRect(0, 600, 1200, 200), QColor(150, 146, 138)); // floor
    for (int x : {120, 640}) {
        p.fillRect(QRect(x, 120, 24, 520), QColor(36, 84, 160)); // uprights
        p.fillRect(QRect(x + 416, 120, 24, 520), QColor(36, 84, 160));
        for (int y : {250, 420, 590})
            p.fillRect(QRect(x, y, 440, 18), QColor(230, 120, 30)); // beams
        for (int y : {250, 420, 590}) {
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRect(x + 40 + c * 130, y - 100, 110, 100), QColor(181, 139, 92)); // boxes
        }
    }
    return foto;
}

// When every evaluation pictured took place.
const QDateTime kMomento(QDate(2026, 12, 22), QTime(10, 41));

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
    explicit Capturas(const QDir &carpeta)
        : carpeta_(carpeta)
    {
    }

    // A maximised window is cut down to its controls, its menu bar included,
    // with the margin they have on the left, as it looks on a screen of its
    // design size.
    bool guardar(QWidget *w, const QString &nombre)
    {
        procesar();
        QRect area = w->rect();
        if (w->isMaximized()) {
            // The controls themselves: what holds no visible control, and
            // not the menu bar, which spans any width it is given.
            QRect controles;
            for (QWidget *hijo : w->findChildren<QWidget *>()) {
                if (!hijo->isVisibleTo(w) || qobject_cast<QMenuBar *>(hijo)
                    || qobject_cast<QMenuBar *>(hijo->parentWidget()))
                    continue;
                bool hoja = true;
                for (QWidget *nieto : hijo->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    hoja = hoja && !nieto->isVisibleTo(w);
                if (hoja)
                    controles |= QRect(hijo->mapTo(w, QPoint(0, 0)), hijo->size());
            }
            const int margen = controles.left();
            area &= QRect(0, 0, controles.right() + 1 + margen, controles.bottom() + 1 + margen);
        }
        const QString archivo = carpeta_.filePath(nombre + QStringLiteral(".png"));
        if (!w->grab(area).save(archivo)) {
            salida() << "cannot write " << archivo << Qt::endl;
            return false;
        }
        salida() << archivo << Qt::endl;
        for (const Documentada &d : kDocumentadas) {
            if (nombre == QLatin1String(d.captura)) {
                const QString docs = carpeta_.filePath(QStringLiteral("docs/%1.png").arg(QLatin1String(d.docs)));
                QFile::remove(docs);
                if (!carpeta_.mkpath(QStringLiteral("docs")) || !QFile::copy(archivo, docs))
                    return fallo(QStringLiteral("cannot write ") + docs);
            }
        }
        return true;
    }

    // A study of five tasks of one workplace, worst index first.
    bool estudio()
    {
        struct Tarea {
            qint16 actividad;
            QList<qint16> opciones;
            const char *puesto;
            double carga;
            double sostenida;
        };
        static const Tarea kTareas[] = {
            {0, {1, 3, 1}, "Paletizado de cajas", 22, 0}, {3, {0, 0}, "Reparto de garrafas", 12.5, 0},
            {4, {2, 3, 1}, "Carro de pedidos", 30, 25},   {1, {0, 1, 0, 2, 0}, "Estantería alta", 4, 0},
            {2, {1, 2, 0}, "Traslado de bandejas", 0, 0},
        };
        DatosEstudio datos;
        datos.nombre = QStringLiteral("Almacén central, turno de mañana");
        datos.empresa = QStringLiteral("Almacén central, área de expedición");
        datos.evaluador = QStringLiteral("Ana Núñez");
        int minuto = 0;
        for (const Tarea &t : kTareas) {
            const std::optional<Registro> registro = evaluacion::reconstruir(t.actividad, t.opciones);
            if (!registro)
                return fallo(QStringLiteral("no evaluation for activity %1").arg(t.actividad));
            EvaluacionEstudio e;
            e.informe.registro = *registro;
            e.informe.registro.momento = kMomento.addSecs(60 * minuto++);
            e.informe.campos.empresa = datos.empresa;
            e.informe.campos.puesto = QString::fromUtf8(t.puesto);
            e.informe.campos.evaluador = datos.evaluador;
            if (t.carga > 0)
                e.informe.carga = informe::Carga{t.carga, 0};
            if (t.sostenida > 0)
                e.informe.sostenida = informe::Carga{t.sostenida, 0};
            datos.evaluaciones << e;
        }
        ventanas::mostrarMenu();
        QWidget *menu = ventana(QStringLiteral("PDEMATER"));
        if (!menu)
            return fallo(QStringLiteral("the menu does not open"));
        estudio::abrir(std::make_unique<Estudio>(datos));
        acciones::verEstudio(menu);
        procesar();
        QWidget *w = ventana(QStringLiteral("Estudio"));
        if (!w)
            return fallo(QStringLiteral("the study window does not open"));
        // As on a common laptop's screen, wider than the headless one.
        w->resize(1240, 640);
        const bool bien = guardar(w, QStringLiteral("Estudio"));
        w->close();
        procesar();
        estudio::abrir(nullptr);
        return plan(datos, menu) && bien;
    }

    // The same study's plan of action: a measure for each task over its
    // value, one of them done and checked by a re-evaluation.
    bool plan(DatosEstudio datos, QWidget *menu)
    {
        struct Decidida {
            const char *texto;
            const char *responsable;
            QDate fecha;
            double coste; // 0 for none
            plan::Estado estado;
        };
        static const Decidida kMedidas[] = {
            {"Mesa elevadora para el palé", "Luis Peña", QDate(2026, 12, 12), 1850, plan::Estado::Hecha},
            {"Ruedas nuevas y mantenimiento del carro", "Marta Ríos", QDate(2026, 12, 15), 320,
             plan::Estado::Pendiente},
        };
        int hechas = 0;
        int comprobada = -1;
        for (int i = 0; i < datos.evaluaciones.size() && hechas < int(std::size(kMedidas)); ++i) {
            if (!plan::necesitaMedida(datos.evaluaciones[i]))
                continue;
            const Decidida &d = kMedidas[hechas++];
            plan::Medida m;
            m.texto = QString::fromUtf8(d.texto);
            m.responsable = QString::fromUtf8(d.responsable);
            m.fecha = d.fecha;
            if (d.coste > 0)
                m.coste = d.coste;
            m.estado = d.estado;
            datos.evaluaciones[i].medida = m;
            if (d.estado == plan::Estado::Hecha)
                comprobada = i;
        }
        estudio::abrir(std::make_unique<Estudio>(datos));
        Estudio *e = estudio::actual();
        QUndoStack deshacer;
        if (comprobada >= 0) {
            // Checked a week later with a lighter load.
            EvaluacionEstudio despues = datos.evaluaciones[comprobada];
            despues.medida.reset();
            despues.informe.registro.momento = kMomento.addDays(7);
            if (despues.informe.carga)
                despues.informe.carga->valor /= 2;
            if (despues.informe.sostenida)
                despues.informe.sostenida->valor /= 2;
            deshacer.push(new plan::Reevaluar(e, comprobada, despues));
        }
        acciones::verEstudio(menu);
        procesar();
        QWidget *w = ventana(QStringLiteral("Estudio"));
        if (!w)
            return fallo(QStringLiteral("the study window does not open for its plan"));
        // Its dates and costs follow the user's locale: the picture shows
        // them as a Spanish user reads them, whatever the machine's.
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        auto *ventanaPlan = new VentanaPlan(e, &deshacer, w, kMomento.date());
        ventanaPlan->resize(1100, 240);
        ventanaPlan->show();
        const bool bien = guardar(ventanaPlan, QStringLiteral("PlanDeAccion"));
        ventanaPlan->close();
        QLocale::setDefault(antes);
        w->close();
        procesar();
        estudio::abrir(nullptr);
        return bien;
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
                if (!guardar(asistente, QStringLiteral("%1-paso%2-al-volver").arg(nombre).arg(paso - 1)))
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
        if (auto *r = qobject_cast<Respuestas *>(respuestas))
            r->fijarMomento(kMomento);
        else
            return fallo(QStringLiteral("the results window is not one"));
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
        if (asistente == u"CARRY1") {
            // With a photo of the task pasted and captioned, the report read
            // down to it.
            QGuiApplication::clipboard()->setImage(fotoDeLaTarea());
            if (auto *pegar = informe->findChild<QAction *>(QStringLiteral("accion_pegar_foto")))
                pegar->trigger();
            if (auto *pie = informe->findChild<QLineEdit *>(QStringLiteral("pie_foto")))
                pie->setText(QStringLiteral("Estanterías de la zona de preparación"));
            auto *texto = informe->findChild<QTextEdit *>(QStringLiteral("texto_informe"));
            if (!texto)
                return fallo(QStringLiteral("the report has no text"));
            procesar();
            texto->verticalScrollBar()->setValue(texto->verticalScrollBar()->maximum());
            bien = guardar(informe, QStringLiteral("Informe-%1-foto").arg(asistente)) && bien;
            if (auto *quitar = informe->findChild<QAbstractButton *>(QStringLiteral("cb_quitar_foto")))
                quitar->click();
        }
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

// The offscreen platform cannot raise windows nor hand their size limits
// on, and says so each time.
QtMessageHandler mensajeAnterior = nullptr;

void mensaje(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (!texto.startsWith(QStringLiteral("This plugin does not support ")))
        mensajeAnterior(tipo, contexto, texto);
}

// Every documented picture of `hechas` against its committed copy in
// `docs`; each one that differs or is missing is said, with what to do.
bool comparar(const QDir &hechas, const QDir &docs)
{
    bool iguales = true;
    for (const Documentada &d : kDocumentadas) {
        const QString nombre = QStringLiteral("%1.png").arg(QLatin1String(d.docs));
        const QImage hecha = QImage(hechas.filePath(nombre)).convertToFormat(QImage::Format_ARGB32);
        const QImage guardada = QImage(docs.filePath(nombre)).convertToFormat(QImage::Format_ARGB32);
        if (hecha.isNull() || hecha != guardada) {
            salida() << "docs/" << nombre << " differs from what the program shows now (" << guardada.width() << "x"
                     << guardada.height() << " committed, " << hecha.width() << "x" << hecha.height()
                     << " made): run tools/capturas.sh --docs and commit the pictures" << Qt::endl;
            iguales = false;
        }
    }
    return iguales;
}

// The activity whose menu and question window the documented pictures show.
constexpr int kActividadDocumentada = 3;
// The pictures of that activity's windows whose line breaks are compared.
static constexpr const char *kConLineas[] = {"menu", "pregunta", "unidades"};

// A text line in a strip of a picture: the rows it takes.
struct Linea {
    int desde;
    int hasta;
};

// The text lines of a picture, strip by strip: in each strip 8 pixels wide,
// the runs of rows with dark pixels at least 4 rows tall (a letter, not a
// focus frame's dotted line).
QList<QList<Linea>> lineasPorFranja(const QImage &imagen)
{
    constexpr int kAncho = 8;
    constexpr int kAlto = 4;
    QList<QList<Linea>> franjas;
    for (int x0 = 0; x0 < imagen.width(); x0 += kAncho) {
        QList<Linea> lineas;
        int desde = -1;
        int blancas = 0;
        for (int y = 0; y <= imagen.height(); ++y) {
            bool oscura = false;
            for (int x = x0; y < imagen.height() && x < qMin(x0 + kAncho, imagen.width()); ++x)
                oscura = oscura || qGray(imagen.pixel(x, y)) < 110;
            if (oscura) {
                desde = desde < 0 ? y : desde;
                blancas = 0;
            } else if (desde >= 0 && ++blancas > 1) { // one blank row inside a letter line is no break
                if (y - 1 - desde >= kAlto)
                    lineas << Linea{desde, y - 2};
                desde = -1;
                blancas = 0;
            }
        }
        franjas << lineas;
    }
    return franjas;
}

// Whether line `l` of strip `i` of one picture has a line of the other
// picture beside it, in the same strip or a neighbouring one: a text drawn
// a few pixels to the side is the same line; one that broke elsewhere is
// not.
bool tieneVecina(const Linea &l, const QList<QList<Linea>> &otra, qsizetype i)
{
    for (qsizetype j = qMax<qsizetype>(0, i - 1); j <= qMin(otra.size() - 1, i + 1); ++j) {
        for (const Linea &m : otra.at(j)) {
            if (m.desde <= l.hasta && l.desde <= m.hasta)
                return true;
        }
    }
    return false;
}

// The line breaks of the pictures in `hechas` against those in `docs`:
// the same size, and every text line of each one beside a line of the other.
bool compararLineas(const QDir &hechas, const QDir &docs)
{
    bool iguales = true;
    for (const char *nombre : kConLineas) {
        const QString archivo = QStringLiteral("%1.png").arg(QLatin1String(nombre));
        const QImage hecha(hechas.filePath(archivo));
        const QImage guardada(docs.filePath(archivo));
        if (hecha.isNull() || hecha.size() != guardada.size()) {
            salida() << archivo << ": " << hecha.width() << "x" << hecha.height() << " here, " << guardada.width()
                     << "x" << guardada.height() << " in " << docs.path() << Qt::endl;
            iguales = false;
            continue;
        }
        const QList<QList<Linea>> aqui = lineasPorFranja(hecha);
        const QList<QList<Linea>> alla = lineasPorFranja(guardada);
        // Every line of `una` beside one of `otra`, else said where.
        const auto junto = [&](const QList<QList<Linea>> &una, const QList<QList<Linea>> &otra, const char *donde) {
            for (qsizetype i = 0; i < una.size(); ++i) {
                for (const Linea &l : una.at(i)) {
                    if (!tieneVecina(l, otra, i)) {
                        salida() << archivo << ": a text line only " << donde << " at x = " << i * 8 << ", rows "
                                 << l.desde << " to " << l.hasta << " (there: " << docs.path() << ")" << Qt::endl;
                        return false;
                    }
                }
            }
            return true;
        };
        const bool mismas = junto(aqui, alla, "here") && junto(alla, aqui, "there");
        salida() << archivo << (mismas ? ": the same line breaks" : ": other line breaks") << Qt::endl;
        iguales = iguales && mismas;
    }
    return iguales;
}

} // namespace

int main(int argc, char *argv[])
{
    mensajeAnterior = qInstallMessageHandler(mensaje);
    prepararFuentesDeLaPlataforma(); // as the program does
    QApplication aplicacion(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    const bool compara = argumentos.size() == 4 && argumentos.at(2) == QLatin1String("--comparar");
    const bool lineas = argumentos.size() == 4 && argumentos.at(2) == QLatin1String("--lineas");
    if (argumentos.size() != 2 && !compara && !lineas) {
        salida() << "usage: quilmar_capturas FOLDER [--comparar DOCS | --lineas DOCS]" << Qt::endl;
        return 2;
    }
    const QDir carpeta(argumentos.at(1));
    if (!carpeta.mkpath(QStringLiteral("."))) {
        salida() << "cannot make " << carpeta.path() << Qt::endl;
        return 1;
    }
    programa::preparar();
    fijarCarpetaDibujos(QStringLiteral(QUILMAR_FUENTE_DIBUJOS));
    ventanas::alTerminar([] {}); // ending only unloads the windows

    Capturas capturas(carpeta);
    if (lineas) {
        bool bien = capturas.actividad(kActividadDocumentada);
        ventanas::terminar();
        procesar();
        return bien && compararLineas(QDir(carpeta.filePath(QStringLiteral("docs"))), QDir(argumentos.at(3))) ? 0 : 1;
    }
    bool bien = true;
    for (int actividad = 0; actividad < 8; ++actividad) {
        bien = capturas.actividad(actividad) && bien;
        ventanas::terminar();
        procesar();
    }
    bien = capturas.estudio() && bien;
    ventanas::terminar();
    procesar();
    if (bien && compara)
        bien = comparar(QDir(carpeta.filePath(QStringLiteral("docs"))), QDir(argumentos.at(3)));
    return bien ? 0 : 1;
}
