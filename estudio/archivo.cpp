// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/archivo.h"

#include "actividades/evaluacion.h"
#include "base/escritura.h"
#include "base/plataforma.h"
#include "results/formato.h"
#include "results/textos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <array>
#include <cmath>

namespace archivo_estudio {
namespace {

// Weights are stored in pounds; a person handles at most 1000 kg.
constexpr double kMaximoKilos = informe::kCargaMaximaKilos;
// The same limit in pounds, about 2205: Lector::peso checks weights in the unit they are stored
// in, while Lector::carga converts a load to kilos first.
constexpr double kMaximoLibras = kMaximoKilos / kKilosPorLibra;
// A measure's estimated cost, in whatever currency the user thinks in: a
// bound only against numbers no plan holds.
constexpr double kCosteMaximo = 1e12;

// Only for messages: the path is shown with the system's own separators, while files are opened
// with `ruta` as given.
QString nombreArchivo(const QString &ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// A missing load is written as null, not left out, so both load keys stand in every evaluation
// written. Value and unit go together, unconverted, and Lector::carga reads them back.
QJsonValue carga(const std::optional<informe::Carga> &c)
{
    if (!c)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("valor"), c->valor}, {QStringLiteral("unidad"), c->unidad}};
}

// A moment with its offset from UTC, to the millisecond.
QString momento(const QDateTime &m)
{
    // Qt's ISO text carries no offset for a local time, so the moment is first given its own:
    // 10:00 at five hours behind UTC ends in "T10:00:00.000-05:00". Without it the text would be
    // taken as local time wherever the study is opened.
    return m.toOffsetFromUtc(m.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Evaluations carry no identifier in the file, so another one is named by these three fields.
// Lector::suOriginal reads the same keys, and the two must change together.
QJsonObject original(const informe::Original &o)
{
    return QJsonObject{{QStringLiteral("actividad"), o.actividad},
                       {QStringLiteral("momento"), momento(o.momento)},
                       {QStringLiteral("puesto"), o.puesto}};
}

QJsonValue originalONulo(const std::optional<informe::Original> &o)
{
    return o ? QJsonValue(original(*o)) : QJsonValue(QJsonValue::Null);
}

// A date or cost that is not set is written as null, which is what a default QJsonValue holds.
// Lector::medida counts on it and refuses a measure that lacks either key. `estado` goes as its
// number, so reordering plan::Estado would change what stored studies mean.
QJsonObject medida(const plan::Medida &m)
{
    return QJsonObject{
        {QStringLiteral("texto"), m.texto},
        {QStringLiteral("responsable"), m.responsable},
        {QStringLiteral("fecha"), m.fecha.isValid() ? QJsonValue(m.fecha.toString(Qt::ISODate)) : QJsonValue()},
        {QStringLiteral("coste"), m.coste ? QJsonValue(*m.coste) : QJsonValue()},
        {QStringLiteral("estado"), qint16(m.estado)},
        {QStringLiteral("propuesta"), originalONulo(m.propuesta)},
        {QStringLiteral("reevaluacion"), originalONulo(m.reevaluacion)},
    };
}

// Writes what leerEvaluacion reads back. The recommended values are stored beside the answers that
// give them, which lets `diferencias` tell on reading when the tables now say something else.
QJsonObject evaluacion(const EvaluacionEstudio &e)
{
    // The option index rebuilds the evaluation; the two texts beside it show on reading whether
    // that index still means the same.
    QJsonArray respuestas;
    for (const Respuesta &r : e.informe.registro.respuestas) {
        respuestas.append(QJsonObject{{QStringLiteral("pregunta"), r.pregunta},
                                      {QStringLiteral("respuesta"), r.respuesta},
                                      {QStringLiteral("opcion"), r.opcion}});
    }
    const QDateTime &m = e.informe.registro.momento;
    QJsonObject objeto{
        {QStringLiteral("actividad"), e.informe.registro.tipo_actividad},
        {QStringLiteral("momento"), momento(m)},
        {QStringLiteral("respuestas"), respuestas},
        {QStringLiteral("peso_resultado"), e.informe.registro.peso_resultado},
        {QStringLiteral("peso_sostenido"), e.informe.registro.peso_sostenido},
        {QStringLiteral("empresa"), e.informe.campos.empresa},
        {QStringLiteral("puesto"), e.informe.campos.puesto},
        {QStringLiteral("evaluador"), e.informe.campos.evaluador},
        {QStringLiteral("observaciones"), e.informe.campos.observaciones},
        {QStringLiteral("carga"), carga(e.informe.carga)},
        {QStringLiteral("carga_sostenida"), carga(e.informe.sostenida)},
    };
    // Left out when the evaluation is no proposal; the reader takes an absent key and null alike.
    if (const std::optional<informe::Original> &o = e.informe.propuestaDe)
        objeto.insert(QStringLiteral("propuesta_de"), original(*o));
    // Absent when there is none, as in every file of version 3 or before.
    if (const std::optional<informe::Reevaluacion> &re = e.informe.reevaluacionDe) {
        // The naming fields and the measure's text share one flat object, as Lector::reevaluacion
        // expects.
        QJsonObject de = original(re->de);
        de.insert(QStringLiteral("medida"), re->medida);
        objeto.insert(QStringLiteral("reevaluacion_de"), de);
    }
    // Absent when there is none, as in every file of version 2 or before.
    if (e.medida)
        objeto.insert(QStringLiteral("medida"), medida(*e.medida));
    if (!e.informe.fotos.isEmpty()) {
        QJsonArray lista;
        // Handed over as Latin-1, kept so by the JSON document: a QString
        // would take twice the memory and its conversion both ways.
        for (const fotos::Foto &f : e.informe.fotos) {
            const QByteArray base64 = f.datos.toBase64();
            lista.append(
                QJsonObject{{QStringLiteral("datos"), QLatin1StringView(base64)}, {QStringLiteral("pie"), f.pie}});
        }
        objeto.insert(QStringLiteral("fotos"), lista);
    }
    return objeto;
}

// The value of each base64 character, 64 for any other: a table, since
// Qt's own decoder takes most of the opening of a study with photos.
static constexpr auto kBase64 = [] {
    // 128 entries cover ASCII; cifraBase64 answers 64 for anything above, so the table is not read
    // past its end.
    std::array<quint8, 128> t{};
    t.fill(64);
    constexpr char kCifras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // "A" gives 0, "a" 26, "0" 52 and "/" 63. Valid digits stay below 64, which leaves bit 6 free
    // to mark a bad character.
    for (quint8 i = 0; i < 64; ++i)
        t[quint8(kCifras[i])] = i;
    return t;
}();

quint32 cifraBase64(char16_t c)
{
    return c < 128 ? kBase64[c] : 64;
}

// The bytes of a text in base64 as the program writes it (padded with "=",
// no spaces or line breaks); nothing when it is not.
std::optional<QByteArray> deBase64(QStringView texto)
{
    const qsizetype n = texto.size();
    if (n % 4 != 0)
        return std::nullopt;
    const char16_t *c = texto.utf16();
    // One "=" at the end leaves two bytes in the last group, two leave one. "TQ==" has n = 4 and
    // relleno = 2, so 4 / 4 * 3 - 2 = 1 byte. After the check above, a text that is not empty has
    // at least four characters, so c[n - 2] exists.
    const int relleno = n == 0 ? 0 : c[n - 1] != u'=' ? 0 : c[n - 2] != u'=' ? 1 : 2;
    QByteArray bytes(n / 4 * 3 - relleno, Qt::Uninitialized);
    char *b = bytes.data();
    // Bad characters are gathered with OR and judged once after both loops, with no branch for
    // each. Until then the bytes written may be meaningless; they are dropped if bit 6 turns out
    // set.
    quint32 malas = 0;
    // Every group of four but the last, which may hold the padding.
    const qsizetype enteros = n == 0 ? 0 : n - 4;
    for (qsizetype i = 0; i < enteros; i += 4, b += 3) {
        const quint32 x0 = cifraBase64(c[i]), x1 = cifraBase64(c[i + 1]);
        const quint32 x2 = cifraBase64(c[i + 2]), x3 = cifraBase64(c[i + 3]);
        malas |= x0 | x1 | x2 | x3;
        // Four digits of six bits make 24 bits, three bytes. "TWFu" gives 19, 22, 5 and 46, hence
        // 0x4D616E, the bytes of "Man".
        const quint32 v = x0 << 18 | x1 << 12 | x2 << 6 | x3;
        b[0] = char(v >> 16);
        b[1] = char(v >> 8);
        b[2] = char(v);
    }
    if (n > 0) {
        quint32 v = 0;
        for (int k = 0; k < 4; ++k) {
            // Only the positions counted in `relleno` are taken as zero; an "=" anywhere else
            // comes out of the table as 64 and fails the text. For "TQ==" v ends as 0x4D0000 and
            // just its top byte is written.
            const quint32 x = k >= 4 - relleno ? 0 : cifraBase64(c[enteros + k]);
            malas |= x;
            v = v << 6 | x;
        }
        for (int k = 0; k < 3 - relleno; ++k)
            b[k] = char(v >> (16 - 8 * k));
    }
    if (malas & 64)
        return std::nullopt;
    return bytes;
}

// Reads one JSON object, field by field, saying in Spanish which field of
// which evaluation is wrong. The first fault ends the reading.
class Lector
{
public:
    // `donde` names the place in messages, such as "la evaluación 2". It is empty for the root
    // object, and `fallar` then leaves the prefix out.
    Lector(const QJsonObject &objeto, QString donde)
        : objeto_(objeto)
        , donde_(std::move(donde))
    {
    }

    // After a fault the reading methods still return a value, so callers can read several fields
    // in a row and ask here afterwards. What was read counts only if this is true.
    bool bien() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // A missing key fails as well, since its value is undefined and no string. An empty text is
    // accepted.
    QString texto(const char *campo)
    {
        const QJsonValue v = objeto_.value(QLatin1String(campo));
        if (!v.isString())
            fallar(campo, QStringLiteral("debe ser un texto"));
        return v.toString();
    }

    // An integer from `minimo` to `maximo`.
    qint64 entero(const char *campo, qint64 minimo, qint64 maximo)
    {
        const QJsonValue v = objeto_.value(QLatin1String(campo));
        const double x = v.toDouble();
        // JSON numbers arrive as doubles, so the value must be whole and in range before the cast:
        // 3.0 passes as 3, while 2.5 fails because its floor is 2.
        if (!v.isDouble() || !std::isfinite(x) || x != std::floor(x) || x < double(minimo) || x > double(maximo)) {
            fallar(campo, QStringLiteral("debe ser un número entero de %1 a %2").arg(minimo).arg(maximo));
            // The lower bound keeps the result within the range callers count on: leerEvaluacion
            // hands the activity to evaluacion::pasos before it asks whether the reading failed.
            return minimo;
        }
        return qint64(x);
    }

    // A weight in pounds as the tables give it: -1 for no value, else from 0
    // to what a person can handle.
    double peso(const char *campo)
    {
        const QJsonValue v = objeto_.value(QLatin1String(campo));
        const double x = v.toDouble();
        if (!v.isDouble() || !(x == kSinValor || (x >= 0 && x <= kMaximoLibras))) {
            fallar(campo,
                   QStringLiteral("debe ser un peso en libras de 0 a %1, o -1").arg(numeroDocumento(kMaximoLibras)));
            return 0;
        }
        return x;
    }

    // The field is read through `texto`, so a missing one or one of another type fails there; a
    // text Qt cannot read as a date fails here.
    QDateTime momento(const char *campo)
    {
        const QDateTime m = QDateTime::fromString(texto(campo), Qt::ISODateWithMs);
        if (bien() && !m.isValid())
            fallar(campo, QStringLiteral("debe ser una fecha y hora ISO 8601"));
        return m;
    }

    // The evaluation a proposal was tried from; absent or null for one
    // that is none (every evaluation of a file of version 1).
    std::optional<informe::Original>
    original(const char *campo,
             const QString &que = QStringLiteral("la evaluación original (actividad, momento y puesto)"))
    {
        // The nested object gets a reader of its own, with its own error. That error has to be
        // copied into this reader below, or the caller's `bien` would miss a fault inside the
        // object.
        std::optional<Lector> anidado = objetoONulo(campo, que);
        if (!anidado)
            return std::nullopt;
        Lector &dentro = *anidado;
        informe::Original o = dentro.suOriginal();
        if (!dentro.bien()) {
            error_ = dentro.error();
            return std::nullopt;
        }
        return o;
    }

    // The evaluation a check answered again and its measure's text; absent
    // or null for an evaluation that is no re-evaluation.
    std::optional<informe::Reevaluacion> reevaluacion(const char *campo)
    {
        std::optional<Lector> anidado =
            objetoONulo(campo, QStringLiteral("la evaluación reevaluada (actividad, momento, puesto y medida)"));
        if (!anidado)
            return std::nullopt;
        Lector &dentro = *anidado;
        informe::Reevaluacion re{dentro.suOriginal(), dentro.texto("medida")};
        if (!dentro.bien()) {
            error_ = dentro.error();
            return std::nullopt;
        }
        return re;
    }

    // The measure decided for an evaluation; absent or null for none.
    std::optional<plan::Medida> medida(const char *campo)
    {
        std::optional<Lector> anidado = objetoONulo(campo, QStringLiteral("una medida"));
        if (!anidado)
            return std::nullopt;
        Lector &dentro = *anidado;
        const QString kUnaEvaluacion = QStringLiteral("una evaluación (actividad, momento y puesto)");
        plan::Medida m;
        m.texto = dentro.texto("texto");
        m.responsable = dentro.texto("responsable");
        // Null means no date, but the key must be there: an absent one is undefined, not null, so
        // it enters the branch and fails.
        const QJsonValue fecha = dentro.objeto_.value(QStringLiteral("fecha"));
        if (dentro.bien() && !fecha.isNull()) {
            m.fecha = QDate::fromString(fecha.toString(), Qt::ISODate);
            if (!fecha.isString() || !m.fecha.isValid())
                dentro.fallar("fecha", QStringLiteral("debe ser una fecha ISO 8601 (año-mes-día) o null"));
        }
        // As with the date, null leaves the cost unset and an absent key fails. A cost of 0 is
        // valid and is not the same as none.
        const QJsonValue coste = dentro.objeto_.value(QStringLiteral("coste"));
        if (dentro.bien() && !coste.isNull()) {
            m.coste = coste.toDouble();
            if (!coste.isDouble() || !(*m.coste >= 0 && *m.coste <= kCosteMaximo))
                dentro.fallar(
                    "coste",
                    QStringLiteral("debe ser un número de 0 a %1, o null").arg(QString::number(kCosteMaximo, 'f', 0)));
        }
        // The number is in range for the cast even after a fault, when `entero` returns 0. The
        // upper bound follows plan::kEstados, so a state this program does not know is refused.
        m.estado = plan::Estado(dentro.entero("estado", 0, plan::kEstados - 1));
        // `original` writes a nested fault over the error already held, so it is called only while
        // there is none; otherwise the message would name a later field than the first wrong one.
        if (dentro.bien())
            m.propuesta = dentro.original("propuesta", kUnaEvaluacion);
        if (dentro.bien())
            m.reevaluacion = dentro.original("reevaluacion", kUnaEvaluacion);
        if (!dentro.bien()) {
            error_ = dentro.error();
            return std::nullopt;
        }
        return m;
    }

    std::optional<informe::Carga> carga(const char *campo)
    {
        std::optional<Lector> anidado = objetoONulo(campo, QStringLiteral("una carga (valor y unidad)"));
        if (!anidado)
            return std::nullopt;
        Lector &dentro = *anidado;
        informe::Carga c;
        // The unit is read before the value is judged because the limits are in kilos and enKilos
        // needs both: 2000 is too much in kilos, yet allowed in pounds, where it is about 907 kg.
        c.unidad = qint16(dentro.entero("unidad", 0, 1));
        const QJsonValue valor = dentro.objeto_.value(QStringLiteral("valor"));
        c.valor = valor.toDouble();
        if (dentro.bien()
            && (!valor.isDouble() || !(informe::enKilos(c) >= informe::kCargaMinimaKilos)
                || !(informe::enKilos(c) <= informe::kCargaMaximaKilos)))
            dentro.fallar("valor", QStringLiteral("debe ser un número de 0.005 a 1000 kg"));
        // The load is returned even when it failed. leerEvaluacion discards the evaluation by the
        // reader's error, not by the absence of a load.
        if (!dentro.bien())
            error_ = dentro.error();
        return c;
    }

    // A reader of the object `campo` holds; nothing when it is null or
    // absent, or when it is something else, which fails as `que` says.
    // This object's "actividad", "momento" and "puesto", as an evaluation
    // names another.
    informe::Original suOriginal()
    {
        informe::Original o;
        // leerEvaluacion sets the same bounds for an evaluation's own activity; the two have to
        // move together.
        o.actividad = qint16(entero("actividad", 0, 6));
        o.momento = momento("momento");
        o.puesto = texto("puesto");
        return o;
    }

    // The nested reader's place extends this one's, so a message gives the whole path, such as "la
    // evaluación 2, «medida», «propuesta»". An empty result does not tell absence from a fault;
    // `bien` does.
    std::optional<Lector> objetoONulo(const char *campo, const QString &que)
    {
        const QJsonValue v = objeto_.value(QLatin1String(campo));
        if (v.isNull() || v.isUndefined())
            return std::nullopt;
        if (!v.isObject()) {
            fallar(campo, QStringLiteral("debe ser %1 o null").arg(que));
            return std::nullopt;
        }
        return Lector(v.toObject(), donde_ + QStringLiteral(", «%1»").arg(QLatin1String(campo)));
    }

    // After a fault the list is empty, so a loop over it does nothing.
    QJsonArray lista(const char *campo)
    {
        const QJsonValue v = objeto_.value(QLatin1String(campo));
        if (!v.isArray())
            fallar(campo, QStringLiteral("debe ser una lista"));
        return v.toArray();
    }

    void fallar(const char *campo, const QString &que)
    {
        if (!error_.isEmpty())
            return;
        // A wrong field in the second evaluation reads "la evaluación 2: el campo «empresa» debe
        // ser un texto"; at the root the message starts at "el campo".
        error_ = QStringLiteral("%1el campo «%2» %3")
                     .arg(donde_.isEmpty() ? QString() : donde_ + QStringLiteral(": "), QLatin1String(campo), que);
    }

    // For faults that belong to no single field, such as a wrong number of answers. The place is
    // put first without testing whether it is empty, so this suits the evaluations' readers and
    // not the root's.
    void fallarCon(const QString &mensaje)
    {
        if (error_.isEmpty())
            error_ = donde_ + QStringLiteral(": ") + mensaje;
    }

private:
    QJsonObject objeto_;
    QString donde_;
    // Empty while nothing has failed. It is the one sign of a fault, so each message put here must
    // have some text.
    QString error_;
};

// kSinValor is a mark and not a weight, so it must not be shown as an amount in pounds.
QString unidadDe(double libras)
{
    return libras == kSinValor ? QStringLiteral("sin valor") : cantidadDocumento(libras, nombreUnidad(0));
}

// What the tables give for the stored answers, against what is stored.
QStringList diferencias(const Registro &guardado, const Registro &tablas)
{
    // Differences are gathered as sentences for the user and do not make the study unreadable.
    // Both records need the same number of answers: leerEvaluacion checks the stored count against
    // the activity's steps and rebuilds `tablas` from the same options.
    QStringList d;
    for (int i = 0; i < guardado.respuestas.size(); ++i) {
        const Respuesta &g = guardado.respuestas[i];
        const Respuesta &t = tablas.respuestas[i];
        // The two texts go in with a single `arg` call, so a percent sign followed by a digit
        // inside the stored question is not taken for a place to fill.
        if (g.pregunta != t.pregunta)
            d << QStringLiteral("La pregunta %1 guardada («%2») no es la del programa («%3»).")
                     .arg(i + 1)
                     .arg(g.pregunta, t.pregunta);
        if (g.respuesta != t.respuesta)
            d << QStringLiteral("La respuesta %1 guardada («%2») no es la de su opción («%3»).")
                     .arg(i + 1)
                     .arg(g.respuesta, t.respuesta);
    }
    // Compared exactly, with no tolerance: a stored value that is off by the last decimal is
    // reported too.
    if (guardado.peso_resultado != tablas.peso_resultado)
        d << QStringLiteral("El valor recomendado guardado (%1) no es el de las tablas (%2).")
                 .arg(unidadDe(guardado.peso_resultado), unidadDe(tablas.peso_resultado));
    if (guardado.peso_sostenido != tablas.peso_sostenido)
        d << QStringLiteral("La fuerza sostenida guardada (%1) no es la de las tablas (%2).")
                 .arg(unidadDe(guardado.peso_sostenido), unidadDe(tablas.peso_sostenido));
    return d;
}

// Reads the fields, checks the rules that join several of them, and last holds the answers against
// the tables. A fault fills `error` and returns nothing; a mere disagreement with the tables is
// kept in `diferencias`. `n` counts from 1 and serves only the messages.
std::optional<EvaluacionEstudio> leerEvaluacion(const QJsonValue &valor, int n, QString *error)
{
    const QString donde = QStringLiteral("la evaluación %1").arg(n);
    if (!valor.isObject()) {
        *error = donde + QStringLiteral(" no es un objeto");
        return std::nullopt;
    }
    const QJsonObject objeto = valor.toObject();
    Lector lector(objeto, donde);
    EvaluacionEstudio e;
    Registro &r = e.informe.registro;
    r.tipo_actividad = qint16(lector.entero("actividad", 0, 6));
    r.momento = lector.momento("momento");
    const QJsonArray respuestas = lector.lista("respuestas");
    const int pasos = evaluacion::pasos(r.tipo_actividad);
    // `diferencias` pairs the answers by position and relies on this count.
    if (lector.bien() && respuestas.size() != pasos)
        lector.fallarCon(
            QStringLiteral("tiene %1 respuestas, y esa actividad hace %2 preguntas").arg(respuestas.size()).arg(pasos));
    QList<qint16> opciones;
    for (int i = 0; lector.bien() && i < respuestas.size(); ++i) {
        if (!respuestas[i].isObject()) {
            lector.fallarCon(QStringLiteral("la respuesta %1 no es un objeto").arg(i + 1));
            break;
        }
        // Each answer has its own reader so that a message can say which one is wrong, as in "la
        // evaluación 2, respuesta 3".
        Lector l(respuestas[i].toObject(), donde + QStringLiteral(", respuesta %1").arg(i + 1));
        Respuesta resp;
        resp.pregunta = l.texto("pregunta");
        resp.respuesta = l.texto("respuesta");
        // 0 to 99 is only a first limit, which fits a qint16. Whether the question has that option
        // is settled below by evaluacion::reconstruir.
        resp.opcion = qint16(l.entero("opcion", 0, 99));
        if (!l.bien()) {
            *error = l.error();
            return std::nullopt;
        }
        r.respuestas.append(resp);
        opciones.append(resp.opcion);
    }
    r.peso_resultado = lector.peso("peso_resultado");
    r.peso_sostenido = lector.peso("peso_sostenido");
    e.informe.campos.empresa = lector.texto("empresa");
    e.informe.campos.puesto = lector.texto("puesto");
    e.informe.campos.evaluador = lector.texto("evaluador");
    e.informe.campos.observaciones = lector.texto("observaciones");
    e.informe.carga = lector.carga("carga");
    e.informe.sostenida = lector.carga("carga_sostenida");
    // This rule joins two fields, so it is tried only once both have been read without a fault.
    if (lector.bien() && e.informe.sostenida && !dosFuerzas(r.tipo_actividad))
        lector.fallar("carga_sostenida", QStringLiteral("solo vale para empujar o jalar a dos manos"));
    e.informe.propuestaDe = lector.original("propuesta_de");
    if (lector.bien() && e.informe.propuestaDe && e.informe.propuestaDe->actividad != r.tipo_actividad)
        lector.fallar("propuesta_de", QStringLiteral("debe ser una evaluación de la misma actividad"));
    if (lector.bien())
        e.informe.reevaluacionDe = lector.reevaluacion("reevaluacion_de");
    if (lector.bien() && e.informe.reevaluacionDe && e.informe.reevaluacionDe->de.actividad != r.tipo_actividad)
        lector.fallar("reevaluacion_de", QStringLiteral("debe ser una evaluación de la misma actividad"));
    // A check answers its own task again; a change tried is a proposal.
    if (lector.bien() && e.informe.reevaluacionDe && e.informe.propuestaDe)
        lector.fallar("reevaluacion_de", QStringLiteral("no vale en una propuesta"));
    if (lector.bien())
        e.medida = lector.medida("medida");
    // The key is looked for first because `lista` fails on an absent one, and an evaluation
    // without photos is written without it.
    if (lector.bien() && objeto.contains(QStringLiteral("fotos"))) {
        const QJsonArray lista = lector.lista("fotos");
        for (int i = 0; lector.bien() && i < lista.size(); ++i) {
            // toObject gives an empty object for any other type, so the reader can be built before
            // the type is checked; no field is read until then.
            Lector l(lista[i].toObject(), donde + QStringLiteral(", foto %1").arg(i + 1));
            if (!lista[i].isObject()) {
                lector.fallarCon(QStringLiteral("la foto %1 no es un objeto").arg(i + 1));
                break;
            }
            fotos::Foto foto;
            // Kept as stored: decoded, under the photos' guards, only when shown.
            std::optional<QByteArray> datos = deBase64(l.texto("datos"));
            // The base64 is judged first, as `datos` holds bytes to look at only if it was well
            // formed. Both faults give the same message.
            if (l.bien() && (!datos || !fotos::esJpegOPng(*datos)))
                l.fallar("datos", QStringLiteral("debe ser una imagen JPEG o PNG en base64"));
            if (datos)
                foto.datos = std::move(*datos);
            // The caption may be empty but its key must be there. A faulty photo refuses the whole
            // evaluation, not just the photo.
            foto.pie = l.texto("pie");
            if (!l.bien()) {
                *error = l.error();
                return std::nullopt;
            }
            e.informe.fotos.append(std::move(foto));
        }
    }
    // This has to come before reconstruir: after a fault `opciones` may hold fewer answers than
    // the activity has steps.
    if (!lector.bien()) {
        *error = lector.error();
        return std::nullopt;
    }
    // Rebuilt from the activity and the options alone, without the stored texts or weights, so
    // that comparing the two records means something.
    const std::optional<Registro> tablas = evaluacion::reconstruir(r.tipo_actividad, opciones);
    if (!tablas) {
        *error = donde + QStringLiteral(": una respuesta tiene un índice fuera de las opciones de su pregunta");
        return std::nullopt;
    }
    e.diferencias = diferencias(r, *tablas);
    return e;
}

// `tamano` is the size without surrounding blanks, so a file cut short that still ends in a line
// break counts as cut.
QString razonDeLectura(const QJsonParseError &error, qsizetype tamano)
{
    // A fault found at the very end is a file cut short.
    if (error.offset >= tamano)
        return QStringLiteral("está incompleto: se corta en el carácter %1").arg(tamano);
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("está incompleto: se corta en el carácter %1").arg(error.offset);
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("no es texto UTF-8 válido (carácter %1)").arg(error.offset);
    // A study nests five levels at its deepest, for instance root, list, evaluation, measure and
    // proposal, far from the limit of Qt's parser.
    case QJsonParseError::DeepNesting:
        return QStringLiteral("no es un estudio de Quilmar: anida demasiados niveles");
    default:
        return QStringLiteral("no es un archivo JSON válido (error en el carácter %1)").arg(error.offset);
    }
}

// The end of the JSON string that starts at `i` (its closing quote), and
// whether it holds an escaped half of a surrogate pair on its own.
qsizetype finDeTexto(const QByteArray &json, qsizetype i, bool *mitadSola)
{
    // Looks at six characters, a backslash, "u" and four hex digits, and tells whether their
    // number lies in the given range. The size check keeps it from reading past the end of the
    // text.
    const auto mitad = [&json](qsizetype en, char16_t desde, char16_t hasta) {
        if (en + 6 > json.size() || json[en] != '\\' || json[en + 1] != 'u')
            return false;
        bool ok = false;
        const uint x = json.mid(en + 2, 4).toUInt(&ok, 16);
        return ok && x >= desde && x <= hasta;
    };
    for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\')
            continue;
        if (mitad(i, 0xD800, 0xDBFF)) {
            if (!mitad(i + 6, 0xDC00, 0xDFFF))
                *mitadSola = true;
            i += 11; // both halves
        } else if (mitad(i, 0xDC00, 0xDFFF)) {
            *mitadSola = true;
            i += 5;
        } else {
            ++i; // the escaped character, a quote or a backslash included
        }
    }
    return i;
}

// What JSON readers take differently, in a text Qt has read as valid JSON:
// a key twice in one object (Qt keeps the last, other readers the first or
// refuse the file) and an escaped half of a surrogate pair on its own (some
// readers refuse it, some put another character in its place). The reason,
// or nothing when the file means one thing to every reader.
QString ambiguedad(const QByteArray &json)
{
    // One entry for each open object or array, the innermost last. Arrays take a level too, so
    // that a comma inside one does not announce a key of the object around it.
    struct Nivel {
        bool objeto = false;
        bool clave = false; // the next text is a key
        QSet<QString> claves;
    };
    QList<Nivel> niveles;
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '{':
            niveles.append(Nivel{true, true, {}});
            break;
        case '[':
            niveles.append(Nivel{});
            break;
        case '}':
        case ']':
            // Each closing bracket has its level to remove, because Qt has already found the text
            // to be valid JSON.
            niveles.removeLast();
            break;
        case ',':
            if (!niveles.isEmpty() && niveles.last().objeto)
                niveles.last().clave = true;
            break;
        case '"': {
            bool mitadSola = false;
            const qsizetype fin = finDeTexto(json, i, &mitadSola);
            if (mitadSola)
                return QStringLiteral("tiene un carácter escapado que no es un carácter Unicode (carácter %1)").arg(i);
            if (!niveles.isEmpty() && niveles.last().clave) {
                const QByteArray crudo = json.mid(i, fin - i + 1);
                const QString clave = crudo.contains('\\')
                                          ? QJsonDocument::fromJson('[' + crudo + ']').array().at(0).toString()
                                          : QString::fromUtf8(crudo.mid(1, crudo.size() - 2));
                if (niveles.last().claves.contains(clave))
                    return QStringLiteral("la clave «%1» está dos veces en un mismo objeto (carácter %2)")
                        .arg(clave)
                        .arg(i);
                niveles.last().claves.insert(clave);
                // Until the next comma the texts are values, and those may repeat.
                niveles.last().clave = false;
            }
            // The scan goes on after the closing quote, so brackets and commas inside a text are
            // not taken for structure.
            i = fin;
            break;
        }
        default:
            break;
        }
    }
    return {};
}

} // namespace

