// SPDX-License-Identifier: GPL-3.0-or-later
// Times, in process, what a user waits for with the evaluation report:
// opening the report over the results window (until it is painted), a
// keystroke in one of its fields (the report is rewritten as one types),
// and writing its PDF. An empty window of the report's size, opened,
// painted and closed, is timed in turns for comparison.
//
// quilmar_informe [--rapido]: with --rapido, a few repetitions only, to
// check that everything still builds and runs.

#include "en_proceso.h"

#include "actividades/evaluacion.h"
#include "app/aplicacion.h"
#include "base/carpeta.h"
#include "base/ventanas.h"
#include "informe/pdf.h"
#include "results/respuestas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

[[noreturn]] void fallar(const char *que)
{
    std::fprintf(stderr, "quilmar_informe: %s\n", que);
    std::fflush(stderr);
    std::_Exit(2);
}

void pulsar(QWidget *w, const QString &nombre)
{
    auto *boton = w ? w->findChild<QAbstractButton *>(nombre) : nullptr;
    if (!boton || !boton->isVisible())
        fallar("a button is missing");
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    procesar();
}

struct Cifras {
    double mediana, minimo, maximo;
};

Cifras cifras(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double mediana = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {mediana, ms.front(), ms.back()};
}

double milisegundos(const QElapsedTimer &reloj)
{
    return reloj.nsecsElapsed() / 1e6;
}

// "figure what median min max count", in milliseconds, as quilmar_eventos.
void imprimir(const char *cifra, const char *que, const Cifras &c, int veces)
{
    std::printf("%s %s %.3f %.3f %.3f %d\n", cifra, que, c.mediana, c.minimo, c.maximo, veces);
    std::fflush(stdout);
}

// The headless platform, under CTest, says at every opening that it cannot
// pass size limits on to a window manager.
QtMessageHandler mensajeAnterior = nullptr;

void filtrar(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (!texto.contains(QStringLiteral("does not support propagateSizeHints()")))
        mensajeAnterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char *argv[])
{
    mensajeAnterior = qInstallMessageHandler(filtrar);
    QApplication aplicacion(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool rapido = QCoreApplication::arguments().contains(QStringLiteral("--rapido"));
    const int veces = rapido ? 3 : 101;
    const int pdfs = rapido ? 2 : 31;

    // The longest report: the two-hand push, both forces, as its window
    // leaves it.
    const Registro empuje = *evaluacion::reconstruir(4, {2, 3, 1});
    Respuestas *respuestas = aplicacion::crearResultados(Resultado{empuje, 0});
    respuestas->show();
    procesar();

    QSize tamano;
    std::vector<double> abrir, vacia, tecla;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        pulsar(respuestas, QStringLiteral("cb_informe"));
        QWidget *informe = ventana(QStringLiteral("Informe"));
        if (!informe)
            fallar("the report does not open");
        procesar();
        abrir.push_back(milisegundos(reloj));
        tamano = informe->size();

        auto *carga = informe->findChild<QLineEdit *>(QStringLiteral("carga"));
        if (!carga)
            fallar("the load field is missing");
        carga->setFocus();
        reloj.start();
        QTest::keyClick(carga, Qt::Key_3);
        procesar();
        tecla.push_back(milisegundos(reloj));

        pulsar(informe, QStringLiteral("cb_cerrar"));
        if (ventana(QStringLiteral("Informe")))
            fallar("the report does not close");

        reloj.start();
        auto *dialogo = new QDialog(respuestas);
        dialogo->resize(tamano);
        dialogo->show();
        procesar();
        procesar();
        delete dialogo;
        procesar();
        vacia.push_back(milisegundos(reloj));
    }
    imprimir("ventana_vacia", "-", cifras(vacia), veces);
    imprimir("abrir_informe", "PUSH2", cifras(abrir), veces);
    imprimir("tecla_informe", "PUSH2", cifras(tecla), veces);

    QTemporaryDir carpeta;
    if (!carpeta.isValid())
        fallar("no temporary folder");
    informe::Informe inf;
    inf.registro = empuje;
    inf.registro.momento = QDateTime::currentDateTime();
    inf.campos = {QStringLiteral("Almacén central"), QStringLiteral("Preparación de pedidos"),
                  QStringLiteral("Ana Núñez"), QStringLiteral("Carros de cuatro ruedas.")};
    inf.carga = informe::Carga{30.5, 0};
    inf.sostenida = informe::Carga{25, 0};
    std::vector<double> pdf;
    for (int i = 0; i < pdfs; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        if (!informe::guardarPdf(inf, carpeta.filePath(QStringLiteral("informe.pdf"))).isEmpty())
            fallar("the PDF cannot be written");
        pdf.push_back(milisegundos(reloj));
    }
    imprimir("pdf_informe", "PUSH2", cifras(pdf), pdfs);

    ventanas::alTerminar([] {});
    ventanas::terminar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
