// SPDX-License-Identifier: GPL-3.0-or-later
#include "exportar/escritor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <string>
#include <xlsxwriter.h>

namespace exportar {
namespace {

// The longest text a cell holds in Excel, in UTF-8 bytes as the library
// counts it; what is longer is cut there rather than lose the whole file.
constexpr qsizetype kMaximoCelda = 32767;

// Column widths, in characters: at least the header with its filter
// button, at most what a screen shows; wrapped cells wrap at their width.
constexpr int kMargenFiltro = 3;
constexpr int kAnchoMaximo = 80;
constexpr int kAnchoEnvuelto = 45;
constexpr double kAltoLinea = 15;

// Excel's own "good" and "bad" cell colours: dark text on a light fill.
constexpr lxw_color_t kFondoDentro = 0xC6EFCE;
constexpr lxw_color_t kTextoDentro = 0x006100;
constexpr lxw_color_t kFondoSupera = 0xFFC7CE;
constexpr lxw_color_t kTextoSupera = 0x9C0006;

QByteArray utf8(const QString &t)
{
    QByteArray b = t.toUtf8();
    if (b.size() <= kMaximoCelda)
        return b;
    QString corto = t;
    while (corto.toUtf8().size() > kMaximoCelda)
        corto.chop(qMax<qsizetype>(1, (corto.toUtf8().size() - kMaximoCelda) / 4));
    if (!corto.isEmpty() && corto.back().isHighSurrogate())
        corto.chop(1);
    return corto.toUtf8();
}

struct Formatos {
    lxw_format *cabecera, *texto, *envuelto, *numero, *aproximado, *dentro, *supera, *fecha, *entero, *alerta;
};

lxw_format *formato(lxw_workbook *libro)
{
    lxw_format *f = workbook_add_format(libro);
    format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    return f;
}

lxw_format *indice(lxw_workbook *libro, lxw_color_t fondo, lxw_color_t texto)
{
    lxw_format *f = formato(libro);
    format_set_num_format(f, "0.00");
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, fondo);
    format_set_font_color(f, texto);
    return f;
}

Formatos formatos(lxw_workbook *libro)
{
    Formatos f{};
    f.cabecera = formato(libro);
    format_set_bold(f.cabecera);
    format_set_bottom(f.cabecera, LXW_BORDER_THIN);
    f.texto = formato(libro);
    f.envuelto = formato(libro);
    format_set_text_wrap(f.envuelto);
    f.numero = formato(libro);
    format_set_num_format(f.numero, "0.00");
    // A load converted from the unit it was given in reads "≈ 6.98", and
    // is still a number.
    f.aproximado = formato(libro);
    format_set_num_format(f.aproximado, "\"\u2248 \"0.00");
    f.dentro = indice(libro, kFondoDentro, kTextoDentro);
    f.supera = indice(libro, kFondoSupera, kTextoSupera);
    f.fecha = formato(libro);
    format_set_num_format(f.fecha, "dd/mm/yyyy");
    f.entero = formato(libro);
    format_set_num_format(f.entero, "0");
    f.alerta = formato(libro);
    format_set_pattern(f.alerta, LXW_PATTERN_SOLID);
    format_set_bg_color(f.alerta, kFondoSupera);
    format_set_font_color(f.alerta, kTextoSupera);
    format_set_bold(f.alerta);
    return f;
}

lxw_datetime fechaDe(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), 0};
}

// What a cell shows, line by line, for its column's width.
QStringList lineasDe(const Celda &c)
{
    if (!c.lineas.isEmpty())
        return c.lineas;
    if (c.tipo == Celda::Fecha)
        return {QStringLiteral("00/00/0000")};
    return c.texto.split(u'\n');
}

bool envuelta(const Celda &c)
{
    return !c.lineas.isEmpty() || c.texto.contains(u'\n');
}

// The first error of a run of calls, or none.
struct Errores {
    lxw_error primero = LXW_NO_ERROR;
    void operator<<(lxw_error e)
    {
        if (primero == LXW_NO_ERROR)
            primero = e;
    }
};

