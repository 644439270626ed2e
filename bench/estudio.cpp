// SPDX-License-Identifier: GPL-3.0-or-later
// Times a study of a thousand evaluations: saving it (JSON, written through
// a temporary file and renamed), opening it (read, checked and every value
// looked up again in the tables), sorting its table by each column, as
// a click on the column's header does, and exporting it to an Excel
// workbook and to CSV, each saved as the program saves it. Wall time of each, the median of
// several runs, with the lowest and the highest run beside it.
//
// quilmar_estudio [--rapido]: with --rapido, two runs only, to check that
// it still builds and runs.

#include "estudio/estudio.h"

#include "base/escritura.h"
#include "bench/estudios.h"
#include "estudio/archivo.h"
#include "estudio/modelo.h"
#include "exportar/csv.h"
#include "exportar/libro.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kEvaluaciones = 1000;

DatosEstudio estudioGrande()
{
    return estudioDePrueba(QStringLiteral("Centro de distribución, todas las tareas"), kEvaluaciones,
                           QDateTime(QDate(2026, 12, 22), QTime(8, 0)));
}

void imprimir(const char *que, const Cifra &c, double objetivo = 100)
{
    std::printf("%-44s %8.2f ms  (%.2f to %.2f)%s\n", que, c.mediana, c.menor, c.mayor,
                c.mediana < objetivo ? ""
                : objetivo > 100     ? "  ABOVE 200 ms"
                                     : "  ABOVE 100 ms");
}

[[noreturn]] void fallar(const char *que)
{
    std::fprintf(stderr, "quilmar_estudio: %s\n", que);
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const bool rapido = aplicacion.arguments().contains(QStringLiteral("--rapido"));
    const int veces = rapido ? 2 : 21;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("estudio grande.quilmar"));
    const DatosEstudio datos = estudioGrande();
    if (datos.evaluaciones.size() != kEvaluaciones)
        fallar("the study is not complete");

    const Cifra guardar = medir(veces, [&] {
        if (!archivo_estudio::guardar(ruta, datos).isEmpty())
            fallar("saving failed");
    });
    const Cifra abrir = medir(veces, [&] {
        const auto leido = archivo_estudio::leer(ruta);
        if (!std::holds_alternative<DatosEstudio>(leido)
            || std::get<DatosEstudio>(leido).evaluaciones.size() != kEvaluaciones)
            fallar("opening failed");
    });

    Estudio estudio(datos, ruta);
    OrdenEstudio orden(&estudio);
    Cifra porIndice{0, 0, 0};
    Cifra peor{0, 0, 0};
    const char *peorColumna = "";
    static const char *const kNombres[ModeloEstudio::Columnas] = {
        "date", "activity", "task", "answers", "recommended value", "real load", "index", "verdict", "note"};
    for (int c = 0; c < ModeloEstudio::Columnas; ++c) {
        int vez = 0;
        const Cifra cifra =
            medir(veces, [&] { orden.sort(c, (vez++ % 2) ? Qt::AscendingOrder : Qt::DescendingOrder); });
        if (c == ModeloEstudio::Indice)
            porIndice = cifra;
        if (cifra.mediana > peor.mediana) {
            peor = cifra;
            peorColumna = kNombres[c];
        }
    }

    const QString rutaLibro = carpeta.filePath(QStringLiteral("estudio grande.xlsx"));
    const Cifra excel = medir(veces, [&] {
        const std::optional<QByteArray> libro = exportar::libro(datos);
        if (!libro || !escritura::escribir(rutaLibro, *libro).isEmpty())
            fallar("exporting to Excel failed");
    });
    const QString rutaCsv = carpeta.filePath(QStringLiteral("estudio grande.csv"));
    const Cifra csv = medir(veces, [&] {
        if (!escritura::escribir(rutaCsv, exportar::csv(datos, exportar::kCsvPuntoYComa)).isEmpty())
            fallar("exporting to CSV failed");
    });

    std::printf("A study of %d evaluations, %lld bytes; %d runs each\n", kEvaluaciones,
                static_cast<long long>(QFileInfo(ruta).size()), veces);
    imprimir("Save (JSON, temporary file, rename)", guardar);
    imprimir("Open (read, check, look every value up)", abrir);
    imprimir("Sort by index (worst first, then best first)", porIndice);
    char linea[96];
    std::snprintf(linea, sizeof linea, "Sort by the slowest column (%s)", peorColumna);
    imprimir(linea, peor);
    std::snprintf(linea, sizeof linea, "Export to Excel (%lld bytes, saved)",
                  static_cast<long long>(QFileInfo(rutaLibro).size()));
    imprimir(linea, excel, 200);
    std::snprintf(linea, sizeof linea, "Export to CSV (%lld bytes, saved)",
                  static_cast<long long>(QFileInfo(rutaCsv).size()));
    imprimir(linea, csv);
    return 0;
}
