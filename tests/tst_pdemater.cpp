// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "base/carpeta.h"
#include "base/controles.h"
#include "base/dibujos.h"
#include "base/plataforma.h"
#include "base/ventanas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace apoyo;

// The activity menu.
class TstPdemater : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void alArrancar();
    void sinModulosDeMas();
    void sinHilosDeMas();
    void textosSinForma();
    void flechaDeLaBarra();
    void disposicion();
    void dibujoDeCadaOpcion_data();
    void dibujoDeCadaOpcion();
    void dibujoQueFalta();
    void carpetaQueNoExiste();
    void continuar_data();
    void continuar();
    void cancelarTermina();
    void cerrarTermina();
    void cerrarMientrasHayOtraVentana();
    void teclado();
    void accesibilidad();
    void bordeFijoAlRestaurar();
    void fuentes();
    void teclaDeDosBotones();
    void primeraTeclaDeDosBotones_data();
    void primeraTeclaDeDosBotones();

private:
    QWidget *abrirMenu();
};

// Returns null both when the menu is not found and when it is not exposed in time, so the callers'
// QVERIFY(menu) covers the two failures.
QWidget *TstPdemater::abrirMenu()
{
    ventanas::mostrarMenu();
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

void TstPdemater::alArrancar()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(menu->isMaximized());
    QVERIFY(menu->isEnabled());
    QCOMPARE(menu->windowTitle(), QStringLiteral("Quilmar, Peso recomendados para el Manejo de Materiales"));
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    // An ordinary window without a taskbar button, no minimise or maximise button.
    QCOMPARE(menu->windowType(), Qt::Window);
    QVERIFY(!conBotonEnBarraDeTareas(menu));
    QVERIFY(!(menu->windowFlags() & Qt::WindowMinMaxButtonsHint));
    auto *primera = control<QAbstractButton>(menu, QStringLiteral("Option1(0)"));
    QVERIFY(primera);
    QVERIFY(primera->isChecked());
    QCOMPARE(menu->property("actividad").toInt(), 0);
    QCOMPARE(ruta_dibujos, carpeta + u'/');
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm0.BMP")));
}

// Showing the menu, its picture and frames included, reads no image
// through the image plugins: asking each of them whether it reads a
// picture loads them all, and with them the JPEG library, which only a
// task's photos need, once they are added or shown.
void TstPdemater::sinModulosDeMas()
{
#ifndef Q_OS_LINUX
    QSKIP("where the libraries a process loaded are listed");
#endif
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    menu->grab();
    QFile mapas(QStringLiteral("/proc/self/maps"));
    QVERIFY(mapas.open(QIODevice::ReadOnly));
    QStringList cargados;
    for (const QByteArray &linea : mapas.readAll().split('\n')) {
        if (linea.contains("/imageformats/") || linea.contains("/libjpeg"))
            cargados << QString::fromLocal8Bit(linea.mid(linea.lastIndexOf(' ') + 1));
    }
    cargados.removeDuplicates();
    QVERIFY2(cargados.isEmpty(), qPrintable(cargados.join(u", ")));
}

// Painting the menu starts no threads: the toolkit shares out a stretch or
// a translucent fill over more than about a hundred rows among threads it
// starts for it, each with its own stack and heap.
void TstPdemater::sinHilosDeMas()
{
#ifndef Q_OS_LINUX
    QSKIP("where the threads of a process are listed by name");
#endif
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    menu->grab();
    int delConjunto = 0;
    for (const QFileInfo &hilo :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nombre(hilo.filePath() + QStringLiteral("/comm"));
        if (nombre.open(QIODevice::ReadOnly) && nombre.readAll().startsWith("Thread (pooled)"))
            ++delConjunto;
    }
    QCOMPARE(delConjunto, 0);
}

