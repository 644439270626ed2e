// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Loads Qt's Spanish qtbase catalogue and installs it in the application, which owns it as parent.
bool traducirDialogosDeQt()
{
    static QTranslator *qt = nullptr;
    if (qt)
        return true;
    auto *traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    // Set only after a successful load: later calls then install nothing more, while one after a
    // failure tries again.
    qt = traductor;
    return true;
}
