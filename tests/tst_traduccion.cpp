// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Spanish, and the shortcuts' key names as Windows and
// the Spanish desktops write them.
#include "base/traduccion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>

// Loads Qt's Spanish texts once, then compares shortcut names and single key names with the
// expected Spanish. The translation stays installed in the application object, which the later
// tests depend on.
class PruebaTraduccion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void atajos_data();
    void atajos();
    void textosDeQt();
};

// Qt Test runs this first and skips the other tests if it fails.
void PruebaTraduccion::initTestCase()
{
    QVERIFY2(traducirDialogosDeQt(), "Qt's translations are missing: run tools/setup.sh");
}

void PruebaTraduccion::atajos_data()
{
    QTest::addColumn<QKeySequence>("atajo");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("new") << QKeySequence(Qt::CTRL | Qt::Key_N) << "Ctrl+N";
    QTest::newRow("open") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Ctrl+O";
    QTest::newRow("save as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Ctrl+Mayús+S";
    QTest::newRow("guide") << QKeySequence(Qt::Key_F1) << "F1";
}

void PruebaTraduccion::atajos()
{
    QFETCH(QKeySequence, atajo);
    QFETCH(QString, nombre);
    // NativeText goes through the translations; PortableText would give "Shift" in any language.
    QCOMPARE(atajo.toString(QKeySequence::NativeText), nombre);
}

// The rest of Qt's Spanish stays.
void PruebaTraduccion::textosDeQt()
{
    QCOMPARE(QCoreApplication::translate("QShortcut", "Alt"), QStringLiteral("Alt"));
    // An untranslated text comes back unchanged, so "Alt" would match even without Spanish;
    // "Espacio" needs the translation.
    QCOMPARE(QCoreApplication::translate("QShortcut", "Space"), QStringLiteral("Espacio"));
}

QTEST_GUILESS_MAIN(PruebaTraduccion)
#include "tst_traduccion.moc"
