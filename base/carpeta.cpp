// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/carpeta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Empty means that no folder has been set, and carpetaDibujos goes on to its other sources.
QString &carpetaFijada()
{
    static QString carpeta;
    return carpeta;
}

} // namespace

QString conSeparadorFinal(const QString &carpeta)
{
    QString texto = QDir::fromNativeSeparators(carpeta);
    // "/a//" is cut to "/a" and ends as "/a/". The size test keeps the root "/" whole. Empty text
    // comes out as "/", so carpetaDibujos tests for empty before calling.
    while (texto.size() > 1 && texto.endsWith(u'/'))
        texto.chop(1);
    if (!texto.endsWith(u'/'))
        texto += u'/';
    return texto;
}

void fijarCarpetaDibujos(const QString &carpeta)
{
    carpetaFijada() = carpeta;
}

QString carpetaDibujos()
{
    if (!carpetaFijada().isEmpty())
        return conSeparadorFinal(carpetaFijada());
    const QString deCompilacion = QStringLiteral(QUILMAR_PICTURE_DIR);
    if (!deCompilacion.isEmpty())
        return conSeparadorFinal(deCompilacion);
    // Qt knows this path only once the application object exists.
    return carpetaDesdePrograma(QCoreApplication::applicationDirPath());
}

QString carpetaDesdePrograma(const QString &carpetaPrograma)
{
    const QDir programa(carpetaPrograma);
    const QString junto = programa.filePath(QStringLiteral("pictures"));
    if (QFileInfo(junto).isDir())
        return conSeparadorFinal(junto);
    const QString instalada = QDir::cleanPath(programa.filePath(QStringLiteral(QUILMAR_PICTURES_FROM_BIN)));
    if (QFileInfo(instalada).isDir())
        return conSeparadorFinal(instalada);
    // Neither folder exists: the path is still returned, so callers cannot take it as proof of a
    // folder.
    return conSeparadorFinal(junto);
}