// The version written is the current one, whatever version the study was read from. The
// differences with the tables are not stored: they are worked out again at each reading. The size
// limit is left to `guardar`.
QByteArray aJson(const DatosEstudio &datos)
{
    QJsonArray evaluaciones;
    for (const EvaluacionEstudio &e : datos.evaluaciones)
        evaluaciones.append(evaluacion(e));
    const QJsonObject raiz{
        {QStringLiteral("formato"), QLatin1String(kFormato)},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("nombre"), datos.nombre},
        {QStringLiteral("empresa"), datos.empresa},
        {QStringLiteral("evaluador"), datos.evaluador},
        {QStringLiteral("unidad"), datos.unidad},
        {QStringLiteral("evaluaciones"), evaluaciones},
    };
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact);
}

// Checks from the outside in: valid JSON, a single meaning, a study, a version it can read, and
// then the fields. The text returned on failure is a bare reason, which `leer` completes with the
// file's name. One faulty evaluation refuses the whole study.
std::variant<DatosEstudio, QString> deJson(const QByteArray &contenido)
{
    if (contenido.trimmed().isEmpty())
        return QStringLiteral("está vacío");
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(contenido, &error);
    if (error.error != QJsonParseError::NoError)
        return razonDeLectura(error, contenido.trimmed().size());
    // `ambiguedad` walks the raw bytes and removes levels without checking, so it may run only
    // after Qt has accepted the text.
    if (const QString motivo = ambiguedad(contenido); !motivo.isEmpty())
        return motivo;
    const QJsonObject raiz = documento.object();
    if (!documento.isObject() || raiz.value(QStringLiteral("formato")) != QLatin1String(kFormato))
        return QStringLiteral("no es un estudio de Quilmar");
    const QJsonValue version = raiz.value(QStringLiteral("version"));
    const double v = version.toDouble();
    if (!version.isDouble() || v != std::floor(v) || v < 1)
        return QStringLiteral("su número de versión no es válido");
    // Tested before any other field, so that a study in a newer format is reported as such and not
    // as having a wrong field.
    if (v > kVersion)
        return QStringLiteral("lo guardó una versión más nueva de Quilmar (formato %1; esta lee hasta el %2)")
            .arg(QString::number(v, 'g', 15))
            .arg(kVersion);

    Lector lector(raiz, QString());
    DatosEstudio datos;
    datos.nombre = lector.texto("nombre");
    datos.empresa = lector.texto("empresa");
    datos.evaluador = lector.texto("evaluador");
    datos.unidad = qint16(lector.entero("unidad", 0, 1));
    const QJsonArray evaluaciones = lector.lista("evaluaciones");
    if (!lector.bien())
        return lector.error();
    for (int i = 0; i < evaluaciones.size(); ++i) {
        QString motivo;
        std::optional<EvaluacionEstudio> e = leerEvaluacion(evaluaciones[i], i + 1, &motivo);
        if (!e)
            return motivo;
        datos.evaluaciones.append(std::move(*e));
    }
    return datos;
}

