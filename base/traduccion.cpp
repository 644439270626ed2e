// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Qt's text with the program's word: "Nombre de fichero" -> "Nombre de
// archivo", "Ficheros de tipo" -> "Archivos de tipo".
QString conArchivo(QString texto)
{
    static const QRegularExpression fichero(QStringLiteral("\\b([Ff])icher(os?)\\b"));
    QString resultado;
    qsizetype desde = 0;
    for (const QRegularExpressionMatch &m : fichero.globalMatch(texto)) {
        resultado += texto.mid(desde, m.capturedStart() - desde);
        resultado += (m.captured(1) == u"F" ? QStringLiteral("Archiv") : QStringLiteral("archiv")) + m.captured(2);
        desde = m.capturedEnd();
    }
    return resultado + texto.mid(desde);
}

// Qt's Spanish says "fichero" where the program says "archivo": queried
// before Qt's own, it gives Qt's text with the program's word, and nothing
// (so Qt's text stands) where there is no such word.
class ConArchivo : public QTranslator
{
public:
    ConArchivo(const QTranslator *qt, QObject *padre)
        : QTranslator(padre)
        , qt_(qt)
    {
    }

    QString translate(const char *contexto, const char *texto, const char *desambiguacion, int n) const override
    {
        QString t = qt_->translate(contexto, texto, desambiguacion, n);
        return t.contains(QLatin1String("ichero")) ? conArchivo(t) : QString();
    }

    bool isEmpty() const override { return false; }

private:
    const QTranslator *qt_;
};

// The key names of the shortcuts shown in the menus, as Windows and the
// Spanish desktops write them ("Ctrl+N"), where Qt's Spanish spells them
// out ("Control+N"). Asked before Qt's own translation.
class NombresDeTeclas : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *contexto, const char *texto, const char *, int) const override
    {
        static constexpr struct {
            const char *tecla;
            const char *nombre;
        } kNombres[] = {{"Ctrl", "Ctrl"}, {"Shift", "Mayús"}};
        if (qstrcmp(contexto, "QShortcut") != 0)
            return QString();
        for (const auto &n : kNombres)
            if (qstrcmp(texto, n.tecla) == 0)
                return QString::fromUtf8(n.nombre);
        return QString();
    }
};

} // namespace

bool traducirDialogosDeQt()
{
    static QTranslator *qt = nullptr;
    if (qt)
        return true;
    auto *traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    // Installed last, asked first.
    QCoreApplication::installTranslator(new ConArchivo(traductor, QCoreApplication::instance()));
    QCoreApplication::installTranslator(new NombresDeTeclas(QCoreApplication::instance()));
    qt = traductor;
    return true;
}
