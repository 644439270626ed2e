// SPDX-License-Identifier: GPL-3.0-or-later
// What every question window does alike, one row per window (or per case of
// a window): it opens at its first step over the disabled menu, Cancel and
// its close box give the menu back with what the window had written, and
// every step's texts fit, on the way in and back from the units step, and
// Back from the units step gives the last question again, looked up anew.
#include "apoyo.h"

#include "actividades/evaluacion.h"
#include "base/accesible.h"
#include "base/actividad.h"

#include <QPointer>
#include <QTest>

using namespace apoyo;

namespace {

// The activities with a question window.
QList<qint16> conVentana()
{
    QList<qint16> actividades;
    for (const DescripcionActividad &d : kDescripciones) {
        if (d.ventana)
            actividades << qint16(d.actividad);
    }
    return actividades;
}

QByteArray nombre(qint16 actividad)
{
    return QByteArray(describir(actividad)->ventana);
}

} // namespace

class TstPreguntas : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void alAbrir_data();
    void alAbrir();
    void cancelar_data();
    void cancelar();
    void anteriorDesdeUnidades_data();
    void anteriorDesdeUnidades();
    void textosCaben_data();
    void textosCaben();
};

void TstPreguntas::alAbrir_data()
{
    QTest::addColumn<qint16>("actividad");
    for (qint16 a : conVentana())
        QTest::newRow(nombre(a).constData()) << a;
}

void TstPreguntas::alAbrir()
{
    QFETCH(qint16, actividad);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString::fromLatin1(nombre(actividad)));
    QCOMPARE(ventana(QString::fromLatin1(nombre(actividad))), w);
    QCOMPARE(w->property("paso").toInt(), 1);
    QCOMPARE(w->property("opcion_sel").toInt(), 0);
    QCOMPARE(opcionMarcada(w), 0);
    auto *anterior = control<QWidget>(w, QStringLiteral("cb_anterior"));
    QVERIFY(anterior);
    QVERIFY(!anterior->isVisibleTo(w));
    QWidget *menu = ventana(QStringLiteral("PDEMATER"));
    QVERIFY(menu);
    QVERIFY(!menu->isEnabled());
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, actividad);
}

void TstPreguntas::cancelar_data()
{
    QTest::addColumn<qint16>("actividad");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("cierre");
    QTest::addColumn<double>("peso");      // peso_resultado the window holds when cancelled
    QTest::addColumn<double>("sostenido"); // peso_sostenido
    const auto fila = [](const char *caso, Actividad a, QList<int> respuestas, bool cierre, double peso,
                         double sostenido) {
        QTest::addRow("%s, %s", describir(a).ventana, caso) << qint16(a) << respuestas << cierre << peso << sostenido;
    };
    fila("step 1, Cancel", Actividad::L2Manos, {}, false, 0, 0);
    fila("step 3, Cancel", Actividad::L2Manos, {1, 1}, false, 0, 0);
    fila("units step, Cancel", Actividad::L2Manos, {1, 1, 2}, false, 25.3, 0);
    fila("step 2, close box", Actividad::L2Manos, {0}, true, 0, 0);
    fila("units step, close box", Actividad::L2Manos, {0, 0, 2}, true, 41.8, 0);
    fila("step 1, Cancel", Actividad::L1Mano, {}, false, 0, 0);
    fila("step 5, Cancel", Actividad::L1Mano, {1, 1, 1, 1}, false, 0, 0);
    fila("units step, Cancel", Actividad::L1Mano, {1, 0, 0, 5, 0}, false, 77, 0);
    fila("step 3, close box", Actividad::L1Mano, {2, 1}, true, 0, 0);
    fila("units step, close box", Actividad::L1Mano, {2, 0, 2, 3, 1}, true, 23.1, 0);
    fila("step 1, Cancel", Actividad::Carry2, {}, false, 0, 0);
    fila("step 3, Cancel", Actividad::Carry2, {1, 1}, false, 0, 0);
    fila("units step, Cancel", Actividad::Carry2, {0, 6, 1}, false, 55, 0);
    fila("step 2, close box", Actividad::Carry2, {2}, true, 0, 0);
    fila("units step, close box", Actividad::Carry2, {2, 0, 1}, true, 24, 0);
    fila("step 1, Cancel", Actividad::Carry1, {}, false, 0, 0);
    fila("step 2, Cancel", Actividad::Carry1, {1}, false, 0, 0);
    fila("units step, Cancel", Actividad::Carry1, {1, 1}, false, 10, 0);
    fila("step 1, close box", Actividad::Carry1, {}, true, 0, 0);
    fila("units step, close box", Actividad::Carry1, {2, 0}, true, 13.2, 0);
    for (Actividad a : {Actividad::Push2, Actividad::Pull2}) {
        fila("step 1, Cancel", a, {}, false, 0, 0);
        fila("step 3, Cancel", a, {3, 4}, false, 0, 0);
        fila("units step, close box", a, {1, 0, 0}, true, kSinValor, kSinValor);
        fila("units step, Cancel", a, {0, 6, 1}, false, 59, 42);
    }
    // PP1 gives one force.
    fila("step 1, Cancel", Actividad::PP1, {}, false, 0, 0);
    fila("step 3, Cancel", Actividad::PP1, {1, 1}, false, 0, 0);
    fila("units step, Cancel", Actividad::PP1, {1, 1, 1}, false, 13.5, 0);
    fila("step 2, close box", Actividad::PP1, {1}, true, 0, 0);
    fila("units step, close box", Actividad::PP1, {0, 1, 0}, true, 16.5, 0);
}

