// SPDX-License-Identifier: GPL-3.0-or-later
#include "estudio/recuperacion.h"

#include "base/escritura.h"
#include "base/plataforma.h"
#include "estudio/archivo.h"
#include "estudio/control.h"
#include "estudio/resumen.h"
#include "results/textos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace recuperacion {
namespace {

// Keeps unsaved work in copy files and finds those left by programs no longer running. The free
// functions turn a copy into JSON and back, and pendientes and descripcion pick and word the ones
// to offer. Recuperacion decides when to write: a change of study or report reaches programar,
// which starts a one-shot timer or, with nothing left to keep, calls escribirYa at once. That
// builds both copies anew from the present state, and escribir writes each one or removes its
// file.
constexpr char kFormato[] = "quilmar-recuperacion";
constexpr char kExtension[] = ".recuperacion";

QJsonObject aJson(const archivo_estudio::Dueno &d)
{
    return {{QStringLiteral("proceso"), d.proceso},
            {QStringLiteral("programa"), d.programa},
            {QStringLiteral("equipo"), d.equipo},
            {QStringLiteral("inicio"), d.inicio}};
}

} // namespace

QString carpetaDelUsuario()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recuperacion"));
}

QByteArray aJson(const Copia &c)
{
    // The study's JSON is nested as one string, so leer can pass it to deJson as a document of its
    // own; the signature is raw bytes and goes in as hex.
    const QJsonObject raiz{
        {QStringLiteral("formato"), QLatin1String(kFormato)},
        {QStringLiteral("tipo"),
         c.tipo == Copia::Tipo::Estudio ? QStringLiteral("estudio") : QStringLiteral("informe")},
        {QStringLiteral("dueno"), aJson(c.dueno)},
        {QStringLiteral("ruta"), c.ruta},
        {QStringLiteral("firma"), QString::fromLatin1(c.firma.toHex())},
        {QStringLiteral("momento"), c.momento.toString(Qt::ISODateWithMs)},
        {QStringLiteral("estudio"), QString::fromUtf8(archivo_estudio::aJson(c.datos))},
    };
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact);
}

std::optional<Copia> leer(const QString &archivo)
{
    QFile f;
    if (!abrirArchivoRegular(f, archivo))
        return std::nullopt;
    // Nested in a string, the study's JSON grows, as each quote in it becomes two characters;
    // hence twice the study limit. A longer copy is cut off, no longer parses, gives an empty
    // object and fails the format test below.
    const QJsonObject raiz = QJsonDocument::fromJson(f.read(archivo_estudio::kTamanoMaximo * 2)).object();
    if (raiz.value(QStringLiteral("formato")).toString() != QLatin1String(kFormato))
        return std::nullopt;
    Copia c;
    c.archivo = archivo;
    const QString tipo = raiz.value(QStringLiteral("tipo")).toString();
    if (tipo != u"estudio" && tipo != u"informe")
        return std::nullopt;
    c.tipo = tipo == u"estudio" ? Copia::Tipo::Estudio : Copia::Tipo::Informe;
    const QJsonObject d = raiz.value(QStringLiteral("dueno")).toObject();
    c.dueno.proceso = qint64(d.value(QStringLiteral("proceso")).toDouble());
    c.dueno.programa = d.value(QStringLiteral("programa")).toString();
    c.dueno.equipo = d.value(QStringLiteral("equipo")).toString();
    c.dueno.inicio = d.value(QStringLiteral("inicio")).toString();
    c.ruta = raiz.value(QStringLiteral("ruta")).toString();
    c.firma = QByteArray::fromHex(raiz.value(QStringLiteral("firma")).toString().toLatin1());
    c.momento = QDateTime::fromString(raiz.value(QStringLiteral("momento")).toString(), Qt::ISODateWithMs);
    auto datos = archivo_estudio::deJson(raiz.value(QStringLiteral("estudio")).toString().toUtf8());
    // pendientes sorts by `momento` and descripcion prints it, so a copy without a valid one is
    // refused like one with an unreadable study.
    if (!std::holds_alternative<DatosEstudio>(datos) || !c.momento.isValid())
        return std::nullopt;
    c.datos = std::get<DatosEstudio>(std::move(datos));
    // descripcion takes the first evaluation of a report copy without testing for one, so leer
    // lets through only exactly one.
    if (c.tipo == Copia::Tipo::Informe && c.datos.evaluaciones.size() != 1)
        return std::nullopt;
    return c;
}

QList<Copia> pendientes(const QString &carpeta)
{
    QList<Copia> copias;
    const QDir dir(carpeta);
    for (const QString &nombre :
         dir.entryList({QStringLiteral("*") + QLatin1String(kExtension)}, QDir::Files | QDir::Hidden)) {
        std::optional<Copia> c = leer(dir.filePath(nombre));
        // A running program's copies are its own, and one of this run is
        // this run's.
        if (c && archivo_estudio::abandonado(c->dueno) && !(c->dueno == archivo_estudio::esteProceso()))
            copias << *c;
    }
    std::sort(copias.begin(), copias.end(), [](const Copia &a, const Copia &b) { return a.momento < b.momento; });
    return copias;
}

