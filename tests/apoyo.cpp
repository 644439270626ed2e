// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/aplicacion.h"
#include "app/pdemater.h"
#include "app/programa.h"
#include "app/sesion.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/cuadrodibujo.h"
#include "base/opcion.h"
#include "base/ventanapasos.h"
#include "base/ventanas.h"
#include "informe/informe.h"
#include "results/respuestas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

namespace apoyo {
namespace {

// Drives the real windows for the tests: it resets the program's state, opens an activity from the
// menu, clicks through its steps to the results and the report, and reads back what is shown.
// Windows and controls are found by object name, and clicks go through pulsar(), which refuses
// what a user could not click and then lets the pending events run. PruebaDeVentanas calls
// reiniciar() before each test and limpiar() after it, so that no window leaks into the next one.
// This counter records how often the program asked to end, which the tests observe instead of
// ending.
int terminado = 0;

// What the headless platform says each time a window asks it for what it
// cannot do (raise a window, hand a window's size limits on to a window
// manager, grab the keyboard for the file dialog's completer): no fault of
// the program's, and thousands of them would bury a real warning.
constexpr const char *kAvisosDeLaPlataforma[] = {
    "This plugin does not support raise()",
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support grabbing the keyboard",
};

// Null until reiniciar() installs the filter for the first time. It holds the handler that the
// filter passes messages on to, so it must not come to hold the filter itself.
QtMessageHandler manejadorAnterior = nullptr;

void filtrarMensajes(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    // Only an exact match is dropped; a message that merely contains one of these texts still gets
    // through.
    for (const char *aviso : kAvisosDeLaPlataforma) {
        if (mensaje == QLatin1String(aviso))
            return;
    }
    manejadorAnterior(tipo, contexto, mensaje);
}

// Collects the options by number from 0 and stops at the first number missing, so a position in
// the list is also the option's number. Hidden options are included; the callers filter them.
QList<Opcion *> opcionesDe(QWidget *asistente)
{
    QList<Opcion *> opciones;
    for (int i = 0;; ++i) {
        auto *o = control<Opcion>(asistente, QStringLiteral("Rangos1(%1)").arg(i));
        if (!o)
            return opciones;
        opciones.append(o);
    }
}

bool cabeEnBoton(const QPushButton *boton)
{
    // Room for the caption and a few pixels of bevel on each side.
    constexpr int kBorde = 4;
    // The mnemonic flag keeps the '&' of a caption out of its width. A caption 60 pixels wide
    // needs a button of at least 68, and one 13 high needs 17.
    const QSize texto = boton->fontMetrics().size(Qt::TextShowMnemonic, boton->text());
    return texto.width() + 2 * kBorde <= boton->width() && texto.height() + kBorde <= boton->height();
}

bool cabeEnEtiqueta(const QLabel *etiqueta)
{
    // An empty label or one that shows a picture has no text to cut off.
    if (etiqueta->text().isEmpty() || !etiqueta->pixmap().isNull())
        return true;
    const QRect area = etiqueta->contentsRect();
    // The text is wrapped to the label's width, so too much text shows as excess height, and a
    // single word too long for the line as excess width.
    const QRect necesario =
        etiqueta->fontMetrics().boundingRect(area, int(etiqueta->alignment()) | Qt::TextWordWrap, etiqueta->text());
    if (necesario.height() > area.height() || necesario.width() > area.width())
        return false;
    // A label must also be seen whole inside the frame that holds it.
    const QWidget *padre = etiqueta->parentWidget();
    // The text's rectangle is moved into the parent's coordinates and clipped to the parent; if
    // the clipping takes anything away, part of the text is hidden. Labels placed directly on a
    // window skip this check.
    if (padre && !padre->isWindow()) {
        const QRect visible =
            padre->rect().intersected(QRect(etiqueta->mapTo(padre, necesario.topLeft()), necesario.size()));
        return visible.size() == necesario.size();
    }
    return true;
}

bool cabeEnMarco(const QGroupBox *marco)
{
    // Keeps 16 pixels for the frame's corners and the title's indent: a title 100 pixels wide
    // needs a frame of at least 116.
    return marco->fontMetrics().horizontalAdvance(marco->title()) <= marco->width() - 16;
}

} // namespace

void PruebaDeVentanas::initTestCase()
{
    // As the program does at start-up.
    programa::preparar();
    QVERIFY(dir.isValid());
    carpeta = crearCarpetaDibujos(dir.filePath(QStringLiteral("dibujos")));
}

void PruebaDeVentanas::init()
{
    reiniciar(carpeta);
}

void PruebaDeVentanas::cleanup()
{
    QStringList sobrantes;
    QVERIFY2(limpiar(&sobrantes), qPrintable(sobrantes.join(u", ")));
}

// Hidden windows are passed over even when the name matches, so null means that no such window is
// showing, not that none is loaded.
QWidget *ventana(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nombre && w->isVisible())
            return w;
    }
    return nullptr;
}