void TstPreguntas::cancelar()
{
    QFETCH(qint16, actividad);
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, cierre);
    QFETCH(double, peso);
    QFETCH(double, sostenido);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, respuestas));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, peso);
    QCOMPARE(resultadoAbierto().registro.peso_sostenido, sostenido);
    const QPointer<QWidget> menuAntes = ventana(QStringLiteral("PDEMATER"));
    const QString fallo = cancelarAlMenu(w, cierre, actividad);
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
    // Only finishing may unload the menu: Cancel gives back the same one.
    QCOMPARE(ventana(QStringLiteral("PDEMATER")), menuAntes.data());
    // What the window held goes with it: nothing is handed over.
    QVERIFY(!ventana(QStringLiteral("Respuestas")));
    QCOMPARE(resultadoAbierto().registro.tipo_actividad, qint16(-1));
    QCOMPARE(vecesTerminado(), 0);
}

void TstPreguntas::anteriorDesdeUnidades_data()
{
    alAbrir_data();
}

// Back from the units step asks the last question again with its first
// option selected and the unit back to pounds, leaves the value found until
// the question is answered again, then looks it up with the new answer.
void TstPreguntas::anteriorDesdeUnidades()
{
    QFETCH(qint16, actividad);
    const int pasos = describir(actividad)->pasos;
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QVERIFY(responder(w, QList<int>(pasos, 0)));
    QCOMPARE(w->property("paso").toInt(), pasos + 1);
    const double antes = resultadoAbierto().registro.peso_resultado;
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));

    QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
    QCOMPARE(w->property("paso").toInt(), pasos);
    QCOMPARE(opcionMarcada(w), 0);
    QCOMPARE(resultadoAbierto().unidad_medida, 0);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("&Siguiente >"));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, antes);
    // The caption's change is said, here and on the way back.
    QVERIFY2(accesible::ultimoAnuncio(w).endsWith(QStringLiteral(" El botón Ver Resultados ahora es Siguiente.")),
             qPrintable(accesible::ultimoAnuncio(w)));

    QList<qint16> nuevas(pasos, 0);
    nuevas.last() = 1;
    const std::optional<Registro> esperado = evaluacion::reconstruir(actividad, nuevas);
    QVERIFY(esperado);
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(1)")));
    QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    QCOMPARE(w->property("paso").toInt(), pasos + 1);
    QCOMPARE(texto(w, QStringLiteral("cb_siguiente")), QStringLiteral("Ver &Resultados"));
    QCOMPARE(resultadoAbierto().registro.peso_resultado, esperado->peso_resultado);
    QVERIFY2(accesible::ultimoAnuncio(w).endsWith(QStringLiteral(" El botón Siguiente ahora es Ver Resultados.")),
             qPrintable(accesible::ultimoAnuncio(w)));
    QVERIFY(responder(w, {0}));
    QCOMPARE(resultadoAbierto().registro.respuestas.last().opcion, qint16(1));
}

void TstPreguntas::textosCaben_data()
{
    // Each option of the first step, since later steps (and the hints) may
    // depend on it.
    QTest::addColumn<qint16>("actividad");
    QTest::addColumn<int>("primera");
    for (qint16 a : conVentana()) {
        const qsizetype opciones = evaluacion::pregunta(a, 1, {}).opciones.size();
        for (int i = 0; i < opciones; ++i)
            QTest::addRow("%s, option %d first", nombre(a).constData(), i) << a << i;
    }
}

void TstPreguntas::textosCaben()
{
    QFETCH(qint16, actividad);
    QFETCH(int, primera);
    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    const auto comprobar = [w](const QString &donde) {
        const QStringList faltan = textosQueNoCaben(w);
        return faltan.isEmpty() ? QString() : donde + QStringLiteral(": ") + faltan.join(u"; ");
    };
    QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(primera)));
    const int pasos = describir(actividad)->pasos;
    for (int paso = 1; paso <= pasos; ++paso) {
        const QString error = comprobar(QStringLiteral("step %1").arg(paso));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
    }
    QString error = comprobar(QStringLiteral("units step"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int paso = pasos; paso >= 1; --paso) {
        QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
        error = comprobar(QStringLiteral("step %1 after Back").arg(paso));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

QTEST_MAIN(TstPreguntas)
#include "tst_preguntas.moc"
