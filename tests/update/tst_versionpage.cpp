/*
 * Exercises the helpers behind an update check by calling them directly on in-memory values:
 * reading META tags from a page, parsing dates, comparing versions, judging addresses, and
 * building file names and progress texts. Table-driven checks come in pairs. Qt Test runs the slot
 * ending in _data first to fill a table, then runs the slot of the same base name once per row,
 * where QFETCH pulls each column out by name. The column names and types in the two halves must
 * therefore agree.
 */
#include <QTest>

#include "update/VersionPage.h"

// Qt Test finds the checks through the meta-object, so they must stay private slots. A slot whose
// name ends in _data is used as a table and not run as a check.
class TestVersionPage : public QObject {
    Q_OBJECT
private slots:
    void readsEveryTag();
    void metaLine_data();
    void metaLine();
    void productDate_data();
    void productDate();
    void newerVersion_data();
    void newerVersion();
    void addressRules_data();
    void addressRules();
    void saveNames_data();
    void saveNames();
    void progressTexts();
};

// Every tag carries a different value, so a value landing in the wrong field makes a comparison
// fail. The lines end in CRLF, which must not disturb the reading.
void TestVersionPage::readsEveryTag() {
    const QByteArray page =
        "<html><head>\r\n"
        "<META HTTP-EQUIV=\"name\" CONTENT=\"Quillmere\">\r\n"
        "<META HTTP-EQUIV=\"readme\" CONTENT=\"http://example.test/readme.txt\">\r\n"
        "<META HTTP-EQUIV=\"version\" CONTENT=\"2.1.0\">\r\n"
        "<META HTTP-EQUIV=\"date\" CONTENT=\"Nov 29, 2000\">\r\n"
        "<META HTTP-EQUIV=\"author\" CONTENT=\"Tallowmark Software\">\r\n"
        "<META HTTP-EQUIV=\"email\" CONTENT=\"support@example.test\">\r\n"
        "<META HTTP-EQUIV=\"url\" CONTENT=\"http://example.test/q.deb\">\r\n"
        "<META HTTP-EQUIV=\"runparams\" CONTENT=\"/S\">\r\n"
        "</head></html>\r\n";
    const VersionInfo info = ReadVersionPage(page);
    QCOMPARE(info.ProductName, "Quillmere");
    QCOMPARE(info.ProductReadMe, "http://example.test/readme.txt");
    QCOMPARE(info.ProductVersion, "2.1.0");
    QCOMPARE(info.ProductDateStr, "Nov 29, 2000");
    // The date is expected twice: as the text found on the page, and parsed into a QDate.
    QCOMPARE(info.ProductDate, QDate(2000, 11, 29));
    QCOMPARE(info.ProductAuthor, "Tallowmark Software");
    QCOMPARE(info.ProductAuthorEMail, "support@example.test");
    QCOMPARE(info.DownloadURL, "http://example.test/q.deb");
    QCOMPARE(info.RunParams, "/S");
    // The page has no redirect tag, so this field must stay empty.
    QVERIFY(info.Redirect.isEmpty());
}

// An expected version of "" means that the tag must not be picked up.
void TestVersionPage::metaLine_data() {
    // Rows wrap the page in QByteArray because Qt Test stores a bare literal as a QString, which
    // would not match this column's type.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("version");
    QTest::newRow("as published") << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=\"2.0.10\">")
                                  << "2.0.10";
    // Together with the next row this pins down that CONTENT= is matched by case, while META
    // HTTP-EQUIV is not.
    QTest::newRow("all lower case: content= is not found")
        << QByteArray("<meta http-equiv=\"version\" content=\"2.0.10\">") << "";
    QTest::newRow("lower case but CONTENT= in capitals")
        << QByteArray("<meta http-equiv=\"version\" CONTENT=\"2.0.10\">") << "2.0.10";
    QTest::newRow("tag name in another case")
        << QByteArray("<META HTTP-EQUIV=\"Version\" CONTENT=\"2.1\">") << "";
    // The name tag comes first, so the version tag behind it on the same line is ignored.
    QTest::newRow("only the first tag of a line")
        << QByteArray("<META HTTP-EQUIV=\"name\" CONTENT=\"Q\"><META HTTP-EQUIV=\"version\" CONTENT=\"2.1\">")
        << "";
    QTest::newRow("blank before the equals sign moves the name")
        << QByteArray("<META HTTP-EQUIV = \"version\" CONTENT=\"2.1\">") << "";
    QTest::newRow("text before the tag")
        << QByteArray("  x <META HTTP-EQUIV=\"version\" CONTENT=\"3\">") << "3";
    // An unterminated value is dropped entirely; the partial 2.1 must not be returned.
    QTest::newRow("no closing quote") << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=\"2.1") << "";
    // The input stops right where a tag name would follow, so reading on from there must cope with
    // having no characters left.
    QTest::newRow("ends at the offsets") << QByteArray("META HTTP-EQUIV") << "";
    QTest::newRow("a later line wins")
        << QByteArray(
               "<META HTTP-EQUIV=\"version\" CONTENT=\"1\">\n<META HTTP-EQUIV=\"version\" CONTENT=\"2\">")
        << "2";
    QTest::newRow("empty value") << QByteArray("<META HTTP-EQUIV=\"version\" CONTENT=\"\">") << "";
}