// Every text of the menu, the menu bar's titles included, is set without
// shaping: one shaped text would copy its face's positioning tables, and
// the menu shows three faces.
void TstPdemater::textosSinForma()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QStringList conForma;
    int textos = 0;
    for (QWidget *w : menu->findChildren<QWidget *>()) {
        QString texto;
        if (auto *l = qobject_cast<QLabel *>(w))
            texto = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texto = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texto = g->title();
        else if (qobject_cast<QMenuBar *>(w)) {
            // A menu bar has no text of its own, so the titles of its actions are joined; it then
            // counts as one text, judged by the bar's font.
            for (const QAction *a : w->actions())
                texto += a->text();
        }
        if (texto.isEmpty())
            continue;
        ++textos;
        // Read from the widget's resolved font, so a strategy inherited from a parent or from the
        // application counts as well.
        if (!(w->font().styleStrategy() & QFont::PreferNoShaping))
            conForma << w->objectName();
    }
    // Guards against an empty pass: if the search found no texts, the list of offenders would be
    // empty too.
    QVERIFY(textos > 10);
    QVERIFY2(conForma.isEmpty(), qPrintable(conForma.join(u", ")));
}

// The arrow a menu bar shows when its menus do not fit, read when it is
// first drawn, is the style's own.
void TstPdemater::flechaDeLaBarra()
{
    auto *propio = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(propio);
    QVERIFY(propio->baseStyle());
    const QList<QSize> tamanos = {{16, 16}, {32, 32}};
    for (const QStyle::StandardPixmap cual :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon tardio = propio->standardIcon(cual);
        const QIcon suyo = propio->baseStyle()->standardIcon(cual);
        QVERIFY(!tardio.isNull());
        for (const QSize &tamano : tamanos) {
            QCOMPARE(tardio.actualSize(tamano), suyo.actualSize(tamano));
            QCOMPARE(tardio.pixmap(tamano).toImage(), suyo.pixmap(tamano).toImage());
            QCOMPARE(tardio.pixmap(tamano, QIcon::Disabled).toImage(), suyo.pixmap(tamano, QIcon::Disabled).toImage());
        }
        QCOMPARE(tardio.availableSizes(), suyo.availableSizes());
    }
    // And the bar's own button draws it.
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    auto *barra = control<QMenuBar>(menu, QStringLiteral("barra_menu"));
    QVERIFY(barra);
    auto *flecha = barra->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(flecha);
    QCOMPARE(flecha->icon().pixmap(16).toImage(),
             propio->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}

// Controls and captions as designed, every caption readable.
void TstPdemater::disposicion()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    const QStringList textos = {"Levantar o bajar a dos manos.", "Levantar o bajar a una mano",
                                "Acarrear a dos manos   ",       "Acarrear a una mano",
                                "Empujar a dos manos",           "Jala a dos manos",
                                "Empujar o jalar a una mano",    "Manejo de materiales en posturas dificiles"};
    for (int i = 0; i < textos.size(); ++i) {
        auto *o = control<QAbstractButton>(menu, QStringLiteral("Option1(%1)").arg(i));
        QVERIFY(o);
        QCOMPARE(o->text(), textos[i]);
        QCOMPARE(o->parentWidget()->objectName(), QStringLiteral("Frame2"));
    }
    auto *titulo = control<QLabel>(menu, QStringLiteral("titulo_lbl"));
    QVERIFY(titulo);
    QCOMPARE(titulo->text(), QStringLiteral("Evaluación de pesos recomendados para el manejo de materiales"));
    auto *info = control<QLabel>(menu, QStringLiteral("info"));
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("Seleccione la opción que corresponda al manejo de material"));
    QCOMPARE(info->geometry(), rectTwips(360, 6600, 8655, 375));
    auto *continuar = control<QAbstractButton>(menu, QStringLiteral("cb_continuar"));
    auto *cancelar = control<QAbstractButton>(menu, QStringLiteral("cb_cancelar"));
    QVERIFY(continuar && cancelar);
    QCOMPARE(continuar->text(), QStringLiteral("&Continuar"));
    QCOMPARE(cancelar->text(), QStringLiteral("&Cancelar"));
    QCOMPARE(continuar->geometry(), rectTwips(960, 5880, 1335, 615));
    auto *frame3 = control<QGroupBox>(menu, QStringLiteral("Frame3"));
    QVERIFY(frame3);
    QCOMPARE(frame3->geometry(), rectTwips(4920, 960, 4125, 5415));
    QCOMPARE(control<QLabel>(frame3, QStringLiteral("Imagen"))->geometry(), rectTwips(120, 240, 3855, 5055));
    // Maximised, the controls stay where they were designed.
    QCOMPARE(control<QGroupBox>(menu, QStringLiteral("Frame1"))->geometry(), rectTwips(240, 0, 8775, 855));
    QVERIFY2(textosQueNoCaben(menu).isEmpty(), qPrintable(textosQueNoCaben(menu).join(u"; ")));
}

