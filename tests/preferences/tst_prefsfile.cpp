#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "calculators/CalculatorState.h"
#include "core/ConversionError.h"
#include "preferences/PreferencesFile.h"
#include "preferences/PreferencesLocation.h"
#include "preferences/PreferencesWriteError.h"

// The preferences file: lenient reading at start-up, the dialog's strict reading, the exact order
// of saving, what survives a save, refused writes and the two panels' sections.
class TestPrefsFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void noFileGivesTheDefaults();
    void startUpResetsLoanSpreadModeAndLocks();
    void startUpReadsLeniently_data();
    void startUpReadsLeniently();
    void dialogShowsStartUpDefaults_data();
    void dialogShowsStartUpDefaults();
    void dialogShowsTheFile();
    void saveWritesTheSectionsAndKeysInOrder();
    void saveTakesTheDialogIntoMemory();
    void saveKeepsEverythingElse();
    void refusedWrites_data();
    void refusedWrites();
    void closingCostsAndEscrows();
    void programFolderFileStartsTheUsersFile();
    void specialFileIsIgnored_data();
    void specialFileIsIgnored();
    void homeFolderWithoutHOME_data();
    void homeFolderWithoutHOME();

private:
    std::string path() const { return QFile::encodeName(dir->filePath("QLMR.INI")).toStdString(); }
    void write(const QByteArray& text) const;
    QByteArray text() const;
    QStringList lines() const;  // the file's lines, blank ones left out
    std::unique_ptr<QTemporaryDir> dir;
};

