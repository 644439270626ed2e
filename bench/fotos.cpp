// SPDX-License-Identifier: GPL-3.0-or-later
// Times a study of 200 evaluations, each with a measure and a photo of the
// size the program keeps (1600 px on its long side, re-encoded as a photo
// added to the study is), through the program's own paths: saving it over
// its own file as "Guardar" does (the signature of the file on the disk
// checked, the JSON written through a temporary file, synced, renamed), and
// opening it as "Abrir..." does (read, checked, every value looked up again,
// the lock taken) until its table's every cell is ready to show. Wall time
// of each, the median of several runs, with the lowest and the highest run
// beside it; then the parts of each, one by one.
//
// quilmar_estudio_fotos [--rapido]: with --rapido, one run and a few
// photos, to check that it still builds and runs.

#include "fotos/fotos.h"

#include "base/escritura.h"
#include "bench/estudios.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/modelo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kEvaluaciones = 200;

// A picture of a workplace as a camera takes it, 1600 x 1200: shelves and
// boxes of many colours under soft light, with the sensor's grain, so that
// it compresses as a photo does and no two are alike.
QImage fotoDeCamara(int semilla)
{
    QRandomGenerator azar(quint32(semilla) * 2654435761u + 1);
    QImage imagen(1600, 1200, QImage::Format_RGB32);
    QPainter pintor(&imagen);
    QLinearGradient fondo(0, 0, 0, 1200);
    fondo.setColorAt(0, QColor::fromHsv(azar.bounded(360), 40, 220));
    fondo.setColorAt(1, QColor::fromHsv(azar.bounded(360), 60, 90));
    pintor.fillRect(imagen.rect(), fondo);
    pintor.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        const QRectF caja(azar.bounded(1500), azar.bounded(1100), 40 + azar.bounded(400), 40 + azar.bounded(300));
        QLinearGradient luz(caja.topLeft(), caja.bottomRight());
        luz.setColorAt(0, QColor::fromHsv(azar.bounded(360), 80 + azar.bounded(150), 120 + azar.bounded(130)));
        luz.setColorAt(1, QColor::fromHsv(azar.bounded(360), 80 + azar.bounded(150), 40 + azar.bounded(100)));
        pintor.setBrush(luz);
        pintor.setPen(QPen(QColor(20, 20, 20, 160), 1 + azar.bounded(4)));
        if (i % 3 == 0)
            pintor.drawEllipse(caja);
        else
            pintor.drawRect(caja);
    }
    pintor.end();
    // The grain: a few levels up or down in every pixel.
    quint32 x = quint32(semilla) | 1;
    for (int y = 0; y < imagen.height(); ++y) {
        auto *fila = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        for (int i = 0; i < imagen.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int d = int(x % 13) - 6;
            const QRgb p = fila[i];
            fila[i] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                           std::clamp(qBlue(p) + d, 0, 255));
        }
    }
    return imagen;
}

// The camera's file, then the photo as the program keeps it.
fotos::Foto foto(int semilla)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "jpeg");
    escritor.setQuality(95);
    escritor.write(fotoDeCamara(semilla));
    auto hecha = fotos::deDatos(jpeg);
    if (!std::holds_alternative<fotos::Foto>(hecha)) {
        std::fprintf(stderr, "quilmar_estudio_fotos: %s\n", qPrintable(std::get<QString>(hecha)));
        std::exit(2);
    }
    fotos::Foto f = std::get<fotos::Foto>(hecha);
    f.pie = QStringLiteral("Foto %1: la tarea vista desde el pasillo").arg(semilla);
    return f;
}

// Evaluations of every activity, each with a real load, a measure and the
// first `conFoto` with a photo, as a study of a whole plant's tasks would
// hold them.
DatosEstudio estudioConFotos(int conFoto)
{
    const auto ademas = [conFoto](EvaluacionEstudio &e, int n) {
        plan::Medida m;
        m.texto = QStringLiteral("Bajar la estantería a la altura de la cintura y partir la carga en dos cajas");
        m.responsable = QStringLiteral("Ana Pérez");
        m.fecha = QDate(2027, 3, 1).addDays(n);
        m.coste = 150.0 + n;
        m.estado = plan::Estado(n % plan::kEstados);
        e.medida = m;
        if (n < conFoto)
            e.informe.fotos << foto(n);
    };
    return estudioDePrueba(QStringLiteral("Planta de envasado, con fotos"), kEvaluaciones,
                           QDateTime(QDate(2027, 1, 3), QTime(8, 0)), ademas);
}