void TstPdemater::dibujoDeCadaOpcion_data()
{
    QTest::addColumn<int>("opcion");
    // The number serves both as option index and in the file name, so row 5 clicks Option1(5) and
    // expects pdm5.BMP. Row 0 clicks the option that is selected already.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("pdm%1.BMP").arg(i))) << i;
}

void TstPdemater::dibujoDeCadaOpcion()
{
    QFETCH(int, opcion);
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(pulsar(menu, QStringLiteral("Option1(%1)").arg(opcion)));
    QCOMPARE(menu->property("actividad").toInt(), opcion);
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm%1.BMP").arg(opcion)));
    // The accessible name has to follow the picture; otherwise a screen reader would go on
    // describing the previous activity.
    QCOMPARE(control<QLabel>(menu, QStringLiteral("Imagen"))->accessibleName(),
             descripcionDibujo(QStringLiteral("pdm%1.BMP").arg(opcion)));
}

void TstPdemater::dibujoQueFalta()
{
    QTemporaryDir otra;
    // The list names the pictures to leave out, so this folder lacks pdm5.BMP and has pdm6.BMP.
    // The folder is removed when otra goes out of scope, so otra must last until the final click.
    reiniciar(crearCarpetaDibujos(otra.filePath(QStringLiteral("d")), {QStringLiteral("pdm5.BMP")}));
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(pulsar(menu, QStringLiteral("Option1(5)")));
    // An invalid colour stands for no picture. The old picture must not remain, while the activity
    // is still selected, and the next option shows its picture again.
    QVERIFY(!colorDibujo(menu).isValid());
    QCOMPARE(menu->property("actividad").toInt(), 5);
    QVERIFY(pulsar(menu, QStringLiteral("Option1(6)")));
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm6.BMP")));
}

void TstPdemater::carpetaQueNoExiste()
{
    reiniciar(dir.filePath(QStringLiteral("no-existe")));
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(!colorDibujo(menu).isValid());
    QVERIFY(pulsar(menu, QStringLiteral("Option1(3)")));
    QVERIFY(!colorDibujo(menu).isValid());
    // A missing folder costs the pictures and nothing else: the menu opens, its options respond
    // and no further window appears.
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
}

void TstPdemater::continuar_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QString>("abre");
    QTest::newRow("0 two-hand lift") << 0 << QStringLiteral("L2Manos");
    QTest::newRow("1 one-hand lift") << 1 << QStringLiteral("L1MANO");
    QTest::newRow("2 two-hand carry") << 2 << QStringLiteral("CARRY2");
    QTest::newRow("3 one-hand carry") << 3 << QStringLiteral("CARRY1");
    QTest::newRow("4 two-hand push") << 4 << QStringLiteral("PUSH2");
    QTest::newRow("5 two-hand pull") << 5 << QStringLiteral("PULL2");
    QTest::newRow("6 one-hand push or pull") << 6 << QStringLiteral("PP1");
    // An empty name marks the activity without a window, and continuar() takes its other branch
    // for it.
    QTest::newRow("7 awkward postures opens nothing") << 7 << QString();
}

