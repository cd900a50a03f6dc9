#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "app/CommandLine.h"
#include "core/BuildInfo.h"

// The command line: what each form asks for, what the program prints and exits with, and the
// manual page that describes it.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
    void manPageRendersAndNamesEveryOption();
};

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("detail");  // the document, the PDF request or the error
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << Action::Window << "";
    QTest::newRow("a document") << QStringList{"house.qlm"} << Action::Window << here + "/house.qlm";
    QTest::newRow("a document that looks like an option, after --")
        << QStringList{"--", "-odd.qlm"} << Action::Window << here + "/-odd.qlm";
    QTest::newRow("Qt's own options pass through")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "/d/a.qlm"} << Action::Window
        << "/d/a.qlm";
    QTest::newRow("help") << QStringList{"--help"} << Action::Help << "";
    QTest::newRow("help, short") << QStringList{"-h", "x.qlm"} << Action::Help << "";
    QTest::newRow("version") << QStringList{"--version"} << Action::Version << "";
    QTest::newRow("version, short") << QStringList{"-v"} << Action::Version << "";
    QTest::newRow("pdf") << QStringList{"--pdf", "Amort", "a.qlm", "a.pdf"} << Action::Pdf
                         << "Amort|a.qlm|a.pdf|";
    QTest::newRow("pdf on A4, options last")
        << QStringList{"--pdf", "ls", "a.qlm", "a.pdf", "--page-size", "A4"} << Action::Pdf
        << "ls|a.qlm|a.pdf|A4";
    QTest::newRow("pdf, options first") << QStringList{"--page-size=Letter", "--pdf=HSP", "a.qlm", "a.pdf"}
                                        << Action::Pdf << "HSP|a.qlm|a.pdf|Letter";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Refused << "Unknown option 'bogus'.";
    QTest::newRow("unknown single-dash option")
        << QStringList{"-x", "a.qlm"} << Action::Refused << "Unknown option 'x'.";
    QTest::newRow("pdf without its output") << QStringList{"--pdf", "MQ", "a.qlm"} << Action::Refused
                                            << "expected a page, a document and an output file";
    QTest::newRow("pdf without anything")
        << QStringList{"--pdf"} << Action::Refused << "Missing value after '--pdf'.";
    QTest::newRow("page size without pdf")
        << QStringList{"--page-size", "A4", "a.qlm"} << Action::Refused << "--page-size belongs to --pdf";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, args);
    QFETCH(Action, action);
    QFETCH(QString, detail);
    const CommandLine c = CommandLine::Parse(QStringList{"/usr/bin/quillmere"} + args);
    QCOMPARE(c.action, action);
    switch (action) {
        case Action::Window:
            QCOMPARE(c.document, detail);
            break;
        case Action::Pdf:
            QCOMPARE(QStringList({c.pdf.page, c.pdf.document, c.pdf.output, c.pdf.pageSize}).join('|'),
                     detail);
            break;
        case Action::Refused:
            QCOMPARE(c.error, detail);
            break;
        default:
            break;
    }
}

void TestCommandLine::programAnswersWithoutAWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");  // a part of stdout, or empty when it must be empty
    QTest::addColumn<QString>("err");  // likewise for stderr
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quillmere [options]"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QString("Quillmere %1\n").arg(BuildInfo::Version) << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "a.qlm"} << 2 << ""
                                    << "quillmere: Unknown option 'frobnicate'.\nTry 'quillmere --help'";
    QTest::newRow("pdf of an unknown page") << QStringList{"--pdf", "Nope", "a.qlm", "a.pdf"} << 2 << ""
                                            << "quillmere: unknown page \"Nope\"";
}

void TestCommandLine::programAnswersWithoutAWindow() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess p;
    // No display at all: none of these may need one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    p.setProcessEnvironment(env);
    p.start(QM_PROGRAM, args);
    QVERIFY(p.waitForFinished(30000));
    const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
}

void TestCommandLine::manPageRendersAndNamesEveryOption() {
    QVERIFY2(QFile::exists(QM_MAN_PAGE), QM_MAN_PAGE);
    const QString man = QStandardPaths::findExecutable("man");
    if (man.isEmpty())
        QSKIP("man is not installed");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MANWIDTH", "80");
    env.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(env);
    p.start(man, {"--warnings", "-E", "UTF-8", "-l", QM_MAN_PAGE});
    QVERIFY(p.waitForFinished(30000));
    const QString page = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    for (const char* section :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "ENVIRONMENT"})
        QVERIFY2(page.contains(QString("\n%1\n").arg(section)), section);
    QVERIFY(page.contains(BuildInfo::Version));
    // Every option --help lists is described in the page.
    const QString help = CommandLine::HelpText();
    int options = 0;
    const QRegularExpression longName("^\\s+(?:-\\w, )?(--[a-z-]+)");
    for (const QString& line : help.split('\n')) {
        const QRegularExpressionMatch m = longName.match(line);
        if (!m.hasMatch())
            continue;
        QVERIFY2(page.contains(m.captured(1)), qPrintable(m.captured(1)));
        ++options;
    }
    QCOMPARE(options, 4);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
