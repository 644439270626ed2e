// SPDX-License-Identifier: GPL-3.0-or-later
// Writes, in the report's font and through the program's own PDF writer,
// PDF files for the fonts test to read back with pdffonts:
//   pdf_caras FOLDER
// FOLDER/caras.pdf has regular, bold and italic text, as the report has;
// FOLDER/normal.pdf only regular text.
#include "base/plataforma.h"
#include "informe/pdf.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    prepararFuentesDeLaPlataforma(); // as the program does
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pdf_caras FOLDER\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    const informe::PaginasPdf paginas{QStringLiteral("Caras"), std::nullopt, 0};
    const QString caras =
        informe::guardarPdf(QStringLiteral("<p>Manejo manual de materiales: levantar, empujar.</p>"
                                           "<p style=\"font-weight:bold\">Peso máximo recomendado</p>"
                                           "<p><i>Nota: el valor recomendado no es un límite seguro.</i></p>"),
                            paginas, carpeta.filePath(QStringLiteral("caras.pdf")));
    const QString normal = informe::guardarPdf(QStringLiteral("<p>Manejo manual de materiales.</p>"), paginas,
                                               carpeta.filePath(QStringLiteral("normal.pdf")));
    for (const QString &error : {caras, normal})
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    return 0;
}