void TestPrefsFile::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestPrefsFile::write(const QByteArray& content) const {
    QFile f(QString::fromStdString(path()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray TestPrefsFile::text() const {
    QFile f(QString::fromStdString(path()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

QStringList TestPrefsFile::lines() const {
    QStringList result;
    for (const QByteArray& line : text().split('\n')) {
        if (!line.trimmed().isEmpty())
            result << QString::fromUtf8(line.trimmed());
    }
    return result;
}

namespace {
QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}
}  // namespace

void TestPrefsFile::noFileGivesTheDefaults() {
    PreferredValues p = ReadPreferredValues(path());
    QCOMPARE(p.Loan, 100000.0);
    QCOMPARE(p.Interest, 8.75);
    QCOMPARE(p.Term, 360);
    QCOMPARE(p.Payment, 786.7);
    QCOMPARE(p.Month, 1);
    QCOMPARE(p.Year, 2000);
    QCOMPARE(p.Federal, 22.0);
    QCOMPARE(p.State, 2.5);
    QCOMPARE(p.Downpayment, 20000.0);
    QCOMPARE(int(p.DefaultCalc), 0);
    QCOMPARE(p.DefaultValueSet, 1);
    QCOMPARE(p.HRatio, 28.0);
    QCOMPARE(p.DRatio, 36.0);
    std::array<double, 8> pmi{0.0032, 0.0052, 0.0078, 0.009, 0.0019, 0.0023, 0.0056, 0.0079};
    QCOMPARE(p.PmiPremiums, pmi);
    QCOMPARE(p.ClosingCosts.AppraisalFee, 300.0);
    QCOMPARE(p.ClosingCosts.OtherFees, 300.0);
    QCOMPARE(p.Escrows.HomeownersFirstYear, 12);
    QCOMPARE(text(), QByteArray("<no file>"));  // reading makes no file
}

void TestPrefsFile::startUpResetsLoanSpreadModeAndLocks() {
    write("[GeneralValues]\nDefaultValueSet=0\n");
    CalculatorState state;
    state.ls.LoanSpreadMode = 2;
    state.ecc.PurchasePriceLocked = false;
    state.ecc.DownPaymentLocked = false;
    ReadPreferences(state, path());
    QCOMPARE(state.ls.LoanSpreadMode, 0);
    QVERIFY(state.ecc.PurchasePriceLocked && state.ecc.DownPaymentLocked && state.ecc.LoanAmountLocked);
    QCOMPARE(state.prefs.DefaultValueSet, 0);
}

void TestPrefsFile::startUpReadsLeniently_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("member");
    QTest::addColumn<double>("expected");
    QTest::newRow("hexadecimal integer") << QByteArray("[GeneralValues]\nTerm=0x168\n") << "Term" << 360.0;
    QTest::newRow("hexadecimal with capital X")
        << QByteArray("[GeneralValues]\nTerm=0X1E\n") << "Term" << 30.0;
    QTest::newRow("integer with blanks") << QByteArray("[GeneralValues]\nTerm= 240 \n") << "Term" << 240.0;
    QTest::newRow("integer that is a real") << QByteArray("[GeneralValues]\nTerm=360.5\n") << "Term" << 360.0;
    QTest::newRow("bare 0x") << QByteArray("[GeneralValues]\nTerm=0x\n") << "Term" << 360.0;
    QTest::newRow("integer beyond int")
        << QByteArray("[GeneralValues]\nTerm=0x1FFFFFFFF\n") << "Term" << 360.0;
    QTest::newRow("bad real") << QByteArray("[GeneralValues]\nLoan=abc\n") << "Loan" << 100000.0;
    QTest::newRow("empty real") << QByteArray("[GeneralValues]\nLoan=\n") << "Loan" << 100000.0;
    QTest::newRow("real with a comma") << QByteArray("[GeneralValues]\nInterest=8,5\n") << "Interest" << 8.75;
    QTest::newRow("real in exponent form")
        << QByteArray("[GeneralValues]\nLoan=1.5E5\n") << "Loan" << 150000.0;
    QTest::newRow("names compare without case")
        << QByteArray("[generalvalues]\nLOAN=5\n[RATIOS]\nhratio=31\n") << "Loan" << 5.0;
    QTest::newRow("ratios without case") << QByteArray("[RATIOS]\nhratio=31\n") << "HRatio" << 31.0;
    QTest::newRow("Year stands in General Values")
        << QByteArray("[General Values]\nYear=1999\n") << "Year" << 1999.0;
    QTest::newRow("Year in GeneralValues is not read")
        << QByteArray("[GeneralValues]\nYear=1999\n") << "Year" << 2000.0;
    QTest::newRow("missing DefaultValueSet means samples")
        << QByteArray("[GeneralValues]\n") << "DefaultValueSet" << 1.0;
    QTest::newRow("PMI premium") << QByteArray("[PmiValues]\nPmip159597=0.0081\n") << "Pmip159597" << 0.0081;
    QTest::newRow("bad closing cost")
        << QByteArray("[ClosingCosts]\nOtherFees=$300\n") << "OtherFees" << 300.0;
    QTest::newRow("escrow count") << QByteArray("[Escrows]\nPropertyTaxMonths=4\n") << "PropertyTaxMonths"
                                  << 4.0;
    QTest::newRow("loan its field cannot hold")
        << QByteArray("[GeneralValues]\nLoan=1e301\n") << "Loan" << 100000.0;
    QTest::newRow("ratio beyond its range") << QByteArray("[Ratios]\nHRatio=1e301\n") << "HRatio" << 28.0;
    QTest::newRow("closing cost beyond its field")
        << QByteArray("[ClosingCosts]\nOtherFees=1e301\n") << "OtherFees" << 300.0;
    QTest::newRow("negative term") << QByteArray("[GeneralValues]\nTerm=-5\n") << "Term" << 360.0;
    QTest::newRow("year beyond 9999") << QByteArray("[General Values]\nYear=10000\n") << "Year" << 2000.0;
    QTest::newRow("default calculator beyond the last")
        << QByteArray("[GeneralValues]\nDefaultCalc=99\n") << "DefaultCalc" << 0.0;
    QTest::newRow("interim interest days beyond a month")
        << QByteArray("[Escrows]\nInterimInterestDays=99999\n") << "InterimInterestDays" << 15.0;
    QTest::newRow("any value set but 0 means samples")
        << QByteArray("[GeneralValues]\nDefaultValueSet=7\n") << "DefaultValueSet" << 1.0;
    QTest::newRow("MQ keys are never read")
        << QByteArray("[MQ]\nIncome1=5000\n[GeneralValues]\nLoan=7\n") << "Loan" << 7.0;
}

void TestPrefsFile::startUpReadsLeniently() {
    QFETCH(QByteArray, file);
    QFETCH(QString, member);
    QFETCH(double, expected);
    write(file);
    PreferredValues p = ReadPreferredValues(path());
    const std::map<QString, double> values{
        {"Term", p.Term},
        {"Loan", p.Loan},
        {"Interest", p.Interest},
        {"HRatio", p.HRatio},
        {"Year", p.Year},
        {"DefaultValueSet", p.DefaultValueSet},
        {"Pmip159597", p.PmiPremiums[7]},
        {"OtherFees", p.ClosingCosts.OtherFees},
        {"PropertyTaxMonths", p.Escrows.PropertyTaxMonths},
        {"InterimInterestDays", p.Escrows.InterimInterestDays},
        {"DefaultCalc", static_cast<int>(p.DefaultCalc)},
    };
    QCOMPARE(values.at(member), expected);
}

void TestPrefsFile::dialogShowsStartUpDefaults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("replaced");
    QTest::newRow("bad loan") << QByteArray("[GeneralValues]\nLoan=abc\n") << QStringList{"Loan"};
    QTest::newRow("bad PMI premium") << QByteArray("[PmiValues]\nPmip309597=0,009\n")
                                     << QStringList{"Pmip309597"};
    QTest::newRow("empty ratio") << QByteArray("[Ratios]\nDRatio=\n") << QStringList{"DRatio"};
    QTest::newRow("values no field holds")
        << QByteArray("[GeneralValues]\nLoan=1e301\n[Ratios]\nHRatio=1e301\n")
        << QStringList{"Loan", "HRatio"};
    QTest::newRow("bad term") << QByteArray("[GeneralValues]\nTerm=abc\n") << QStringList{"Term"};
    QTest::newRow("bad value set") << QByteArray("[GeneralValues]\nDefaultValueSet=x\n")
                                   << QStringList{"DefaultValueSet"};
    QTest::newRow("bad closing cost is not the dialog's")
        << QByteArray("[ClosingCosts]\nOtherFees=x\n") << QStringList{};
}

// What start-up would not take shows start-up's default, and its key is named.
void TestPrefsFile::dialogShowsStartUpDefaults() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, replaced);
    write(file);
    std::vector<std::string> keys;
    PrefsSheet d = ShowPreferences(path(), &keys);
    QStringList named;
    for (const std::string& key : keys)
        named << QString::fromStdString(key);
    QCOMPARE(named, replaced);
    const PrefsSheet defaults = ShowPreferences(path() + ".missing");
    QCOMPARE(T(d.edtP_LoanAmount), T(defaults.edtP_LoanAmount));
    QCOMPARE(T(d.edtP_TermInMonths), QString("360"));
    QCOMPARE(T(d.edtP_Housing), QString("28"));
    QCOMPARE(T(d.edtP_Debt), QString("36"));
    QCOMPARE(d.edtP_309597.value(), 0.009);
    QCOMPARE(d.rgDefaultValueSet.toInt(), 1);
}

void TestPrefsFile::dialogShowsTheFile() {
    PrefsSheet none = ShowPreferences(path());
    QStringList shown{T(none.edtP_LoanAmount),   T(none.edtP_InterestRate),   T(none.edtP_MonthlyPayment),
                      T(none.edtP_TermInMonths), T(none.edtP_FederalTaxRate), T(none.edtP_StateTaxRate),
                      T(none.edtP_Downpayment),  T(none.edtP_Housing),        T(none.edtP_Debt),
                      T(none.edtP_308085),       T(none.edtP_309597),         T(none.edtP_158085),
                      T(none.edtP_159597)};
    QCOMPARE(shown, (QStringList{"$100,000.00", "8.7500%", "$786.70", "360", "22.0000%", "2.5000%",
                                 "$20,000.00", "28", "36", "0.32%", "0.90%", "0.19%", "0.79%"}));
    // "Application Defaults" when the file says nothing, as at start-up.
    QCOMPARE(none.rgDefaultValueSet.toInt(), 1);

    write(
        "[GeneralValues]\nLoan=123456.789\nTerm=0xB4\nDefaultValueSet=1\n[Ratios]\nHRatio=29.6\n"
        "[PmiValues]\nPmip158590=0.00234\n");
    PrefsSheet d = ShowPreferences(path());
    QCOMPARE(T(d.edtP_LoanAmount), QString("$123,456.79"));
    QCOMPARE(T(d.edtP_TermInMonths), QString("180"));
    QCOMPARE(T(d.edtP_Housing), QString("30"));
    QCOMPARE(T(d.edtP_158590), QString("0.23%"));
    QCOMPARE(d.rgDefaultValueSet.toInt(), 1);
    write("[GeneralValues]\nDefaultValueSet=7\n");
    QCOMPARE(ShowPreferences(path()).rgDefaultValueSet.toInt(), 1);  // anything but 0 means samples
}

void TestPrefsFile::saveWritesTheSectionsAndKeysInOrder() {
    PreferredValues prefs;
    prefs.Month = 7;
    prefs.Year = 2024;
    prefs.DefaultCalc = static_cast<CalcId>(5);
    PrefsSheet d = ShowPreferences(path());
    d.edtP_InterestRate = 6.125;
    d.edtP_308590 = 0.0055;
    SavePreferences(d, prefs, path());
    QStringList mq;
    for (const char* key :
         {"Income1", "OIncome1", "Notes1", "Auto1", "Cards1", "Income2", "OIncome2", "Notes2", "Auto2",
          "Cards2", "mqInterest1", "mqInterest2", "mqInterest3", "mqTerm1", "mqTerm2", "mqTerm3"})
        mq << QString("%1=0").arg(key);
    QStringList expected{
        "[GeneralValues]",   "Loan=100000", "Interest=6.125",    "Term=360",      "Payment=786.7", "Month=7",
        "Federal=22",        "State=2.5",   "Downpayment=20000", "DefaultCalc=5",
        "DefaultValueSet=1",  // unchanged in the dialog: start-up's samples stay
        "[General Values]",  "Year=2024",   "[Ratios]",          "HRatio=28",     "DRatio=36",     "[MQ]"};
    expected << mq << QStringList{"[PmiValues]",       "Pmip308085=0.0032", "Pmip308590=0.0055",
                                  "Pmip309095=0.0078", "Pmip309597=0.009",  "Pmip158085=0.0019",
                                  "Pmip158590=0.0023", "Pmip159095=0.0056", "Pmip159597=0.0079"};
    QCOMPARE(lines(), expected);
}

void TestPrefsFile::saveTakesTheDialogIntoMemory() {
    PreferredValues prefs;
    prefs.Month = 3;
    PrefsSheet d;
    d.edtP_LoanAmount = 250000;
    d.edtP_InterestRate = 5.5;
    d.edtP_TermInMonths = 180;
    d.edtP_Housing = 30;
    d.edtP_Debt = 41;
    d.edtP_159597 = 0.0101;
    d.rgDefaultValueSet = 1;
    SavePreferences(d, prefs, path());
    QCOMPARE(prefs.Loan, 250000.0);
    QCOMPARE(prefs.Interest, 5.5);
    QCOMPARE(prefs.Term, 180);
    QCOMPARE(prefs.HRatio, 30.0);
    QCOMPARE(prefs.DRatio, 41.0);
    QCOMPARE(prefs.PmiPremiums[7], 0.0101);
    QCOMPARE(prefs.PmiPremiums[0], 0.0);
    QCOMPARE(prefs.DefaultValueSet, 1);
    QCOMPARE(prefs.Month, 3);  // not the dialog's
    PreferredValues back = ReadPreferredValues(path());
    QCOMPARE(back.Loan, 250000.0);
    QCOMPARE(back.Term, 180);
    QCOMPARE(back.PmiPremiums[7], 0.0101);
    QCOMPARE(back.Month, 3);
}

void TestPrefsFile::saveKeepsEverythingElse() {
    write(
        "; kept by hand\r\n[GeneralValues]\r\nloan=5\r\nOwnKey=own value\r\n[Somebody]\r\nx=1\r\n"
        "[ClosingCosts]\r\nAppraisalFee=275\r\n[Escrows]\r\nInterimInterestDays=20\r\n");
    PreferredValues prefs;
    SavePreferences(ShowPreferences(path()), prefs, path());
    QStringList l = lines();
    // Keys keep their place and spelling; new keys follow a section's own, new sections the old.
    QCOMPARE(l.mid(0, 14),
             (QStringList{"; kept by hand", "[GeneralValues]", "loan=5", "OwnKey=own value", "Interest=8.75",
                          "Term=360", "Payment=786.7", "Month=1", "Federal=22", "State=2.5",
                          "Downpayment=20000", "DefaultCalc=0", "DefaultValueSet=1", "[Somebody]"}));
    QCOMPARE(l.mid(14, 6), (QStringList{"x=1", "[ClosingCosts]", "AppraisalFee=275", "[Escrows]",
                                        "InterimInterestDays=20", "[General Values]"}));
    QCOMPARE(l.size(), 20 + 1 + 3 + 17 + 9);
}

void TestPrefsFile::refusedWrites_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("read-only file") << 0;
    QTest::newRow("folder that cannot be made") << 1;
}