QStringList ventanasCargadas()
{
    QStringList nombres;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            nombres << w->objectName();
    }
    // Sorted because Qt promises no order for its top-level windows, and callers compare the whole
    // list.
    nombres.sort();
    return nombres;
}

QString marco(QWidget *w)
{
    auto *f = control<QGroupBox>(w, QStringLiteral("Frame1"));
    return f ? f->title() : QString();
}

QString info(QWidget *w)
{
    auto *l = control<QLabel>(w, QStringLiteral("info"));
    // The marker tells a label that does not exist from one whose text is empty.
    return l ? l->text() : QStringLiteral("<missing>");
}

QString texto(QWidget *w, const QString &boton)
{
    auto *b = control<QAbstractButton>(w, boton);
    return b ? b->text() : QString();
}

bool visible(QWidget *w, const QString &nombre)
{
    auto *c = control<QWidget>(w, nombre);
    // Asks whether the control would show if `w` did, so the answer does not depend on `w` itself
    // being on the screen.
    return c && c->isVisibleTo(w);
}

QRect geometria(QWidget *w, const QString &nombre)
{
    auto *c = control<QWidget>(w, nombre);
    return c ? c->geometry() : QRect();
}

int propiedad(QWidget *w, const char *nombre)
{
    // A null widget gives -1, while a property that is not set gives 0.
    return w ? w->property(nombre).toInt() : -1;
}

void procesar()
{
    // processEvents() does not by itself carry out deleteLater(), so the deletions are sent by
    // hand: once for those already waiting, and again for those that the events just processed
    // have asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString sinLectorDePdf()
{
#if defined(Q_OS_WIN)
    // A text that is not empty is the reason for skipping; an empty one lets the test go on.
    return QStringLiteral("skipped on Windows: the PDF is read back by Debian's pdftotext");
#else
    return {};
#endif
}

QString textoDePdf(const QString &archivo, const QStringList &opciones, QString *error)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty()) {
        *error = QStringLiteral("pdftotext is missing: run tools/setup.sh --tests");
        return {};
    }
    QProcess p;
    // The caller's options go first; the final "-" makes pdftotext write to standard output, where
    // it is read back as UTF-8.
    p.start(programa,
            opciones + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), archivo, QStringLiteral("-")});
    // Waits at most a minute. A program that could not be started also fails here.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    error->clear();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Clicks a button as a user would, and returns false if it is absent, hidden or disabled or its
// window is not showing. The click may close `w`, and procesar() then carries out its deletion, so
// after a true result the caller must not count on `w` or its controls still existing.
bool pulsar(QWidget *w, const QString &nombre)
{
    auto *boton = control<QAbstractButton>(w, nombre);
    if (!boton || !boton->isVisibleTo(w) || !w->isVisible() || !boton->isEnabled())
        return false;
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    procesar();
    return true;
}

QWidget *informeDeLosResultados()
{
    // Needs the results window open already. Each window must be exposed before it is used, and a
    // failure at any step gives null.
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    if (!resultados || !QTest::qWaitForWindowExposed(resultados) || !pulsar(resultados, QStringLiteral("cb_informe")))
        return nullptr;
    QWidget *informe = ventana(QStringLiteral("Informe"));
    return informe && QTest::qWaitForWindowExposed(informe) ? informe : nullptr;
}

