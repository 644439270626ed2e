// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "actividades/evaluacion.h"
#include "app/acciones.h"
#include "app/sesion.h"
#include "base/carpeta.h"
#include "base/ventanas.h"
#include "estudio/dialogos.h"
#include "estudio/resumen.h"
#include "informe/informe.h"
#include "results/formato.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace apoyo;

// "&Probar el cambio..." through the real windows: the question window opens
// with the change's answers selected and every step as a click on them
// leaves it, the results give the value the search named and the report,
// marked as a proposal, finds the load within it.
class PruebaProbarCambio : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void probar_data();
    void probar();
    void cancelarYVolverAlMenu();
    void sinValor();
    void originalAlEstudio_data();
    void originalAlEstudio();
};

namespace {

// What a step of a question window shows, for comparing two walks.
QString vista(QWidget *w)
{
    QStringList opciones = textosVisibles(w);
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
        .arg(marco(w), info(w), opciones.join(u'/'))
        .arg(opcionMarcada(w))
        .arg(colorDibujo(w).name(), texto(w, QStringLiteral("cb_siguiente")));
}

QWidget *asistenteAbierto()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->findChild<QWidget *>(QStringLiteral("Rangos1(0)")))
            return w;
    }
    return nullptr;
}

// The answers of the combination with the lowest value (a force for the
// two-hand push and pull): every change that gives more is one the search
// may name.
QList<qint16> menor(qint16 actividad, double *valor)
{
    QList<qint16> mejor;
    *valor = 1e9;
    QList<qint16> o(evaluacion::pasos(actividad), 0);
    for (;;) {
        if (const std::optional<Registro> r = evaluacion::reconstruir(actividad, o)) {
            if (r->peso_resultado > 0 && r->peso_resultado < *valor) {
                *valor = r->peso_resultado;
                mejor = o;
            }
        }
        int i = int(o.size()) - 1;
        while (i >= 0 && ++o[i] == 8)
            o[i--] = 0;
        if (i < 0)
            return mejor;
    }
}

} // namespace

void PruebaProbarCambio::probar_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<int>("alternativa"); // 0 the first, -1 the last
    QTest::addColumn<int>("unidad");
    for (int a = 0; a <= 6; ++a) {
        QTest::addRow("%d, the first change", a) << a << 0 << 0;
        QTest::addRow("%d, the last change, kilograms", a) << a << -1 << 1;
    }
}

