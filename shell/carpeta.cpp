/*
 * Settles the picture folder on each request: a folder fixed at run time wins, then the build's,
 * then the one beside the program, each passed through conSeparadorFinal.
 */
#include "shell/carpeta.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &carpetaFijada()
{
    static QString carpeta;
    return carpeta;
}

} // namespace

QString conSeparadorFinal(const QString &carpeta)
{
    QString texto = QDir::fromNativeSeparators(carpeta);
    // Stopping at one character keeps the root "/" whole; "a//" becomes "a" and then "a/".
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
    return conSeparadorFinal(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures"));
}
