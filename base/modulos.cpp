// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/modulos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QStringList>

namespace modulos {
namespace {

QString archivo(const char *nombre)
{
    return QString::fromLatin1(nombre) + QStringLiteral(QUILMAR_SUFIJO_MODULO);
}

QString ruta(const char *nombre)
{
    const QString suyo = archivo(nombre);
    QStringList carpetas;
    // Unset and empty count alike: neither adds a folder.
    if (const QString propia = qEnvironmentVariable("QUILMAR_MODULOS"); !propia.isEmpty())
        carpetas << propia;
    const QDir programa(QCoreApplication::applicationDirPath());
    carpetas << programa.path() << QDir::cleanPath(programa.filePath(QStringLiteral(QUILMAR_MODULOS_FROM_BIN)));
    for (const QString &carpeta : carpetas) {
        const QString r = QDir(carpeta).filePath(suyo);
        // The first file found ends the search, even if it then fails to load; later folders are
        // not tried in its place.
        if (QFileInfo(r).isFile())
            return r;
    }
    return {};
}

} // namespace

QFunctionPointer entrada(const char *nombre, const char *entrada, const QString &que, QString *error)
{
    // A library stays loaded once loaded: what it gives is kept, not it.
    static QHash<QString, QFunctionPointer> cargadas;
    // Module and function together, so that one module can give several functions, each with its
    // own entry.
    const QString clave = QString::fromLatin1(nombre) + u'/' + QString::fromLatin1(entrada);
    // value() gives null for an unknown key. Failures are not stored, so the next call searches
    // again.
    if (const QFunctionPointer f = cargadas.value(clave))
        return f;
    const QString r = ruta(nombre);
    // On failure `error` is written without a test, so it must not be null; on success it is left
    // as it was.
    if (r.isEmpty()) {
        *error =
            QStringLiteral("falta el componente que %1 (%2); vuelva a instalar el programa").arg(que, archivo(nombre));
        return nullptr;
    }
    QLibrary modulo(r);
    // resolve() loads the library first, so null means either that it did not load or that it
    // lacks the function. The QLibrary going out of scope does not unload it, which keeps the
    // stored pointer valid.
    const QFunctionPointer f = modulo.resolve(entrada);
    if (!f) {
        *error = QStringLiteral("no se pudo cargar el componente que %1 (%2); vuelva a instalar el programa")
                     .arg(que, QDir::toNativeSeparators(r));
        return nullptr;
    }
    cargadas.insert(clave, f);
    return f;
}

} // namespace modulos
