// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QTimer>

namespace dialogos {
namespace {

struct Respuesta {
    QString nombre;
    std::function<void(QWidget *)> accion;
    int intentos = 0;
};

QList<Respuesta> &cola()
{
    static QList<Respuesta> lista;
    return lista;
}

QStringList &textos()
{
    static QStringList lista;
    return lista;
}

int &perdidas()
{
    static int n = 0;
    return n;
}

constexpr int kIntentos = 500; // 10 ms each

void mirar();

void programar()
{
    QTimer::singleShot(10, qApp, &mirar);
}

void mirar()
{
    if (cola().isEmpty())
        return;
    Respuesta &r = cola().first();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == r.nombre) {
            const auto accion = r.accion;
            cola().removeFirst();
            if (auto *caja = qobject_cast<QMessageBox *>(w))
                textos() << r.nombre + QStringLiteral(": ") + caja->text();
            accion(w);
            if (!cola().isEmpty())
                programar();
            return;
        }
    }
    if (++r.intentos > kIntentos) {
        // Never leave a test waiting on a prompt.
        cola().removeFirst();
        ++perdidas();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    }
    programar();
}

} // namespace

void alAparecer(const QString &nombre, std::function<void(QWidget *)> accion)
{
    cola().append({nombre, std::move(accion)});
    if (cola().size() == 1)
        programar();
}

void pulsarEn(const QString &nombre, const QString &boton)
{
    alAparecer(nombre, [boton](QWidget *w) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (b->objectName() == boton || b->text() == boton) {
                b->click();
                return;
            }
        }
        textos() << QStringLiteral("no button ") + boton;
        w->close();
    });
}

void elegirArchivo(const QString &ruta)
{
    alAparecer(QStringLiteral("dialogo_archivo"), [ruta](QWidget *w) {
        auto *dialogo = qobject_cast<QFileDialog *>(w);
        if (!dialogo || ruta.isEmpty()) {
            w->close();
            return;
        }
        dialogo->selectFile(ruta);
        static_cast<QDialog *>(dialogo)->accept(); // as its Save or Open button does
    });
}

QStringList vistos()
{
    return std::exchange(textos(), {});
}

int pendientes()
{
    return int(cola().size());
}

int sinContestar()
{
    const int n = perdidas() + int(cola().size());
    perdidas() = 0;
    cola().clear();
    return n;
}

} // namespace dialogos