namespace {

// A caption set without shaping draws a combining mark where it falls, not
// over its letter.
bool dibujableSinForma(const QWidget *control, const QString &texto)
{
    // With shaping on, the mark is placed over its letter, so only fonts that prefer no shaping
    // need their text searched for marks.
    if (!(control->font().styleStrategy() & QFont::PreferNoShaping))
        return true;
    return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isMark(); });
}

} // namespace

bool acentoTecleadoEnUnaLetra(const QFont &fuente)
{
    // Lays the text out on one line and adds up the glyphs of all its runs, since one line may be
    // split among several fonts.
    const auto glifos = [&fuente](const QString &texto) {
        QTextLayout disposicion(texto, fuente);
        disposicion.beginLayout();
        disposicion.createLine();
        disposicion.endLayout();
        qsizetype n = 0;
        for (const QGlyphRun &tramo : disposicion.glyphRuns())
            n += tramo.glyphIndexes().size();
        return n;
    };
    // "José" with the composed letter must give 4 glyphs. Written as "e" plus a combining accent
    // it has 5 characters, and it must still come out as 4 glyphs; a fifth would be the accent set
    // on its own.
    const qsizetype compuesto = glifos(QStringLiteral("Jos\u00e9"));
    return compuesto == 4 && glifos(QStringLiteral("Jose\u0301")) == compuesto;
}

// Returns one line for each visible, editable field whose text assistive technology would not read
// whole; an empty list means that all passed. The fields are left holding `valor`.
QStringList camposLeidosAMedias(QWidget *ventana, const QString &valor)
{
    QStringList mal;
    for (QLineEdit *campo : ventana->findChildren<QLineEdit *>()) {
        if (!campo->isVisible() || campo->isReadOnly())
            continue;
        campo->setText(valor);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(campo);
        QAccessibleTextInterface *t = a ? a->textInterface() : nullptr;
        if (!t) {
            mal << campo->objectName() + QStringLiteral(": no text");
            continue;
        }
        // As Orca reads a line: the runs of attributes from its start, each
        // from where the one before ended, and the text they cover.
        QString leido;
        for (int i = 0; i < t->characterCount();) {
            int inicio = 0, fin = 0;
            t->attributes(i, &inicio, &fin);
            // A run may claim to end past the text or to start before `i`; clamping both ends
            // keeps characters from being read twice or out of range.
            const int hasta = std::min(fin, t->characterCount());
            if (hasta > std::max(inicio, i))
                leido += t->text(std::max(inicio, i), hasta);
            // Moves on by at least one character even if the run ends at or before `i`; without
            // that, an empty run would loop forever.
            i = std::max(fin, i + 1);
        }
        // The text asked for in one piece and the text put together from the runs must both match,
        // since either can fail alone.
        if (t->text(0, t->characterCount()) != valor || leido != valor)
            mal << campo->objectName() + QStringLiteral(": ") + leido;
    }
    return mal;
}

QStringList textosQueNoCaben(QWidget *w)
{
    QStringList faltan;
    for (QWidget *hijo : w->findChildren<QWidget *>()) {
        if (!hijo->isVisibleTo(w))
            continue;
        // Widgets of other kinds keep these values and so pass both checks below.
        bool cabe = true;
        QString texto;
        if (auto *o = qobject_cast<Opcion *>(hijo)) {
            texto = o->text();
            // An option works out for itself the height its caption needs, so only the height is
            // compared.
            cabe = o->altoNecesario() <= o->height();
        } else if (auto *b = qobject_cast<QPushButton *>(hijo)) {
            texto = b->text();
            cabe = cabeEnBoton(b);
        } else if (auto *l = qobject_cast<QLabel *>(hijo)) {
            texto = l->text();
            cabe = cabeEnEtiqueta(l);
        } else if (auto *g = qobject_cast<QGroupBox *>(hijo)) {
            texto = g->title();
            cabe = cabeEnMarco(g);
        }
        if (!cabe)
            faltan << hijo->objectName() + QStringLiteral(": ") + texto;
        else if (!dibujableSinForma(hijo, texto))
            faltan << hijo->objectName() + QStringLiteral(" (a combining mark, set unshaped): ") + texto;
    }
    return faltan;
}