void escribirCelda(lxw_worksheet *hoja, lxw_row_t f, lxw_col_t c, const Celda &celda, const Formatos &fm,
                   Errores &errores)
{
    switch (celda.tipo) {
    case Celda::Numero:
        if (!celda.texto.isEmpty()) {
            lxw_format *formato = celda.dentro       ? (*celda.dentro ? fm.dentro : fm.supera)
                                  : celda.aproximada ? fm.aproximado
                                                     : fm.numero;
            errores << worksheet_write_number(hoja, f, c, celda.numero, formato);
        }
        return;
    case Celda::Fecha: {
        if (!celda.fecha.isValid())
            return;
        lxw_datetime d = fechaDe(celda.fecha);
        errores << worksheet_write_datetime(hoja, f, c, &d, fm.fecha);
        return;
    }
    case Celda::Texto:
        break;
    }
    const QString t = celda.lineas.isEmpty() ? celda.texto : celda.lineas.join(u'\n');
    if (!t.isEmpty())
        errores << worksheet_write_string(hoja, f, c, utf8(t).constData(),
                                          celda.alerta      ? fm.alerta
                                          : envuelta(celda) ? fm.envuelto
                                                            : fm.texto);
}

// A sheet of a header and rows: "Evaluaciones", "Plan de acción".
void tabla(lxw_worksheet *hoja, const QStringList &titulos, const QList<QList<Celda>> &filas, const Formatos &fm,
           Errores &errores)
{
    QList<int> anchos;
    QList<bool> envueltas(titulos.size(), false);
    for (lxw_col_t c = 0; c < lxw_col_t(titulos.size()); ++c) {
        errores << worksheet_write_string(hoja, 0, c, titulos[c].toUtf8().constData(), fm.cabecera);
        anchos << int(titulos[c].size()) + kMargenFiltro;
    }
    for (lxw_row_t f = 0; f < lxw_row_t(filas.size()); ++f) {
        const QList<Celda> &fila = filas[f];
        for (lxw_col_t c = 0; c < lxw_col_t(fila.size()); ++c) {
            escribirCelda(hoja, f + 1, c, fila[c], fm, errores);
            for (const QString &l : lineasDe(fila[c]))
                anchos[c] = std::max(anchos[c], int(l.size()) + 1);
            envueltas[c] = envueltas[c] || envuelta(fila[c]);
        }
    }
    for (lxw_col_t c = 0; c < lxw_col_t(anchos.size()); ++c)
        errores << worksheet_set_column(hoja, c, c, std::min(anchos[c], envueltas[c] ? kAnchoEnvuelto : kAnchoMaximo),
                                        nullptr);
    // A wrapped cell's row as tall as its lines at the column's width.
    for (lxw_row_t f = 0; f < lxw_row_t(filas.size()); ++f) {
        int lineas = 1;
        for (lxw_col_t c = 0; c < lxw_col_t(filas[f].size()); ++c) {
            if (!envueltas[c] || !envuelta(filas[f][c]))
                continue;
            const int ancho = std::min(anchos[c], kAnchoEnvuelto) - 1;
            int n = 0;
            for (const QString &l : lineasDe(filas[f][c]))
                n += std::max<int>(1, int((l.size() + ancho - 1) / ancho));
            lineas = std::max(lineas, n);
        }
        if (lineas > 1)
            errores << worksheet_set_row(hoja, f + 1, lineas * kAltoLinea, nullptr);
    }
    worksheet_freeze_panes(hoja, 1, 0);
    errores << worksheet_autofilter(hoja, 0, 0, lxw_row_t(filas.size()), lxw_col_t(titulos.size() - 1));
}

void resumenDe(lxw_worksheet *hoja, const Contenido &contenido, const Formatos &fm, Errores &errores)
{
    int ancho = 10;
    lxw_row_t f = 0;
    for (const auto &[nombre, valor] : contenido.resumen) {
        errores << worksheet_write_string(hoja, f, 0, nombre.toUtf8().constData(), fm.cabecera);
        if (nombre == QLatin1String("Evaluaciones"))
            errores << worksheet_write_number(hoja, f, 1, double(contenido.evaluaciones), fm.entero);
        else
            escribirCelda(hoja, f, 1, valor, fm, errores);
        for (const QString &l : lineasDe(valor))
            ancho = std::max(ancho, int(l.size()) + 1);
        ++f;
    }
    errores << worksheet_set_column(hoja, 0, 0, 24, nullptr);
    errores << worksheet_set_column(hoja, 1, 1, std::min(ancho, 2 * kAnchoMaximo), nullptr);
}

