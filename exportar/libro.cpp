// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/libro.h"

#include "estudio/resumen.h"
#include "exportar/escritor.h"
#include "exportar/tabla.h"
#include "results/textos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace exportar {
namespace {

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
    c.titulo = datos.nombre.isEmpty() ? QStringLiteral("Estudio") : QStringLiteral("Estudio: ") + datos.nombre;
    c.programa = QStringLiteral("Quilmar %1").arg(QStringLiteral(QUILMAR_VERSION));
    c.autor = datos.evaluador;
    c.empresa = datos.empresa;
    return c;
}

#ifdef QUILMAR_EXCEL_MODULO
// The module's file: in the folder QUILMAR_MODULOS names (the tests', run
// from a folder of their own), beside the program (a build tree), or where
// an installation puts it.
QString rutaModulo()
{
    const QString archivo = QString::fromLatin1(kModuloExcel) + QStringLiteral(QUILMAR_SUFIJO_MODULO);
    QStringList carpetas;
    if (const QString propia = qEnvironmentVariable("QUILMAR_MODULOS"); !propia.isEmpty())
        carpetas << propia;
    const QDir programa(QCoreApplication::applicationDirPath());
    carpetas << programa.path() << QDir::cleanPath(programa.filePath(QStringLiteral(QUILMAR_MODULOS_FROM_BIN)));
    for (const QString &carpeta : carpetas) {
        const QString ruta = QDir(carpeta).filePath(archivo);
        if (QFileInfo(ruta).isFile())
            return ruta;
    }
    return {};
}

// Loaded once, the first time it is asked for, and kept.
EntradaExcel entrada(QString *error)
{
    static QLibrary modulo;
    static EntradaExcel cargada = nullptr;
    if (cargada)
        return cargada;
    const QString ruta = rutaModulo();
    if (ruta.isEmpty()) {
        *error = QStringLiteral("falta el componente que escribe los libros de Excel (%1%2); vuelva a "
                                "instalar el programa")
                     .arg(QString::fromLatin1(kModuloExcel), QStringLiteral(QUILMAR_SUFIJO_MODULO));
        return nullptr;
    }
    modulo.setFileName(ruta);
    cargada = reinterpret_cast<EntradaExcel>(modulo.resolve(kEntradaExcel));
    if (!cargada)
        *error = QStringLiteral("no se pudo cargar el componente que escribe los libros de Excel (%1); "
                                "vuelva a instalar el programa")
                     .arg(QDir::toNativeSeparators(ruta));
    return cargada;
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
    if (!escribir(&contenido, &bytes))
        return std::nullopt;
    return bytes;
#else
    return escribirLibro(contenidoDe(datos));
#endif
}

} // namespace exportar