// Opens the file and reads it within the size limit, leaving its meaning to deJson. `huella` may
// be null; it is filled only when the study was read without fault, with the hash of the very
// bytes parsed, so that firmaEnDisco can be compared with it later.
std::variant<DatosEstudio, QString> leer(const QString &ruta, QByteArray *huella)
{
    const auto falla = [&ruta](const QString &motivo) {
        return QStringLiteral("No se puede abrir el estudio «%1»: %2.").arg(nombreArchivo(ruta), motivo);
    };
    QFile archivo;
    if (!abrirArchivoRegular(archivo, ruta)) {
        // Only to say why: the name is looked at, never opened, again.
        const QFileInfo info(ruta);
        if (!info.exists())
            return falla(QStringLiteral("el archivo no existe"));
        if (info.isDir())
            return falla(QStringLiteral("es una carpeta, no un archivo"));
        if (!info.isFile())
            return falla(QStringLiteral("no es un archivo común (es una tubería, un dispositivo o algo parecido)"));
        return falla(QStringLiteral("no tiene permiso para leerlo"));
    }
    const QString demasiado = QStringLiteral("ocupa más de %1 MiB, el máximo de un estudio").arg(kTamanoMaximo >> 20);
    if (archivo.size() > kTamanoMaximo)
        return falla(demasiado);
    // One byte beyond the limit is asked for: if it arrives, the file is too large although its
    // size said otherwise, for instance because it grew after being measured.
    const QByteArray contenido = archivo.read(kTamanoMaximo + 1);
    if (contenido.size() > kTamanoMaximo)
        return falla(demasiado);
    // A read that fails may still return part of the content, so this is asked before parsing;
    // otherwise the file would be reported as cut short.
    if (archivo.error() != QFileDevice::NoError)
        return falla(QStringLiteral("no se pudo leer"));
    auto resultado = deJson(contenido);
    if (auto *motivo = std::get_if<QString>(&resultado))
        return falla(*motivo);
    if (huella)
        *huella = firma(contenido);
    return resultado;
}