void TestPrefsFile::refusedWrites() {
    QFETCH(int, how);
    std::string target = path();
    const QByteArray before = "[GeneralValues]\nLoan=5\n";
    if (how == 0) {
        write(before);
        QFile::setPermissions(QString::fromStdString(target), QFile::ReadOwner | QFile::ReadGroup);
    } else {
        write(before);
        target += "/QLMR.INI";  // its folder would be the file itself
    }
    PreferredValues prefs;
    try {
        SavePreferences(PrefsSheet{}, prefs, target);
        QFAIL("the write was not refused");
    } catch (const PreferencesWriteError& e) {
        QCOMPARE(QString(e.what()), QString("Unable to write to %1").arg(QString::fromStdString(target)));
    }
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, WriteEscrows(EscrowCounts{}, target));
    QCOMPARE(text(), before);
    QVERIFY(!QFile::exists(QString::fromStdString(path()) + ".new"));
}

void TestPrefsFile::closingCostsAndEscrows() {
    ClosingCostDefaults none = ReadClosingCosts(path());
    QCOMPARE(none.AppraisalFee, 300.0);
    QCOMPARE(none.CreditReport, 42.0);
    QCOMPARE(none.SellerPaid, 0.0);

    write("[GeneralValues]\nLoan=7\n[closingcosts]\ncreditreport=47.5\n");
    ClosingCostDefaults costs = ReadClosingCosts(path());
    QCOMPARE(costs.CreditReport, 47.5);
    costs.SellerPaid = 1234.56;
    WriteClosingCosts(costs, path());
    EscrowCounts counts;
    counts.PropertyTaxMonths = 6;
    WriteEscrows(counts, path());
    QCOMPARE(lines(),
             (QStringList{"[GeneralValues]", "Loan=7", "[closingcosts]", "creditreport=47.5",
                          "AppraisalFee=300", "TaxServiceFee=85", "LendersInspectionFee=0",
                          "TitleInsurance=200", "TitleSearch=100", "EscrowClosingFee=75", "RecordingFee=50",
                          "OtherFees=300", "SellerPaid=1234.56", "[Escrows]", "InterimInterestDays=15",
                          "PropertyTaxMonths=6", "HomeownersFirstYear=12", "HomeownersRenewalMonths=2"}));
    PreferredValues back = ReadPreferredValues(path());
    QCOMPARE(back.ClosingCosts.SellerPaid, 1234.56);
    QCOMPARE(back.Escrows.PropertyTaxMonths, 6);

    write("[ClosingCosts]\nTitleSearch=one hundred\nOtherFees=1e301\n");
    QCOMPARE(ReadClosingCosts(path()).TitleSearch, 100.0);
    QCOMPARE(ReadClosingCosts(path()).OtherFees, 300.0);
}

