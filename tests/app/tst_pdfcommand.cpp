#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/Startup.h"
#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "widgets/MessageSink.h"
#include "document/DocumentText.h"
#include "printing/PdfCommand.h"

// `quillmere --pdf`: run through the program's own start-up in a child process, it writes the
// report of a document's page without a window, or fails with a message and no output.
class TestPdfCommand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writesThePagesReport_data();
    void writesThePagesReport();
    void refusesWithAMessageAndNoOutput_data();
    void refusesWithAMessageAndNoOutput();
    void aFailureLeavesAnOldFileAlone();
    void targetMustBeARegularFileOtherThanTheDocument_data();
    void targetMustBeARegularFileOtherThanTheDocument();
    void aPipeForPreferencesDoesNotBlock();
    void noFontIsAFailure();

private:
    struct Result {
        int code;
        QString errors;
    };
    // `environment`: the child's, when not the test's own.
    Result run(const QStringList& args, const QProcessEnvironment& environment = {});
    QTemporaryDir dir;
    QString document;
};

namespace {

struct Quiet : MessageSink {
    void showInformation(const std::string&) override {}
};

QString Tool(const QString& tool, const QString& path) {
    QProcess p;
    const QStringList args = tool == "pdftotext"   ? QStringList{"-layout", path, "-"}
                             : tool == "pdfimages" ? QStringList{"-list", path}
                                                   : QStringList{path};
    p.start(tool, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

void TestPdfCommand::initTestCase() {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    Quiet quiet;
    ResetAllToSamples(s);
    document = dir.filePath("house.qlm");
    QFile f(document);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(WriteDocument(s)));
}

TestPdfCommand::Result TestPdfCommand::run(const QStringList& args, const QProcessEnvironment& environment) {
    QProcess p;
    if (!environment.isEmpty())
        p.setProcessEnvironment(environment);
    p.start(QCoreApplication::applicationFilePath(), QStringList{"--pdf"} + args);
    if (!p.waitForFinished(60000))
        return {-1, "timed out"};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

void TestPdfCommand::writesThePagesReport_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("charts");  // the page's chart, as the window's print carries it
    QTest::newRow("Amort") << QStringList{"Amort"} << "Loan Amortization Schedule"
                           << "(letter)" << 1;
    QTest::newRow("AmortAnnual on A4")
        << QStringList{"AmortAnnual", "--page-size", "A4"} << "Annual Amortization Schedule"
        << "(A4)" << 1;
    QTest::newRow("LS") << QStringList{"LS"} << "Chart of Monthly Payments"
                        << "(letter)" << 0;
    QTest::newRow("ECC") << QStringList{"ECC"} << "Estimated Closing Costs"
                         << "(letter)" << 0;
    QTest::newRow("HSP") << QStringList{"HSP"} << "Home Seller's Proceeds"
                         << "(letter)" << 0;
    QTest::newRow("RC") << QStringList{"RC"} << "Refinancing"
                        << "(letter)" << 1;
    QTest::newRow("RVB") << QStringList{"RVB"} << "Rent"
                         << "(letter)" << 1;
    QTest::newRow("PPC") << QStringList{"PPC"} << "Prepayment"
                         << "(letter)" << 1;
}

void TestPdfCommand::writesThePagesReport() {
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    QFETCH(QString, paper);
    const QString out = dir.filePath(QString(QTest::currentDataTag()) + ".pdf");
    QStringList full{args[0], document, out};
    full += args.mid(1);
    const Result r = run(full);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors));
    QVERIFY(Tool("pdftotext", out).contains(title));
    QVERIFY(Tool("pdfinfo", out).contains(paper));
    QFETCH(int, charts);
    // pdfimages lists two lines of headings, then one line per image.
    QCOMPARE(Tool("pdfimages", out).split('\n', Qt::SkipEmptyParts).size() - 2, charts);
}

void TestPdfCommand::refusesWithAMessageAndNoOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString out = "OUT";
    QTest::newRow("quick calculators") << QStringList{"QC", "DOC", out} << int(PdfExit::NothingToPrint)
                                       << "the page QC has nothing to print";
    QTest::newRow("main menu") << QStringList{"Menu", "DOC", out} << int(PdfExit::NothingToPrint)
                               << "the page Menu has nothing to print";
    QTest::newRow("unknown page") << QStringList{"Mortgage", "DOC", out} << int(PdfExit::Usage)
                                  << "unknown page \"Mortgage\"";
    QTest::newRow("missing output") << QStringList{"MQ", "DOC"} << int(PdfExit::Usage)
                                    << "expected a page, a document and an output file";
    QTest::newRow("bad paper") << QStringList{"MQ", "DOC", out, "--page-size", "B5"} << int(PdfExit::Usage)
                               << "unknown page size \"B5\"";
    QTest::newRow("missing document")
        << QStringList{"MQ", "none.qlm", out} << int(PdfExit::BadDocument) << "the file does not exist";
    QTest::newRow("not a document") << QStringList{"MQ", "BAD", out} << int(PdfExit::BadDocument)
                                    << "cannot open";
    QTest::newRow("output is a folder")
        << QStringList{"MQ", "DOC", "."} << int(PdfExit::NotWritten) << "a folder of that name is in the way";
}

