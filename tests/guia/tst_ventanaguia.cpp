// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/acciones.h"
#include "app/sesion.h"
#include "base/accesible.h"
#include "base/ventanas.h"
#include "estudio/estudio.h"
#include "guia/guia.h"
#include "guia/ventanaguia.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace apoyo;

namespace {

VentanaGuia *guiaAbierta()
{
    return qobject_cast<VentanaGuia *>(ventana(QStringLiteral("Guia")));
}

// Presses F1 where the keyboard is in `w`, as a user does.
void pulsarF1(QWidget *w)
{
    QWidget *foco = QApplication::focusWidget();
    QTest::keyClick(foco && foco->window() == w ? foco : w, Qt::Key_F1);
    procesar();
}

// Empty when the guide shows section `titulo` (its start when empty), its
// heading at the top; else what it shows.
QString enLaSeccion(VentanaGuia *guia, const QString &titulo)
{
    if (!guia)
        return QStringLiteral("no guide");
    auto *texto = control<QTextEdit>(guia, QStringLiteral("texto_guia"));
    QScrollBar *barra = texto->verticalScrollBar();
    if (titulo.isEmpty())
        return barra->value() == 0 ? QString() : QStringLiteral("not at the start: %1").arg(barra->value());
    if (guia->seccionActual() != titulo)
        return QStringLiteral("section %1").arg(guia->seccionActual());
    const int numero = guia::bloqueDe(*texto->document(), titulo);
    if (numero < 0)
        return QStringLiteral("no heading");
    const QRectF caja =
        texto->document()->documentLayout()->blockBoundingRect(texto->document()->findBlockByNumber(numero));
    const int arriba = qRound(caja.top());
    return barra->value() == arriba ? QString()
                                    : QStringLiteral("heading at %1, text from %2 (max %3)")
                                          .arg(arriba)
                                          .arg(barra->value())
                                          .arg(barra->maximum());
}

} // namespace

// The guide's window: F1 from anywhere, at the section of the window it was
// pressed in; the keyboard and a screen reader reach all of it.
class PruebaVentanaGuia : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void cleanup();
    void f1EnCadaActividad_data();
    void f1EnCadaActividad();
    void f1EnOtrasVentanas();
    void desdeElMenu();
    void dibujos();
    void teclado();
    void leerConElCursor_data();
    void leerConElCursor();
    void focoDeVuelta();
};

void PruebaVentanaGuia::cleanup()
{
    PruebaDeVentanas::cleanup();
    estudio::abrir(nullptr);
}

void PruebaVentanaGuia::f1EnCadaActividad_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QString>("seccion");
    QTest::newRow("two-hand lift") << 0 << "Levantar o bajar a dos manos";
    QTest::newRow("one-hand lift") << 1 << "Levantar o bajar a una mano";
    QTest::newRow("two-hand carry") << 2 << "Acarrear a dos manos";
    QTest::newRow("one-hand carry") << 3 << "Acarrear a una mano";
    QTest::newRow("two-hand push") << 4 << "Empujar a dos manos";
    QTest::newRow("two-hand pull") << 5 << "Jalar a dos manos";
    QTest::newRow("one-hand push or pull") << 6 << "Empujar o jalar a una mano";
}

