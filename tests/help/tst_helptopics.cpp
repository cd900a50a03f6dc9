#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"

#include "calculators/CalculatorState.h"
#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"

// The compiled help as the build leaves it: every page the project names is in it, every link
// between pages and every reference of the contents and the index lands on a page and anchor
// that exist, and the glossary holds the terms the calculators link to. The worked examples show
// what the window shows with the default preferences.
class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPageHasATitle();
    void linksLandOnExistingAnchors();
    void projectReferencesResolve();
    void glossaryTermsAreIndexed_data();
    void glossaryTermsAreIndexed();
    void glossaryDefinesFortyTerms();
    void workedExamplesShowTheWindowsFigures_data();
    void workedExamplesShowTheWindowsFigures();
    void adjustableRateExampleIsThePages();

private:
    QString page(const QString& file) const;
    bool resolves(const QString& from, const QString& ref, QString* why) const;

    QTemporaryDir dir_;
    QHelpEngineCore* engine_ = nullptr;
    QString namespace_;
    QHash<QString, QString> pages_;  // file name -> text
};

void TestHelpTopics::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString qch = QStringLiteral(QM_BUILD_HELP_DIR "/quillmere.qch");
    QVERIFY2(QFile::exists(qch), qPrintable(qch));
    engine_ = new QHelpEngineCore(dir_.filePath("check.qhc"), this);
    engine_->setReadOnly(false);
    engine_->setUsesFilterEngine(true);
    QVERIFY(engine_->setupData());
    QVERIFY2(engine_->registerDocumentation(qch), qPrintable(engine_->error()));
    namespace_ = QHelpEngineCore::namespaceName(qch);
    QCOMPARE(namespace_, QString("org.quillmere.help"));
    for (const QUrl& url : engine_->files(namespace_, QString(), "html"))
        pages_.insert(url.fileName(), QString::fromUtf8(engine_->fileData(url)));
    QVERIFY(pages_.size() >= 13);
}

QString TestHelpTopics::page(const QString& file) const {
    return pages_.value(file);
}

bool TestHelpTopics::resolves(const QString& from, const QString& ref, QString* why) const {
    const qsizetype hash = ref.indexOf('#');
    const QString file = hash < 0 ? ref : ref.left(hash);
    const QString anchor = hash < 0 ? QString() : ref.mid(hash + 1);
    const QString target = file.isEmpty() ? from : file;
    if (!pages_.contains(target)) {
        *why = from + ": no page " + target;
        return false;
    }
    if (!anchor.isEmpty() && !page(target).contains("id=\"" + anchor + "\"")) {
        *why = from + ": no anchor " + ref;
        return false;
    }
    return true;
}

void TestHelpTopics::everyPageHasATitle() {
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        QVERIFY2(QRegularExpression("<title>[^<]+</title>").match(it.value()).hasMatch(),
                 qPrintable(it.key()));
        QVERIFY2(it.value().contains("href=\"style.css\""), qPrintable(it.key()));
    }
    QVERIFY(!engine_->fileData(QUrl("qthelp://org.quillmere.help/doc/style.css")).isEmpty());
}

void TestHelpTopics::linksLandOnExistingAnchors() {
    const QRegularExpression href("href=\"([^\"]+)\"");
    int links = 0;
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        for (const auto& m : href.globalMatch(it.value())) {
            const QString ref = m.captured(1);
            if (ref == "style.css")
                continue;
            QVERIFY2(!ref.contains(':'), qPrintable(it.key() + ": outside link " + ref));
            QString why;
            QVERIFY2(resolves(it.key(), ref, &why), qPrintable(why));
            ++links;
        }
    }
    QVERIFY(links > 100);
}