void PruebaProbarCambio::probar()
{
    QFETCH(int, actividad);
    QFETCH(int, alternativa);
    QFETCH(int, unidad);
    const auto a = qint16(actividad);

    double valor = 0;
    const QList<qint16> original = menor(a, &valor);
    QVERIFY(!original.isEmpty());
    QList<int> respuestas(original.begin(), original.end());
    QWidget *w = abrirInforme(actividad, respuestas << unidad);
    QVERIFY(w);
    // A load a little above the value (and a small sustained force), in
    // the unit of the results.
    const double carga =
        unidad == 1 ? double(qRound(valor * 45.3 + 50)) / 100 : double(qRound(valor * 100 + 100)) / 100;
    QVERIFY(escribir(w, QStringLiteral("puesto"), QStringLiteral("Estiba de cajas")));
    QVERIFY(escribir(w, QStringLiteral("carga"), textoDecimal(carga)));
    if (dosFuerzas(a))
        QVERIFY(escribir(w, QStringLiteral("sostenida"), QStringLiteral("1")));
    const QDateTime momento = resultadoAbierto().registro.momento;
    informe::Informe antes;
    antes.registro = resultadoAbierto().registro;
    antes.campos.puesto = QStringLiteral("Estiba de cajas");
    antes.carga = informe::Carga{carga, qint16(unidad)};
    if (dosFuerzas(a))
        antes.sostenida = informe::Carga{1, qint16(unidad)};
    const QList<informe::Cambio> cambios = informe::cambiosPropuestos(antes);
    QVERIFY(!cambios.isEmpty());

    auto *lista = control<QListWidget>(w, QStringLiteral("lista_cambios"));
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->count(), cambios.size());
    const int k = alternativa < 0 ? int(cambios.size()) - 1 : alternativa;
    QCOMPARE(lista->item(k)->text(), QStringLiteral("%1. %2").arg(k + 1).arg(cambios[k].texto));
    lista->setCurrentRow(k);
    QVERIFY(pulsar(w, QStringLiteral("cb_probar")));
    procesar();

    // The report and the results are gone; the question window is open
    // over the menu, at its first step.
    QVERIFY2(!ventana(QStringLiteral("Informe")) && !ventana(QStringLiteral("Respuestas")),
             qPrintable(ventanasCargadas().join(u' ')));
    QWidget *asistente = asistenteAbierto();
    QVERIFY(asistente);
    QVERIFY(QTest::qWaitForWindowExposed(asistente));
    QVERIFY(ventana(QStringLiteral("PDEMATER")));
    QCOMPARE(propiedad(asistente, "paso"), 1);

    // Walked with Next only, each step shows what a click on the change's
    // option shows.
    const QList<qint16> opciones = cambios[k].opciones;
    QStringList preseleccionadas;
    for (int paso = 0; paso <= opciones.size(); ++paso) {
        const int esperada = paso < opciones.size() ? opciones[paso] : unidad;
        QCOMPARE(opcionMarcada(asistente), esperada);
        preseleccionadas << vista(asistente);
        QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    }
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QVERIFY(resultados);
    const Registro propuesto = resultadoAbierto().registro;
    const std::optional<Registro> buscado = evaluacion::reconstruir(a, opciones);
    QVERIFY(buscado);
    QCOMPARE(propuesto.respuestas, buscado->respuestas);
    QCOMPARE(propuesto.peso_resultado, buscado->peso_resultado);
    QCOMPARE(resultadoAbierto().unidad_medida, unidad);

    // The report starts from the same fields and loads, marked as a
    // proposal for the original, and the load is within.
    QVERIFY(QTest::qWaitForWindowExposed(resultados));
    QVERIFY(pulsar(resultados, QStringLiteral("cb_informe")));
    QWidget *propuesta = ventana(QStringLiteral("Informe"));
    QVERIFY(propuesta);
    QCOMPARE(control<QLineEdit>(propuesta, QStringLiteral("puesto"))->text(), QStringLiteral("Estiba de cajas"));
    QCOMPARE(control<QLineEdit>(propuesta, QStringLiteral("carga"))->text(), textoDecimal(carga));
    auto *textoInforme = control<QTextEdit>(propuesta, QStringLiteral("texto_informe"));
    QVERIFY(textoInforme);
    const QString texto = textoInforme->toPlainText();
    QVERIFY2(texto.contains(QStringLiteral("Propuesta para «Estiba de cajas» del ") + informe::fechaEnEspanol(momento)),
             qPrintable(texto));
    const int medidas = dosFuerzas(a) ? 2 : 1;
    QCOMPARE(int(texto.count(QStringLiteral("Dentro del valor recomendado"))), medidas);
    QVERIFY(!texto.contains(QStringLiteral("Supera")));
    QVERIFY(!control<QWidget>(propuesta, QStringLiteral("lista_cambios"))->isVisible());
    QVERIFY(!control<QWidget>(propuesta, QStringLiteral("cb_probar"))->isEnabled());
    QVERIFY(pulsar(propuesta, QStringLiteral("cb_cerrar")));
    procesar();
    QVERIFY(pulsar(resultados, QStringLiteral("cb_regresar")));
    procesar();

    // The same answers clicked from the menu show the same steps, and the
    // menu's walk starts as it always has.
    QWidget *porMenu = abrirActividad(Actividad(actividad));
    QVERIFY(porMenu);
    QCOMPARE(propiedad(porMenu, "paso"), 1);
    QCOMPARE(opcionMarcada(porMenu), 0);
    QStringList pulsadas;
    for (int paso = 0; paso <= opciones.size(); ++paso) {
        QVERIFY(pulsar(porMenu, QStringLiteral("Rangos1(%1)").arg(paso < opciones.size() ? opciones[paso] : unidad)));
        pulsadas << vista(porMenu);
        QVERIFY(pulsar(porMenu, QStringLiteral("cb_siguiente")));
    }
    QCOMPARE(preseleccionadas, pulsadas);
    QCOMPARE(resultadoAbierto().registro.respuestas, propuesto.respuestas);
}

