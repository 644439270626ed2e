// SPDX-License-Identifier: GPL-3.0-or-later
#include "actividades/evaluacion.h"
#include "cambios/cambios.h"
#include "informe/informe.h"
#include "results/formato.h"
#include "results/textos.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// The search for task changes against a brute force of its own: every list
// of option indices up to eight per step, kept where it rebuilds a record,
// each measured load held against the record's values by the report itself.
class PruebaCambios : public QObject
{
    Q_OBJECT

private slots:
    void contraFuerzaBruta_data();
    void contraFuerzaBruta();
    void sinValorNuncaSePropone();
    void nadaQueBuscar_data();
    void nadaQueBuscar();
    void sinValorSeBusca_data();
    void sinValorSeBusca();
    void mismoAlcanceNoEsCambio();
};

namespace {

using Opciones = QList<qint16>;

struct Combinacion {
    Opciones opciones;
    Registro registro;
};

// Every combination of an activity, counted as an odometer over eight
// options a step, without asking how many a step has.
QList<Combinacion> todas(qint16 actividad)
{
    QList<Combinacion> c;
    const int n = evaluacion::pasos(actividad);
    Opciones o(n, 0);
    for (;;) {
        if (const std::optional<Registro> r = evaluacion::reconstruir(actividad, o))
            c << Combinacion{o, *r};
        int i = n - 1;
        while (i >= 0 && ++o[i] == 8)
            o[i--] = 0;
        if (i < 0)
            return c;
    }
}

// Sex and age of the one-hand lift: the person, not the task.
bool mismaPersona(qint16 actividad, const Opciones &a, const Opciones &b)
{
    return actividad != 1 || (a[1] == b[1] && a[2] == b[2]);
}

// Each measured load against the record's values, by the report's own
// comparison: within, or not; no value when one of them has none.
struct Veredicto {
    bool valor = false;
    bool dentro = false;
    double razon = 0;
};

Veredicto veredicto(const Registro &r, const std::optional<informe::Carga> &carga,
                    const std::optional<informe::Carga> &sostenida)
{
    Veredicto v{r.peso_resultado > 0, true, 0};
    const auto con = [&](const std::optional<informe::Carga> &c, double valor) {
        if (!c)
            return;
        const std::optional<informe::Comparacion> x = informe::comparar(*c, valor);
        if (!x || r.peso_resultado == -1) {
            v.valor = false;
            return;
        }
        v.dentro = v.dentro && x->dentro;
        v.razon = std::max(v.razon, x->razon);
    };
    con(carga, r.peso_resultado);
    con(sostenida, r.peso_sostenido);
    return v;
}

// What the report itself says of those loads: how many are within and how
// many exceed.
QPair<int, int> enElInforme(const Registro &r, const std::optional<informe::Carga> &carga,
                            const std::optional<informe::Carga> &sostenida)
{
    const QString texto = informe::textoPlano(informe::Informe{r, {}, carga, sostenida, {}, {}, {}});
    return {int(texto.count(QStringLiteral("Dentro del valor recomendado"))),
            int(texto.count(QStringLiteral("Supera el valor recomendado")))};
}

// What an answer means, read from its caption as a person reads it: a reach
// is its centimetres, however the caption around them is spaced or spelt;
// any other answer is its words.
QString cantidad(const Respuesta &r)
{
    static const QRegularExpression cm(QStringLiteral("^\\s*([0-9]+)\\s*centimetros"));
    const QRegularExpressionMatch m = cm.match(r.respuesta);
    return m.hasMatch() ? m.captured(1) + QStringLiteral(" cm") : r.respuesta.simplified();
}

bool mismaCantidad(const Registro &a, const Registro &b, int paso)
{
    return cantidad(a.respuestas[paso]) == cantidad(b.respuestas[paso]);
}

struct Esperada {
    Opciones opciones;
    QList<int> cambiadas; // the steps whose answer means otherwise
    double razon;
    Registro registro;
};

// The order, written out: fewer changes, lower index, the steps
// that change, their new options.
bool antes(const Esperada &x, const Esperada &y)
{
    if (x.cambiadas.size() != y.cambiadas.size())
        return x.cambiadas.size() < y.cambiadas.size();
    if (x.razon != y.razon)
        return x.razon < y.razon;
    for (int i = 0; i < x.cambiadas.size(); ++i) {
        if (x.cambiadas[i] != y.cambiadas[i])
            return x.cambiadas[i] < y.cambiadas[i];
    }
    for (const int paso : x.cambiadas) {
        if (x.opciones[paso] != y.opciones[paso])
            return x.opciones[paso] < y.opciones[paso];
    }
    return false;
}

// A value as the report shows it, in a unit, read back as a number.
double mostrado(double libras, qint16 unidad)
{
    bool ok = false;
    const double v = formatoNumero(unidad == 1 ? libras * kKilosPorLibra : libras).toDouble(&ok);
    return ok ? v : -1;
}

enum class Nivel { EncimaDelPropio, IgualAlMayor, EncimaDelMayor };
enum Fuerzas { Inicial = 1, Sostenida = 2 };

} // namespace

