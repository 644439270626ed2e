// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/redaccion.h"

#include "base/actividad.h"
#include "base/pregunta.h"
#include "results/formato.h"

#include <QRegularExpression>

#include <iterator>

namespace redaccion {
namespace {

// Every activity's questions and answers as the documents write them, step
// by step and option by option in the question windows' order. The two-hand
// lift's ranges carry the heights its hints give them; frequencies given as
// a time say it is one every so often.
struct Redaccion {
    // Must equal the row's position in kRedaccion, because redaccionDe() indexes the table by it
    // instead of searching.
    Actividad actividad;
    // UTF-8 text. Null only in the PP1 row, whose heading titulo() takes from kTitulosPP1
    // according to the first answer.
    const char *titulo;
    // Five is the length of the longest questionnaire, the one-hand lift. Shorter rows leave the
    // remaining steps without text, so readers must test what they get before using it.
    PreguntaFija pasos[5];
};

// clang-format off
static constexpr Redaccion kRedaccion[] = {
    {Actividad::L2Manos, "Peso recomendado para levantamientos a dos manos (75 % de las mujeres)",
     {{"Rango de levantamiento",
       {"Del piso a las rodillas (de 0 a 80 cm)", "Del piso a los hombros (de 0 a 132 cm)",
        "Del piso a la altura de la cabeza (de 0 a 183 cm)",
        "De las rodillas a los hombros (de 80 a 132 cm)",
        "De las rodillas a la altura de la cabeza (de 80 a 183 cm)",
        "De los hombros a la altura de la cabeza (de 132 a 183 cm)"}},
      {"Frecuencia de levantamiento",
       {"8 por hora", "1 cada 30 minutos", "1 cada 5 minutos", "1 por minuto", "4 por minuto",
        "8 por minuto", "12 por minuto", "16 por minuto"}},
      {"Tamaño de la caja",
       {"75 cm (29.5 pulgadas)", "48 cm (19.0 pulgadas)", "33 cm (13.0 pulgadas)"}}}},
    {Actividad::L1Mano, "Peso recomendado para levantamientos a una mano",
     {{"Postura", {"De pie", "Sentado", "De rodillas"}},
      {"Sexo", {"Masculino", "Femenino"}},
      {"Edad", {"Menor de 40 años", "De 41 a 50 años", "De 51 a 60 años"}},
      {"Distancia de alcance", {}}, // kAlcances
      {"Frecuencia", {"Menos de un levantamiento por minuto", "Más de un levantamiento por minuto"}}}},
    {Actividad::Carry2, "Peso máximo recomendado para acarreos a dos manos",
     {{"Distancia del acarreo", {"2 m 13 cm (7 pies)", "4 m 27 cm (14 pies)", "8 m 54 cm (28 pies)"}},
      {"Frecuencia del acarreo",
       {"Uno cada 6 segundos", "Uno cada 12 segundos", "Uno cada minuto", "Uno cada 2 minutos",
        "Uno cada 5 minutos", "Uno cada 30 minutos", "Uno cada 8 horas"}},
      {"Nivel del acarreo", {"Al nivel de los codos", "Al nivel de las rodillas"}}}},
    {Actividad::Carry1, "Peso máximo recomendado para acarreos a una mano",
     {{"Distancia del acarreo", {"30 m 50 cm (100 pies)", "60 m 95 cm (200 pies)", "91 m 45 cm (300 pies)"}},
      {"Frecuencia del acarreo", {"Menos de un acarreo por minuto", "Más de un acarreo por minuto"}}}},
    {Actividad::Push2, "Pesos recomendados para empujar objetos a dos manos",
     {{"Distancia empujada",
       {"2 m 13 cm (7 pies)", "7 m 62 cm (25 pies)", "15 m 24 cm (50 pies)", "30 m 48 cm (100 pies)",
        "45 m 72 cm (150 pies)", "60 m 96 cm (200 pies)"}},
      {"Frecuencia de empuje",
       {"Uno cada 6 segundos", "Uno cada 12 segundos", "Uno cada minuto", "Uno cada 2 minutos",
        "Uno cada 5 minutos", "Uno cada 30 minutos", "Uno cada 8 horas"}},
      {"Altura de las manos",
       {"Al nivel de los hombros", "Al nivel de los codos", "Al nivel de las rodillas"}}}},
    {Actividad::Pull2, "Pesos recomendados para jalar objetos a dos manos",
     {{"Distancia jalada",
       {"2 m 13 cm (7 pies)", "7 m 62 cm (25 pies)", "15 m 24 cm (50 pies)", "30 m 48 cm (100 pies)",
        "45 m 72 cm (150 pies)", "60 m 96 cm (200 pies)"}},
      {"Frecuencia del jalón",
       {"Uno cada 6 segundos", "Uno cada 12 segundos", "Uno cada minuto", "Uno cada 2 minutos",
        "Uno cada 5 minutos", "Uno cada 30 minutos", "Uno cada 8 horas"}},
      {"Altura de las manos",
       {"Al nivel de los hombros", "Al nivel de los codos", "Al nivel de las rodillas"}}}},
    {Actividad::PP1, nullptr, // kTitulosPP1
     {{"Actividad", {"Empujar", "Jalar"}},
      {"Frecuencia", {"Menos de una vez por minuto", "Más de una vez por minuto"}},
      {"Mano que usa", {"La mano que domina", "La mano que no domina"}}}},
    {Actividad::Posturas, "Peso recomendado para levantar objetos en posturas difíciles", {}},
};

// The one-hand lift's reach distances of each posture, as its step 4 offers
// them: de pie, sentado, de rodillas.
static constexpr const char *kAlcances[3][6] = {
    {"65 cm (25.6 pulgadas)", "60 cm (23.6 pulgadas)", "50 cm (19.7 pulgadas)",
     "35 cm (13.8 pulgadas)", "20 cm (7.9 pulgadas)", "5 cm (2.0 pulgadas)"},
    {"65 cm (25.6 pulgadas)", "50 cm (19.7 pulgadas)", "40 cm (15.7 pulgadas)",
     "30 cm (11.8 pulgadas)", "15 cm (5.9 pulgadas)", "5 cm (2.0 pulgadas)"},
    {"65 cm (25.6 pulgadas)", "60 cm (23.6 pulgadas)", "55 cm (21.6 pulgadas)",
     "30 cm (11.8 pulgadas)", "25 cm (9.8 pulgadas)", "15 cm (5.9 pulgadas)"},
};

// The one-hand push or pull by its step 1 answer: "Empujar", "Jalar".
static constexpr const char *kTitulosPP1[2] = {
    "Peso recomendado para empujar objetos a una mano",
    "Peso recomendado para jalar objetos a una mano",
};
// clang-format on

static_assert(std::size(kRedaccion) == kNumeroActividades);
// The size check above catches a missing row but not two rows swapped: exchanging Push2 and Pull2
// would keep the count and still give each the other's wording. This one stops the build instead.
static_assert([] {
    for (int i = 0; i < kNumeroActividades; ++i) {
        if (qint16(kRedaccion[i].actividad) != i)
            return false;
    }
    return true;
}());

// Null for an activity number outside the table, so each caller has to test the result before
// reading from it.
const Redaccion *redaccionDe(qint16 actividad)
{
    return actividad >= 0 && actividad < kNumeroActividades ? &kRedaccion[actividad] : nullptr;
}

// The table's text of option `opcion` of step `paso` (from 0); null when it
// has none.
const char *opcionDe(const Registro &r, int paso, qint16 opcion)
{
    const Redaccion *d = redaccionDe(r.tipo_actividad);
    // Steps count from 0 here, whereas evaluacion numbers them from 1. The 8 is the longest option
    // list, the frequencies of the two-hand lift.
    if (!d || paso < 0 || paso >= int(std::size(d->pasos)) || opcion < 0 || opcion >= 8)
        return nullptr;
    // Step 3 from 0 is the reach distance, whose option list in kRedaccion is empty because the
    // same index means a different distance in each posture.
    if (d->actividad == Actividad::L1Mano && paso == 3) {
        // With no answers the posture becomes -1, which fails the range test below and gives null.
        // For posture 1 (Sentado) and option 2, the text is "40 cm (15.7 pulgadas)".
        const qint16 postura = r.respuestas.isEmpty() ? -1 : r.respuestas[0].opcion;
        return postura >= 0 && postura < 3 && opcion < 6 ? kAlcances[postura][opcion] : nullptr;
    }
    return d->pasos[paso].opciones[opcion];
}

// The numbers of a text as documents write them: the user's decimal mark
// ("25,6 pulgadas" under a decimal comma), each held to its unit.
QString comoDocumento(QString texto)
{
    // The lookarounds match only the point between two digits and leave the digits themselves in
    // place, so "25.6" changes while any other full stop stays. Static, so that each pattern is
    // built once.
    static const QRegularExpression punto(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    // Only a space between a digit and a letter is held: in "2 m 13 cm (7 pies)" those are "2 m",
    // "13 cm" and "7 pies", and the line may still break before "13" or the bracket.
    static const QRegularExpression antesDeUnidad(QStringLiteral("(?<=\\d) (?=\\p{L})"));
    texto.replace(punto, QString(marcaDecimal()));
    texto.replace(antesDeUnidad, QString(kEspacioFijo));
    return texto;
}

} // namespace

// Empty for an activity outside the table.
QString titulo(const Registro &r)
{
    const Redaccion *d = redaccionDe(r.tipo_actividad);
    if (!d)
        return {};
    if (d->titulo)
        return QString::fromUtf8(d->titulo);
    // Anything but 1, a record without answers included, gets the pushing title, so the index into
    // the two titles is always valid.
    const qint16 accion = r.respuestas.isEmpty() ? 0 : r.respuestas[0].opcion;
    return QString::fromUtf8(kTitulosPP1[accion == 1 ? 1 : 0]);
}

QString pregunta(const Registro &r, int paso)
{
    const Redaccion *d = redaccionDe(r.tipo_actividad);
    // Checked against the record and not the table, since the fallback at the end reads the
    // record's own answer at this step.
    if (paso < 0 || paso >= r.respuestas.size())
        return {};
    // The order of the tests matters: an unknown activity has no row, and a record may hold more
    // steps than the five a row has room for.
    if (d && paso < int(std::size(d->pasos)) && d->pasos[paso].marco)
        return QString::fromUtf8(d->pasos[paso].marco);
    return r.respuestas[paso].pregunta.trimmed();
}

QString respuesta(const Registro &r, int paso)
{
    if (paso < 0 || paso >= r.respuestas.size())
        return {};
    // Only the table's wording goes through comoDocumento(). The recorded caption used as fallback
    // keeps its decimal point and ordinary spaces as they were stored.
    if (const char *texto = opcionDe(r, paso, r.respuestas[paso].opcion))
        return comoDocumento(QString::fromUtf8(texto));
    return r.respuestas[paso].respuesta.trimmed();
}

} // namespace redaccion
