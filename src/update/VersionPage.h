#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

// The maker's version page and the rules around it, as plain functions: reading its META lines,
// the date and version rules, which addresses may be fetched, and the texts of the update boxes.

// The tag names looked for on the page. An empty name is never matched.
struct InfoTags {
    QString ProductNameTag = "name";
    QString ReadMeTag = "readme";
    QString VersionTag = "version";
    QString DateTag = "date";
    QString AuthorTag = "author";
    QString AuthorEMailTag = "email";
    QString DownloadTag = "url";
    QString RedirectTag = "redirect";
    QString RunParamsTag = "runparams";

    // True when no tag but the e-mail one has a name, so nothing could be learned from a page.
    bool none() const;
};

// What the page says. ProductDate is invalid when the page gives no date or one that does not parse.
struct VersionInfo {
    QString ProductName, ProductReadMe, ProductVersion, ProductDateStr, ProductAuthor, ProductAuthorEMail,
        DownloadURL, RunParams, Redirect;
    QDate ProductDate;
};

// Each line holding "META HTTP-EQUIV" (any case) gives one value: the tag name starts 17
// characters after that text and runs to the next double quote; it must equal a tag name
// exactly. The value starts 9 characters after "CONTENT=" (capitals only) and runs to the next
// double quote. Only the first META tag of a line counts; a later line with the same tag wins.
VersionInfo ReadVersionPage(const QByteArray& page, const InfoTags& tags = {});

// "November 29, 2000" or "nov 29, 2000": the month from the first three letters, the day from
// the two characters before the first ",", the year from the last four. Invalid when any part
// does not make a real date.
QDate ParseProductDate(const QString& text);

enum class VersionFormat { wfivBuildNumber, wfivSimpleString };

// True when `newest` is a later version than `current`. Build numbers compare part by part
// (dot-separated integers; a part that is not a number, and a missing part, count as 0, so "2.1"
// and "2.1.0" are the same version); simple strings compare as text.
bool IsNewerVersion(const QString& current, const QString& newest,
                    VersionFormat format = VersionFormat::wfivBuildNumber);

// Why `url` may not be fetched, or an empty text when it may: only http and https addresses with
// a host, and neither a redirect nor an address a page names (`redirectedFrom`: the address
// that led to it) ever goes from https to http.
QString AddressProblem(const QUrl& url, const QUrl& redirectedFrom = {});
// An address as it may appear in a message: shortened when very long.
QString QuotedAddress(const QUrl& url);

// The file name the download is offered under: the last part of its address's path.
QString DownloadFileName(const QUrl& downloadUrl);

// The save dialog's filters, one pattern each; a name chosen without an extension takes its
// filter's (none for the last, "All files").
QStringList UpdateFileFilters();
QString WithFilterExtension(const QString& path, int filterIndex);

// "1,234 of 5,678 bytes received.", or "1,234 bytes received." when the total is unknown (< 0).
QString BytesReceivedText(qint64 received, qint64 total);
// The percentage the progress bar shows, 0 to 100.
int ProgressPercent(qint64 received, qint64 total);

// "2000-11-29" as "November 29, 2000"; other text as it stands.
QString CompileDateText(const QString& isoDate);
