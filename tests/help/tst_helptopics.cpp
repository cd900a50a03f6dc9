#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The compiled help as the build leaves it: every page the project names is in it, every link
// between pages and every reference of the contents and the index lands on a page and anchor
// that exist, and the glossary holds the terms the calculators link to.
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

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