void TestPrefsFile::programFolderFileStartsTheUsersFile() {
    const QString user = dir->filePath("config/Tallowmark/QLMR"), program = dir->filePath("bin");
    QVERIFY(QDir().mkpath(program));
    QCOMPARE(PreferencesLocation::fileToRead(user, program), user + "/QLMR.INI");  // neither exists

    QFile site(program + "/qlmr.ini");  // any case of the name
    QVERIFY(site.open(QIODevice::WriteOnly));
    site.write("[GeneralValues]\nLoan=5\n");
    site.close();
    site.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(PreferencesLocation::fileToRead(user, program), program + "/qlmr.ini");

    // The first write starts from the program folder's file and makes the user's own.
    QString target = PreferencesLocation::fileToWrite(user, program);
    QCOMPARE(target, user + "/QLMR.INI");
    WriteEscrows(EscrowCounts{}, QFile::encodeName(target).toStdString());
    QCOMPARE(PreferencesLocation::fileToRead(user, program), target);
    PreferredValues p = ReadPreferredValues(QFile::encodeName(target).toStdString());
    QCOMPARE(p.Loan, 5.0);
    QCOMPARE(p.Escrows.InterimInterestDays, 15);
    QCOMPARE(PreferencesLocation::fileToWrite(user, program), target);
}

