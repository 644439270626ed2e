// SPDX-License-Identifier: GPL-3.0-or-later
#include "apoyo.h"
#include "evaluaciones.h"

#include "base/archivos.h"
#include "estudio/estudio.h"
#include "estudio/ventanaestudio.h"
#include "fotos/fotos.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace apoyo;

// The photos of a study's evaluation, through the study window: each
// change one change of the study, undone from the photos' window or the
// study's.
class TstVentanaFotos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anadirPieYDeshacer();
    void quitarYDeshacer();
    void rechazadaNoCambiaNada();
    void informeGuardado();

private:
    // Returns an empty string when the image can't be saved, so a test that needs the file fails
    // at its own next check.
    QString foto(const QString &nombre, const QSize &tamano);
    // One folder serves all the tests of the object, so the file names used in them must stay
    // different from one another. It is deleted with the object.
    QTemporaryDir dir;
};

namespace {

// A study shown in its window, for one test.
struct EstudioEnPantalla {
    explicit EstudioEnPantalla(const DatosEstudio &d)
        : estudio(d)
        , ventana(&estudio, nullptr)
    {
        // The window is a member here, not a heap object: if closing it also deleted it, it would
        // be destroyed a second time with this struct.
        ventana.setAttribute(Qt::WA_DeleteOnClose, false);
        ventana.show();
    }
    // The order of these two members matters. The study is built first, because the window takes
    // its address, and destroyed last, so the window never outlives the study it points to.
    Estudio estudio;
    VentanaEstudio ventana;
};

// Evaluation 0 is "Reparto" and evaluation 1 has another activity. The tests index them by these
// positions, so a new evaluation belongs at the end.
DatosEstudio estudioDePrueba()
{
    DatosEstudio d;
    EvaluacionEstudio e = evaluacionDe(3, {0, 0});
    e.informe.campos.puesto = QStringLiteral("Reparto");
    d.evaluaciones << e << evaluacionDe(0, {0, 0, 1});
    return d;
}

void elegirArchivos(const QStringList &archivos)
{
    // Answers the request for files without opening a dialog. The list is captured by value
    // because the function is called later, when `archivos` is out of scope.
    archivos::ponerPedirArchivos(
        [archivos](QWidget *, const QString &, const QString &, const QString &) { return archivos; });
}

// Selects the study's evaluation "Reparto" in its table.
bool elegirReparto(QWidget *ventana)
{
    auto *tabla = control<QTableView>(ventana, QStringLiteral("tabla"));
    for (int f = 0; tabla && f < tabla->model()->rowCount(); ++f) {
        // Searches all columns for the text, so moving the column of the job's name doesn't break
        // the tests. With no table the outer loop doesn't start and the result is false.
        for (int c = 0; c < tabla->model()->columnCount(); ++c) {
            if (tabla->model()->index(f, c).data().toString() == u"Reparto") {
                tabla->selectRow(f);
                return true;
            }
        }
    }
    return false;
}

// The photos' window of the study's evaluation "Reparto".
QWidget *abrirFotos(QWidget *ventana)
{
    // Must be called before any row is selected: it also checks that the button starts disabled,
    // and gives null if it is already enabled.
    auto *boton = control<QPushButton>(ventana, QStringLiteral("cb_fotos"));
    if (!boton || boton->isEnabled())
        return nullptr; // nothing selected yet: nothing to give photos to
    if (!elegirReparto(ventana) || !pulsar(ventana, QStringLiteral("cb_fotos")))
        return nullptr;
    // The click returns while the photos' window is still open, so the test can go on working with
    // it. A window that exists but is hidden counts as not opened.
    auto *fotos = ventana->findChild<QDialog *>(QStringLiteral("Fotos"));
    return fotos && fotos->isVisible() ? fotos : nullptr;
}

} // namespace

void TstVentanaFotos::init()
{
    QVERIFY(dir.isValid());
}

QString TstVentanaFotos::foto(const QString &nombre, const QSize &tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::darkYellow);
    // QImage::save picks the format from the suffix, so "a.png" is written as PNG and "b.jpg" as
    // JPEG.
    const QString ruta = dir.filePath(nombre);
    return imagen.save(ruta) ? ruta : QString();
}