// F1 in a question window, on any step, opens the guide at its activity's
// section; the question window stays as it was, the menu behind it still
// taking no input.
void PruebaVentanaGuia::f1EnCadaActividad()
{
    QFETCH(int, actividad);
    QFETCH(QString, seccion);
    QWidget *asistente = abrirActividad(Actividad(actividad));
    QVERIFY(asistente && QTest::qWaitForWindowExposed(asistente));
    QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    const int paso = propiedad(asistente, "paso");
    pulsarF1(asistente);
    VentanaGuia *guia = guiaAbierta();
    QVERIFY(guia && QTest::qWaitForWindowExposed(guia));
    const QString donde = enLaSeccion(guia, seccion);
    QVERIFY2(donde.isEmpty(), qPrintable(donde));
    QTRY_COMPARE(QApplication::activeWindow(), guia);
    QCOMPARE(propiedad(asistente, "paso"), paso);
    QVERIFY(!ventana(QStringLiteral("PDEMATER"))->isEnabled());
    // F1 in the guide itself leaves it where it is.
    pulsarF1(guia);
    QVERIFY2(enLaSeccion(guiaAbierta(), seccion).isEmpty(), qPrintable(enLaSeccion(guiaAbierta(), seccion)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    procesar();
    QVERIFY(!guiaAbierta());
    QVERIFY(cancelarAlMenu(asistente, false, actividad).isEmpty());
}

// The results window, the report and the study open what they are about;
// a second F1 moves the one guide there, it opens no other.
void PruebaVentanaGuia::f1EnOtrasVentanas()
{
    QWidget *asistente = abrirActividad(Actividad::Carry1);
    QVERIFY(asistente && responder(asistente, {0, 0, 0}));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QVERIFY(resultados && QTest::qWaitForWindowExposed(resultados));
    pulsarF1(resultados);
    QVERIFY2(enLaSeccion(guiaAbierta(), QStringLiteral("Cómo hacer una evaluación")).isEmpty(),
             qPrintable(enLaSeccion(guiaAbierta(), QStringLiteral("Cómo hacer una evaluación"))));
    QVERIFY(pulsar(resultados, QStringLiteral("cb_regresar")));

    estudio::abrir(std::make_unique<Estudio>());
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    acciones::verEstudio(menu);
    procesar();
    QWidget *vista = ventana(QStringLiteral("Estudio"));
    QVERIFY(vista && QTest::qWaitForWindowExposed(vista));
    QVERIFY(guiaAbierta());
    pulsarF1(vista);
    const QString estudio = QStringLiteral("Estudios: las evaluaciones de un puesto de trabajo");
    QVERIFY2(enLaSeccion(guiaAbierta(), estudio).isEmpty(), qPrintable(enLaSeccion(guiaAbierta(), estudio)));
    int guias = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        guias += qobject_cast<VentanaGuia *>(w) && w->isVisible() ? 1 : 0;
    QCOMPARE(guias, 1);
    // The study is modal to the menu; the guide is not held back by it.
    QVERIFY(!QApplication::activeModalWidget() || !guiaAbierta()->isAncestorOf(QApplication::activeModalWidget()));
    QVERIFY(guiaAbierta()->isEnabled());
    QVERIFY(pulsar(guiaAbierta(), QStringLiteral("cb_cerrar")));
    QVERIFY(pulsar(vista, QStringLiteral("cb_cerrar")));
}

// "A&yuda" ▸ "&Guía de uso", and F1 on the menu: the guide at its start.
void PruebaVentanaGuia::desdeElMenu()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    auto *accion = menu->findChild<QAction *>(QStringLiteral("accion_guia"));
    QVERIFY(accion);
    QCOMPARE(accion->text(), QStringLiteral("&Guía de uso"));
    QCOMPARE(accion->shortcut(), QKeySequence(Qt::Key_F1));
    accion->trigger();
    procesar();
    QVERIFY2(enLaSeccion(guiaAbierta(), {}).isEmpty(), qPrintable(enLaSeccion(guiaAbierta(), {})));
    // Closing it gives the keyboard back to the menu, whatever the desktop does.
    QVERIFY(pulsar(guiaAbierta(), QStringLiteral("cb_cerrar")));
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    pulsarF1(menu);
    QVERIFY2(enLaSeccion(guiaAbierta(), {}).isEmpty(), qPrintable(enLaSeccion(guiaAbierta(), {})));
    QVERIFY(pulsar(guiaAbierta(), QStringLiteral("cb_cerrar")));
}

// Every picture the text shows is found and drawn.
void PruebaVentanaGuia::dibujos()
{
    VentanaGuia *guia = VentanaGuia::mostrar();
    auto *texto = control<QTextEdit>(guia, QStringLiteral("texto_guia"));
    QVERIFY(texto);
    int vistos = 0;
    for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat formato = f.fragment().charFormat();
            if (!formato.isImageFormat())
                continue;
            const QString nombre = formato.toImageFormat().name();
            const QVariant dibujo = texto->document()->resource(QTextDocument::ImageResource, QUrl(nombre));
            QVERIFY2(dibujo.isValid() && !dibujo.value<QImage>().isNull(), qPrintable(nombre));
            // At its own size: a screenshot scaled down blurs its text.
            const QImage imagen = dibujo.value<QImage>();
            const QTextImageFormat tamano = formato.toImageFormat();
            QVERIFY2(tamano.width() <= 0 || qRound(tamano.width()) == imagen.width(), qPrintable(nombre));
            QVERIFY2(tamano.height() <= 0 || qRound(tamano.height()) == imagen.height(), qPrintable(nombre));
            ++vistos;
        }
    }
    QCOMPARE(vistos, int(guia::dibujos(guia::texto()).size()));
    QVERIFY(pulsar(guia, QStringLiteral("cb_cerrar")));
}