void PruebaCambios::contraFuerzaBruta_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<Nivel>("nivel");
    QTest::addColumn<int>("unidad");
    QTest::addColumn<int>("fuerzas");

    const QList<QPair<const char *, Nivel>> niveles = {
        {"just above its own value", Nivel::EncimaDelPropio},
        {"exactly the highest value", Nivel::IgualAlMayor},
        {"just above the highest value", Nivel::EncimaDelMayor},
    };
    for (qint16 a = 0; a <= 6; ++a) {
        const QList<int> fuerzas =
            dosFuerzas(a) ? QList<int>{Inicial, Sostenida, Inicial | Sostenida} : QList<int>{Inicial};
        for (const auto &[nombre, nivel] : niveles) {
            for (int unidad = 0; unidad <= 1; ++unidad) {
                for (const int f : fuerzas) {
                    QTest::addRow("%d, %s, %s%s", a, nombre, unidad ? "kg" : "lb",
                                  f == Inicial     ? ""
                                  : f == Sostenida ? ", sustained only"
                                                   : ", both forces")
                        << int(a) << nivel << unidad << f;
                }
            }
        }
    }
}

void PruebaCambios::contraFuerzaBruta()
{
    QFETCH(int, actividad);
    QFETCH(Nivel, nivel);
    QFETCH(int, unidad);
    QFETCH(int, fuerzas);
    const auto a = qint16(actividad);
    const auto u = qint16(unidad);

    const QList<Combinacion> combinaciones = todas(a);
    QVERIFY(!combinaciones.isEmpty());
    int buscadas = 0;
    int imposibles = 0;
    for (const Combinacion &original : combinaciones) {
        // The highest values this person can reach, each force on its own.
        double mayorInicial = 0;
        double mayorSostenida = 0;
        for (const Combinacion &c : combinaciones) {
            if (mismaPersona(a, c.opciones, original.opciones)) {
                mayorInicial = std::max(mayorInicial, c.registro.peso_resultado);
                mayorSostenida = std::max(mayorSostenida, c.registro.peso_sostenido);
            }
        }
        const auto carga = [&](double propio, double mayor) -> std::optional<informe::Carga> {
            switch (nivel) {
            case Nivel::EncimaDelPropio:
                if (propio <= 0)
                    return informe::Carga{10, u};
                return informe::Carga{mostrado(propio, u) + 0.01, u};
            case Nivel::IgualAlMayor:
                return informe::Carga{mostrado(mayor, u), u};
            case Nivel::EncimaDelMayor:
                return informe::Carga{mostrado(mayor, u) + 0.01, u};
            }
            return std::nullopt;
        };
        std::optional<informe::Carga> inicial;
        std::optional<informe::Carga> sostenida;
        if (fuerzas & Inicial)
            inicial = carga(original.registro.peso_resultado, mayorInicial);
        if (fuerzas & Sostenida)
            sostenida = carga(original.registro.peso_sostenido, mayorSostenida);

        const cambios::Busqueda b = cambios::buscar(original.registro, inicial, sostenida);

        // A load above its value, or a task without one, is searched.
        const Veredicto propio = veredicto(original.registro, inicial, sostenida);
        QCOMPARE(b.supera, !propio.valor || !propio.dentro);
        const QString texto =
            informe::textoPlano(informe::Informe{original.registro, {}, inicial, sostenida, {}, {}, {}});
        QCOMPARE(b.supera, enElInforme(original.registro, inicial, sostenida).second > 0
                               || texto.contains(QString::fromUtf8(cargas::kFueraDeLasTablas)));
        if (!b.supera) {
            QVERIFY(b.alternativas.isEmpty());
            QVERIFY(!b.mejor);
            continue;
        }
        ++buscadas;

        QList<Esperada> esperadas;
        QList<Esperada> conValor;
        for (const Combinacion &c : combinaciones) {
            if (!mismaPersona(a, c.opciones, original.opciones))
                continue;
            const Veredicto v = veredicto(c.registro, inicial, sostenida);
            if (!v.valor)
                continue;
            Esperada e{c.opciones, {}, v.razon, c.registro};
            for (int paso = 0; paso < c.opciones.size(); ++paso) {
                if (!mismaCantidad(c.registro, original.registro, paso))
                    e.cambiadas << paso;
            }
            conValor << e;
            if (v.dentro)
                esperadas << e;
        }
        // No alternative makes every change of a smaller one that works.
        const QList<Esperada> dentro = esperadas;
        esperadas.removeIf([&](const Esperada &x) {
            return std::any_of(dentro.cbegin(), dentro.cend(), [&](const Esperada &y) {
                return y.cambiadas.size() < x.cambiadas.size()
                       && std::all_of(y.cambiadas.cbegin(), y.cambiadas.cend(), [&](int paso) {
                              return x.cambiadas.contains(paso) && mismaCantidad(x.registro, y.registro, paso);
                          });
            });
        });
        std::sort(esperadas.begin(), esperadas.end(), antes);

        const QString donde = QStringLiteral("original %1").arg([&] {
            QStringList s;
            for (qint16 o : original.opciones)
                s << QString::number(o);
            return s.join(u',');
        }());
        QVERIFY2(b.alternativas.size() == std::min<qsizetype>(cambios::kMaximo, esperadas.size()), qPrintable(donde));
        for (int i = 0; i < b.alternativas.size(); ++i) {
            const cambios::Alternativa &alt = b.alternativas[i];
            QVERIFY2(alt.opciones() == esperadas[i].opciones, qPrintable(donde));
            QCOMPARE(alt.cambiadas, esperadas[i].cambiadas);
            QCOMPARE(alt.razon, esperadas[i].razon);
            QVERIFY(alt.registro.peso_resultado > 0);
            QVERIFY(!alt.cambiadas.isEmpty());
            // What the report does not name means what it did.
            for (int paso = 0; paso < alt.registro.respuestas.size(); ++paso) {
                if (!alt.cambiadas.contains(paso))
                    QVERIFY(mismaCantidad(alt.registro, original.registro, paso));
            }
            // Tried, it gives the report's "Dentro" for every measured load.
            const int medidas = int(inicial.has_value()) + int(sostenida.has_value());
            QCOMPARE(enElInforme(alt.registro, inicial, sostenida), qMakePair(medidas, 0));
            if (a == 1) {
                QCOMPARE(alt.opciones()[1], original.opciones[1]);
                QCOMPARE(alt.opciones()[2], original.opciones[2]);
            }
        }

        if (!esperadas.isEmpty()) {
            QVERIFY(!b.mejor);
            continue;
        }
        // Nothing possible: the highest value, the lowest index, with the
        // fewest changes, as the alternatives are ordered.
        ++imposibles;
        QVERIFY(!conValor.isEmpty());
        const Esperada mejor =
            *std::min_element(conValor.begin(), conValor.end(), [](const Esperada &x, const Esperada &y) {
                return x.razon != y.razon ? x.razon < y.razon : antes(x, y);
            });
        QVERIFY2(b.mejor, qPrintable(donde));
        QVERIFY2(b.mejor->opciones() == mejor.opciones, qPrintable(donde));
        QCOMPARE(b.mejor->cambiadas, mejor.cambiadas);
        if (fuerzas == Inicial)
            QCOMPARE(b.mejor->registro.peso_resultado, mayorInicial);
        if (fuerzas == Sostenida)
            QCOMPARE(b.mejor->registro.peso_sostenido, mayorSostenida);
    }
    // Each row searches; the rows above the highest value find nothing.
    QVERIFY(buscadas > 0);
    if (nivel == Nivel::EncimaDelMayor)
        QCOMPARE(imposibles, buscadas);
}

