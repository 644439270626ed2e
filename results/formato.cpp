// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/formato.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Digits and exponent of x rounded to 15 significant digits, trailing zeros
// removed: x == 0.d1d2d3... * 10^exponente.
struct Decimal {
    bool negativo = false;
    std::string digitos; // no leading or trailing zeros; empty for 0
    int exponente = 0;   // position of the point after the first digit
};

Decimal descomponer(double x)
{
    Decimal d;
    if (x == 0 || !std::isfinite(x))
        return d;
    d.negativo = x < 0;
    char texto[40];
    // "d.dddddddddddddde±XX": std::to_chars never looks at the locale.
    const auto fin = std::to_chars(texto, texto + sizeof texto, std::fabs(x), std::chars_format::scientific, 14).ptr;
    const std::string s(texto, fin);
    const auto e = s.find('e');
    d.digitos = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponente = std::stoi(s.substr(e + 1)) + 1;
    while (!d.digitos.empty() && d.digitos.back() == '0')
        d.digitos.pop_back();
    return d;
}

// Whole part and decimals of a decomposed value, as digit strings.
void partes(const Decimal &d, std::string &entera, std::string &decimales)
{
    entera.clear();
    decimales.clear();
    const int n = static_cast<int>(d.digitos.size());
    for (int i = 0; i < n; ++i) {
        if (i < d.exponente)
            entera += d.digitos[i];
        else
            decimales += d.digitos[i];
    }
    for (int i = n; i < d.exponente; ++i)
        entera += '0';
    if (d.exponente < 0 && n > 0)
        decimales.insert(0, static_cast<size_t>(-d.exponente), '0');
}

// Adds one to the last digit of a digit string; true when it carries out.
bool sumarUno(std::string &digitos)
{
    for (auto i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return false;
        }
        digitos[i] = '0';
    }
    return true;
}

} // namespace

QString textoDecimal(double x)
{
    const Decimal d = descomponer(x);
    if (d.digitos.empty())
        return QStringLiteral("0");
    std::string entera, decimales;
    partes(d, entera, decimales);
    std::string texto = d.negativo ? "-" : "";
    texto += entera.empty() ? "0" : entera;
    if (!decimales.empty())
        texto += "." + decimales;
    return QString::fromStdString(texto);
}

namespace {

// x rounded to two decimals on its decimal text, halves away from zero: its
// sign, whole part without leading zeros and decimals without trailing
// zeros, as digit strings.
struct Redondeo {
    bool negativo = false;
    std::string entera;
    std::string decimales;
};

Redondeo redondear(double x)
{
    const Decimal d = descomponer(x);
    std::string entera, decimales;
    partes(d, entera, decimales);

    // Round to two decimals on the decimal text, halves away from zero.
    const bool subir = decimales.size() > 2 && decimales[2] >= '5';
    decimales.resize(std::min<size_t>(decimales.size(), 2), '0');
    if (subir) {
        std::string todo = entera + decimales + std::string(2 - decimales.size(), '0');
        const bool acarreo = sumarUno(todo);
        if (acarreo)
            todo.insert(todo.begin(), '1');
        entera = todo.substr(0, todo.size() - 2);
        decimales = todo.substr(todo.size() - 2);
    }
    while (!decimales.empty() && decimales.back() == '0')
        decimales.pop_back();
    const auto primera = entera.find_first_not_of('0');
    entera = primera == std::string::npos ? std::string() : entera.substr(primera);

    const bool cero = entera.empty() && decimales.empty();
    return {d.negativo && !cero, entera, decimales};
}

} // namespace

QString formatoNumero(double x)
{
    const Redondeo r = redondear(x);
    return QString::fromStdString((r.negativo ? "-" : "") + r.entera + "." + r.decimales);
}

QChar marcaDecimal()
{
    const QString marca = QLocale().decimalPoint();
    return marca.size() == 1 ? marca.front() : QChar(u'.');
}

QString numeroDocumento(double x, Decimales decimales, QChar marca)
{
    Redondeo r = redondear(x);
    if (decimales == Decimales::Fijos)
        r.decimales.resize(2, '0');
    // Built as a QString: GCC 12 warns (-Wrestrict) on "-" + std::string.
    QString texto = r.entera.empty() ? QStringLiteral("0") : QString::fromStdString(r.entera);
    if (r.negativo)
        texto.prepend(u'-');
    if (!r.decimales.empty())
        texto += marca + QString::fromStdString(r.decimales);
    return texto;
}

QString cantidadDocumento(double x, const QString &unidad)
{
    return numeroDocumento(x) + kEspacioFijo + unidad;
}

QString formatoFechaCorta()
{
    QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    if (!formato.contains(QLatin1String("yyyy")))
        formato.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return formato;
}

QString fechaCorta(QDate fecha)
{
    return QLocale().toString(fecha, formatoFechaCorta());
}