void TstPdemater::continuar()
{
    QFETCH(int, actividad);
    QFETCH(QString, abre);
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(pulsar(menu, QStringLiteral("Option1(%1)").arg(actividad)));
    QVERIFY(pulsar(menu, QStringLiteral("cb_continuar")));
    // The window opened is the activity's; none opens nothing.
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, abre.isEmpty() ? -1 : actividad);
    if (abre.isEmpty()) {
        QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
        QVERIFY(menu->isEnabled());
        QCOMPARE(QApplication::activeWindow(), menu);
    } else {
        QStringList cargadas{abre, QStringLiteral("PDEMATER")};
        cargadas.sort();
        QCOMPARE(ventanasCargadas(), cargadas);
        QVERIFY(!menu->isEnabled());
        QVERIFY(menu->isVisible());
    }
}

void TstPdemater::cancelarTermina()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(pulsar(menu, QStringLiteral("cb_cancelar")));
    QCOMPARE(vecesTerminado(), 1);
    QVERIFY(ventanasCargadas().isEmpty());
    // The pointer kept for the menu must be cleared too, so that nothing reaches a window that is
    // gone.
    QVERIFY(!ventanas::menu());
}

void TstPdemater::cerrarTermina()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    // close() takes the same route as the window's close box and returns true when the window
    // accepts it; the program must then end once, as with Cancel.
    QVERIFY(menu->close());
    QCOMPARE(vecesTerminado(), 1);
    QVERIFY(ventanasCargadas().isEmpty());
}

// While a question window is open the menu takes no input, its close box
// included: closing it then would leave the question window orphaned.
void TstPdemater::cerrarMientrasHayOtraVentana()
{
    QWidget *asistente = abrirActividad(Actividad::Carry1);
    QVERIFY(asistente);
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(!menu->close());
    procesar();
    QCOMPARE(vecesTerminado(), 0);
    QCOMPARE(ventanasCargadas(), (QStringList{QStringLiteral("CARRY1"), QStringLiteral("PDEMATER")}));
}

// Arrow keys move through the activities, Tab leaves them for the buttons in
// screen order, and a button works from the keyboard.
void TstPdemater::teclado()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    auto *primera = control<QAbstractButton>(menu, QStringLiteral("Option1(0)"));
    auto *continuar = control<QAbstractButton>(menu, QStringLiteral("cb_continuar"));
    auto *cancelar = control<QAbstractButton>(menu, QStringLiteral("cb_cancelar"));
    QVERIFY(primera && continuar && cancelar);
    primera->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(menu->property("actividad").toInt(), 3);
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm3.BMP")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), continuar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cancelar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    procesar();
    QVERIFY(ventana(QStringLiteral("CARRY1")));
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, 3);
}

void TstPdemater::accesibilidad()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    auto nombre = [&](const QString &control) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(apoyo::control<QWidget>(menu, control));
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(nombre(QStringLiteral("Option1(3)")), QStringLiteral("Acarrear a una mano"));
    QCOMPARE(nombre(QStringLiteral("cb_continuar")), QStringLiteral("Continuar"));
    QCOMPARE(nombre(QStringLiteral("info")),
             QStringLiteral("Seleccione la opción que corresponda al manejo de material"));
    QCOMPARE(nombre(QStringLiteral("Imagen")), descripcionDibujo(QStringLiteral("pdm0.BMP")));
}

// The border is a fixed-size one while the menu is restored; maximised, as it
// opens, it fills the screen.
void TstPdemater::bordeFijoAlRestaurar()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    QVERIFY(menu->isMaximized());
    // With equal limits the window could not grow to fill the screen, so they must be set apart
    // while it is maximised.
    QVERIFY(menu->minimumSize() != menu->maximumSize());
    menu->setWindowState(Qt::WindowNoState);
    procesar();
    // At 15 twips to the pixel this is 605 by 479. Minimum and maximum both have this value, which
    // is what makes the border fixed.
    const QSize diseno(twips(9075), twips(7185));
    QCOMPARE(menu->minimumSize(), diseno);
    QCOMPARE(menu->maximumSize(), diseno);
    // Maximising again has to lift the limits set on restoring, so the change is tested in both
    // directions.
    menu->setWindowState(Qt::WindowMaximized);
    procesar();
    QVERIFY(menu->isMaximized());
    QVERIFY(menu->minimumSize() != menu->maximumSize());
}