void TestPdfCommand::refusesWithAMessageAndNoOutput() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString bad = dir.filePath("bad.qlm");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a calculator document\r\n");
    f.close();
    const QString out = dir.filePath("refused.pdf");
    for (QString& a : args)
        a = a == "DOC" ? document : a == "BAD" ? bad : a == "OUT" ? out : a == "." ? dir.path() : a;
    const Result r = run(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.errors.contains(message), qPrintable(r.errors));
    QVERIFY(!QFile::exists(out));
}

void TestPdfCommand::aFailureLeavesAnOldFileAlone() {
    const QString out = dir.filePath("old.pdf");
    QFile f(out);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QCOMPARE(run({"MQ", dir.filePath("none.qlm"), out}).code, int(PdfExit::BadDocument));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

void TestPdfCommand::targetMustBeARegularFileOtherThanTheDocument_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a pipe") << "pipe"
                            << "it is not a regular file";
    QTest::newRow("a device node") << "device"
                                   << "it is not a regular file";
    QTest::newRow("a link to a pipe") << "link to pipe"
                                      << "it is not a regular file";
    QTest::newRow("the document itself") << "document"
                                         << "it is the document itself";
    QTest::newRow("the document by another path") << "other path"
                                                  << "it is the document itself";
    QTest::newRow("a link to the document") << "link to document"
                                            << "it is the document itself";
    QTest::newRow("a hard link to the document") << "hard link"
                                                 << "it is the document itself";
    QTest::newRow("a link to a regular file") << "link to file" << QString();
}

void TestPdfCommand::targetMustBeARegularFileOtherThanTheDocument() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir here;
    const QString doc = here.filePath("house.qlm");
    QVERIFY(QFile::copy(document, doc));
    const QByteArray before = [&] {
        QFile f(doc);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString special = here.filePath("special"), file = here.filePath("file.pdf");
    QString out = here.filePath("out.pdf");
    const QByteArray name = QFile::encodeName(kind.startsWith("link") ? special : out);
    if (kind.endsWith("pipe")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == "device") {
        if (mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
    } else if (kind == "document") {
        out = doc;
    } else if (kind == "other path") {
        QVERIFY(QDir::setCurrent(here.path()));
        out = "./../" + QFileInfo(here.path()).fileName() + "/house.qlm";
    } else if (kind == "hard link") {
        QCOMPARE(::link(QFile::encodeName(doc).constData(), name.constData()), 0);
    }
    if (kind == "link to pipe")
        QVERIFY(QFile::link(special, out));
    else if (kind == "link to document")
        QVERIFY(QFile::link(doc, out));
    else if (kind == "link to file")
        QVERIFY(QFile::link(file, out));

    const Result r = run({"MQ", doc, out});
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QFileInfo target(out);
    if (message.isEmpty()) {
        QCOMPARE(r.code, 0);
        QVERIFY(target.isSymLink());
        QVERIFY(Tool("pdftotext", file).contains("Mortgage Qualifier"));
    } else {
        QCOMPARE(r.code, int(PdfExit::NotWritten));
        QVERIFY2(r.errors.contains(message), qPrintable(r.errors));
        struct stat st {};
        if (kind.endsWith("pipe"))
            QVERIFY(lstat(name.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        else if (kind == "device")
            QVERIFY(lstat(name.constData(), &st) == 0 && S_ISCHR(st.st_mode));
    }
    QFile f(doc);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// A pipe where the preferences file belongs is passed over with a message, not waited on.
void TestPdfCommand::aPipeForPreferencesDoesNotBlock() {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tallowmark/QLMR";
    QVERIFY(QDir().mkpath(folder));
    const QByteArray pipe = QFile::encodeName(folder + "/QLMR.INI");
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    const Result r = run({"MQ", document, dir.filePath("with-pipe.pdf")});
    QFile::remove(QFile::decodeName(pipe));
    QCOMPARE(r.code, 0);
    QVERIFY2(r.errors.contains("is not a regular file; it is ignored and the defaults are used"),
             qPrintable(r.errors));
}

// With no font at all the report would be all black boxes: refused, with no output.
void TestPdfCommand::noFontIsAFailure() {
    const QString config = dir.filePath("no-fonts.conf");
    QFile f(config);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>" +
            QFile::encodeName(dir.filePath("font-cache")) + "</cachedir></fontconfig>\n");
    f.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", config);
    const QString out = dir.filePath("no-fonts.pdf");
    const Result r = run({"MQ", document, out}, environment);
    QCOMPARE(r.code, int(PdfExit::NotWritten));
    QVERIFY2(r.errors.contains("no font is installed to draw the report with"), qPrintable(r.errors));
    QVERIFY(!QFile::exists(out));
}

// The child runs the program's start-up itself, so the command is tested where it is dispatched.
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--pdf") == 0)
        return RunQuillmere(argc, argv);
    QCoreApplication app(argc, argv);
    TestPdfCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pdfcommand.moc"