// The result has 32 bytes for any content, the empty one included, so an empty array cannot be
// mistaken for the hash of a file.
QByteArray firma(const QByteArray &contenido)
{
    return QCryptographicHash::hash(contenido, QCryptographicHash::Blake2b_256);
}

// When the file cannot be opened or read the result is empty and equals no hash, so a caller that
// compares it sees a difference.
QByteArray firmaEnDisco(const QString &ruta)
{
    QFile archivo;
    if (!abrirArchivoRegular(archivo, ruta))
        return {};
    // A file grown past the limit differs from any study written.
    const QByteArray contenido = archivo.read(kTamanoMaximo + 1);
    return archivo.error() == QFileDevice::NoError ? firma(contenido) : QByteArray();
}

// Returns an empty text on success and the message for the user otherwise. `huella` may be null;
// it receives the hash of the bytes handed to the writer, and only once they are written, so a
// failed save leaves the earlier hash in place.
QString guardar(const QString &ruta, const DatosEstudio &datos, QByteArray *huella)
{
    // The whole text is built in memory first, so a study over the limit is refused before the
    // file at `ruta` is touched.
    const QByteArray json = aJson(datos);
    // Never a file this program would refuse to open.
    if (json.size() > kTamanoMaximo)
        return escritura::mensaje(ruta, QStringLiteral("el estudio ocuparía %1 MiB, y un estudio puede ocupar "
                                                       "%2 MiB a lo sumo; quite fotos o evaluaciones, o acorte "
                                                       "sus observaciones")
                                            .arg(QString::number(json.size() / (1024.0 * 1024.0), 'f', 1))
                                            .arg(kTamanoMaximo >> 20));
    const QString error = escritura::escribir(ruta, json);
    if (error.isEmpty() && huella)
        *huella = firma(json);
    return error;
}

} // namespace archivo_estudio