// Every text, Qt's own included, in the windows' proportional face, also
// where only the fonts the program installs are found (a run of this test
// sees only those; see tests/CMakeLists.txt).
void TstPdemater::fuentes()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    const QFontInfo arial(::arial(9));
    QVERIFY2(!arial.fixedPitch(), qPrintable(arial.family()));
    QMessageBox caja(QMessageBox::Information, QStringLiteral("Quilmar"), QStringLiteral("Aviso"), QMessageBox::Ok,
                     menu);
    const QList<QWidget *> vistos = {control<QMenuBar>(menu, QStringLiteral("barra_menu")),
                                     control<QMenu>(menu, QStringLiteral("menu_estudio")),
                                     control<QMenu>(menu, QStringLiteral("menu_ayuda")), &caja,
                                     caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))};
    for (QWidget *w : vistos) {
        QVERIFY(w);
        const QFontInfo visto(w->font());
        QVERIFY2(visto.family() == arial.family() && !visto.fixedPitch(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(w->metaObject()->className()), visto.family())));
    }
}

// "&Continuar" and "&Cancelar" share their access key: Alt+C moves the
// focus between the two and presses neither (Cancelar would end the
// program); Space presses the one it is on.
void TstPdemater::teclaDeDosBotones()
{
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    auto *continuar = control<QAbstractButton>(menu, QStringLiteral("cb_continuar"));
    auto *cancelar = control<QAbstractButton>(menu, QStringLiteral("cb_cancelar"));
    QVERIFY(continuar && cancelar);
    // With activity 3 selected, a wrong press of Continuar would open CARRY1 and one of Cancelar
    // would raise the count of endings, so either would be noticed.
    QVERIFY(pulsar(menu, QStringLiteral("Option1(3)")));
    QList<QWidget *> focos;
    // Two buttons take turns, so the first and third presses must land on the same one and the
    // second on the other.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        focos << QApplication::focusWidget();
    }
    QCOMPARE(vecesTerminado(), 0);
    QVERIFY(!ventana(QStringLiteral("CARRY1")));
    QVERIFY(focos.contains(continuar) && focos.contains(cancelar));
    QCOMPARE(focos[0], focos[2]);
    // The loop may end on either button, so the focus is set here: Space on Cancelar would end the
    // program instead of opening CARRY1.
    continuar->setFocus(Qt::ShortcutFocusReason);
    QTest::keyClick(continuar, Qt::Key_Space);
    procesar();
    QVERIFY(ventana(QStringLiteral("CARRY1")));
}

void TstPdemater::primeraTeclaDeDosBotones_data()
{
    QTest::addColumn<QString>("desde");
    QTest::newRow("from Continuar") << QStringLiteral("cb_continuar");
    QTest::newRow("from Cancelar") << QStringLiteral("cb_cancelar");
    QTest::newRow("from the activity") << QStringLiteral("Option1(3)");
}

// Back on the menu the focus is where it was, often on Continuar: the first
// Alt+C must still move it, and each one after to the other button.
void TstPdemater::primeraTeclaDeDosBotones()
{
    QFETCH(QString, desde);
    QWidget *menu = abrirMenu();
    QVERIFY(menu);
    auto *continuar = control<QWidget>(menu, QStringLiteral("cb_continuar"));
    auto *cancelar = control<QWidget>(menu, QStringLiteral("cb_cancelar"));
    auto *inicio = control<QWidget>(menu, desde);
    QVERIFY(continuar && cancelar && inicio);
    inicio->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), inicio);
    QWidget *antes = inicio;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QWidget *ahora = QApplication::focusWidget();
        QVERIFY2(ahora == continuar || ahora == cancelar, qPrintable(ahora ? ahora->objectName() : QString()));
        QVERIFY2(ahora != antes,
                 qPrintable(QStringLiteral("press %1 stayed on %2").arg(i + 1).arg(ahora->objectName())));
        antes = ahora;
    }
    QCOMPARE(vecesTerminado(), 0);
}

QTEST_MAIN(TstPdemater)
#include "tst_pdemater.moc"
