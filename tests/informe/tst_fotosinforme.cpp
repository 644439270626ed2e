// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"

#include "../estudio/dialogos.h"
#include "../estudio/evaluaciones.h"
#include "app/acciones.h"
#include "base/accesible.h"
#include "base/archivos.h"
#include "base/ventanas.h"
#include "estudio/control.h"
#include "estudio/estudio.h"
#include "estudio/recuperacion.h"
#include "fotos/fotos.h"
#include "informe/informe.h"
#include "informe/pdf.h"
#include "informe/ventanainforme.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

using namespace apoyo;

// The photos of a task in the report window: added from files or pasted,
// captioned, removed; shown in the report, in its PDF, named on the
// clipboard, and carried into the study.
class PruebaFotosInforme : public PruebaDeVentanas
{
    Q_OBJECT

private slots:
    void anadirYGuardarPdf();
    void pegar();
    void pegarEnUnCampoPegaTexto();
    void rechazada_data();
    void rechazada();
    void alEstudio();
    void sinGuardarAlSalir();
    void teclado();
    void copiaDeRecuperacion();
    void probarElCambio();
    void editar();
    void muchasFotosEnUnPdf();

private:
    QString escribirFoto(const QString &nombre, const QSize &tamano, const char *formato);
    QWidget *abrirConFoto();
    QList<QStringList> imagenesDePdf(const QString &archivo, QString *error);
};

namespace {

// The images a report's document shows, by their size as drawn.
QList<QSize> imagenesDelDocumento(QTextDocument *documento)
{
    QList<QSize> imagenes;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextImageFormat formato = f.fragment().charFormat().toImageFormat();
            if (!formato.isValid())
                continue;
            // The picture is there to draw, not only named.
            const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(formato.name()));
            const QPixmap vista = qvariant_cast<QPixmap>(recurso);
            imagenes << (vista.isNull() ? QSize() : QSize(qRound(formato.width()), qRound(formato.height())));
        }
    }
    return imagenes;
}

QWidget *abrir()
{
    return abrirInforme(3, {0, 0, 0});
}

// What the report gives the next request for files.
void elegirArchivos(const QStringList &archivos)
{
    archivos::ponerPedirArchivos(
        [archivos](QWidget *, const QString &, const QString &, const QString &) { return archivos; });
}

QListWidget *lista(QWidget *w)
{
    return control<QListWidget>(w, QStringLiteral("lista_fotos"));
}

} // namespace

QString PruebaFotosInforme::escribirFoto(const QString &nombre, const QSize &tamano, const char *formato)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(QColor(40, 120, 200));
    const QString ruta = dir.filePath(nombre);
    return imagen.save(ruta, formato) ? ruta : QString();
}

// A report with one photo added from a file; null when it cannot be had.
QWidget *PruebaFotosInforme::abrirConFoto()
{
    const QString png = escribirFoto(QStringLiteral("tarea.png"), QSize(120, 90), "PNG");
    QWidget *w = abrir();
    if (png.isEmpty() || !w || !lista(w))
        return nullptr;
    elegirArchivos({png});
    return pulsar(w, QStringLiteral("cb_anadir_foto")) && lista(w)->count() == 1 ? w : nullptr;
}

// pdfimages -list: one row per image, its columns as listed.
QList<QStringList> PruebaFotosInforme::imagenesDePdf(const QString &archivo, QString *error)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (programa.isEmpty()) {
        *error = QStringLiteral("pdfimages is missing: run tools/setup.sh --tests");
        return {};
    }
    QProcess p;
    p.start(programa, {QStringLiteral("-list"), archivo});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *error = QStringLiteral("pdfimages failed");
        return {};
    }
    QList<QStringList> filas;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &l : lineas.mid(2))
        filas << l.simplified().split(u' ');
    return filas;
}

