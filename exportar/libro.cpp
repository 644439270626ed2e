// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/libro.h"

#include "base/modulos.h"
#include "estudio/resumen.h"
#include "exportar/escritor.h"
#include "exportar/tabla.h"
#include "results/textos.h"

namespace exportar {
namespace {

// Turns a study into a Contenido, the plain description of a workbook, and passes it to the
// writer. With QUILMAR_EXCEL_MODULO defined the writer is a function looked up by name at run
// time; otherwise escribirLibro is called directly. Both public functions use the same lookup, so
// the error faltaEscritor returns is the one that makes libro give up before any content is built.
Contenido contenidoDe(const DatosEstudio &datos)
{
    Contenido c;
    c.cabecera = cabecera();
    c.filas = filas(datos);
    c.resumen = {
        {QStringLiteral("Estudio"), datos.nombre},
        {QStringLiteral("Empresa o área"), datos.empresa},
        {QStringLiteral("Evaluador"), datos.evaluador},
        {QStringLiteral("Unidad"), nombreUnidad(datos.unidad)},
        {QStringLiteral("Evaluaciones"), QString()},
        {QStringLiteral("Tarea de mayor índice"), resumen::textoMayorIndice(datos.evaluaciones)},
    };
    c.evaluaciones = datos.evaluaciones.size();
    // A study named "Bodega" gives "Estudio: Bodega"; one without a name gives "Estudio" alone,
    // with no colon left hanging.
    c.titulo = datos.nombre.isEmpty() ? QStringLiteral("Estudio") : QStringLiteral("Estudio: ") + datos.nombre;
    c.programa = QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION));
    c.autor = datos.evaluador;
    c.empresa = datos.empresa;
    return c;
}

#ifdef QUILMAR_EXCEL_MODULO
EntradaExcel entrada(QString *error)
{
    // The lookup is by name only, so the compiler cannot check the cast: the exported function
    // must keep the exact signature of EntradaExcel.
    return reinterpret_cast<EntradaExcel>(
        modulos::entrada(kModuloExcel, kEntradaExcel, QStringLiteral("escribe los libros de Excel"), error));
}
#endif

} // namespace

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

std::optional<QByteArray> libro(const DatosEstudio &datos)
{
#ifdef QUILMAR_EXCEL_MODULO
    QString error;
    const EntradaExcel escribir = entrada(&error);
    if (!escribir)
        return std::nullopt;
    QByteArray bytes;
    const Contenido contenido = contenidoDe(datos);
    // On false the bytes are dropped, whatever the writer left in them.
    if (!escribir(&contenido, &bytes))
        return std::nullopt;
    return bytes;
#else
    return escribirLibro(contenidoDe(datos));
#endif
}

} // namespace exportar