// What the windows would ask: nothing, in a benchmark.
class SinPreguntas : public PreguntasEstudio
{
public:
    void avisar(const QString &mensaje) override
    {
        std::fprintf(stderr, "quilmar_estudio_fotos: %s\n", qPrintable(mensaje));
        std::exit(2);
    }
    AnteCambio archivoCambiado(const QString &) override { return AnteCambio::Reemplazar; }
    AnteCambios guardarCambios() override { return AnteCambios::Guardar; }
    SinBloqueo sinBloqueo(const QString &) override { return SinBloqueo::SoloLeer; }
    QString archivoParaAbrir(const QString &) override { return {}; }
    QString archivoParaGuardar(const QString &) override { return {}; }
};

void imprimir(const char *que, const Cifra &c, double objetivo = 0)
{
    std::printf("%-50s %8.1f ms  (%.1f to %.1f)", que, c.mediana, c.menor, c.mayor);
    if (objetivo > 0)
        std::printf("  target < %.0f ms: %s", objetivo, c.mediana < objetivo ? "met" : "NOT met");
    std::printf("\n");
}

[[noreturn]] void fallar(const char *que)
{
    std::fprintf(stderr, "quilmar_estudio_fotos: %s\n", que);
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const bool rapido = aplicacion.arguments().contains(QStringLiteral("--rapido"));
    const int veces = rapido ? 1 : 11;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("planta con fotos.quilmar"));
    QElapsedTimer reloj;
    reloj.start();
    const DatosEstudio datos = estudioConFotos(rapido ? 5 : kEvaluaciones);
    const double hacerFotos = reloj.elapsed() / 1000.0;
    if (datos.evaluaciones.size() != kEvaluaciones)
        fallar("the study is not complete");
    qint64 bytesFotos = 0;
    for (const EvaluacionEstudio &e : datos.evaluaciones)
        for (const fotos::Foto &f : e.informe.fotos)
            bytesFotos += f.datos.size();

    SinPreguntas preguntas;
    if (!archivo_estudio::guardar(ruta, datos).isEmpty())
        fallar("saving failed");
    if (!control_estudio::abrirArchivo(preguntas, ruta))
        fallar("opening failed");

    // "Guardar": the open study over its own file.
    const Cifra guardar = medir(veces, [&] {
        if (!control_estudio::guardar(preguntas))
            fallar("saving failed");
    });
    // "Abrir...": the file read into the open study, and its table made
    // and every cell of it worked out, as the window shows it.
    const Cifra abrir = medir(veces, [&] {
        if (!control_estudio::abrirArchivo(preguntas, ruta))
            fallar("opening failed");
        OrdenEstudio tabla(estudio::actual());
        int celdas = 0;
        for (int fila = 0; fila < tabla.rowCount(); ++fila)
            for (int c = 0; c < tabla.columnCount(); ++c)
                celdas += tabla.data(tabla.index(fila, c)).isValid() ? 1 : 0;
        if (tabla.rowCount() != kEvaluaciones || celdas == 0)
            fallar("the table is not whole");
    });

    // The parts, one by one.
    QByteArray json;
    const Cifra aJson = medir(veces, [&] { json = archivo_estudio::aJson(datos); });
    const Cifra deJson = medir(veces, [&] {
        if (!std::holds_alternative<DatosEstudio>(archivo_estudio::deJson(json)))
            fallar("reading failed");
    });
    const Cifra firma = medir(veces, [&] { archivo_estudio::firma(json); });
    const QString otra = carpeta.filePath(QStringLiteral("copia.quilmar"));
    const Cifra escribir = medir(veces, [&] {
        if (!escritura::escribir(otra, json).isEmpty())
            fallar("writing failed");
    });
    const Cifra leerArchivo = medir(veces, [&] {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().size() != json.size())
            fallar("reading the file failed");
    });

    std::printf("A study of %d evaluations, each with a measure, %d with a photo (%.1f MiB of photos, "
                "made in %.1f s); file %.1f MiB; %d runs each\n",
                kEvaluaciones, rapido ? 5 : kEvaluaciones, bytesFotos / 1048576.0, hacerFotos,
                QFileInfo(ruta).size() / 1048576.0, veces);
    imprimir("Save (\"Guardar\" over its own file)", guardar, 2000);
    imprimir("Open (\"Abrir...\", its table made)", abrir, 1000);
    std::printf("Their parts:\n");
    imprimir("  the study as JSON", aJson);
    imprimir("  the JSON written, synced and renamed", escribir);
    imprimir("  the signature of the JSON", firma);
    imprimir("  the file read", leerArchivo);
    imprimir("  the JSON read and checked", deJson);
    estudio::abrir(nullptr);
    return 0;
}