// Tab goes round its three controls and the text does not keep it; every
// control has an access key of its own and a name a screen reader reads;
// the list of sections goes to each with the arrows; Escape closes.
void PruebaVentanaGuia::teclado()
{
    VentanaGuia *guia = VentanaGuia::mostrar();
    QVERIFY(QTest::qWaitForWindowExposed(guia));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("texto_guia"));
    QStringList orden;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        orden << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(orden, (QStringList{"cb_cerrar", "secciones", "texto_guia", "cb_cerrar"}));
    QStringList teclas;
    for (QLabel *l : guia->findChildren<QLabel *>()) {
        QVERIFY(l->buddy());
        teclas << l->text().section(u'&', 1).left(1).toLower();
        QTest::keyClick(guia, l->text().section(u'&', 1).at(0).toLatin1(), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), l->buddy());
    }
    teclas << QStringLiteral("c");
    QCOMPARE(QSet<QString>(teclas.begin(), teclas.end()).size(), teclas.size());
    for (const char *nombre : {"secciones", "texto_guia", "cb_cerrar"}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control<QWidget>(guia, nombre));
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), nombre);
    }
    // The text itself is read out, from its start.
    QAccessibleTextInterface *leido =
        QAccessible::queryAccessibleInterface(control<QWidget>(guia, QStringLiteral("texto_guia")))->textInterface();
    QVERIFY(leido);
    QVERIFY2(leido->text(0, 40).startsWith(QStringLiteral("Guía para el usuario")), qPrintable(leido->text(0, 40)));
    QVERIFY(leido->characterCount() > 5000);
    auto *lista = control<QListWidget>(guia, QStringLiteral("secciones"));
    QVERIFY(lista);
    QCOMPARE(lista->count(), int(guia::titulos(guia::texto()).size()));
    lista->setFocus(Qt::TabFocusReason);
    for (int fila = 1; fila < lista->count(); ++fila) {
        QTest::keyClick(lista, Qt::Key_Down);
        const QString titulo = lista->item(fila)->text();
        QVERIFY2(enLaSeccion(guia, titulo).isEmpty(), qPrintable(titulo + u' ' + enLaSeccion(guia, titulo)));
    }
    QTest::keyClick(lista, Qt::Key_Escape);
    procesar();
    QVERIFY(!guiaAbierta());
}

