// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "app/aplicacion.h"
#include "app/pdemater.h"
#include "base/carpeta.h"
#include "base/controles.h"
#include "base/plataforma.h"
#include "base/ventanas.h"
#include "results/respuestas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace apoyo;

// The results window.
class TstRespuestas : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void alCargar_data();
    void alCargar();
    void disposicion();
    void cambiarUnidades_data();
    void cambiarUnidades();
    void sinValorTrasCambiarUnidades();
    void regresarAlMenuComoQuedo();
    void regresarAUnMenuNuevo();
    void cerrarEsRegresar();
    void salirTermina();

private:
    // peso and sostenido are in pounds whatever unidad says; unidad picks the unit of the text, 0
    // for pounds and 1 for kilograms. Gives null when the menu or the results window does not come
    // up, so a caller checks the pointer before using it.
    QWidget *mostrar(qint16 tipo, double peso, double sostenido, qint16 unidad);
};

// The results window as a question window leaves it: over a disabled menu.
QWidget *TstRespuestas::mostrar(qint16 tipo, double peso, double sostenido, qint16 unidad)
{
    ventanas::mostrarMenu();
    if (!ventanas::menu())
        return nullptr;
    // Going back has to enable the menu again, which a test can see only if it starts disabled.
    ventanas::menu()->setEnabled(false);
    // Built by hand, with no answers in the record: the heading and the text have to come from the
    // activity, the two values and the unit.
    Resultado resultado;
    resultado.registro.tipo_actividad = tipo;
    resultado.registro.peso_resultado = peso;
    resultado.registro.peso_sostenido = sostenido;
    resultado.unidad_medida = unidad;
    aplicacion::crearResultados(resultado)->show();
    // Looked up by name rather than kept from the call above, so a window loaded under another
    // name also gives null.
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    return r && QTest::qWaitForWindowExposed(r) ? r : nullptr;
}

// The expected texts are the window's own, misspellings included ("Peso recomendados");
// tst_redaccion.cpp lists those that the documents must not repeat. Correcting one here alone
// breaks the row.
void TstRespuestas::alCargar_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("sostenido");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    const QString espacios(50, u' ');
    // A whole number keeps its decimal point with no digits after it: 10.0 reads "10.", then two
    // spaces and the unit.
    QTest::newRow("one-hand carry in lb")
        << 3 << 10.0 << 0.0 << 0 << "Peso máximo recomendado para acarreos a una mano" << espacios + "10.  Libras";
    // The value is still given as 10 lb. That is 4.536 kg, and the text expected is 4.53, not
    // 4.54.
    QTest::newRow("one-hand carry in kg")
        << 3 << 10.0 << 0.0 << 1 << "Peso máximo recomendado para acarreos a una mano" << espacios + "4.53  Kilogramos";
    QTest::newRow("two-hand lift") << 0 << 30.8 << 0.0 << 0
                                   << "Peso recomendado para levantamientos a dos manos (75% mujeres)"
                                   << espacios + "30.8  Libras";
    // With two forces both go on one line, without the 50 spaces that come before a single value
    // and with one space before the unit.
    QTest::newRow("two-hand push, two forces")
        << 4 << 37.0 << 18.0 << 0 << "Pesos recomendados para empujar objetos a dos manos"
        << "Peso máximo inicial: 37. Libras,  peso máximo sostenido: 18. Libras";
    // -1 stands for no value. The message replaces the whole text, so the unit asked for,
    // kilograms here, does not appear in it.
    QTest::newRow("two-hand pull without a value")
        << 5 << -1.0 << -1.0 << 1 << "Pesos recomendados para jalar objetos a dos manos"
        << "No se puede calcular el peso máximo para la frecuencia dada";
    QTest::newRow("one-hand push or pull, single value")
        << 6 << 24.0 << 0.0 << 0 << "Peso recomendados para jalar objetos a una mano" << espacios + "24.  Libras";
}

void TstRespuestas::alCargar()
{
    QFETCH(int, tipo);
    QFETCH(double, peso);
    QFETCH(double, sostenido);
    QFETCH(int, unidad);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QWidget *r = mostrar(qint16(tipo), peso, sostenido, qint16(unidad));
    QVERIFY(r);
    QCOMPARE(control<QLabel>(r, QStringLiteral("Label1"))->text(), titulo);
    QCOMPARE(textoResultado(), texto);
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    // The failure message names the texts that do not fit.
    QVERIFY2(textosQueNoCaben(r).isEmpty(), qPrintable(textosQueNoCaben(r).join(u"; ")));
}

