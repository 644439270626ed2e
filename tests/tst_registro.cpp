// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "actividades/evaluacion.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTest>

using namespace apoyo;

namespace {

// The options each question step of each activity offers, as the windows
// show them; the units step is not counted.
const QList<QList<int>> kOpcionesPorPaso = {
    {6, 8, 3},       // 0 L2Manos
    {3, 2, 3, 6, 2}, // 1 L1MANO
    {3, 7, 2},       // 2 CARRY2
    {3, 2},          // 3 CARRY1
    {6, 7, 3},       // 4 PUSH2
    {6, 7, 3},       // 5 PULL2
    {2, 2, 2},       // 6 PP1
};

QString unir(const QList<qint16> &opciones)
{
    QStringList partes;
    for (qint16 o : opciones)
        partes << QString::number(o);
    return partes.join(u'-');
}

// Why the record the results window was handed is not the one these
// answers give, or empty when it is.
QString comparar(qint16 actividad, const QList<qint16> &opciones)
{
    const Registro &r = resultadoAbierto().registro;
    const std::optional<Registro> esperado = evaluacion::reconstruir(actividad, opciones);
    if (!esperado)
        return QStringLiteral("no record for %1").arg(unir(opciones));
    if (!r.momento.isValid())
        return QStringLiteral("no moment");
    if (r.tipo_actividad != esperado->tipo_actividad)
        return QStringLiteral("activity %1").arg(r.tipo_actividad);
    if (r.respuestas != esperado->respuestas) {
        QStringList visto;
        for (const Respuesta &x : r.respuestas)
            visto << x.pregunta + u'=' + x.respuesta + u'(' + QString::number(x.opcion) + u')';
        return QStringLiteral("answers %1 for %2").arg(visto.join(u"; "), unir(opciones));
    }
    if (r.peso_resultado != esperado->peso_resultado || r.peso_sostenido != esperado->peso_sostenido)
        return QStringLiteral("values %1/%2, the answers give %3/%4")
            .arg(r.peso_resultado)
            .arg(r.peso_sostenido)
            .arg(esperado->peso_resultado)
            .arg(esperado->peso_sostenido);
    return {};
}

} // namespace

// What a question window hands to the results window: every answer as it
// was shown and used by the lookup, for every combination of every window
// and for walks that go back and forth.
class PruebaRegistro : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void todasLasCombinaciones_data();
    void todasLasCombinaciones();
    void idaYVuelta_data();
    void idaYVuelta();
    void otraEvaluacionLoReemplaza();
};

void PruebaRegistro::todasLasCombinaciones_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<QList<qint16>>("opciones");
    for (int a = 0; a < kOpcionesPorPaso.size(); ++a) {
        const QList<int> &cuantas = kOpcionesPorPaso[a];
        QList<qint16> o(cuantas.size(), 0);
        for (;;) {
            QTest::addRow("%d: %s", a, qPrintable(unir(o))) << a << o;
            int i = int(o.size()) - 1;
            while (i >= 0 && ++o[i] == cuantas[i])
                o[i--] = 0;
            if (i < 0)
                break;
        }
    }
}

void PruebaRegistro::todasLasCombinaciones()
{
    QFETCH(int, actividad);
    QFETCH(QList<qint16>, opciones);

    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QList<int> respuestas(opciones.begin(), opciones.end());
    respuestas << (respuestas.size() % 2); // either unit
    QVERIFY(responder(w, respuestas));
    QVERIFY(ventana(QStringLiteral("Respuestas")));
    const QString diferencia = comparar(static_cast<qint16>(actividad), opciones);
    QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
}

void PruebaRegistro::idaYVuelta_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<quint32>("semilla");
    for (int a = 0; a < kOpcionesPorPaso.size(); ++a) {
        for (quint32 s = 1; s <= 25; ++s)
            QTest::addRow("%d, walk %u", a, s) << a << s;
    }
}

// Clicks, Next and Back at random until the results open. What the lookup
// uses at each step is the option checked when Next leaves it, whatever was
// clicked before and whatever Back left selected.
void PruebaRegistro::idaYVuelta()
{
    QFETCH(int, actividad);
    QFETCH(quint32, semilla);
    QRandomGenerator azar(semilla);
    const int pasos = int(kOpcionesPorPaso[actividad].size());

    QWidget *w = abrirActividad(Actividad(actividad));
    QVERIFY(w);
    QList<qint16> usadas;
    for (int accion = 0; accion < 400 && !ventana(QStringLiteral("Respuestas")); ++accion) {
        const int paso = propiedad(w, "paso");
        QCOMPARE(int(usadas.size()), paso - 1);
        const int dado = int(azar.bounded(10));
        // Mostly forwards, so the walk ends; late in the walk, only forwards.
        if (dado < 4) {
            const QList<int> visibles = opcionesVisibles(w);
            QVERIFY(!visibles.isEmpty());
            const int i = visibles[int(azar.bounded(qsizetype(visibles.size())))];
            QVERIFY(pulsar(w, QStringLiteral("Rangos1(%1)").arg(i)));
        } else if (dado < 6 && paso > 1 && accion < 300) {
            QVERIFY(pulsar(w, QStringLiteral("cb_anterior")));
            usadas.resize(paso - 2);
        } else {
            if (paso <= pasos)
                usadas << static_cast<qint16>(opcionMarcada(w));
            QVERIFY(pulsar(w, QStringLiteral("cb_siguiente")));
        }
    }
    QVERIFY(ventana(QStringLiteral("Respuestas")));
    const QString diferencia = comparar(static_cast<qint16>(actividad), usadas);
    QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
}

// The record is the last evaluation's, never a mix with the one before.
void PruebaRegistro::otraEvaluacionLoReemplaza()
{
    QWidget *w = abrirActividad(Actividad::L1Mano);
    QVERIFY(w);
    QVERIFY(responder(w, {2, 1, 2, 5, 1, 1}));
    const QDateTime primero = resultadoAbierto().registro.momento;
    QVERIFY(primero.isValid());
    QVERIFY(pulsar(ventana(QStringLiteral("Respuestas")), QStringLiteral("cb_regresar")));

    w = abrirActividad(Actividad::Carry1);
    QVERIFY(w);
    QVERIFY(responder(w, {1, 1, 0}));
    QVERIFY(ventana(QStringLiteral("Respuestas")));
    const QString diferencia = comparar(3, {1, 1});
    QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
    QVERIFY(resultadoAbierto().registro.momento >= primero);
    QCOMPARE(resultadoAbierto().registro.peso_resultado, 10.0);
}

QTEST_MAIN(PruebaRegistro)
#include "tst_registro.moc"
