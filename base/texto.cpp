// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/texto.h"

#include <QTextBoundaryFinder>

namespace texto {

// Counts and cuts text by walking Qt's grapheme boundaries, so a cut never falls inside a
// character made of several code units.
qsizetype caracteres(const QString &t)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, t);
    qsizetype n = 0;
    while (limites.toNextBoundary() >= 0)
        ++n;
    return n;
}

QString hasta(const QString &t, qsizetype maximo)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, t);
    qsizetype fin = 0;
    for (qsizetype n = 0; n < maximo; ++n) {
        const qsizetype siguiente = limites.toNextBoundary();
        if (siguiente < 0)
            break;
        // Holds the last boundary reached: shorter text comes back whole.
        fin = siguiente;
    }
    return t.left(fin);
}

} // namespace texto
