// SPDX-License-Identifier: GPL-3.0-or-later
#include "guia/guia.h"

#include "actividades/actividades.h"
#include "base/actividad.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace guia {
namespace {

// The section of each window that is not a question window.
struct SeccionVentana {
    const char *ventana;
    const char *seccion;
};

// bloqueDe compares these sections with the guide's headings letter for letter, so a heading
// renamed in the README must be renamed here too, or the guide opens at its start.
static constexpr SeccionVentana kSeccionesVentana[] = {
    {"Respuestas", "Cómo hacer una evaluación"},
    {"Informe", "Cómo hacer una evaluación"},
    {"Estudio", "Estudios: las evaluaciones de un puesto de trabajo"},
};

const QString kTituloGuia = QStringLiteral("## Guía para el usuario");

} // namespace

QString texto()
{
    QFile readme(carpetaDibujos() + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    return extraer(QString::fromUtf8(readme.readAll()));
}

QString carpetaDibujos()
{
    return QStringLiteral(":/guia");
}

QString extraer(const QString &readme)
{
    const QStringList lineas = readme.split(u'\n');
    QStringList guia;
    bool dentro = false;
    for (const QString &linea : lineas) {
        // Tested before the closing case because this heading also starts with "## " and would
        // otherwise end the guide at once. A "### " line does not end it, as its third character
        // is not a space.
        if (linea.trimmed() == kTituloGuia) {
            dentro = true;
        } else if (dentro && linea.startsWith(QLatin1String("## "))) {
            break;
        }
        if (dentro)
            guia << linea;
    }
    return guia.join(u'\n').trimmed();
}

QStringList dibujos(const QString &markdown)
{
    // The path must run up to the closing parenthesis without spaces: "![Menú](img/a.png)" gives
    // "img/a.png", while a picture with a quoted title after its path is not matched.
    static const QRegularExpression imagen(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)\\)"));
    QStringList rutas;
    for (const QRegularExpressionMatch &m : imagen.globalMatch(markdown))
        rutas << m.captured(1);
    return rutas;
}

QStringList titulos(const QString &markdown)
{
    // The lazy group leaves out closing marks, so "## Estudios ##" gives "Estudios"; the multiline
    // option lets ^ and $ match at each line.
    static const QRegularExpression encabezado(QStringLiteral("^#{1,6}\\s+(.*?)\\s*#*\\s*$"),
                                               QRegularExpression::MultilineOption);
    QStringList t;
    for (const QRegularExpressionMatch &m : encabezado.globalMatch(markdown))
        t << m.captured(1);
    return t;
}

QString seccionDe(const QString &ventana)
{
    for (const DescripcionActividad &d : kDescripciones) {
        // An entry without a window is skipped, since a null name would equal the empty name of an
        // unnamed window.
        if (d.ventana && ventana == QLatin1String(d.ventana)) {
            const char *seccion = actividades::descriptor(d.actividad).seccionGuia;
            // An activity without a section ends the search here; on an empty result mostrarPara
            // goes on to the parent's window.
            return seccion ? QString::fromUtf8(seccion) : QString();
        }
    }
    for (const SeccionVentana &s : kSeccionesVentana) {
        if (ventana == QLatin1String(s.ventana))
            return QString::fromUtf8(s.seccion);
    }
    return {};
}

int bloqueDe(const QTextDocument &documento, const QString &titulo)
{
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        // Ordinary paragraphs have level 0, so one with the same words is passed over; of equal
        // headings the first wins.
        if (b.blockFormat().headingLevel() > 0 && b.text().trimmed() == titulo)
            return b.blockNumber();
    }
    return -1;
}

int encabezadoCercano(const QTextDocument &documento, int desde, bool adelante)
{
    QTextBlock b = documento.findBlockByNumber(desde);
    // Steps off `desde` before testing, so that repeated calls from a heading move on.
    for (b = adelante ? b.next() : b.previous(); b.isValid(); b = adelante ? b.next() : b.previous()) {
        if (b.blockFormat().headingLevel() > 0)
            return b.blockNumber();
    }
    return -1;
}

QString bloqueHablado(const QTextDocument &documento, int bloque)
{
    const QTextBlock b = documento.findBlockByNumber(bloque);
    // A picture stands in the text as one object character, not read out.
    const QString texto = QString(b.text()).remove(QChar::ObjectReplacementCharacter).simplified();
    const int nivel = b.blockFormat().headingLevel();
    return nivel > 0 ? QStringLiteral("%1, encabezado de nivel %2").arg(texto).arg(nivel) : texto;
}

} // namespace guia
