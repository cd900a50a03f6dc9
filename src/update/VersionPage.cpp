#include "update/VersionPage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/NumberText.h"

namespace {

// The text from `start` to the next double quote; nothing when no quote follows.
std::optional<QByteArray> QuotedFrom(const QByteArray& line, qsizetype start) {
    if (start > line.size())
        return std::nullopt;
    const qsizetype end = line.indexOf('"', start);
    if (end < 0)
        return std::nullopt;
    return line.mid(start, end - start);
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

long long PartValue(QStringView part) {
    bool ok = false;
    const long long value = part.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

const QStringList FilterExtensions = {".deb", ".tar.gz", ".zip", ""};

}  // namespace

bool InfoTags::none() const {
    for (const QString* name : {&ProductNameTag, &ReadMeTag, &VersionTag, &DateTag, &AuthorTag, &DownloadTag,
                                &RedirectTag, &RunParamsTag})
        if (!name->isEmpty())
            return false;
    return true;
}

VersionInfo ReadVersionPage(const QByteArray& page, const InfoTags& tags) {
    VersionInfo info;
    const std::pair<const QString*, QString*> fields[] = {
        {&tags.ProductNameTag, &info.ProductName}, {&tags.ReadMeTag, &info.ProductReadMe},
        {&tags.VersionTag, &info.ProductVersion},  {&tags.DateTag, &info.ProductDateStr},
        {&tags.AuthorTag, &info.ProductAuthor},    {&tags.AuthorEMailTag, &info.ProductAuthorEMail},
        {&tags.DownloadTag, &info.DownloadURL},    {&tags.RedirectTag, &info.Redirect},
        {&tags.RunParamsTag, &info.RunParams},
    };
    for (const QByteArray& line : page.split('\n')) {
        const qsizetype meta = line.toUpper().indexOf("META HTTP-EQUIV");
        if (meta < 0)
            continue;
        const auto name = QuotedFrom(line, meta + 17);
        const qsizetype content = line.indexOf("CONTENT=", meta);
        if (!name || content < 0)
            continue;
        const auto value = QuotedFrom(line, content + 9);
        if (!value)
            continue;
        const QString tag = QString::fromUtf8(*name);
        for (const auto& [tagName, field] : fields)
            if (!tagName->isEmpty() && *tagName == tag)
                *field = QString::fromUtf8(*value);
    }
    if (!info.ProductDateStr.isEmpty())
        info.ProductDate = ParseProductDate(info.ProductDateStr);
    return info;
}

QDate ParseProductDate(const QString& text) {
    static const QString months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    const QString date = text.trimmed();
    if (date.size() < 4)
        return {};
    const qsizetype at = months.indexOf(date.left(3).toUpper());
    const qsizetype comma = date.indexOf(',');
    if (at < 0 || at % 3 != 0 || comma < 2)
        return {};
    const QString day = date.mid(comma - 2, 2).trimmed();
    const QString year = date.right(4);
    if (!AllDigits(day) || !AllDigits(year))
        return {};
    const QDate result(year.toInt(), int(at / 3) + 1, day.toInt());
    return result.isValid() ? result : QDate();
}

bool IsNewerVersion(const QString& current, const QString& newest, VersionFormat format) {
    if (format == VersionFormat::wfivSimpleString)
        return QString::compare(newest, current) > 0;
    const QStringList a = current.split('.'), b = newest.split('.');
    for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k) {
        const long long x = k < a.size() ? PartValue(a[k]) : 0;
        const long long y = k < b.size() ? PartValue(b[k]) : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

QString QuotedAddress(const QUrl& url) {
    constexpr qsizetype shown = 120;
    QString text = url.toDisplayString();
    if (text.size() > shown)
        text = text.left(shown) + "...";
    return '"' + text + '"';
}

QString AddressProblem(const QUrl& url, const QUrl& redirectedFrom) {
    if (!url.isValid() || url.isRelative())
        return QString("The address %1 is not a valid web address").arg(QuotedAddress(url));
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https")
        return QString("The address %1 is not an http or https address").arg(QuotedAddress(url));
    if (url.host().isEmpty())
        return QString("The address %1 names no server").arg(QuotedAddress(url));
    if (redirectedFrom.scheme().toLower() == "https" && scheme == "http")
        return QString("A redirect or link from https to the plain http address %1 was refused")
            .arg(QuotedAddress(url));
    return {};
}

QString DownloadFileName(const QUrl& downloadUrl) {
    const QString name = downloadUrl.fileName(QUrl::PrettyDecoded);
    return name.isEmpty() || name == "." || name == ".." ? QString("update") : name;
}

QStringList UpdateFileFilters() {
    return {"Debian package (*.deb)", "Tarball (*.tar.gz)", "Zip archive (*.zip)", "All files (*)"};
}

QString WithFilterExtension(const QString& path, int filterIndex) {
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    if (name.isEmpty() || name.contains('.') || filterIndex < 0 || filterIndex >= FilterExtensions.size())
        return path;
    return path + FilterExtensions[filterIndex];
}

QString BytesReceivedText(qint64 received, qint64 total) {
    auto grouped = [](qint64 n) { return QString::fromStdString(NumberForm(double(n), 0, 15)); };
    if (total < 0)
        return QString("%1 bytes received.").arg(grouped(received));
    return QString("%1 of %2 bytes received.").arg(grouped(received), grouped(total));
}

int ProgressPercent(qint64 received, qint64 total) {
    if (total <= 0)
        return 0;
    return int(std::clamp<qint64>(received * 100 / total, 0, 100));
}

QString CompileDateText(const QString& isoDate) {
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return isoDate;
    return QString("%1 %2, %3")
        .arg(QString::fromUtf8(LongMonthNames[size_t(date.month() - 1)].data(),
                               qsizetype(LongMonthNames[size_t(date.month() - 1)].size())))
        .arg(date.day())
        .arg(date.year());
}