// Two files added at once, one captioned: both in the list and in the
// report's text, at the page's width at most; the PDF holds both pictures
// whole and the caption; "Quitar foto" takes one out.
void PruebaFotosInforme::anadirYGuardarPdf()
{
    const QString jpeg = escribirFoto(QStringLiteral("grande.jpg"), QSize(1280, 960), "JPEG");
    const QString png = escribirFoto(QStringLiteral("chica.png"), QSize(300, 200), "PNG");
    QVERIFY(!jpeg.isEmpty() && !png.isEmpty());
    QWidget *w = abrir();
    QVERIFY(w);
    QVERIFY(lista(w));
    elegirArchivos({jpeg, png});
    QVERIFY(pulsar(w, QStringLiteral("cb_anadir_foto")));
    QCOMPARE(lista(w)->count(), 2);
    QCOMPARE(lista(w)->currentRow(), 0);
    QCOMPARE(accesible::ultimoAnuncio(w), QStringLiteral("2 fotos añadidas; la tarea tiene 2 fotos."));
    QVERIFY(escribir(w, QStringLiteral("pie_foto"), QStringLiteral("Estante alto, vista lateral")));
    QCOMPARE(lista(w)->item(0)->text(), QStringLiteral("Foto 1: Estante alto, vista lateral"));
    QCOMPARE(lista(w)->item(1)->text(), QStringLiteral("Foto 2"));

    auto *texto = control<QTextEdit>(w, QStringLiteral("texto_informe"));
    QVERIFY(texto);
    // The large one at the page's width, the small one at its own size.
    QCOMPARE(imagenesDelDocumento(texto->document()), (QList<QSize>{QSize(640, 480), QSize(300, 200)}));
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Foto 1: Estante alto, vista lateral")));

    // Copied, the photos are named by their captions.
    QVERIFY(pulsar(w, QStringLiteral("cb_copiar")));
    const QString copiado = QGuiApplication::clipboard()->text();
    QVERIFY2(copiado.contains(QStringLiteral("Fotos de la tarea\nFoto 1: Estante alto, vista lateral\nFoto 2\n")),
             qPrintable(copiado));

    const QString pdf = dir.filePath(QStringLiteral("informe.pdf"));
    QVERIFY(static_cast<VentanaInforme *>(w)->guardarEn(pdf));
    QString error;
    const QList<QStringList> imagenes = imagenesDePdf(pdf, &error);
    if (!error.isEmpty())
        QSKIP(qPrintable(error));
    QStringList tamanos;
    for (const QStringList &fila : imagenes) {
        // Soft masks aside: the pictures themselves.
        if (fila.size() > 4 && fila[2] == u"image")
            tamanos << fila[3] + u'x' + fila[4];
    }
    QCOMPARE(tamanos, (QStringList{QStringLiteral("1280x960"), QStringLiteral("300x200")}));
    const QString textoPdf = textoDePdf(pdf, {}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(textoPdf.contains(QStringLiteral("Foto 1: Estante alto, vista lateral")), qPrintable(textoPdf));

    QVERIFY(pulsar(w, QStringLiteral("cb_quitar_foto")));
    QCOMPARE(lista(w)->count(), 1);
    QCOMPARE(accesible::ultimoAnuncio(w), QStringLiteral("Foto quitada; la tarea tiene 1 foto."));
    QCOMPARE(lista(w)->item(0)->text(), QStringLiteral("Foto 1"));
    QCOMPARE(static_cast<VentanaInforme *>(w)->informeActual().fotos.size(), 1);
    QCOMPARE(imagenesDelDocumento(texto->document()), QList<QSize>{QSize(300, 200)});
    w->close();
}

// A picture on the clipboard is pasted with Ctrl+V where the keyboard is
// on no text field, and with "Pegar foto"; a clipboard without one says so.
void PruebaFotosInforme::pegar()
{
    QWidget *w = abrir();
    QVERIFY(w && lista(w));
    QImage imagen(2400, 1200, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(imagen);
    auto *texto = control<QTextEdit>(w, QStringLiteral("texto_informe"));
    QVERIFY(texto);
    // The list shows once there is a photo.
    QVERIFY(!lista(w)->isVisible());
    texto->setFocus();
    QTest::keyClick(texto, Qt::Key_V, Qt::ControlModifier);
    procesar();
    QCOMPARE(lista(w)->count(), 1);
    QVERIFY(lista(w)->isVisible());
    // Scaled down on entry, then shown at the page's width.
    const informe::Informe actual = static_cast<VentanaInforme *>(w)->informeActual();
    QCOMPARE(actual.fotos.size(), 1);
    QCOMPARE(informe::tamanoMostrado(actual.fotos[0]), QSize(640, 320));
    lista(w)->setFocus();
    QTest::keyClick(lista(w), Qt::Key_V, Qt::ControlModifier);
    procesar();
    QCOMPARE(lista(w)->count(), 2);
    QCOMPARE(imagenesDelDocumento(texto->document()).size(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("solo texto"));
    QVERIFY(pulsar(w, QStringLiteral("cb_pegar_foto")));
    auto *aviso = w->findChild<QMessageBox *>(QStringLiteral("aviso_foto"));
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->text(), QStringLiteral("El portapapeles no tiene ninguna imagen que pegar como foto."));
    aviso->accept();
    procesar();
    QCOMPARE(lista(w)->count(), 2);
    w->close();
}

// Ctrl+V in a text field pastes the text there, never a photo.
void PruebaFotosInforme::pegarEnUnCampoPegaTexto()
{
    QWidget *w = abrir();
    QVERIFY(w && lista(w));
    auto *datos = new QMimeData;
    datos->setText(QStringLiteral("Almacén"));
    QImage imagen(64, 64, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    datos->setImageData(imagen);
    QGuiApplication::clipboard()->setMimeData(datos);
    auto *empresa = control<QLineEdit>(w, QStringLiteral("empresa"));
    QVERIFY(empresa);
    empresa->clear();
    empresa->setFocus();
    QTest::keyClick(empresa, Qt::Key_V, Qt::ControlModifier);
    procesar();
    QCOMPARE(empresa->text(), QStringLiteral("Almacén"));
    QCOMPARE(lista(w)->count(), 0);
    w->close();
}

void PruebaFotosInforme::rechazada_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("motivo");
    QImage imagen(400, 300, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        imagen.save(&b, "JPEG");
    }
    QTest::newRow("cut short") << jpeg.left(jpeg.size() / 2)
                               << "está incompleta: el archivo se corta antes del final de la imagen.";
    QTest::newRow("not a picture") << QByteArray("Nada que ver") << "no es una imagen JPEG ni PNG.";
}

// A file that is no photo is refused with its reason, naming it; the photos
// chosen with it that are go in.
void PruebaFotosInforme::rechazada()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, motivo);
    const QString mala = dir.filePath(QStringLiteral("mala.jpg"));
    QFile f(mala);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size());
    f.close();
    const QString buena = escribirFoto(QStringLiteral("buena.png"), QSize(50, 40), "PNG");
    QWidget *w = abrir();
    QVERIFY(w && lista(w));
    elegirArchivos({mala, buena});
    QVERIFY(pulsar(w, QStringLiteral("cb_anadir_foto")));
    auto *aviso = w->findChild<QMessageBox *>(QStringLiteral("aviso_foto"));
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->text(),
             QStringLiteral("No se puede añadir la foto «%1»: %2").arg(QDir::toNativeSeparators(mala), motivo));
    aviso->accept();
    procesar();
    QCOMPARE(lista(w)->count(), 1);
    w->close();
}