QList<int> opcionesVisibles(QWidget *asistente)
{
    QList<int> visibles;
    const QList<Opcion *> opciones = opcionesDe(asistente);
    for (int i = 0; i < opciones.size(); ++i) {
        if (opciones[i]->isVisibleTo(asistente))
            visibles << i;
    }
    return visibles;
}

QStringList textosVisibles(QWidget *asistente)
{
    QStringList textos;
    for (Opcion *o : opcionesDe(asistente)) {
        if (o->isVisibleTo(asistente))
            textos << o->text();
    }
    return textos;
}

// Gives the number of the first option checked, hidden ones included, or -1 if there is none.
int opcionMarcada(QWidget *asistente)
{
    const QList<Opcion *> opciones = opcionesDe(asistente);
    for (int i = 0; i < opciones.size(); ++i) {
        if (opciones[i]->isChecked())
            return i;
    }
    return -1;
}

void reiniciar(const QString &carpeta)
{
    // Installed only once. A second installation would return filtrarMensajes itself as the
    // previous handler, and it would then call itself without end.
    if (!manejadorAnterior)
        manejadorAnterior = qInstallMessageHandler(filtrarMensajes);
    fijarCarpetaDibujos(carpeta);
    terminado = 0;
    // Counts the request to end in place of quitting, so the test process lives on and
    // vecesTerminado() can tell.
    ventanas::alTerminar([] { ++terminado; });
    ventanas::alCargarMenu(aplicacion::crearMenu);
    estadoDeArranque();
}

void estadoDeArranque()
{
    ruta_dibujos.clear();
    sesion() = {};
    estudio::abrir(nullptr);
}

// Takes the evaluation from the results window if it is open, otherwise from a visible step
// window. The reference points into that window and must not be kept after it closes.
const Resultado &resultadoAbierto()
{
    if (auto *r = qobject_cast<Respuestas *>(ventana(QStringLiteral("Respuestas"))))
        return r->resultado();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *pasos = qobject_cast<VentanaPasos *>(w); pasos && w->isVisible())
            return pasos->resultado();
    }
    // Stands for "no evaluation" with values out of range: -1 for the activity and the unit, NaN
    // for both weights. It is static so that the reference returned stays valid.
    static const Resultado ninguno = [] {
        Resultado r;
        r.registro.tipo_actividad = -1;
        r.registro.peso_resultado = r.registro.peso_sostenido = qQNaN();
        r.unidad_medida = -1;
        return r;
    }();
    return ninguno;
}

int vecesTerminado()
{
    return terminado;
}

// Closes everything between tests and lists what was wrong: windows that were loaded but hidden,
// and windows that outlived the closing. Returns true only if the list stays empty.
bool limpiar(QStringList *sobrantes)
{
    procesar();
    sobrantes->clear();
    // A window's own pop-up menus and dialogs come and go with it.
    const auto propias = [] {
        QWidgetList ventanas;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget())
                ventanas << w;
        }
        return ventanas;
    };
    // Checked before anything is closed, since afterwards a forgotten hidden window could not be
    // told from the rest.
    for (QWidget *w : propias()) {
        if (!w->isVisible())
            *sobrantes << w->objectName() + QStringLiteral(" (hidden but loaded)");
    }
    // Ending the program here is the test's own doing, so the counter is put back to what the test
    // itself had caused.
    const int antes = terminado;
    ventanas::terminar();
    terminado = antes;
    // Lets the deletions asked for while closing happen first; otherwise windows about to go would
    // be listed as survivors.
    procesar();
    for (QWidget *w : propias())
        *sobrantes << w->objectName() + QStringLiteral(" (survived unloading)");
    // Whatever happened, leave nothing for the next test.
    qDeleteAll(propias());
    return sobrantes->isEmpty();
}

