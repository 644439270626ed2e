// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/libro.h"

#include "base/modulos.h"
#include "estudio/resumen.h"
#include "exportar/escritor.h"
#include "exportar/tabla.h"
#include "results/textos.h"

namespace exportar {
namespace {

// `tecleado` marks words the user typed. The CSV writer guards only those against being read as
// formulas; the workbook writer does not look at it.
Celda texto(const QString &t, bool tecleado = false)
{
    Celda c;
    c.texto = t;
    c.tecleado = tecleado;
    return c;
}

// The task that sets the job's risk, its index and its verdict, each in a
// cell of its own, as its row of "Evaluaciones" holds them: for the two
// forces the higher index.
QList<std::pair<QString, Celda>> mayorIndice(const DatosEstudio &datos, const QList<QList<Celda>> &filas)
{
    // The index found here serves both `datos.evaluaciones` and `filas`, so the rows must stay one
    // per evaluation and in the same order.
    const int mayor = resumen::mayorIndice(datos.evaluaciones);
    if (mayor < 0)
        return {
            {QStringLiteral("Tarea de mayor índice"), texto(QStringLiteral("Ninguna evaluación tiene carga real"))}};
    const QStringList titulos = cabecera();
    // Finds a cell by its column title, which must match an entry of cabecera() letter for letter:
    // for an unknown title indexOf gives -1, which is no valid position in the row.
    const auto celda = [&](const char *titulo) { return filas[mayor][titulos.indexOf(QString::fromUtf8(titulo))]; };
    const QString puesto = datos.evaluaciones[mayor].informe.campos.puesto.trimmed();
    const QString actividad = celda("Actividad").texto;
    Celda indice = celda("Índice");
    const Celda sostenida = celda("Índice de la fuerza sostenida");
    // An empty text means that force has no index, so its number is not compared. With 0.80 and a
    // sustained 1.10 the 1.10 cell is taken whole, keeping its verdict colour; a tie keeps the
    // first.
    if (!sostenida.texto.isEmpty() && (indice.texto.isEmpty() || sostenida.numero > indice.numero))
        indice = sostenida;
    return {
        {QStringLiteral("Tarea de mayor índice"), texto(actividad)},
        {QStringLiteral("Puesto o tarea"), texto(puesto, true)},
        {QStringLiteral("Índice"), indice},
        {QStringLiteral("Resultado"), celda("Resultado")},
    };
}

Contenido contenidoDe(const DatosEstudio &datos, const QDate &hoy)
{
    Contenido c;
    c.cabecera = cabecera();
    c.filas = filas(datos);
    c.cabeceraPlan = cabeceraPlan();
    c.filasPlan = filasPlan(datos, hoy);
    // The blank "Evaluaciones" cell is not written: resumenDe knows the field by this exact name
    // and puts `evaluaciones` there as a number.
    c.resumen = {
        {QStringLiteral("Estudio"), texto(datos.nombre, true)},
        {QStringLiteral("Empresa o área"), texto(datos.empresa, true)},
        {QStringLiteral("Evaluador"), texto(datos.evaluador, true)},
        {QStringLiteral("Unidad"), texto(nombreUnidad(datos.unidad))},
        {QStringLiteral("Evaluaciones"), texto({})},
    };
    c.resumen << mayorIndice(datos, c.filas);
    c.evaluaciones = datos.evaluaciones.size();
    c.titulo = datos.nombre.isEmpty() ? QStringLiteral("Estudio") : QStringLiteral("Estudio: ") + datos.nombre;
    c.programa = QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION));
    c.autor = datos.evaluador;
    c.empresa = datos.empresa;
    return c;
}

#ifdef QUILMAR_EXCEL_MODULO
// The cast is unchecked by the compiler, so `EntradaExcel` and the exported quilmar_escribir_libro
// must change together.
EntradaExcel entrada(QString *error)
{
    return reinterpret_cast<EntradaExcel>(
        modulos::entrada(kModuloExcel, kEntradaExcel, QStringLiteral("escribe los libros de Excel"), error));
}
#endif

} // namespace

// With the module, this tries to load it and hands back the error text; when the writer is built
// in, nothing can be missing.
QString faltaEscritor()
{
#ifdef QUILMAR_EXCEL_MODULO
    QString error;
    entrada(&error);
    return error;
#else
    return {};
#endif
}

std::optional<QByteArray> libro(const DatosEstudio &datos, const QDate &hoy)
{
#ifdef QUILMAR_EXCEL_MODULO
    QString error;
    const EntradaExcel escribir = entrada(&error);
    if (!escribir)
        return std::nullopt;
    QByteArray bytes;
    const Contenido contenido = contenidoDe(datos, hoy);
    if (!escribir(&contenido, &bytes))
        return std::nullopt;
    return bytes;
#else
    return escribirLibro(contenidoDe(datos, hoy));
#endif
}

} // namespace exportar