// "Añadir al estudio" takes the photos with their captions.
void PruebaFotosInforme::alEstudio()
{
    QWidget *w = abrirConFoto();
    QVERIFY(w);
    QVERIFY(escribir(w, QStringLiteral("pie_foto"), QStringLiteral("Zona de carga")));
    dialogos::pulsarEn(QStringLiteral("aviso_agregar"), QStringLiteral("Aceptar"));
    QVERIFY(pulsar(w, QStringLiteral("cb_agregar")));
    QCOMPARE(dialogos::sinContestar(), 0);
    const Estudio *e = estudio::actual();
    QVERIFY(e);
    QCOMPARE(e->evaluaciones().size(), 1);
    QCOMPARE(e->evaluaciones()[0].informe.fotos.size(), 1);
    QCOMPARE(e->evaluaciones()[0].informe.fotos[0].pie, QStringLiteral("Zona de carga"));
    w->close();
}

// A report closed with a photo that went nowhere is asked about before the
// program ends, as one with a real load is.
void PruebaFotosInforme::sinGuardarAlSalir()
{
    QWidget *w = abrirConFoto();
    QVERIFY(w);
    QVERIFY(pulsar(w, QStringLiteral("cb_cerrar")));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QVERIFY(resultados);
    dialogos::vistos();
    dialogos::pulsarEn(QStringLiteral("pregunta_informe"), QStringLiteral("cb_no_agregar"));
    QVERIFY(pulsar(resultados, QStringLiteral("cb_continuar")));
    QTRY_COMPARE(dialogos::pendientes(), 0);
    const QStringList vistos = dialogos::vistos();
    QCOMPARE(vistos.size(), 1);
    QVERIFY2(vistos[0].contains(QStringLiteral(", tiene una foto; no se añadió al estudio ni se imprimió, guardó o "
                                               "copió. ¿Añadirlo al estudio antes de salir?")),
             qPrintable(vistos[0]));
    QCOMPARE(vecesTerminado(), 1);
}