// The library writes its numbers with the C library's printf, which follows
// the locale: under a decimal comma (es_ES, which the program's Qt sets) it
// would write "12,5" into the XML and Excel would refuse the file. The "C"
// numbers while the workbook is written; the program has one thread.
class NumerosEnC
{
public:
    NumerosEnC()
        : antes_(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~NumerosEnC() { std::setlocale(LC_NUMERIC, antes_.c_str()); }
    NumerosEnC(const NumerosEnC &) = delete;
    NumerosEnC &operator=(const NumerosEnC &) = delete;

private:
    std::string antes_;
};

} // namespace

std::optional<QByteArray> escribirLibro(const Contenido &contenido)
{
    // The library writes to a file by name: a folder of its own for it and
    // its scratch files, gone afterwards.
    QTemporaryDir carpeta;
    if (!carpeta.isValid())
        return std::nullopt;
    const QByteArray ruta = QFile::encodeName(carpeta.filePath(QStringLiteral("libro.xlsx")));
    QByteArray temporal = QFile::encodeName(QDir::toNativeSeparators(carpeta.path()));
    const NumerosEnC numeros;
    lxw_workbook_options opciones{};
    opciones.tmpdir = temporal.data();
    lxw_workbook *libro = workbook_new_opt(ruta.constData(), &opciones);
    if (!libro)
        return std::nullopt;

    Errores errores;
    const Formatos fm = formatos(libro);
    lxw_worksheet *hojaEvaluaciones = workbook_add_worksheet(libro, "Evaluaciones");
    lxw_worksheet *hojaResumen = workbook_add_worksheet(libro, "Resumen");
    lxw_worksheet *hojaPlan = workbook_add_worksheet(libro, "Plan de acci\u00f3n");
    if (hojaEvaluaciones && hojaResumen && hojaPlan) {
        tabla(hojaEvaluaciones, contenido.cabecera, contenido.filas, fm, errores);
        resumenDe(hojaResumen, contenido, fm, errores);
        tabla(hojaPlan, contenido.cabeceraPlan, contenido.filasPlan, fm, errores);
    } else {
        errores << LXW_ERROR_MEMORY_MALLOC_FAILED;
    }

    const QByteArray titulo = contenido.titulo.toUtf8();
    const QByteArray programa = contenido.programa.toUtf8();
    const QByteArray autor = utf8(contenido.autor);
    const QByteArray empresa = utf8(contenido.empresa);
    const QByteArray comentario = QStringLiteral("Exportado con %1").arg(contenido.programa).toUtf8();
    lxw_doc_properties propiedades{};
    propiedades.title = const_cast<char *>(titulo.constData());
    propiedades.author = const_cast<char *>(autor.constData());
    propiedades.company = const_cast<char *>(empresa.constData());
    propiedades.comments = const_cast<char *>(comentario.constData());
    errores << workbook_set_properties(libro, &propiedades);
    errores << workbook_set_custom_property_string(libro, "Programa", programa.constData());

    // Closing writes the file, and frees the workbook whatever happens.
    errores << workbook_close(libro);
    if (errores.primero != LXW_NO_ERROR)
        return std::nullopt;
    QFile archivo(QFile::decodeName(ruta));
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace exportar

#ifdef QUILMAR_EXCEL_MODULO
// The module's one entry point, looked up by name when the first workbook is
// written.
extern "C" Q_DECL_EXPORT bool quilmar_escribir_libro(const exportar::Contenido *contenido, QByteArray *bytes)
{
    const std::optional<QByteArray> libro = exportar::escribirLibro(*contenido);
    if (libro)
        *bytes = *libro;
    return bool(libro);
}
#endif
