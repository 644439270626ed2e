// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/formato.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QTextDocument>

// A document's text as a test writes it, with plain spaces and decimal
// commas, turned into what the program's documents write: each number held
// to the word or unit after it, and "≈" to its number, by a non-breaking
// space, and the decimal mark the system's.
inline QString doc(QString texto)
{
    static const QRegularExpression coma(QStringLiteral("([0-9]),([0-9])"));
    texto.replace(coma, QStringLiteral("\\1") + marcaDecimal() + QStringLiteral("\\2"));
    static const QRegularExpression unidad(QStringLiteral("(?<=[0-9]) (?=\\p{L})"));
    texto.replace(unidad, QStringLiteral("\u00a0"));
    return texto.replace(QStringLiteral("≈ "), QStringLiteral("≈\u00a0"));
}

// The text of a text document with its non-breaking spaces, which
// toPlainText turns into plain ones; a line to a paragraph.
inline QString textoCrudo(const QTextDocument &documento)
{
    QString t = documento.toRawText();
    return t.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}
