#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/InfoDialogs.h"
#include "app/SplashScreen.h"
#include "app/TfrmMain.h"
#include "core/BuildInfo.h"
#include "preferences/LinkSettings.h"
#include "preferences/PreferencesLocation.h"

// What a start shows: the splash screen, the default calculator and its menu, the About box and
// the Disclaimer, and the links of the Internet menu.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void splashClosesWhileTheWindowIsInUse();
    void startUpValueSet_data();
    void startUpValueSet();
    void defaultCalculatorOpensAtStart_data();
    void defaultCalculatorOpensAtStart();
    void choosingADefaultCalculatorWritesItAtOnce();
    void defaultCalculatorCheckFollowsTheRecordedValue();
    void aboutBoxIsMadeAndReleasedEachTime();
    void disclaimerShowsItsLines();
    void linksWithoutAddressSayWhereToSetIt();
    void filesOfEarlierVersionsAreStillFound();

private:
    QString file() const { return PreferencesFilePath(); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    void restart();
    TfrmMain* window = nullptr;
};

namespace {

// Runs `inside` on the modal dialog of type T once it shows, then closes it.
template <class T>
void OnDialog(const std::function<void()>& open, const std::function<void(T&)>& inside) {
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || ran)
            return;
        ran = true;
        inside(*dialog);
        dialog->reject();
    });
    poll.start(20);
    open();
    QVERIFY(ran);
}

}  // namespace

void TestStartup::initTestCase() {
    // The names the program starts with.
    QCoreApplication::setOrganizationName("Tallowmark");
    QCoreApplication::setApplicationName(BuildInfo::ApplicationTitle);
}

void TestStartup::init() {
    QDir(PreferencesLocation::userFolder()).removeRecursively();
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestStartup::cleanup() {
    delete window;
    window = nullptr;
}

void TestStartup::restart() {
    delete window;
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestStartup::splashClosesWhileTheWindowIsInUse() {
    QPointer<SplashScreen> splash = new SplashScreen(150);
    splash->showNow();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->size(), QSize(313, 178));
    // The user is busy in a modal dialog of the window; the splash goes all the same.
    bool goneInside = false;
    OnDialog<TfrmDisclaimer>([&] { window->MnuHelpDisclaimerClick(); },
                             [&](TfrmDisclaimer&) {
                                 QTRY_VERIFY(splash.isNull());
                                 goneInside = true;
                             });
    QVERIFY(goneInside);
    QVERIFY(window->isVisible());
}

void TestStartup::startUpValueSet_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("samples");
    QTest::addColumn<double>("preferredLoan");
    QTest::newRow("first start: the samples on the main menu")
        << QByteArray() << int(CalcId::Menu) << true << 100000.0;
    QTest::newRow("Application Defaults, opening the schedule")
        << QByteArray("[GeneralValues]\nDefaultValueSet=1\nDefaultCalc=4\nLoan=5\n") << int(CalcId::Amort)
        << true << 5.0;
    QTest::newRow("Zero Values, opening the seller's proceeds")
        << QByteArray("[GeneralValues]\nDefaultValueSet=0\nDefaultCalc=10\nLoan=5\n") << int(CalcId::HSP)
        << false << 5.0;
}

void TestStartup::startUpValueSet() {
    QFETCH(QByteArray, file);
    QFETCH(int, page);
    QFETCH(bool, samples);
    QFETCH(double, preferredLoan);
    if (!file.isEmpty())
        WritePreferencesFile(file);
    MessageBoxCatcher boxes;
    restart();
    QCOMPARE(int(window->currentCalculator()), page);
    const CalculatorState& s = window->state();
    const double sample = samples ? 100000 : 0;
    QCOMPARE(s.qc.edtLA.value(), sample);
    QCOMPARE(s.hsp.edtHSPHouseSalesPrice.value(), sample);
    QCOMPARE(s.amort.edtMortAmt.value(), sample);
    QCOMPARE(s.amort.engine.Payments().empty(), !samples);
    // The preferences stay as read: the value set, the general values.
    QCOMPARE(s.prefs.Loan, preferredLoan);
    QCOMPARE(s.prefs.DefaultValueSet, samples ? 1 : 0);
    QCOMPARE(boxes.texts, QStringList());
}

