#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "calculators/CalculatorState.h"
#include "document/DocumentError.h"
#include "document/DocumentText.h"

// Replays the fuzzer's committed seeds (and any findings added beside them) as an ordinary test:
// each text opens (read, then every calculator recalculated) and writes back stably, or is refused
// without changing anything. Where corpus-outcomes/ holds what the program made of a seed (the
// text it writes back after opening it, or the line and reason of its refusal), the outcome must
// stay exactly that.
class TestDocumentCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

namespace {

QString CorpusFolder() {
    return QStringLiteral(QM_SOURCE_DIR "/fuzz/corpus/readdocument");
}

QString OutcomeFile(const QString& seed) {
    return QStringLiteral(QM_SOURCE_DIR "/tests/document/corpus-outcomes/") + QFileInfo(seed).fileName() +
           ".out";
}

std::string Refusal(const DocumentError& e) {
    return "refused at line " + std::to_string(e.line()) + ": " + e.what() + "\n";
}

// Compares with the recorded outcome, when there is one.
void CompareOutcome(const QString& seed, const std::string& outcome) {
    QFile f(OutcomeFile(seed));
    if (!f.exists())
        return;

    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QByteArray::fromStdString(outcome), f.readAll());
}

}  // namespace

void TestDocumentCorpus::replay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("failingLine");  // 0: the text reads; -1: either outcome
    const QMap<QString, int> known = {
        {"samples.qlm", 0},          {"lf-only.qlm", 0},
        {"zero-no-schedule.qlm", 0}, {"blank-placeholder-row.qlm", 0},
        {"bad-line-20.qlm", 20},     {"older-186-lines.qlm", 187},
        {"named-lines.qlm", 0},      {"named-line-from-a-newer-program.qlm", 193},
        {"adjustable-rate.qlm", 0},  {"adjustable-rate-bad-table.qlm", 552},
    };
    const QStringList files = QDir(CorpusFolder()).entryList(QDir::Files, QDir::Name);
    QVERIFY2(files.size() >= known.size(), qPrintable(CorpusFolder()));
    for (const QString& name : known.keys())
        QVERIFY2(QFile::exists(OutcomeFile(name)), qPrintable(name));
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << QDir(CorpusFolder()).filePath(name) << known.value(name, -1);
}

void TestDocumentCorpus::replay() {
    QFETCH(QString, file);
    QFETCH(int, failingLine);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::string text = f.readAll().toStdString();

    CalculatorState state;
    state.date = StartDateOf(2024, 3);
    const std::string before = DocumentText(state);
    try {
        OpenDocumentText(state, text);
    } catch (const DocumentError& e) {
        QVERIFY2(failingLine != 0, e.what());
        if (failingLine > 0)
            QCOMPARE(e.line(), failingLine);
        QCOMPARE(DocumentText(state), before);
        CompareOutcome(file, Refusal(e));
        return;
    }
    QVERIFY2(failingLine <= 0, "the text was read");
    const std::string written = WriteDocument(state);
    CompareOutcome(file, written);
    // What the program wrote itself it writes again, byte for byte. (The seeds an earlier program
    // wrote may hold results their inputs no longer give; opening recalculates them.)
    CalculatorState again;
    OpenDocumentText(again, written);
    QCOMPARE(WriteDocument(again), written);
}

QTEST_APPLESS_MAIN(TestDocumentCorpus)
#include "tst_documentcorpus.moc"