QString descripcion(const Copia &c)
{
    const QString hora = c.momento.toLocalTime().toString(QStringLiteral("HH:mm"));
    if (c.tipo == Copia::Tipo::Informe) {
        const informe::Informe &i = c.datos.evaluaciones.constFirst().informe;
        const QString puesto = i.campos.puesto.simplified();
        // arg with several strings fills the places in one pass, so a `puesto` that itself
        // contains "%3" is shown as typed.
        return QStringLiteral("Informe de «%1»%2, cambios de las %3")
            .arg(tituloActividad(i.registro.tipo_actividad),
                 puesto.isEmpty() ? QString() : QStringLiteral(", «%1»").arg(puesto), hora);
    }
    const QString nombre = c.datos.nombre.simplified();
    return QStringLiteral("Estudio «%1»%2, cambios de las %3")
        .arg(nombre.isEmpty() ? QStringLiteral("sin nombre") : nombre,
             c.ruta.isEmpty() ? QStringLiteral(" (sin guardar)")
                              : QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(c.ruta)),
             hora);
}

} // namespace recuperacion

namespace {

Recuperacion *laActiva = nullptr;

// The report is in the open study with these loads.
bool enElEstudio(const informe::Informe &informe)
{
    const Estudio *e = estudio::actual();
    const int i = e ? e->indiceDe(informe.registro) : -1;
    return i >= 0 && e->evaluaciones()[i].informe == informe;
}

} // namespace

Recuperacion::Recuperacion(QString carpeta, QObject *padre)
    : QObject(padre)
    , carpeta_(std::move(carpeta))
{
    // One run, one pair of names: a process number given again later does
    // not write over the copies of the program that had it before.
    const QString propio =
        QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    archivoEstudio_ =
        QDir(carpeta_).filePath(QStringLiteral("estudio-%1%2").arg(propio, QLatin1String(recuperacion::kExtension)));
    archivoInforme_ =
        QDir(carpeta_).filePath(QStringLiteral("informe-%1%2").arg(propio, QLatin1String(recuperacion::kExtension)));
    espera_.setSingleShot(true);
    espera_.setInterval(kEspera);
    connect(&espera_, &QTimer::timeout, this, &Recuperacion::escribirYa);
    laActiva = this;
    // Last, because vigilar may call escribirYa at once, which needs the file names and the timer
    // in place.
    vigilar(estudio::actual());
}

Recuperacion::~Recuperacion()
{
    // A later instance takes over `laActiva`, and the end of an earlier one must not clear it.
    if (laActiva == this)
        laActiva = nullptr;
    QFile::remove(archivoEstudio_);
    QFile::remove(archivoInforme_);
}

Recuperacion *Recuperacion::activa()
{
    return laActiva;
}

void Recuperacion::vigilar(Estudio *estudio)
{
    // Without this the earlier study's changes would go on starting the timer here.
    if (estudio_)
        disconnect(estudio_, nullptr, this, nullptr);
    estudio_ = estudio;
    if (estudio_)
        connect(estudio_, &Estudio::cambiado, this, &Recuperacion::programar);
    // A switch to an unmodified study removes the former one's copy at once, unless a report is
    // held; then the timer does it.
    programar();
}

void Recuperacion::ponerInforme(const std::optional<informe::Informe> &informe)
{
    if (informe == informe_)
        return;
    informe_ = informe;
    programar();
}

// With kEspera at 2000, changes at 0, 900 and 1900 ms give one write at about 2000 ms. Restarting
// the timer each time would move it to 3900 ms, and steady editing would put it off without end.
void Recuperacion::programar()
{
    // Nothing left to keep: the copies go at once. Else within kEspera of
    // the first change, however many follow it.
    if ((!estudio_ || !estudio_->modificado()) && !informe_)
        escribirYa();
    else if (!espera_.isActive())
        espera_.start();
}

void Recuperacion::escribirYa()
{
    espera_.stop();
    std::optional<recuperacion::Copia> deEstudio;
    if (estudio_ && estudio_->modificado()) {
        recuperacion::Copia c;
        c.tipo = recuperacion::Copia::Tipo::Estudio;
        c.ruta = estudio_->ruta();
        c.firma = estudio_->firma();
        c.datos = estudio_->datos();
        deEstudio = c;
    }
    std::optional<recuperacion::Copia> deInforme;
    // A report already in the open study is left out, so its file is removed: the study's own copy
    // covers it while unsaved.
    if (informe_ && (informe_->carga || informe_->sostenida || !informe_->fotos.isEmpty()) && !enElEstudio(*informe_)) {
        recuperacion::Copia c;
        c.tipo = recuperacion::Copia::Tipo::Informe;
        EvaluacionEstudio e;
        e.informe = *informe_;
        c.datos.evaluaciones << e;
        deInforme = c;
    }
    // Both files are dealt with whatever happens to the first: the initialiser of the `if` runs
    // regardless, and its condition only keeps the earlier error.
    QString error = escribir(archivoEstudio_, deEstudio);
    if (const QString otro = escribir(archivoInforme_, deInforme); error.isEmpty())
        error = otro;
    // Said once, not at every change while the disk stays full.
    if (!error.isEmpty() && !fallando_)
        emit fallo(error);
    // Success rearms the signal: fail, fail, success, fail emits at the first and the fourth.
    fallando_ = !error.isEmpty();
}

QString Recuperacion::escribir(const QString &archivo, const std::optional<recuperacion::Copia> &copia)
{
    if (!copia) {
        QFile::remove(archivo);
        return {};
    }
    recuperacion::Copia c = *copia;
    c.archivo = archivo;
    // The owner lets a later start tell whose copy this is: pendientes offers it only once this
    // process is gone.
    c.dueno = archivo_estudio::esteProceso();
    c.momento = QDateTime::currentDateTime();
    QDir().mkpath(carpeta_);
    return escritura::escribir(archivo, recuperacion::aJson(c));
}