// Two photos added at once are one change; a caption typed key by key is
// another; undoing takes back the caption, then both photos.
void TstVentanaFotos::anadirPieYDeshacer()
{
    EstudioEnPantalla en(estudioDePrueba());
    Estudio &estudio = en.estudio;
    VentanaEstudio &ventana = en.ventana;
    QWidget *fotos = abrirFotos(&ventana);
    QVERIFY(fotos);
    QCOMPARE(fotos->windowTitle(), QStringLiteral("Quilmar, Fotos de «Reparto»"));
    auto *lista = control<QListWidget>(fotos, QStringLiteral("lista_fotos"));
    QVERIFY(lista);
    QCOMPARE(lista->count(), 0);
    // Made after the window is open, so the count starts at zero for the changes the test makes.
    QSignalSpy cambios(&estudio, &Estudio::cambiado);

    elegirArchivos({foto(QStringLiteral("a.png"), QSize(80, 60)), foto(QStringLiteral("b.jpg"), QSize(60, 80))});
    QVERIFY(pulsar(fotos, QStringLiteral("cb_anadir_foto")));
    // One signal for two files: a signal per photo would mean two steps to undo, and the single
    // Ctrl+Z below would leave one photo behind.
    QCOMPARE(cambios.size(), 1);
    QVERIFY(estudio.modificado());
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos.size(), 2);
    QCOMPARE(lista->count(), 2);

    // Adding leaves a photo selected without any click in the list. The caption typed next lands
    // on photo 0, so it is the first of the two.
    auto *pie = control<QLineEdit>(fotos, QStringLiteral("pie_foto"));
    QVERIFY(pie && pie->isEnabled());
    pie->setFocus();
    QTest::keyClicks(pie, QStringLiteral("Muelle"));
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos[0].pie, QStringLiteral("Muelle"));
    QCOMPARE(lista->item(0)->text(), QStringLiteral("Foto 1: Muelle"));
    // The other evaluation keeps none.
    QVERIFY(estudio.evaluaciones()[1].informe.fotos.isEmpty());

    // Six keys were pressed for "Muelle", yet one undo empties the caption. If keys were separate
    // steps, "Muell" would remain here.
    QVERIFY(pulsar(fotos, QStringLiteral("cb_deshacer")));
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos.size(), 2);
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos[0].pie, QString());
    QCOMPARE(pie->text(), QString());
    // Sent to the window and not to the caption field, because a QLineEdit has an undo of its own
    // on the same keys.
    QTest::keyClick(fotos, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(estudio.evaluaciones()[0].informe.fotos.isEmpty());
    QCOMPARE(lista->count(), 0);
    // The two steps, caption and photos, are spent, so nothing is left to undo.
    QVERIFY(!control<QPushButton>(fotos, QStringLiteral("cb_deshacer"))->isEnabled());
}

// "Quitar foto" removes the selected one; the study window's "Deshacer",
// once the photos' window is closed, puts it back in its place.
void TstVentanaFotos::quitarYDeshacer()
{
    DatosEstudio d = estudioDePrueba();
    QImage imagen(40, 30, QImage::Format_RGB32);
    // Three different colours make the photos unequal, so comparing the lists also checks their
    // order. They go into the data before the study is built and are therefore its starting state,
    // not changes to undo.
    for (const QColor &c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        imagen.fill(c);
        d.evaluaciones[0].informe.fotos << fotos::deImagen(imagen);
    }
    const QList<fotos::Foto> antes = d.evaluaciones[0].informe.fotos;
    EstudioEnPantalla en(d);
    Estudio &estudio = en.estudio;
    VentanaEstudio &ventana = en.ventana;
    QWidget *fotos = abrirFotos(&ventana);
    QVERIFY(fotos);
    auto *lista = control<QListWidget>(fotos, QStringLiteral("lista_fotos"));
    QVERIFY(lista);
    QCOMPARE(lista->count(), 3);
    // The middle photo is the one that tests the position: undoing by appending would give red,
    // blue, green and fail against red, green, blue.
    lista->setCurrentRow(1);
    QVERIFY(pulsar(fotos, QStringLiteral("cb_quitar_foto")));
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos, (QList<fotos::Foto>{antes[0], antes[2]}));
    // The numbers follow the position in the list: the blue photo, third before, is now the
    // second. Without a caption the text has no colon.
    QCOMPARE(lista->item(1)->text(), QStringLiteral("Foto 2"));
    QVERIFY(pulsar(fotos, QStringLiteral("cb_cerrar")));
    procesar();
    // The removal was made in the photos' window but is undone from the study's, which works
    // because both act on the history of the same study.
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_deshacer")));
    QCOMPARE(estudio.evaluaciones()[0].informe.fotos, antes);
}