// A proposal's question window cancelled leaves nothing behind: the next
// walk from the menu is an ordinary one, and so is its report.
void PruebaProbarCambio::cancelarYVolverAlMenu()
{
    QWidget *w = abrirInforme(3, {1, 1, 0});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("12.5")));
    QVERIFY(pulsar(w, QStringLiteral("cb_probar")));
    procesar();
    QWidget *asistente = asistenteAbierto();
    QVERIFY(asistente);
    QCOMPARE(opcionMarcada(asistente), 1); // the first change keeps the distance
    QVERIFY(cancelarAlMenu(asistente, false, 3).isEmpty());

    QWidget *porMenu = abrirActividad(Actividad::Carry1);
    QVERIFY(porMenu);
    QCOMPARE(opcionMarcada(porMenu), 0);
    QVERIFY(responder(porMenu, {1, 1, 0}));
    QWidget *informe = informeDeLosResultados();
    QVERIFY(informe);
    QVERIFY(control<QLineEdit>(informe, QStringLiteral("carga"))->text().isEmpty());
    auto *texto = control<QTextEdit>(informe, QStringLiteral("texto_informe"));
    QVERIFY(texto);
    QVERIFY(!texto->toPlainText().contains(QStringLiteral("Propuesta")));
}

// A push the tables give no value (7 m 62 cm every 6 seconds) lists the
// changes that give it one, and the first, tried, gives a value the forces
// are within.
void PruebaProbarCambio::sinValor()
{
    QWidget *w = abrirInforme(4, {1, 0, 0, 0});
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("30")));
    QVERIFY(escribir(w, QStringLiteral("sostenida"), QStringLiteral("15")));
    auto *texto = control<QTextEdit>(w, QStringLiteral("texto_informe"));
    QVERIFY(texto);
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Fuera de las tablas")));
    auto *lista = control<QListWidget>(w, QStringLiteral("lista_cambios"));
    QVERIFY(lista && lista->isVisible() && lista->count() > 0);
    lista->setCurrentRow(0);
    QVERIFY(control<QWidget>(w, QStringLiteral("cb_probar"))->isEnabled());
    QVERIFY(pulsar(w, QStringLiteral("cb_probar")));
    procesar();
    QWidget *asistente = asistenteAbierto();
    QVERIFY(asistente);
    for (int paso = 0; paso <= 3; ++paso)
        QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QVERIFY(resultados && QTest::qWaitForWindowExposed(resultados));
    QVERIFY(resultadoAbierto().registro.peso_resultado > 0);
    QVERIFY(pulsar(resultados, QStringLiteral("cb_informe")));
    QWidget *propuesta = ventana(QStringLiteral("Informe"));
    QVERIFY(propuesta);
    const QString t = control<QTextEdit>(propuesta, QStringLiteral("texto_informe"))->toPlainText();
    QCOMPARE(int(t.count(QStringLiteral("Dentro del valor recomendado"))), 2);
    QVERIFY(!t.contains(QStringLiteral("Fuera de las tablas")));
}

void PruebaProbarCambio::originalAlEstudio_data()
{
    QTest::addColumn<bool>("deshacer");
    QTest::newRow("the proposal added under it") << false;
    QTest::newRow("undone") << true;
}

