// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/csv.h"

#include "exportar/tabla.h"

#include <QStringList>

#include <algorithm>

namespace exportar {
namespace {

// A text the user typed, as a spreadsheet must not take it: a cell that
// starts like a formula (a study file may come from anyone) is written with
// an apostrophe before it, so that it stays text.
QString sinFormula(const QString &texto)
{
    static const QString kInicioDeFormula = QStringLiteral("=+-@\t\r");
    if (!texto.isEmpty() && kInicioDeFormula.contains(texto.front()))
        return u'\'' + texto;
    return texto;
}

// Quoted when it holds either separator, not only the file's own: Calc's
// import dialog ticks comma, semicolon and tab at once, and would split a
// decimal comma or a typed comma that no quotes hold together.
QString campo(const QString &t)
{
    static const QString kQueCitar = QStringLiteral(",;\"\n\r");
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return kQueCitar.contains(c); }))
        return t;
    QString q = t;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString textoDe(const Celda &c, const ConvencionCsv &convencion)
{
    switch (c.tipo) {
    case Celda::Numero: {
        QString t = c.texto;
        return t.replace(u'.', QLatin1Char(convencion.decimal));
    }
    case Celda::Fecha:
        return c.texto;
    case Celda::Texto:
        break;
    }
    return c.tecleado ? sinFormula(c.texto) : c.texto;
}

} // namespace

const ConvencionCsv &convencionDe(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? kCsvPuntoYComa : kCsvComas;
}

QByteArray csv(const DatosEstudio &datos, const ConvencionCsv &convencion)
{
    const QChar separador = QLatin1Char(convencion.separador);
    QStringList lineas;
    QStringList campos;
    for (const QString &t : cabecera())
        campos << campo(t);
    lineas << campos.join(separador);
    for (const QList<Celda> &fila : filas(datos)) {
        campos.clear();
        for (const Celda &c : fila)
            campos << campo(textoDe(c, convencion));
        lineas << campos.join(separador);
    }
    return "\xEF\xBB\xBF" + lineas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace exportar