void TestStartup::defaultCalculatorOpensAtStart_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("checked");
    QTest::newRow("no file: the main menu") << QByteArray() << int(CalcId::Menu) << "mnuPrefMM";
    QTest::newRow("prepayment calculator")
        << QByteArray("[GeneralValues]\nDefaultCalc=9\n") << int(CalcId::PPC) << "mnuPrefPC";
    QTest::newRow("loan amortizations")
        << QByteArray("[GeneralValues]\nDefaultCalc=4\n") << int(CalcId::Amort) << "mnuPrefLA";
    QTest::newRow("out of range: the main menu")
        << QByteArray("[GeneralValues]\nDefaultCalc=11\n") << int(CalcId::Menu) << "mnuPrefMM";
}

void TestStartup::defaultCalculatorOpensAtStart() {
    QFETCH(QByteArray, file);
    QFETCH(int, page);
    QFETCH(QString, checked);
    if (!file.isEmpty())
        WritePreferencesFile(file);
    restart();
    QCOMPARE(int(window->currentCalculator()), page);
    auto* submenu = window->findChild<QMenu*>("mnuPrefDefaultCalc");
    QVERIFY(submenu);
    QVERIFY(submenu->menuAction()->isVisible());
    QStringList on;
    for (QAction* a : submenu->actions()) {
        if (a->isChecked())
            on << a->objectName();
    }
    QCOMPARE(on, QStringList{checked});
}

void TestStartup::choosingADefaultCalculatorWritesItAtOnce() {
    WritePreferencesFile("[GeneralValues]\nLoan=5\n");
    action("mnuPrefHSP")->trigger();
    QVERIFY(action("mnuPrefHSP")->isChecked());
    QVERIFY(!action("mnuPrefMM")->isChecked());
    QCOMPARE(int(window->state().prefs.DefaultCalc), 10);
    QCOMPARE(PreferencesFileText(), QString("[GeneralValues]\nLoan=5\nDefaultCalc=10\n"));
    // The page shown does not change; the next start opens there.
    QCOMPARE(window->currentCalculator(), CalcId::Menu);
    restart();
    QCOMPARE(window->currentCalculator(), CalcId::HSP);

    // A file that cannot be written: a message, and the choice holds for this run.
    QFile::setPermissions(file(), QFile::ReadOwner);
    MessageBoxCatcher boxes;
    action("mnuPrefRC")->trigger();
    QCOMPARE(boxes.texts, QStringList{"Unable to write to " + file()});
    QCOMPARE(int(window->state().prefs.DefaultCalc), 6);
}

void TestStartup::defaultCalculatorCheckFollowsTheRecordedValue() {
    action("mnuPrefBP")->trigger();
    QVERIFY(action("mnuPrefBP")->isChecked());
    // All calculators to zero values clears the recorded default calculator.
    window->ResetAllToZero();
    QCOMPARE(int(window->state().prefs.DefaultCalc), 0);
    QVERIFY(action("mnuPrefMM")->isChecked());
    QVERIFY(!action("mnuPrefBP")->isChecked());
}