void TestHelpTopics::projectReferencesResolve() {
    QFile qhp(QStringLiteral(QM_HELP_SOURCE_DIR "/quillmere.qhp"));
    QVERIFY(qhp.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&qhp);
    int sections = 0, keywords = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != u"section" && xml.name() != u"keyword")
            continue;
        (xml.name() == u"section" ? sections : keywords)++;
        QString why;
        QVERIFY2(resolves("quillmere.qhp", xml.attributes().value("ref").toString(), &why), qPrintable(why));
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(sections >= 15);
    QVERIFY(keywords >= 100);
}

void TestHelpTopics::glossaryTermsAreIndexed_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("anchor");
    for (auto [keyword, anchor] : {std::pair{"APR", "apr"},
                                   {"Escrow", "escrow"},
                                   {"PMI", "pmi"},
                                   {"Points", "points"},
                                   {"Loan-to-value ratio (LTV)", "loan-to-value"},
                                   {"Debt-to-income ratio", "debt-to-income-ratio"},
                                   {"Amortization", "amortization"},
                                   {"Prepayment", "prepayment"},
                                   {"Refinancing", "refinancing"},
                                   {"Closing costs", "closing-costs"}})
        QTest::newRow(keyword) << QString(keyword) << QString(anchor);
}

void TestHelpTopics::glossaryTermsAreIndexed() {
    QFETCH(QString, keyword);
    QFETCH(QString, anchor);
    QStringList refs;
    for (const QHelpLink& link : engine_->documentsForKeyword(keyword))
        refs << link.url.fileName() + "#" + link.url.fragment();
    QVERIFY2(refs.contains("glossary.html#" + anchor), qPrintable(refs.join(", ")));
}

void TestHelpTopics::glossaryDefinesFortyTerms() {
    const QRegularExpression term("<dt id=\"([^\"]+)\"");
    QSet<QString> ids;
    for (const auto& m : term.globalMatch(page("glossary.html"))) {
        QVERIFY2(!ids.contains(m.captured(1)), qPrintable(m.captured(1)));
        ids.insert(m.captured(1));
    }
    QVERIFY(ids.size() >= 40);
}