void TstRespuestas::disposicion()
{
    QWidget *r = mostrar(3, 10, 0, 0);
    QVERIFY(r);
    QVERIFY(r->isMaximized());
    QCOMPARE(r->windowType(), Qt::Window);
    QVERIFY(conBotonEnBarraDeTareas(r));
    QVERIFY(r->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // The result can be reached and read from the keyboard.
    QVERIFY(control<QWidget>(r, QStringLiteral("mle_resultado"))->focusPolicy() & Qt::TabFocus);
    QCOMPARE(r->windowTitle(), QStringLiteral("Quilmar, Caracteristicas del Trabajo"));
    auto *salir = control<QAbstractButton>(r, QStringLiteral("cb_continuar"));
    auto *regresar = control<QAbstractButton>(r, QStringLiteral("cb_regresar"));
    auto *unidades = control<QAbstractButton>(r, QStringLiteral("cb_unidades"));
    QVERIFY(salir && regresar && unidades);
    QCOMPARE(salir->text(), QStringLiteral("&Salir del programa"));
    QCOMPARE(regresar->text(), QStringLiteral("Regresar"));
    QCOMPARE(unidades->text(), QStringLiteral("Cambiar &Unidades"));
    // The load puts the three buttons in a row.
    QCOMPARE(salir->pos(), QPoint(twips(1080), twips(4800)));
    QCOMPARE(regresar->pos(), QPoint(twips(3860), twips(4800)));
    QCOMPARE(unidades->pos(), QPoint(twips(6600), twips(4800)));
    QVERIFY(unidades->isVisible());
    QVERIFY(!control<QGroupBox>(r, QStringLiteral("Frame3"))->isVisible());
    // The menu stays disabled for as long as the results are open.
    QVERIFY(!ventanas::menu()->isEnabled());

    // The report's button, under "Cambiar Unidades" and next after it.
    auto *informe = control<QAbstractButton>(r, QStringLiteral("cb_informe"));
    QVERIFY(informe);
    QCOMPARE(informe->text(), QStringLiteral("&Informe..."));
    // Same left edge as "Cambiar Unidades" (6600) and 720 twips below the row of three, 5520
    // against 4800.
    QCOMPARE(informe->geometry(), rectTwips(6600, 5520, 2295, 495));
    QCOMPARE(informe->font().family(), QStringLiteral("Arial"));
    QCOMPARE(informe->font().pointSizeF(), 12.0);
    QVERIFY(informe->isVisible());
    // The focus chain also holds widgets that Tab skips, so those are passed over. The loop stops
    // at the report's button or at the first other widget Tab would reach, and in that second case
    // the comparison fails. The chain is a ring through the window, so the walk comes round to the
    // button at the latest.
    QWidget *siguiente = unidades->nextInFocusChain();
    while (siguiente != informe && !(siguiente->focusPolicy() & Qt::TabFocus))
        siguiente = siguiente->nextInFocusChain();
    QCOMPARE(siguiente, informe);
    QVERIFY(textosQueNoCaben(r).isEmpty());
}

void TstRespuestas::cambiarUnidades_data()
{
    QTest::addColumn<int>("unidad");
    QTest::addColumn<QString>("marcada");
    QTest::newRow("opened in lb") << 0 << "Option1";
    QTest::newRow("opened in kg") << 1 << "Option2";
}

void TstRespuestas::cambiarUnidades()
{
    QFETCH(int, unidad);
    QFETCH(QString, marcada);
    const QString espacios(50, u' ');
    // Indexed by unit: 0 gives pounds, 1 kilograms.
    const QStringList textos = {espacios + "15.  Libras", espacios + "6.8  Kilogramos"};
    QWidget *r = mostrar(3, 15, 0, qint16(unidad));
    QVERIFY(r);
    QCOMPARE(textoResultado(), textos[unidad]);

    // The first press only shows the choice, with the present unit checked, and disables its own
    // button; the text must not change yet.
    QVERIFY(pulsar(r, QStringLiteral("cb_unidades")));
    QVERIFY(control<QGroupBox>(r, QStringLiteral("Frame3"))->isVisible());
    QVERIFY(!control<QAbstractButton>(r, QStringLiteral("cb_unidades"))->isEnabled());
    QVERIFY(control<QAbstractButton>(r, marcada)->isChecked());
    QCOMPARE(textoResultado(), textos[unidad]);

    // The unit not opened with: from 1 (kilograms) it is 0, so Option1 is clicked. Coming back
    // must give the first text exactly, with nothing lost in converting there and back.
    const int otra = 1 - unidad;
    QVERIFY(pulsar(r, otra == 0 ? QStringLiteral("Option1") : QStringLiteral("Option2")));
    QCOMPARE(resultadoAbierto().unidad_medida, otra);
    QCOMPARE(textoResultado(), textos[otra]);
    QVERIFY(pulsar(r, marcada));
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);
    QCOMPARE(textoResultado(), textos[unidad]);
    // Clicking the selected unit again rewrites the same text.
    QVERIFY(pulsar(r, marcada));
    QCOMPARE(textoResultado(), textos[unidad]);
    // The button stays disabled once the choice is shown, so this press has to fail.
    QVERIFY(!pulsar(r, QStringLiteral("cb_unidades")));
    // Checked again here because Frame3 is now visible, which it is not when the window loads.
    QVERIFY2(textosQueNoCaben(r).isEmpty(), qPrintable(textosQueNoCaben(r).join(u"; ")));
}