void PruebaCambios::sinValorNuncaSePropone()
{
    // Pushing 7 ft every 6 seconds at shoulder height: 37 lb initial, 18
    // sustained. More distance at that frequency has no value, less
    // frequent pushes at 25 ft have one.
    const std::optional<Registro> r = evaluacion::reconstruir(4, {0, 0, 0});
    QVERIFY(r);
    const cambios::Busqueda b = cambios::buscar(*r, informe::Carga{37.01, 0}, std::nullopt, 1000);
    QVERIFY(b.supera);
    QVERIFY(!b.alternativas.isEmpty());
    for (const cambios::Alternativa &alt : b.alternativas) {
        QVERIFY(alt.registro.peso_resultado > 0);
        QVERIFY(alt.registro.peso_sostenido > 0);
        QVERIFY(!(alt.opciones()[1] <= 1 && alt.opciones()[0] >= 1));
    }
    // One change does it, the frequency; the least frequent pushes give
    // the most, 59 lb, and so the lowest index.
    QCOMPARE(b.alternativas.first().cambiadas, QList<int>{1});
    QCOMPARE(b.alternativas.first().registro.peso_resultado, 59.0);
}

void PruebaCambios::nadaQueBuscar_data()
{
    QTest::addColumn<int>("actividad");
    QTest::addColumn<Opciones>("opciones");
    QTest::addColumn<std::optional<informe::Carga>>("carga");
    QTest::addColumn<std::optional<informe::Carga>>("sostenida");

    QTest::newRow("no load") << 0 << Opciones{0, 0, 0} << std::optional<informe::Carga>{}
                             << std::optional<informe::Carga>{};
    QTest::newRow("load at the value") << 3 << Opciones{1, 1} << std::optional<informe::Carga>{{10, 0}}
                                       << std::optional<informe::Carga>{};
    QTest::newRow("initial force within, none sustained")
        << 5 << Opciones{0, 6, 2} << std::optional<informe::Carga>{{62, 0}} << std::optional<informe::Carga>{};
}