void PruebaVentanaGuia::leerConElCursor_data()
{
    // From the guide's start, or from the end of the block before heading
    // `desde`; `llega` is the heading reached, -1 for none.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("veces");
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("llega");
    QTest::addColumn<QString>("dicho");
    const int h = Qt::Key_H, abajo = Qt::Key_Down, control = Qt::ControlModifier;
    QTest::newRow("next heading") << h << 0 << 1 << -1 << 1 << "%1, encabezado de nivel %2";
    QTest::newRow("heading after the next") << h << 0 << 2 << -1 << 2 << "%1, encabezado de nivel %2";
    QTest::newRow("previous heading") << h << int(Qt::ShiftModifier) << 1 << 3 << 2 << "%1, encabezado de nivel %2";
    QTest::newRow("paragraph onto a heading") << abajo << control << 1 << 2 << 2 << "%1, encabezado de nivel %2";
    QTest::newRow("line onto a heading") << abajo << 0 << 1 << 2 << 2 << "Encabezado de nivel %2";
    QTest::newRow("no heading before the first")
        << h << int(Qt::ShiftModifier) << 1 << -1 << -1 << "No hay encabezados antes.";
}

// The text is a read-only document read with the caret, as a screen reader
// reads it: by line, by paragraph and by heading, what is reached said.
void PruebaVentanaGuia::leerConElCursor()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(int, veces);
    QFETCH(int, desde);
    QFETCH(int, llega);
    QFETCH(QString, dicho);
    VentanaGuia *guia = VentanaGuia::mostrar();
    QVERIFY(QTest::qWaitForWindowExposed(guia));
    auto *texto = control<QTextEdit>(guia, QStringLiteral("texto_guia"));
    QVERIFY(texto);
    QVERIFY(texto->isReadOnly());
    QVERIFY(texto->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(texto);
    QVERIFY(a && a->textInterface());
    QCOMPARE(a->role(), QAccessible::EditableText);
    QVERIFY(a->state().readOnly);
    const QStringList titulos = guia::titulos(guia::texto());
    QTextDocument *documento = texto->document();
    QCOMPARE(texto->textCursor().blockNumber(), 0);
    if (desde >= 0) {
        const int bloque = guia::bloqueDe(*documento, titulos.value(desde));
        QVERIFY(bloque > 0);
        QTextCursor cursor(documento->findBlockByNumber(bloque - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        texto->setTextCursor(cursor);
    }
    for (int i = 0; i < veces; ++i)
        QTest::keyClick(texto, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    if (llega >= 0) {
        const QTextBlock bloque = documento->findBlockByNumber(guia::bloqueDe(*documento, titulos.value(llega)));
        QVERIFY(bloque.isValid());
        QCOMPARE(texto->textCursor().blockNumber(), bloque.blockNumber());
        dicho.replace(QStringLiteral("%1"), titulos.value(llega))
            .replace(QStringLiteral("%2"), QString::number(bloque.blockFormat().headingLevel()));
    }
    QCOMPARE(accesible::ultimoAnuncio(guia), dicho);
    QCOMPARE(a->textInterface()->cursorPosition(), texto->textCursor().position());
    QVERIFY(pulsar(guia, QStringLiteral("cb_cerrar")));
}

// The guide is a frame of its own; closing it, from the menu or a question
// window, gives the keyboard back to the window it came from.
void PruebaVentanaGuia::focoDeVuelta()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    pulsarF1(menu);
    VentanaGuia *guia = guiaAbierta();
    QVERIFY(guia);
    QCOMPARE(QAccessible::queryAccessibleInterface(guia)->role(), QAccessible::Window);
    QTRY_COMPARE(QApplication::activeWindow(), guia);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == menu);

    QWidget *asistente = abrirActividad(Actividad::Carry2);
    QVERIFY(asistente && QTest::qWaitForWindowExposed(asistente));
    QTRY_COMPARE(QApplication::activeWindow(), asistente);
    pulsarF1(asistente);
    QTRY_COMPARE(QApplication::activeWindow(), guiaAbierta());
    QVERIFY(pulsar(guiaAbierta(), QStringLiteral("cb_cerrar")));
    QTRY_COMPARE(QApplication::activeWindow(), asistente);
    QVERIFY(cancelarAlMenu(asistente, false, 2).isEmpty());
}

QTEST_MAIN(PruebaVentanaGuia)
#include "tst_ventanaguia.moc"
