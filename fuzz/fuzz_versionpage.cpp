// libFuzzer target for the version page: the input is the page's bytes. Every value read stops
// before a double quote and a line end, a date read back gives itself, no version is newer than
// itself and no two are newer than each other, and an address that passes the rules is a web
// address with a server. Anything else, an exception or a sanitizer report is a finding.
#include <cstdint>
#include <cstdlib>

#include "update/VersionPage.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(data), qsizetype(size));
    const VersionInfo info = ReadVersionPage(page);
    const QString values[] = {info.ProductName,    info.ProductReadMe, info.ProductVersion,
                              info.ProductDateStr, info.ProductAuthor, info.ProductAuthorEMail,
                              info.DownloadURL,    info.RunParams,     info.Redirect};
    for (const QString& value : values) {
        Require(!value.contains('"') && !value.contains('\n'));
        Require(!IsNewerVersion(value, value));
        Require(!(IsNewerVersion(value, info.ProductVersion) && IsNewerVersion(info.ProductVersion, value)));
    }
    Require(!info.ProductDate.isValid() || ParseProductDate(info.ProductDateStr) == info.ProductDate);
    for (const QString& address : {info.DownloadURL, info.Redirect, info.ProductReadMe}) {
        const QUrl url(address);
        if (AddressProblem(url).isEmpty())
            Require((url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty());
    }
    return 0;
}