void TestStartup::aboutBoxIsMadeAndReleasedEachTime() {
    for (int i = 0; i < 2; ++i) {
        OnDialog<TfrmAbout>(
            [&] { action("MnuHelpAbout")->trigger(); },
            [&](TfrmAbout& about) {
                QCOMPARE(about.windowTitle(), QString(" About ") + BuildInfo::Caption);
                QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QString(BuildInfo::Version));
                QCOMPARE(about.findChild<QLabel*>("lblCompileDate")->text(), CompileDate());
                QVERIFY(!about.findChild<QLabel*>("imgAboutProduct")->pixmap().isNull());
                QPoint centre = window->frameGeometry().center(), mine = about.frameGeometry().center();
                QVERIFY2((centre - mine).manhattanLength() <= 4, "centred on the main window");
            });
        QCOMPARE(window->findChildren<TfrmAbout*>().size(), 0);
    }
    // The build's own date in words, in English whatever the locale.
    const QDate built = QDate::fromString(BuildInfo::BuildDate, Qt::ISODate);
    QVERIFY(built.isValid());
    QVERIFY(CompileDate().endsWith(QString(", %1").arg(built.year())));
    QVERIFY(CompileDate().startsWith(QLocale::c().monthName(built.month())));
}

void TestStartup::disclaimerShowsItsLines() {
    OnDialog<TfrmDisclaimer>([&] { action("MnuHelpDisclaimer")->trigger(); },
                             [&](TfrmDisclaimer& d) {
                                 QCOMPARE(d.windowTitle(), QString("Disclaimer"));
                                 QStringList lines;
                                 for (QLabel* l : d.findChildren<QLabel*>())
                                     lines << l->text();
                                 QCOMPARE(lines.size(), 3);
                                 QVERIFY(lines[1].startsWith("there is  NO WARRANTY,"));
                                 QCOMPARE(d.findChild<QPushButton*>("btnOK")->text(), QString(" &OK"));
                             });
    QCOMPARE(window->findChildren<TfrmDisclaimer*>().size(), 0);
}

void TestStartup::linksWithoutAddressSayWhereToSetIt() {
    {
        QSettings settings("Tallowmark", "QLMR");
        settings.setValue("Links/mnuWebHome", "https://example.org/");
        settings.setValue("Links/mnuWebFreeware", "file:///etc/passwd");
        settings.setValue("Links/mnuEmailSuggestions", "mailto:ideas@example.org");
    }
    restart();
    auto* internet = window->findChild<QMenu*>("MnuInternet");
    QVERIFY(internet->toolTipsVisible());
    QAction* home = action("mnuWebHome");
    QVERIFY(home->isEnabled());
    QCOMPARE(home->toolTip(), QString("https://example.org/"));
    QVERIFY(action("mnuEmailSuggestions")->isEnabled());
    // Only web and mail addresses open; any other kind is as good as none.
    for (const char* name : {"mnuWebFreeware", "mnuWebSuggestionBox", "mnuForLenders"}) {
        QAction* a = action(name);
        QVERIFY2(a->isVisible() && !a->isEnabled(), name);
        QVERIFY2(a->toolTip().contains(LinkSettings::settingsFile()), qPrintable(a->toolTip()));
        QVERIFY2(a->toolTip().contains(QString("Links/") + name), qPrintable(a->toolTip()));
        QVERIFY(a->menu() == nullptr);
    }
    for (QMenu* menu : internet->findChildren<QMenu*>())
        QVERIFY2(menu->toolTipsVisible(), qPrintable(menu->title()));
    // The heading does nothing when clicked.
    action("mnuPromotionalVersions")->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestStartup::filesOfEarlierVersionsAreStillFound() {
    // Where earlier versions, named "QLMR" as an application, kept the preferences and the
    // recent list; written as files, not through the classes under test.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QVERIFY(QDir().mkpath(config + "/Tallowmark/QLMR"));
    QFile prefs(config + "/Tallowmark/QLMR/QLMR.INI");
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write("[GeneralValues]\nDefaultValueSet=1\nLoan=123456\n");
    prefs.close();
    const QString kept = config + "/kept.qlm";
    QFile document(kept);
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    QFile settings(config + "/Tallowmark/QLMR.conf");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[MRU%20Items]\nF0=" + kept.toUtf8() + "\n");
    settings.close();

    restart();
    QCOMPARE(window->state().prefs.Loan, 123456.0);
    QCOMPARE(window->documents().recentFiles().paths(), QStringList{kept});
    QVERIFY(settings.remove());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