// Goes through the menu as a user does: picks the activity's option, presses continue, and returns
// the other window that appears once it is exposed. Null if a step fails.
QWidget *abrirActividad(Actividad actividad)
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    if (!menu || !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    if (!pulsar(menu, QStringLiteral("Option1(%1)").arg(qint16(actividad)))
        || !pulsar(menu, QStringLiteral("cb_continuar")))
        return nullptr;
    // The menu may stay visible behind the new window, so it is left out of the search.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != menu)
            return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    return nullptr;
}

bool responder(QWidget *asistente, const QList<int> &opciones)
{
    // Each number picks an option on the current step and moves on to the next; {0, 2} answers two
    // steps. It stops at the first click refused. After the last step the window may be gone.
    for (int i : opciones) {
        if (!pulsar(asistente, QStringLiteral("Rangos1(%1)").arg(i))
            || !pulsar(asistente, QStringLiteral("cb_siguiente")))
            return false;
    }
    return true;
}

bool escribir(QWidget *w, const QString &nombre, const QString &texto)
{
    QWidget *campo = control<QWidget>(w, nombre);
    if (!campo || !campo->isVisible())
        return false;
    campo->setFocus();
    if (auto *l = qobject_cast<QLineEdit *>(campo))
        l->clear();
    else if (auto *o = qobject_cast<QPlainTextEdit *>(campo))
        o->clear();
    bool ascii = true;
    // Covers the printable characters from 32 to 126. An empty text passes too, so it only clears
    // the field.
    for (QChar c : texto)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    // Plain text is typed key by key, so the field handles real key events. A text such as "José"
    // holds a character above 126 and is inserted whole, because keyClicks() is meant for ASCII.
    if (ascii) {
        QTest::keyClicks(campo, texto);
    } else if (auto *l = qobject_cast<QLineEdit *>(campo)) {
        l->insert(texto);
    } else if (auto *o = qobject_cast<QPlainTextEdit *>(campo)) {
        o->insertPlainText(texto);
    }
    procesar();
    return true;
}

QWidget *abrirInforme(int actividad, const QList<int> &opciones)
{
    // The answers must lead all the way to the results; with too few, no results window is found
    // and null is returned.
    QWidget *asistente = abrirActividad(Actividad(actividad));
    if (!asistente || !responder(asistente, opciones))
        return nullptr;
    QWidget *respuestas = ventana(QStringLiteral("Respuestas"));
    if (!respuestas || !QTest::qWaitForWindowExposed(respuestas) || !pulsar(respuestas, QStringLiteral("cb_informe")))
        return nullptr;
    QWidget *informe = ventana(QStringLiteral("Informe"));
    return informe && QTest::qWaitForWindowExposed(informe) ? informe : nullptr;
}

// Leaves the window by its close box or its Cancel button and checks that the user is back at the
// menu. Returns an empty text on success, otherwise the first thing found wrong.
QString cancelarAlMenu(QWidget *asistente, bool cierre, int actividad)
{
    const int terminadoAntes = terminado;
    if (cierre) {
        if (!asistente->close())
            return QStringLiteral("the close box was refused");
    } else if (!pulsar(asistente, QStringLiteral("cb_cancel"))) {
        return QStringLiteral("Cancel cannot be clicked");
    }
    procesar();
    // The menu must be the only window showing, so this also catches a window that failed to
    // close; past this point `menu` cannot be null.
    if (ventanasCargadas() != QStringList{QStringLiteral("PDEMATER")})
        return QStringLiteral("loaded: ") + ventanasCargadas().join(u' ');
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    if (!menu->isEnabled())
        return QStringLiteral("the menu stays disabled");
    if (QApplication::activeWindow() != menu)
        return QStringLiteral("the menu is not the active window");
    auto *opcion = control<QAbstractButton>(menu, QStringLiteral("Option1(%1)").arg(actividad));
    if (!opcion || !opcion->isChecked())
        return QStringLiteral("the menu lost activity %1").arg(actividad);
    // Compared with the count at the start, because earlier steps of the test may have raised it.
    if (terminado != terminadoAntes)
        return QStringLiteral("the program ended");
    return {};
}