void TestPrefsFile::specialFileIsIgnored_data() {
    QTest::addColumn<bool>("link");
    QTest::newRow("a pipe") << false;
    QTest::newRow("a link to a pipe") << true;
}

// A pipe named QLMR.INI would block start-up (and --pdf) for ever: reading takes the defaults at
// once, and saving leaves the pipe alone.
void TestPrefsFile::specialFileIsIgnored() {
    QFETCH(bool, link);
    const QByteArray pipe = QFile::encodeName(dir->filePath(link ? "elsewhere" : "QLMR.INI"));
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    if (link)
        QVERIFY(QFile::link(QFile::decodeName(pipe), QString::fromStdString(path())));
    auto read = std::async(std::launch::async, [this] { return ReadPreferredValues(path()); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked reader go, so the test ends with its failure.
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
        QFAIL("reading the preferences blocked on a pipe");
    }
    QCOMPARE(read.get().Loan, 100000.0);
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, WriteEscrows(EscrowCounts{}, path()));
    struct stat st {};
    QCOMPARE(lstat(pipe.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestPrefsFile::homeFolderWithoutHOME_data() {
    QTest::addColumn<QByteArray>("home");  // "-": unset
    QTest::addColumn<QByteArray>("passwordHome");  // "-": no entry in the password database
    QTest::addColumn<bool>("userFolder");  // whether there is one
    QTest::newRow("HOME set") << QByteArray("DIR/set") << QByteArray("DIR/pw") << true;
    QTest::newRow("HOME unset") << QByteArray("-") << QByteArray("DIR/pw") << true;
    QTest::newRow("HOME empty") << QByteArray("") << QByteArray("DIR/pw") << true;
    QTest::newRow("password home /") << QByteArray("-") << QByteArray("/") << false;
    QTest::newRow("password home empty") << QByteArray("") << QByteArray("") << false;
    QTest::newRow("no password entry") << QByteArray("-") << QByteArray("-") << false;
}

// Without HOME, every per-user folder would lie under the filesystem's root ("/.config/..."):
// the password database's home stands in, and without one nothing is read or written there.
void TestPrefsFile::homeFolderWithoutHOME() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, passwordHome);
    QFETCH(bool, userFolder);
    const QByteArray folder = QFile::encodeName(dir->path());
    home.replace("DIR", folder);
    passwordHome.replace("DIR", folder);
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        PreferencesLocation::settleHomeFolder();
        if (!oldConfig.isEmpty())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QFile::decodeName(oldConfig));
    });
    qunsetenv("XDG_CONFIG_HOME");
    if (home == "-")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);

    QCOMPARE(PreferencesLocation::settleHomeFolder(passwordHome == "-" ? nullptr : passwordHome.constData()),
             userFolder);
    if (userFolder) {
        const QByteArray expected = home.isEmpty() || home == "-" ? passwordHome : home;
        QCOMPARE(qgetenv("HOME"), expected);
        QCOMPARE(PreferencesLocation::userFolder(), QFile::decodeName(expected) + "/.config/Tallowmark/QLMR");
        return;
    }
    QCOMPARE(PreferencesLocation::userFolder(), QString());
    QCOMPARE(PreferencesLocation::fileToRead(), std::string());
    QCOMPARE(PreferencesLocation::fileToWrite(), std::string());
    QCOMPARE(ReadPreferredValues(PreferencesLocation::fileToRead()).Loan, 100000.0);
    QVERIFY_THROWS_EXCEPTION(PreferencesWriteError, WriteEscrows(EscrowCounts{}, PreferencesLocation::fileToWrite()));
    QSettings settings("Tallowmark", "QLMR");
    settings.setValue("Links/Home", "https://example.com/");
    settings.sync();
    QCOMPARE(settings.status(), QSettings::AccessError);
    QVERIFY(!QFileInfo::exists("/.config/Tallowmark"));
}

QTEST_APPLESS_MAIN(TestPrefsFile)
#include "tst_prefsfile.moc"