namespace {

// The number a marked text shows: "$1,277.34", "7 %", "($5.00)" and "36" read as 1277.34, 7, -5
// and 36.
double MarkedNumber(QString text) {
    const bool negative = text.contains('(') || text.contains('-');
    text.remove(QRegularExpression("[^0-9.]"));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        qFatal("no number in a marked text");
    return negative ? -value : value;
}

const CalculatorModule* ModuleOfTopic(const QString& topic) {
    for (const CalculatorModule& module : Modules()) {
        if (module.id != CalcId::Menu && topic == module.helpTopic)
            return &module;
    }
    return nullptr;
}

const FieldSpec* FieldOf(const CalculatorModule& module, const QString& name) {
    for (const FieldSpec& entry : module.fields) {
        if (name == entry.name)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// Each worked example of a calculator's topic is a block <div class="example"> whose inputs are
// marked data-input="<field>" and whose results data-field="<field>", by the fields' objectNames.
// From the calculator's sample values, with the default preferences, the marked inputs are typed
// and the calculator recalculated; every marked result is the figure its field then shows.
void TestHelpTopics::workedExamplesShowTheWindowsFigures_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("example");
    const QRegularExpression block("<div class=\"example\">(.*?)</div>",
                                   QRegularExpression::DotMatchesEverythingOption);
    int examples = 0;
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        if (!ModuleOfTopic(it.key()))
            continue;
        int n = 0;
        for (const auto& m : block.globalMatch(it.value())) {
            QTest::addRow("%s #%d", qPrintable(it.key()), ++n) << it.key() << m.captured(1);
            ++examples;
        }
    }
    QVERIFY(examples >= 3);
}

void TestHelpTopics::workedExamplesShowTheWindowsFigures() {
    QFETCH(QString, topic);
    QFETCH(QString, example);
    const CalculatorModule& module = *ModuleOfTopic(topic);
    CalculatorState state;
    state.date = StartDateOf(2024, 3);
    ResetCalculator(state, module.id, ValueSet::Samples);
    const QRegularExpression mark("<(\\w+)[^>]*data-(input|field)=\"(\\w+)\"[^>]*>([^<]*)</\\1>");
    QList<QRegularExpressionMatch> results;
    for (const auto& m : mark.globalMatch(example)) {
        const FieldSpec* entry = FieldOf(module, m.captured(3));
        QVERIFY2(entry, qPrintable(topic + ": no field " + m.captured(3)));
        if (m.captured(2) == "field") {
            results << m;
            continue;
        }
        const StateValue value = entry->value(state);
        if (value.text)
            *value.text = m.captured(4).toStdString();
        else
            QVERIFY2(value.field && value.field->set(MarkedNumber(m.captured(4))), qPrintable(m.captured(3)));
    }
    QVERIFY2(!results.isEmpty(), "the example marks no result");
    RecalculateCalculator(state, module.id);
    QStringList wrong;
    for (const QRegularExpressionMatch& m : results) {
        const MaskedValue* field = FieldOf(module, m.captured(3))->value(state).field;
        QVERIFY2(field, qPrintable(m.captured(3)));
        if (field->blank() || std::fabs(field->value() - MarkedNumber(m.captured(4))) >= 0.005)
            wrong << QString("%1: the topic says %2, the window shows \"%3\"")
                         .arg(m.captured(3), m.captured(4), QString::fromStdString(field->text()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// The worked example of the adjustable-rate topic gives the figures the sheet computes from the
// panel's starting values.
void TestHelpTopics::adjustableRateExampleIsThePages() {
    const QString help = page("adjustable-rate.html");
    QVERIFY(!help.isEmpty());
    CalculatorState state;
    AmortSheet& s = state.amort;
    s.edtMortAmt = 200000;
    s.edtIRate = 6;
    s.edtNumPmts = 360;
    s.cbAdjustable = true;
    const QString rows[] = {"<td>Index stays as typed</td><td>8 %, 8 %, 8 %</td><td>%1</td><td>%2</td>",
                            "<td>Worst case</td><td>8 %, 10 %, 11 %</td><td>%1</td><td>%2</td>",
                            "<td>Best case</td><td>4 %, 2.75 %, 2.75 %</td><td>%1</td><td>%2</td>"};
    for (ArmPath path : {ArmPath::IndexAsTyped, ArmPath::WorstCase, ArmPath::BestCase}) {
        s.cbArmPath = path;
        (void)Recalculate(s, state.prefs);
        const QString row =
            rows[static_cast<int>(path)].arg(QString::fromStdString(s.edtArmFirstChangePmt.text()),
                                             QString::fromStdString(s.edtArmTotalInterest.text()));
        QVERIFY2(help.contains(row), qPrintable(row));
        QVERIFY(help.contains("<b>" + QString::fromStdString(s.edtArmMaxPmt.text()) + "</b>"));
        QVERIFY(help.contains("payment <b>" + QString::number(s.edtArmMaxPmtAt.toInt()) + "</b>"));
    }
    QVERIFY(help.contains("<b>" + QString::fromStdString(s.edtAmortPayment.text()) + "</b>"));
    QVERIFY(help.contains("<b>" + QString::fromStdString(s.grdAmortization[59][7]) + "</b>"));
    s.cbArmPath = ArmPath::IndexAsTyped;
    (void)Recalculate(s, state.prefs);
    const QRegularExpressionMatch m =
        QRegularExpression("costs (\\$[0-9,.]+) more .* fixed \\((\\$[0-9,.]+)\\)")
            .match(QString::fromStdString(s.lblArmSentence));
    QVERIFY2(m.hasMatch(), s.lblArmSentence.c_str());
    QVERIFY(help.contains("<b>" + m.captured(2) + "</b>"));
    QVERIFY(help.contains("costs " + m.captured(1) + " more"));
}

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