QString textoResultado()
{
    auto *texto = control<QPlainTextEdit>(ventana(QStringLiteral("Respuestas")), QStringLiteral("mle_resultado"));
    return texto ? texto->toPlainText() : QString();
}

// The order matters: colorDe() derives each picture's colour from its position here.
QStringList nombresDibujos()
{
    QStringList nombres;
    for (int i = 0; i < 8; ++i)
        nombres << QStringLiteral("pdm%1.BMP").arg(i);
    nombres << QStringLiteral("umedida.bmp") << QStringLiteral("tcaja.bmp");
    return nombres;
}

QColor colorDe(const QString &archivo)
{
    // Gives each picture its own hue, 36 degrees apart: pdm3.BMP, at position 3, gets 108, and the
    // tenth name gets 324, still below 360. The file must be one of nombresDibujos().
    const int i = nombresDibujos().indexOf(archivo);
    // Rebuilt from its RGB value because QColor's comparison also looks at the colour model: an
    // HSV colour would not equal the one colorDibujo() reads from a pixel.
    return QColor(QColor::fromHsv(i * 36, 200, 220).rgb());
}

namespace {

// An 8 by 10 bitmap of one colour, written byte by byte: saving through Qt
// asks every image plugin whether it would write it, which loads them all,
// and the menu's test checks that the program loads none.
QByteArray bitmapDeUnColor(const QColor &color)
{
    // The header is 14 bytes for the file plus 40 for the image. With rows of 24 bytes, the pixels
    // take 240 and the whole file 294.
    constexpr int kAncho = 8, kAlto = 10, kCabecera = 54;
    constexpr int kFila = kAncho * 3; // 24 bits a pixel, rows already a multiple of 4 bytes
    QByteArray b;
    QDataStream d(&b, QIODevice::WriteOnly);
    // Bitmaps store their numbers low byte first, while QDataStream writes the high byte first
    // unless told otherwise.
    d.setByteOrder(QDataStream::LittleEndian);
    d.writeRawData("BM", 2);
    d << quint32(kCabecera + kFila * kAlto) << quint32(0) << quint32(kCabecera);
    d << quint32(40) << qint32(kAncho) << qint32(kAlto) << quint16(1) << quint16(24) << quint32(0)
      << quint32(kFila * kAlto) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    // A bitmap stores blue first, then green and red. Its row order does not matter here, as every
    // pixel is the same.
    for (int i = 0; i < kAncho * kAlto; ++i)
        d << quint8(color.blue()) << quint8(color.green()) << quint8(color.red());
    return b;
}

} // namespace

// Fills the folder with one bitmap per name, except those in `faltan`, which lets a test run with
// pictures missing. Returns the folder, or an empty text if a file could not be written.
QString crearCarpetaDibujos(const QString &carpeta, const QStringList &faltan)
{
    QDir().mkpath(carpeta);
    for (const QString &nombre : nombresDibujos()) {
        if (faltan.contains(nombre))
            continue;
        QFile archivo(carpeta + u'/' + nombre);
        if (!archivo.open(QIODevice::WriteOnly))
            return {};
        const QByteArray bytes = bitmapDeUnColor(colorDe(nombre));
        // Flushed here because a full disk may show only when the buffer is written out, and
        // closing would not report it.
        if (archivo.write(bytes) != bytes.size() || !archivo.flush())
            return {};
    }
    return carpeta;
}

// Reads the centre pixel, away from any edge; compared with colorDe(), it tells which picture is
// showing. No control or no picture gives an invalid colour.
QColor colorDibujo(QWidget *w)
{
    auto *cuadro = control<CuadroDibujo>(w, QStringLiteral("Imagen"));
    if (!cuadro || cuadro->pixmap().isNull())
        return {};
    const QImage imagen = cuadro->pixmap().toImage();
    return QColor(imagen.pixel(imagen.width() / 2, imagen.height() / 2));
}

} // namespace apoyo