void TstRespuestas::sinValorTrasCambiarUnidades()
{
    QWidget *r = mostrar(4, -1, -1, 0);
    QVERIFY(r);
    const QString sinValor = QStringLiteral("No se puede calcular el peso máximo para la frecuencia dada");
    QCOMPARE(textoResultado(), sinValor);
    QVERIFY(pulsar(r, QStringLiteral("cb_unidades")));
    // Changing to kilograms must not convert the -1 as if it were a load: the message stays, and
    // so does the value in the record.
    QVERIFY(pulsar(r, QStringLiteral("Option2")));
    QCOMPARE(textoResultado(), sinValor);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, -1.0);
}

void TstRespuestas::regresarAlMenuComoQuedo()
{
    // Goes through a real question window, unlike mostrar, so that the menu has a choice of its
    // own to keep.
    QWidget *asistente = abrirActividad(Actividad::Carry1);
    QVERIFY(asistente);
    // Taken before the results open, to tell below that the same menu comes back and not a new one
    // like it.
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    // Two questions and then the units step, answered with pounds; the last answer opens the
    // results.
    QVERIFY(responder(asistente, {1, 1, 0}));
    QWidget *r = ventana(QStringLiteral("Respuestas"));
    QVERIFY(r);
    QVERIFY(pulsar(r, QStringLiteral("cb_regresar")));
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QCOMPARE(ventana(QStringLiteral("PDEMATER")), menu);
    QVERIFY(menu->isEnabled());
    QCOMPARE(QApplication::activeWindow(), menu);
    QVERIFY(control<QAbstractButton>(menu, QStringLiteral("Option1(3)"))->isChecked());
    QCOMPARE(menu->property("actividad").toInt(), 3);
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm3.BMP")));
}

// When the menu was unloaded, going back loads a new one, as at start-up.
void TstRespuestas::regresarAUnMenuNuevo()
{
    ventanas::mostrarMenu();
    // Any choice but the first: a new menu starts at 0, so a 4 left over would show.
    QVERIFY(pulsar(ventana(QStringLiteral("PDEMATER")), QStringLiteral("Option1(4)")));
    QWidget *r = mostrar(1, 22, 0, 0);
    QVERIFY(r);
    ventanas::descargar(ventanas::menu());
    // Lets the unloading finish; the menu must be gone before going back, or the old one would be
    // used again.
    procesar();
    QVERIFY(!ventanas::menu());
    // Emptied so that the check below can pass only if loading the new menu sets the folder again.
    ruta_dibujos.clear();

    QVERIFY(pulsar(r, QStringLiteral("cb_regresar")));
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QVERIFY(menu->isEnabled());
    QVERIFY(menu->isMaximized());
    QVERIFY(control<QAbstractButton>(menu, QStringLiteral("Option1(0)"))->isChecked());
    QCOMPARE(menu->property("actividad").toInt(), 0);
    QCOMPARE(ruta_dibujos, carpeta + u'/');
    QCOMPARE(colorDibujo(menu), colorDe(QStringLiteral("pdm0.BMP")));
}

void TstRespuestas::cerrarEsRegresar()
{
    QWidget *r = mostrar(3, 10, 0, 0);
    QVERIFY(r);
    // The close box must be accepted and do what "Regresar" does: unload the results, enable the
    // menu and leave the program running.
    QVERIFY(r->close());
    procesar();
    QCOMPARE(ventanasCargadas(), QStringList{QStringLiteral("PDEMATER")});
    QVERIFY(ventanas::menu() && ventanas::menu()->isEnabled());
    QCOMPARE(vecesTerminado(), 0);
}

void TstRespuestas::salirTermina()
{
    QWidget *r = mostrar(3, 10, 0, 0);
    QVERIFY(r);
    // cb_continuar is the button captioned "&Salir del programa": it ends the program once and
    // leaves no window loaded, not even the disabled menu.
    QVERIFY(pulsar(r, QStringLiteral("cb_continuar")));
    QCOMPARE(vecesTerminado(), 1);
    QVERIFY(ventanasCargadas().isEmpty());
}

QTEST_MAIN(TstRespuestas)
#include "tst_respuestas.moc"