void PruebaCambios::nadaQueBuscar()
{
    QFETCH(int, actividad);
    QFETCH(Opciones, opciones);
    QFETCH(std::optional<informe::Carga>, carga);
    QFETCH(std::optional<informe::Carga>, sostenida);

    const std::optional<Registro> r = evaluacion::reconstruir(qint16(actividad), opciones);
    QVERIFY(r);
    const cambios::Busqueda b = cambios::buscar(*r, carga, sostenida);
    QVERIFY(!b.supera);
    QVERIFY(b.alternativas.isEmpty());
    QVERIFY(!b.mejor);
}

void PruebaCambios::sinValorSeBusca_data()
{
    QTest::addColumn<std::optional<informe::Carga>>("carga");
    QTest::addColumn<std::optional<informe::Carga>>("sostenida");
    QTest::newRow("no force measured") << std::optional<informe::Carga>{} << std::optional<informe::Carga>{};
    QTest::newRow("both forces") << std::optional<informe::Carga>{{30, 0}} << std::optional<informe::Carga>{{15, 0}};
    QTest::newRow("sustained only, in kilograms")
        << std::optional<informe::Carga>{} << std::optional<informe::Carga>{{9, 1}};
}

// A push the tables give no value (7 m 62 cm every 6 seconds) is the worst
// case, not one to leave alone: the changes that give it a value, and put
// what was measured within it, are listed the usual way.
void PruebaCambios::sinValorSeBusca()
{
    QFETCH(std::optional<informe::Carga>, carga);
    QFETCH(std::optional<informe::Carga>, sostenida);
    const std::optional<Registro> r = evaluacion::reconstruir(4, {1, 0, 1});
    QVERIFY(r);
    QCOMPARE(r->peso_resultado, -1.0);
    const cambios::Busqueda b = cambios::buscar(*r, carga, sostenida);
    QVERIFY(b.supera);
    QVERIFY(!b.mejor);
    QCOMPARE(b.alternativas.size(), cambios::kMaximo);
    for (const cambios::Alternativa &alt : b.alternativas) {
        QVERIFY(alt.registro.peso_resultado > 0);
        QCOMPARE(alt.cambiadas.size(), 1); // the distance or the frequency alone does it
        const QString texto = informe::textoPlano(informe::Informe{alt.registro, {}, carga, sostenida, {}, {}, {}});
        QVERIFY(!texto.contains(QStringLiteral("Supera")));
        QVERIFY(!texto.contains(QString::fromUtf8(cargas::kFueraDeLasTablas)));
    }
}

// The one-hand lift at 12,5 kg, standing, 50 cm, more than one a minute: a
// reach of 5 cm does it, and the seated posture with the same 5 cm (its
// caption spaced otherwise) holds that change and an unneeded one.
void PruebaCambios::mismoAlcanceNoEsCambio()
{
    const std::optional<Registro> r = evaluacion::reconstruir(1, {0, 1, 1, 2, 1});
    QVERIFY(r);
    const cambios::Busqueda b = cambios::buscar(*r, informe::Carga{12.5, 1}, std::nullopt);
    QVERIFY(!b.alternativas.isEmpty());
    const cambios::Alternativa &primera = b.alternativas.first();
    QCOMPARE(primera.cambiadas, QList<int>{3});
    QCOMPARE(cantidad(primera.registro.respuestas[3]), QStringLiteral("5 cm"));
    for (const cambios::Alternativa &alt : b.alternativas) {
        const bool cincoCm =
            alt.cambiadas.contains(3) && cantidad(alt.registro.respuestas[3]) == QStringLiteral("5 cm");
        QVERIFY2(alt.cambiadas.size() == 1 || !cincoCm,
                 qPrintable(informe::textoPlano(informe::Informe{alt.registro, {}, {}, {}, {}, {}, {}})));
    }
}

QTEST_GUILESS_MAIN(PruebaCambios)
#include "tst_cambios.moc"
