#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "app/TfrmPrefs.h"
#include "preferences/PreferencesLocation.h"

// The Preferences dialog and the file read at start-up, through the main window.
class TestPrefsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startUpReadsTheFile();
    void opensCentredWithTheDefaults();
    void cancelWritesNothing();
    void saveWritesTheFileAndMemory();
    void unreadableValuesShowTheirDefaults_data();
    void unreadableValuesShowTheirDefaults();
    void refusedWriteKeepsTheDialogOpen();

private:
    QString file() const { return PreferencesFilePath(); }
    // Opens the dialog with `how` and runs `inside` once it is showing.
    void openDialog(const std::function<void()>& how, const std::function<void(TfrmPrefs&)>& inside);
    TfrmMain* window = nullptr;
};

void TestPrefsDialog::initTestCase() {
    QCoreApplication::setOrganizationName("Tallowmark");
    QCoreApplication::setApplicationName("QLMR");
}

void TestPrefsDialog::init() {
    QDir(PreferencesLocation::userFolder()).removeRecursively();
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestPrefsDialog::cleanup() {
    delete window;
    window = nullptr;
}

void TestPrefsDialog::openDialog(const std::function<void()>& how,
                                 const std::function<void(TfrmPrefs&)>& inside) {
    bool ran = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<TfrmPrefs*>(QApplication::activeModalWidget());
        if (!dialog || ran)
            return;
        ran = true;
        QApplication::setActiveWindow(dialog);
        inside(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start(20);
    how();
    QVERIFY(ran);
}

void TestPrefsDialog::startUpReadsTheFile() {
    delete window;
    WritePreferencesFile("[GeneralValues]\nTerm=0x168\nLoan=abc\nDefaultValueSet=0\n[Ratios]\nHRatio=30\n");
    window = new TfrmMain;
    ShowAndActivate(*window);
    const PreferredValues& p = window->state().prefs;
    QCOMPARE(p.Term, 360);
    QCOMPARE(p.Loan, 100000.0);
    QCOMPARE(p.DefaultValueSet, 0);
    QCOMPARE(p.HRatio, 30.0);
    window->gotoChosenCalculator(CalcId::ECC);
    QCOMPARE(FieldText(*window, "edtEccHousingRatio"), QString("30"));
}

void TestPrefsDialog::opensCentredWithTheDefaults() {
    openDialog([&] { QTest::mouseClick(window->findChild<QToolButton*>("btnPrefs"), Qt::LeftButton); },
               [&](TfrmPrefs& d) {
                   QCOMPARE(d.windowTitle(), QString("Preferences"));
                   QCOMPARE(d.focusWidget()->objectName(), QString("edtP_LoanAmount"));
                   // A first start shows the samples, and the dialog says so.
                   const QList<QRadioButton*> sets = d.findChildren<QRadioButton*>();
                   QCOMPARE(sets.at(1)->text(), QString("Application Defaults"));
                   QVERIFY(sets.at(1)->isChecked());
                   QCOMPARE(FieldText(d, "edtP_InterestRate"), QString("8.7500%"));
                   QCOMPARE(FieldText(d, "edtP_309597"), QString("0.90%"));
                   QCOMPARE(FieldText(d, "edtP_Debt"), QString("36"));
                   QPoint centre = window->frameGeometry().center(), mine = d.frameGeometry().center();
                   QVERIFY2((centre - mine).manhattanLength() <= 4, "centred on the main window");
               });
    QCOMPARE(PreferencesFileText(), QString("<no file>"));
}

void TestPrefsDialog::cancelWritesNothing() {
    WritePreferencesFile("[GeneralValues]\nLoan=5\n");
    openDialog([&] { window->findChild<QAction*>("mnuPreferencesSetValues")->trigger(); },
               [&](TfrmPrefs& d) {
                   TypeAndLeave(d, "edtP_LoanAmount", "250000");
                   QTest::mouseClick(d.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
                   QVERIFY(!d.isVisible());
               });
    QCOMPARE(PreferencesFileText(), QString("[GeneralValues]\nLoan=5\n"));
    QCOMPARE(window->state().prefs.Loan, 100000.0);
}

void TestPrefsDialog::saveWritesTheFileAndMemory() {
    window->state().prefs.Year = 2031;
    openDialog([&] { window->findChild<QAction*>("mnuPreferencesSetValues")->trigger(); },
               [&](TfrmPrefs& d) {
                   TypeAndLeave(d, "edtP_LoanAmount", "250000");
                   TypeAndLeave(d, "edtP_Housing", "33");
                   TypeAndLeave(d, "edtP_158085", "0.21");
                   QTest::mouseClick(d.findChildren<QRadioButton*>().at(1), Qt::LeftButton);
                   // Saving from the keyboard (Alt+S) while a field is still being edited takes its text.
                   FocusByTab(d.findChild<QLineEdit*>("edtP_TermInMonths"));
                   d.findChild<QLineEdit*>("edtP_TermInMonths")->selectAll();
                   QTest::keyClicks(d.findChild<QLineEdit*>("edtP_TermInMonths"), "180");
                   d.btnSaveClick();
                   QVERIFY(!d.isVisible());
               });
    const PreferredValues& p = window->state().prefs;
    QCOMPARE(p.Loan, 250000.0);
    QCOMPARE(p.HRatio, 33.0);
    QCOMPARE(p.PmiPremiums[4], 0.0021);
    QCOMPARE(p.DefaultValueSet, 1);
    QCOMPARE(p.Term, 180);
    const QString text = PreferencesFileText();
    QVERIFY(text.contains("Loan=250000\n"));
    QVERIFY(text.contains("Term=180\n"));
    QVERIFY(text.contains("DefaultValueSet=1\n"));
    QVERIFY(text.contains("[General Values]\nYear=2031\n"));
    QVERIFY(text.contains("HRatio=33\n"));
    QVERIFY(text.contains("Pmip158085=0.0021\n"));
}

void TestPrefsDialog::unreadableValuesShowTheirDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("keys");
    QTest::newRow("not a number") << QByteArray("[GeneralValues]\nLoan=abc\n") << "Loan";
    QTest::newRow("beyond the fields")
        << QByteArray("[GeneralValues]\nLoan=1e301\n[Ratios]\nHRatio=1e301\n") << "Loan, HRatio";
}

// The dialog opens with start-up's defaults and says once which keys it replaced; the user's
// calculators are untouched, as no math error is ever raised.
void TestPrefsDialog::unreadableValuesShowTheirDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(QString, keys);
    WritePreferencesFile(file);
    delete window;
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->state().amort.edtMortAmt = 123456;
    MessageBoxCatcher boxes;
    QString shown;
    openDialog([&] { window->findChild<QAction*>("mnuPreferencesSetValues")->trigger(); },
               [&](TfrmPrefs& d) {
                   QTRY_COMPARE(boxes.texts.size(), 1);
                   shown = FieldText(d, "edtP_LoanAmount");
               });
    QCOMPARE(shown, QString("100000.00"));  // being edited
    QCOMPARE(boxes.texts, QStringList{"These preferred values could not be read from the preferences file "
                                      "and show their defaults: " +
                                      keys + ". Save Preferred Values to write them."});
    QCOMPARE(window->state().prefs.Loan, 100000.0);
    QCOMPARE(window->state().amort.edtMortAmt.value(), 123456.0);
    QCOMPARE(PreferencesFileText(), QString::fromLatin1(file));
}

void TestPrefsDialog::refusedWriteKeepsTheDialogOpen() {
    WritePreferencesFile("[GeneralValues]\nLoan=5\n");
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup);
    openDialog([&] { window->findChild<QAction*>("mnuPreferencesSetValues")->trigger(); },
               [&](TfrmPrefs& d) {
                   MessageBoxCatcher boxes;
                   QTest::mouseClick(d.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
                   QCOMPARE(boxes.texts, QStringList{"Unable to write to " + file()});
                   QVERIFY(d.isVisible());
               });
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(PreferencesFileText(), QString("[GeneralValues]\nLoan=5\n"));
}

QTEST_MAIN(TestPrefsDialog)
#include "tst_prefsdialog.moc"