// With a photo, Tab reaches every control of the photos in the order they
// stand, between the loads and the report.
void PruebaFotosInforme::teclado()
{
    QWidget *w = abrirConFoto();
    QVERIFY(w);
    auto *anadir = control<QWidget>(w, QStringLiteral("cb_anadir_foto"));
    QVERIFY(anadir);
    anadir->setFocus();
    QStringList visto;
    for (int i = 0; i < 6; ++i) {
        visto << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visto, (QStringList{"cb_anadir_foto", "cb_pegar_foto", "cb_quitar_foto", "lista_fotos", "pie_foto",
                                 "texto_informe"}));
    // Its label's mnemonic reaches the list.
    QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), lista(w));
    w->close();
}

// A report with a photo and no load is kept in a recovery copy, the photo
// in it, as one with a load is.
void PruebaFotosInforme::copiaDeRecuperacion()
{
    Recuperacion recuperacion(dir.filePath(QStringLiteral("copias")));
    QWidget *w = abrirConFoto();
    QVERIFY(w);
    recuperacion.escribirYa();
    const std::optional<recuperacion::Copia> copia = recuperacion::leer(recuperacion.archivoInforme());
    QVERIFY(copia);
    QCOMPARE(copia->datos.evaluaciones.size(), 1);
    QCOMPARE(copia->datos.evaluaciones[0].informe.fotos, static_cast<VentanaInforme *>(w)->informeActual().fotos);
    w->close();
}

// "Probar el cambio..." adds the original to the study first: with the
// photos added in its report.
void PruebaFotosInforme::probarElCambio()
{
    const QString png = escribirFoto(QStringLiteral("tarea.png"), QSize(120, 90), "PNG");
    QWidget *w = abrirInforme(3, {2, 1, 0});
    QVERIFY(w && lista(w));
    QVERIFY(escribir(w, QStringLiteral("carga"), QStringLiteral("10,5")));
    elegirArchivos({png});
    QVERIFY(pulsar(w, QStringLiteral("cb_anadir_foto")));
    auto *cambios = control<QListWidget>(w, QStringLiteral("lista_cambios"));
    QVERIFY(cambios && cambios->count() > 0);
    QVERIFY(pulsar(w, QStringLiteral("cb_probar")));
    const Estudio *e = estudio::actual();
    QVERIFY(e);
    QCOMPARE(e->evaluaciones().size(), 1);
    QCOMPARE(e->evaluaciones()[0].informe.fotos.size(), 1);
    QWidget *preguntas = ventana(QStringLiteral("CARRY1"));
    QVERIFY(preguntas);
    QVERIFY(pulsar(preguntas, QStringLiteral("cb_cancel")));
}

