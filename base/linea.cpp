// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/linea.h"

#include <QLabel>
#include <QLineEdit>

// Ties a line field to a hidden note: each edit by the user is counted in characters, cut if too
// long, and then reflected in the note and the accessible description.
QLabel *conLimite(QLineEdit *campo, qsizetype maximo)
{
    auto *nota = new QLabel(campo->parentWidget());
    nota->setObjectName(campo->objectName() + QStringLiteral("_nota"));
    nota->setTextFormat(Qt::PlainText);
    nota->setWordWrap(true);
    nota->hide();
    const QString limite = QStringLiteral("Hasta %1 caracteres.").arg(maximo);
    campo->setToolTip(limite);
    campo->setAccessibleDescription(limite);
    // The widget's own limit counts code units and would cut inside a
    // character; past any real text it only keeps a paste from stalling.
    campo->setMaxLength(32767);
    // textEdited is not emitted for setText, so the cut below does not run this again.
    QObject::connect(campo, &QLineEdit::textEdited, nota, [campo, nota, maximo, limite](const QString &t) {
        const qsizetype n = texto::caracteres(t);
        if (n > maximo) {
            // Read before setText, which moves the cursor to the end.
            const int cursor = campo->cursorPosition();
            const QString cortado = texto::hasta(t, maximo);
            campo->setText(cortado);
            campo->setCursorPosition(qMin(cursor, int(cortado.size())));
            nota->setText(QStringLiteral("Este campo admite hasta %1 caracteres: lo que pasaba de ahí no se "
                                         "escribió.")
                              .arg(maximo));
        } else {
            nota->setText(limite);
        }
        // n is the count before the cut: with a limit of 10, 9 hides the note, 10 and 11 show it.
        nota->setVisible(n >= maximo);
        campo->setAccessibleDescription(nota->isVisible() ? nota->text() : limite);
    });
    return nota;
}