void TestVersionPage::metaLine() {
    QFETCH(QByteArray, page);
    QFETCH(QString, version);
    QCOMPARE(ReadVersionPage(page).ProductVersion, version);
}

// An invalid QDate is the expected answer for text that cannot be parsed.
void TestVersionPage::productDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("long month") << "November 29, 2000" << QDate(2000, 11, 29);
    QTest::newRow("short month") << "Nov 29, 2000" << QDate(2000, 11, 29);
    QTest::newRow("lower case, one-digit day") << "jan 1, 2001" << QDate(2001, 1, 1);
    QTest::newRow("unknown month") << "Foo 29, 2000" << QDate();
    // In a joined list such as JanFeb, a search ignoring case would find "anF" starting at the
    // second letter. The month must match a whole abbreviation instead.
    QTest::newRow("letters across two months") << "Anf 29, 2000" << QDate();
    // The text is well formed, but the day does not exist. It must not roll over into March.
    QTest::newRow("no such day") << "Feb 30, 2001" << QDate();
    QTest::newRow("no comma") << "Nov 29 2000" << QDate();
    QTest::newRow("year not a number") << "Nov 29, 20x0" << QDate();
    QTest::newRow("too short") << "Nov" << QDate();
}

void TestVersionPage::productDate() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ParseProductDate(text), date);
}

void TestVersionPage::newerVersion_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<bool>("simpleString");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "2.0.03"
                          << "2.0.03" << false << false;
    // Parts compare as numbers: 03 is 3, and 10 is greater.
    QTest::newRow("later build") << "2.0.03"
                                 << "2.0.10" << false << true;
    // The second part decides, 1 against 0, so the missing third part does not matter.
    QTest::newRow("later minor") << "2.0.03"
                                 << "2.1" << false << true;
    QTest::newRow("earlier build") << "2.0.03"
                                   << "2.0.02" << false << false;
    // Missing parts count as 0, so this compares 2.0.3 with 2.0.0.
    QTest::newRow("newest has fewer parts") << "2.0.03"
                                            << "2" << false << false;
    QTest::newRow("trailing zero part") << "2.1.0"
                                        << "2.1" << false << false;
    QTest::newRow("current has fewer parts, same") << "2.1"
                                                   << "2.1.0" << false << false;
    QTest::newRow("current has fewer parts, newer") << "2.0"
                                                    << "2.0.1" << false << true;
    QTest::newRow("part that is no number counts 0") << "2.0"
                                                     << "2.x" << false << false;
    QTest::newRow("no version on the page") << "2.0.03"
                                            << "" << false << false;
    // Twenty nines do not fit in 64 bits. The part becomes 0, which is less than 2.
    QTest::newRow("beyond any integer counts 0") << "2"
                                                 << "99999999999999999999" << false << false;
    // As text, the first difference is '1' against '0' in the fifth character, so 2.0.1 sorts
    // after 2.0.03 although 1 is less than 3.
    QTest::newRow("text order, after") << "2.0.03"
                                       << "2.0.1" << true << true;
    // As text '1' sorts before '2', so 10 is not newer here; by number it would be.
    QTest::newRow("text order, before") << "2.0.03"
                                        << "10" << true << false;
}

void TestVersionPage::newerVersion() {
    QFETCH(QString, current);
    QFETCH(QString, newest);
    QFETCH(bool, simpleString);
    QFETCH(bool, newer);
    QCOMPARE(IsNewerVersion(current, newest,
                            simpleString ? VersionFormat::wfivSimpleString : VersionFormat::wfivBuildNumber),
             newer);
}

