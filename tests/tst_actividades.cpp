// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "actividades/actividades.h"
#include "actividades/evaluacion.h"
#include "base/controles.h"
#include "base/ventanapasos.h"
#include "base/ventanas.h"
#include "guia/guia.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

using namespace apoyo;

// The registry of activities: every activity has its descriptor, in the
// menu's order, and what the program opens through it is that activity's.
class TstActividades : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void registro_data();
    void registro();
};

void TstActividades::registro_data()
{
    QTest::addColumn<Actividad>("actividad");
    QTest::addColumn<QString>("nombre");  // of its window; empty: none opens
    QTest::addColumn<QString>("seccion"); // of the guide; empty: none
    QTest::addColumn<QRect>("opcion");    // in the menu's frame, twips
    const auto fila = [](Actividad a, const char *ventana, const char *seccion, int top, int ancho, int alto) {
        QTest::newRow(describir(a).menu) << a << QString::fromLatin1(ventana) << QString::fromUtf8(seccion)
                                         << QRect(120, top, ancho, alto);
    };
    fila(Actividad::L2Manos, "L2Manos", "Levantar o bajar a dos manos", 360, 4395, 510);
    fila(Actividad::L1Mano, "L1MANO", "Levantar o bajar a una mano", 960, 4400, 270);
    fila(Actividad::Carry2, "CARRY2", "Acarrear a dos manos", 1320, 4395, 510);
    fila(Actividad::Carry1, "CARRY1", "Acarrear a una mano", 1800, 4395, 510);
    fila(Actividad::Push2, "PUSH2", "Empujar a dos manos", 2400, 4400, 270);
    fila(Actividad::Pull2, "PULL2", "Jalar a dos manos", 2880, 4400, 270);
    fila(Actividad::PP1, "PP1", "Empujar o jalar a una mano", 3360, 4400, 270);
    fila(Actividad::Posturas, "", "", 3840, 4400, 270);
}

void TstActividades::registro()
{
    QFETCH(Actividad, actividad);
    QFETCH(QString, nombre);
    QFETCH(QString, seccion);
    QFETCH(QRect, opcion);

    // Its descriptor, in its place, and only its.
    const qint16 numero = qint16(actividad);
    QVERIFY(actividades::descriptor(numero));
    QCOMPARE(actividades::descriptor(numero), &actividades::descriptor(actividad));
    QCOMPARE(actividades::kRegistro[numero]->actividad, actividad);
    const DescriptorActividad &d = actividades::descriptor(actividad);

    // Its window, through the registry.
    QCOMPARE(d.crearVentana != nullptr, !nombre.isEmpty());
    if (d.crearVentana) {
        QPointer<QWidget> w = d.crearVentana();
        QVERIFY(w);
        QCOMPARE(w->objectName(), nombre);
        auto *pasos = qobject_cast<VentanaPasos *>(w.data());
        QVERIFY(pasos);
        QCOMPARE(pasos->resultado().registro.tipo_actividad, numero);
        delete w;
    }
    // And through the menu, at its option's place.
    QWidget *abierta = abrirActividad(actividad);
    QCOMPARE(abierta ? abierta->objectName() : QString(), nombre);
    QWidget *menu = nombre.isEmpty() ? ventana(QStringLiteral("PDEMATER")) : ventanas::menu();
    QVERIFY(menu);
    auto *o = control<QAbstractButton>(menu, QStringLiteral("Option1(%1)").arg(numero));
    QVERIFY(o);
    // An option grows to show its whole caption, never shrinks.
    const QRect disenada = rectTwips(opcion.x(), opcion.y(), opcion.width(), opcion.height());
    QCOMPARE(o->pos(), disenada.topLeft());
    QCOMPARE(o->width(), disenada.width());
    QVERIFY(o->height() >= disenada.height());

    // Its section of the guide, one the guide has.
    QCOMPARE(QString::fromUtf8(d.seccionGuia ? d.seccionGuia : ""), seccion);
    if (!nombre.isEmpty()) {
        QCOMPARE(guia::seccionDe(nombre), seccion);
        QVERIFY2(guia::titulos(guia::texto()).contains(seccion), qPrintable(seccion));
    }

    // Its evaluation without a window: as many steps as the window asks,
    // each answerable.
    QCOMPARE(evaluacion::pasos(numero), describir(actividad).pasos);
    QCOMPARE(d.pregunta != nullptr && d.valores != nullptr, evaluacion::pasos(numero) > 0);
    if (evaluacion::pasos(numero) > 0)
        QVERIFY(evaluacion::reconstruir(numero, QList<qint16>(evaluacion::pasos(numero), 0)));
}

QTEST_MAIN(TstActividades)
#include "tst_actividades.moc"
