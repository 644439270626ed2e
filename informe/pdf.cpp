// SPDX-License-Identifier: GPL-3.0-or-later
#include "informe/pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace informe {
namespace {

// Why saving `archivo` failed, in the user's words.
QString razon(const QString &archivo, const QSaveFile &salida)
{
    const QFileInfo destino(archivo);
    const QFileInfo carpeta(destino.absolutePath());
    if (destino.isDir())
        return QStringLiteral("ese nombre es el de una carpeta");
    if (!carpeta.exists())
        return QStringLiteral("la carpeta ya no existe");
    if (!carpeta.isDir())
        return QStringLiteral("la carpeta no es una carpeta sino un archivo");
    switch (salida.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("no tiene permiso para escribir en esa carpeta");
    case QFileDevice::ResourceError:
        return QStringLiteral("no queda espacio en el disco");
    case QFileDevice::WriteError:
        return QStringLiteral("no se pudo escribir el archivo completo (el disco puede estar "
                              "lleno o no disponible)");
    default:
        if (!carpeta.isWritable())
            return QStringLiteral("no tiene permiso para escribir en esa carpeta");
        return QStringLiteral("el sistema no lo permitió (%1)").arg(salida.errorString());
    }
}

QString mensaje(const QString &archivo, const QString &motivo)
{
    return QStringLiteral("No se pudo guardar el informe en «%1»: %2. El archivo que "
                          "hubiera con ese nombre no se ha cambiado.")
        .arg(QDir::toNativeSeparators(QFileInfo(archivo).absoluteFilePath()), motivo);
}

} // namespace

QFont fuenteInforme()
{
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(11);
    return fuente;
}

void componerDocumento(const Informe &informe, QTextDocument &documento)
{
    documento.setDefaultFont(fuenteInforme());
    documento.setHtml(html(informe));
}

void imprimirEn(const Informe &informe, QPagedPaintDevice &dispositivo)
{
    QTextDocument documento;
    componerDocumento(informe, documento);
    documento.print(&dispositivo);
}

QString guardarPdf(const Informe &informe, const QString &archivo)
{
    QSaveFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly))
        return mensaje(archivo, razon(archivo, salida));
    {
        QPdfWriter pdf(&salida);
        pdf.setTitle(QStringLiteral("Informe de la evaluación"));
        pdf.setCreator(QStringLiteral("Quilmar"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The text document keeps 2 cm of margin inside the page by itself.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        imprimirEn(informe, pdf);
    }
    if (salida.error() != QFileDevice::NoError) {
        const QString motivo = razon(archivo, salida);
        salida.cancelWriting();
        return mensaje(archivo, motivo);
    }
    if (!salida.commit())
        return mensaje(archivo, razon(archivo, salida));
    return {};
}

} // namespace informe