void TestVersionPage::addressRules_data() {
    QTest::addColumn<QString>("address");
    // The address that led to this one; empty when there is none.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("problem");  // a part of the message; empty when allowed
    QTest::newRow("http") << "http://example.test/v.html"
                          << ""
                          << "";
    QTest::newRow("https") << "https://example.test/v.html"
                           << ""
                           << "";
    QTest::newRow("scheme in capitals") << "HTTP://example.test/v.html"
                                        << ""
                                        << "";
    QTest::newRow("http to https") << "https://example.test/"
                                   << "http://example.test/"
                                   << "";
    QTest::newRow("https to https") << "https://b.test/"
                                    << "https://a.test/"
                                    << "";
    // Moving from https down to http is refused, while the opposite direction is allowed above.
    QTest::newRow("https to http") << "http://example.test/"
                                   << "https://example.test/"
                                   << "from https";
    QTest::newRow("file") << "file:///etc/passwd"
                          << ""
                          << "not an http or https";
    QTest::newRow("data") << "data:text/html,<b>x</b>"
                          << ""
                          << "not an http or https";
    QTest::newRow("qrc") << "qrc:/update.html"
                         << ""
                         << "not an http or https";
    QTest::newRow("ftp") << "ftp://example.test/q.deb"
                         << ""
                         << "not an http or https";
    QTest::newRow("no server") << "http:///q.deb"
                               << ""
                               << "names no server";
    // Without a scheme the address is reported as not valid, not as having the wrong scheme.
    QTest::newRow("relative") << "q.deb"
                              << ""
                              << "not a valid";
    QTest::newRow("empty") << ""
                           << ""
                           << "not a valid";
}

void TestVersionPage::addressRules() {
    QFETCH(QString, address);
    QFETCH(QString, from);
    QFETCH(QString, problem);
    const QString found = AddressProblem(QUrl(address), QUrl(from));
    // An empty problem needs its own branch: every string contains the empty string, so the check
    // below would pass even for an address wrongly refused.
    if (problem.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

void TestVersionPage::saveNames_data() {
    QTest::addColumn<QString>("chosen");
    // Index of the chosen entry in the file filter list.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("package") << "/tmp/update" << 0 << "/tmp/update.deb";
    QTest::newRow("tarball") << "/tmp/update" << 1 << "/tmp/update.tar.gz";
    QTest::newRow("zip") << "/tmp/update" << 2 << "/tmp/update.zip";
    QTest::newRow("all files") << "/tmp/update" << 3 << "/tmp/update";
    // An extension already typed is kept, even when it differs from the filter's.
    QTest::newRow("has an extension") << "/tmp/update.bin" << 0 << "/tmp/update.bin";
    // Only the file name may be searched for a dot; the one in a.b must not count as an extension.
    QTest::newRow("dot in the folder only") << "/tmp/a.b/update" << 2 << "/tmp/a.b/update.zip";
}

void TestVersionPage::saveNames() {
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, saved);
    QCOMPARE(WithFilterExtension(chosen, filter), saved);
    // The table uses indexes 0 to 3, so a change to the filter list calls for a change to its
    // rows.
    QCOMPARE(UpdateFileFilters().size(), 4);
}

void TestVersionPage::progressTexts() {
    // The total exceeds 32 bits, so both the counting and the formatting need a 64-bit type.
    QCOMPARE(BytesReceivedText(1234567, 9876543210), "1,234,567 of 9,876,543,210 bytes received.");
    QCOMPARE(BytesReceivedText(0, 0), "0 of 0 bytes received.");
    // A total of -1 means the size is unknown, and the text then leaves it out.
    QCOMPARE(BytesReceivedText(999, -1), "999 bytes received.");
    QCOMPARE(ProgressPercent(50, 200), 25);
    QCOMPARE(ProgressPercent(5, -1), 0);
    // 300 of 200 would be 150 percent; the result is capped at 100.
    QCOMPARE(ProgressPercent(300, 200), 100);
    // The query is not part of the file name. The next check covers a path without any name, which
    // falls back to "update".
    QCOMPARE(DownloadFileName(QUrl("http://example.test/files/quillmere-2.1.deb?x=1")), "quillmere-2.1.deb");
    QCOMPARE(DownloadFileName(QUrl("http://example.test/")), "update");
    QCOMPARE(CompileDateText("2000-11-29"), "November 29, 2000");
    // The day loses its leading zero: 05 becomes 5.
    QCOMPARE(CompileDateText("2024-01-05"), "January 5, 2024");
}

// Supplies a main function that creates no application object. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestVersionPage)
#include "tst_versionpage.moc"