// "Editar..." answers a study's evaluation again: its report starts with
// the photos, and replacing keeps them as the report has them.
void PruebaFotosInforme::editar()
{
    DatosEstudio d;
    EvaluacionEstudio e = evaluacionDe(3, {2, 1});
    e.informe.campos.puesto = QStringLiteral("Reparto");
    QImage imagen(300, 200, QImage::Format_RGB32);
    imagen.fill(Qt::darkMagenta);
    e.informe.fotos << fotos::deImagen(imagen);
    e.informe.fotos[0].pie = QStringLiteral("Andén");
    d.evaluaciones << e;
    estudio::abrir(std::make_unique<Estudio>(d));
    ventanas::mostrarMenu();
    acciones::verEstudio(ventanas::menu());
    QWidget *ve = ventana(QStringLiteral("Estudio"));
    QVERIFY(ve);
    auto *tabla = control<QTableView>(ve, QStringLiteral("tabla"));
    QVERIFY(tabla);
    tabla->selectRow(0);
    QVERIFY(pulsar(ve, QStringLiteral("cb_editar")));
    QWidget *asistente = ventana(QStringLiteral("CARRY1"));
    QVERIFY(asistente);
    for (int paso = 0; paso < 3; ++paso)
        QVERIFY(pulsar(asistente, QStringLiteral("cb_siguiente")));
    QWidget *resultados = ventana(QStringLiteral("Respuestas"));
    QVERIFY(resultados && pulsar(resultados, QStringLiteral("cb_informe")));
    QWidget *w = ventana(QStringLiteral("Informe"));
    QVERIFY(w && lista(w));
    QCOMPARE(lista(w)->count(), 1);
    QCOMPARE(lista(w)->item(0)->text(), QStringLiteral("Foto 1: Andén"));
    // The first photo stands selected, its caption ready to be changed.
    QCOMPARE(lista(w)->currentRow(), 0);
    QVERIFY(control<QWidget>(w, QStringLiteral("pie_foto"))->isEnabled());
    QVERIFY(escribir(w, QStringLiteral("pie_foto"), QStringLiteral("Andén 2")));
    QVERIFY(pulsar(w, QStringLiteral("cb_reemplazar")));
    QCOMPARE(estudio::actual()->evaluaciones()[0].informe.fotos.size(), 1);
    QCOMPARE(estudio::actual()->evaluaciones()[0].informe.fotos[0].pie, QStringLiteral("Andén 2"));
    QCOMPARE(estudio::actual()->evaluaciones()[0].informe.fotos[0].datos, e.informe.fotos[0].datos);
}

// A document of many photos (a study's pages) is written with each picture
// decoded as its page is drawn, not all of them at once: 60 photos of
// 1600 × 1200 pixels, some 7 MB each decoded, are in the PDF whole while
// the program grows by far less than they would take together.
void PruebaFotosInforme::muchasFotosEnUnPdf()
{
#ifndef Q_OS_LINUX
    QSKIP("the peak memory is read from Linux's resource usage");
#else
    constexpr int kFotos = 60;
    QList<fotos::Foto> todas;
    QString h;
    for (int i = 0; i < kFotos; ++i) {
        QImage imagen(1600, 1200, QImage::Format_RGB32);
        imagen.fill(QColor(i * 4, 100, 200 - i * 3));
        informe::Informe inf;
        inf.registro = evaluacionDe(3, {2, 1}).informe.registro;
        inf.fotos << fotos::deImagen(imagen);
        todas << inf.fotos;
        h += QStringLiteral("<div style=\"page-break-before: always\">%1</div>")
                 .arg(informe::html(inf, informe::Fotos::Mostradas));
    }
    rusage antes{};
    QCOMPARE(getrusage(RUSAGE_SELF, &antes), 0);
    const QString pdf = dir.filePath(QStringLiteral("muchas.pdf"));
    QCOMPARE(informe::guardarPdf(h, {QStringLiteral("Estudio"), std::nullopt, 300}, pdf, todas), QString());
    rusage despues{};
    QCOMPARE(getrusage(RUSAGE_SELF, &despues), 0);
    const long crecioMiB = (despues.ru_maxrss - antes.ru_maxrss) / 1024;
    // All of them decoded at once would be some 440 MiB.
    QVERIFY2(crecioMiB < 300, qPrintable(QStringLiteral("the peak grew by %1 MiB").arg(crecioMiB)));
    QString error;
    const QList<QStringList> imagenes = imagenesDePdf(pdf, &error);
    if (!error.isEmpty())
        QSKIP(qPrintable(error));
    int enteras = 0;
    for (const QStringList &fila : imagenes)
        enteras += fila.size() > 4 && fila[2] == u"image" && fila[3] == u"1600" && fila[4] == u"1200";
    QCOMPARE(enteras, kFotos);
#endif
}

QTEST_MAIN(PruebaFotosInforme)
#include "tst_fotosinforme.moc"