// A proposal always has its original: "Probar el cambio..." on a report that
// is not in the study adds it first, says so in the proposal's report and
// takes it back when asked; the proposal added goes under it.
void PruebaProbarCambio::originalAlEstudio()
{
    QFETCH(bool, deshacer);
    double valor = 0;
    QList<qint16> respuestas = menor(3, &valor);
    QWidget *w = abrirInforme(3, QList<int>(respuestas.begin(), respuestas.end()) << 1);
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("puesto"), QStringLiteral("Reparto")));
    // Half a kilogram above the value.
    const double carga = double(qRound(valor * 45.3 + 50)) / 100;
    QVERIFY(escribir(w, QStringLiteral("carga"), textoDecimal(carga)));
    const Registro registroOriginal = resultadoAbierto().registro;
    QVERIFY(!estudio::actual());
    auto *lista = control<QListWidget>(w, QStringLiteral("lista_cambios"));
    QVERIFY(lista && lista->count() > 0);
    lista->setCurrentRow(0);
    QVERIFY(pulsar(w, QStringLiteral("cb_probar")));
    procesar();
    QVERIFY(estudio::actual());
    QCOMPARE(estudio::actual()->evaluaciones().size(), 1);
    const informe::Informe original = estudio::actual()->evaluaciones()[0].informe;
    QCOMPARE(original.registro, registroOriginal);
    QCOMPARE(original.campos.puesto, QStringLiteral("Reparto"));
    QCOMPARE(original.carga->valor, carga);

    QWidget *asistente = asistenteAbierto();
    QVERIFY(asistente);
    for (int paso = 0; paso <= respuestas.size(); ++paso)
        QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QWidget *propuesta = informeDeLosResultados();
    QVERIFY(resultados && propuesta);
    auto *estado = control<QLabel>(propuesta, QStringLiteral("estado"));
    QVERIFY(estado);
    QCOMPARE(estado->text(), QStringLiteral("El original se añadió al estudio."));
    auto *deshacerBoton = control<QAbstractButton>(propuesta, QStringLiteral("cb_deshacer_original"));
    QVERIFY(deshacerBoton && deshacerBoton->isEnabled());
    if (deshacer) {
        QVERIFY(pulsar(propuesta, QStringLiteral("cb_deshacer_original")));
        QCOMPARE(estudio::actual()->evaluaciones().size(), 0);
        QCOMPARE(estado->text(), QStringLiteral("El original se quitó del estudio."));
        QVERIFY(!deshacerBoton->isEnabled());
        QVERIFY(pulsar(propuesta, QStringLiteral("cb_cerrar")));
        return;
    }
    dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    QVERIFY(pulsar(propuesta, QStringLiteral("cb_agregar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    QCOMPARE(dialogos::sinContestar(), 0);
    QVERIFY(!deshacerBoton->isEnabled()); // the original stays with its proposal
    const QList<EvaluacionEstudio> &en = estudio::actual()->evaluaciones();
    QCOMPARE(en.size(), 2);
    QCOMPARE(en[1].informe.propuestaDe, informe::originalDe(original));
    QVERIFY(pulsar(propuesta, QStringLiteral("cb_cerrar")));
    // The study shows it as a proposal, under its original.
    acciones::verEstudio(resultados);
    procesar();
    QWidget *vistaEstudio = ventana(QStringLiteral("Estudio"));
    QVERIFY(vistaEstudio);
    auto *tabla = control<QTableView>(vistaEstudio, QStringLiteral("tabla"));
    QVERIFY(tabla);
    const QAbstractItemModel *m = tabla->model();
    QCOMPARE(m->rowCount(), 2);
    QStringList filas;
    for (int f = 0; f < 2; ++f) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c)
            celdas << m->index(f, c).data().toString();
        filas << celdas.join(u'|');
    }
    QVERIFY2(filas[0].contains(QStringLiteral("Reparto")) && !filas[0].contains(QStringLiteral("Propuesta")),
             qPrintable(filas.join(u'\n')));
    QVERIFY2(filas[1].contains(QStringLiteral("Propuesta")), qPrintable(filas.join(u'\n')));
    QVERIFY2(filas[1].contains(QStringLiteral("Dentro del valor recomendado")), qPrintable(filas.join(u'\n')));
    QVERIFY(pulsar(vistaEstudio, QStringLiteral("cb_cerrar")));
}

QTEST_MAIN(PruebaProbarCambio)
#include "tst_probar_cambio.moc"