// A file cut short is refused with its reason and changes nothing.
void TstVentanaFotos::rechazadaNoCambiaNada()
{
    EstudioEnPantalla en(estudioDePrueba());
    Estudio &estudio = en.estudio;
    VentanaEstudio &ventana = en.ventana;
    QWidget *fotos = abrirFotos(&ventana);
    QVERIFY(fotos);
    const QString jpeg = foto(QStringLiteral("entera.jpg"), QSize(200, 150));
    QFile entera(jpeg);
    // Also fails when foto() returned an empty path.
    QVERIFY(entera.open(QIODevice::ReadOnly));
    const QByteArray bytes = entera.readAll();
    const QString cortada = dir.filePath(QStringLiteral("cortada.jpg"));
    QFile f(cortada);
    // Dropping the last 40 bytes keeps the start of the JPEG, so it still looks like one, but
    // removes its end marker and the data before it.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes.left(bytes.size() - 40)) > 0);
    // QFile buffers its writes. Without closing, the window could read a file shorter than the one
    // meant here.
    f.close();
    elegirArchivos({cortada});
    QVERIFY(pulsar(fotos, QStringLiteral("cb_anadir_foto")));
    // The message is a child of the photos' window and doesn't block the click, so it can be found
    // and read while it is open.
    auto *aviso = fotos->findChild<QMessageBox *>(QStringLiteral("aviso_foto"));
    QVERIFY(aviso && aviso->isVisible());
    QVERIFY2(
        aviso->text().startsWith(
            QStringLiteral("No se puede añadir la foto «%1»: está incompleta").arg(QDir::toNativeSeparators(cortada))),
        qPrintable(aviso->text()));
    aviso->accept();
    // Both checks are needed: the study must be unmodified, and no empty step may be left in the
    // undo history.
    QVERIFY(!estudio.modificado());
    QVERIFY(!control<QPushButton>(fotos, QStringLiteral("cb_deshacer"))->isEnabled());
}

// "Ver informe..." shows the study's photos in the report, which does not
// change them: the photos' window does.
void TstVentanaFotos::informeGuardado()
{
    DatosEstudio d = estudioDePrueba();
    QImage imagen(900, 600, QImage::Format_RGB32);
    imagen.fill(Qt::darkCyan);
    d.evaluaciones[0].informe.fotos << fotos::deImagen(imagen);
    d.evaluaciones[0].informe.fotos[0].pie = QStringLiteral("Muelle 3");
    EstudioEnPantalla en(d);
    VentanaEstudio &ventana = en.ventana;
    QVERIFY(elegirReparto(&ventana));
    QVERIFY(pulsar(&ventana, QStringLiteral("cb_informe")));
    auto *informe = ventana.findChild<QDialog *>(QStringLiteral("Informe"));
    QVERIFY(informe && informe->isVisible());
    auto *texto = control<QTextEdit>(informe, QStringLiteral("texto_informe"));
    QVERIFY(texto);
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Foto 1: Muelle 3")));
    int imagenes = 0;
    for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextImageFormat formato = f.fragment().charFormat().toImageFormat();
            // An image in a text document is a character whose format names a resource. Counting
            // the format alone would accept a name that leads to no picture, so the resource must
            // also load as a pixmap that isn't null.
            if (formato.isValid()
                && !qvariant_cast<QPixmap>(
                        texto->document()->resource(QTextDocument::ImageResource, QUrl(formato.name())))
                        .isNull())
                ++imagenes;
        }
    }
    QCOMPARE(imagenes, 1);
    // The panel exists in the report but stays hidden here, so the photos can be seen and not
    // edited.
    QVERIFY(!control<QWidget>(informe, QStringLiteral("panel_fotos"))->isVisible());
    informe->close();
}

QTEST_MAIN(TstVentanaFotos)
#include "tst_ventanafotos.moc"
