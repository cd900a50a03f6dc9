#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>

#include "document/DocumentError.h"
#include "document/FileSave.h"

namespace {

[[noreturn]] void Fail(const QString& reason) {
    throw DocumentError(reason.toStdString());
}

const char* TooLarge = "the file is larger than 10 MB, far too large for a calculator document";

}  // namespace

std::string ReadDocumentFile(const QString& path) {
    QFileInfo info(path);
    if (!info.exists())
        Fail("the file does not exist");
    if (info.isDir())
        Fail("it is a folder, not a document");
    // A pipe or device could block or never end.
    if (!info.isFile())
        Fail("it is not a regular file");
    if (info.size() > MaxDocumentBytes)
        Fail(TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(file.errorString());
    // The size may have grown since it was asked: never read more than the limit.
    QByteArray bytes = file.read(MaxDocumentBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(file.errorString());
    if (bytes.size() > MaxDocumentBytes)
        Fail(TooLarge);
    return bytes.toStdString();
}

void SaveDocumentFile(const QString& path, const std::string& text) {
    if (std::optional<QString> reason =
            SaveWholeFile(path, QByteArrayView(text.data(), qsizetype(text.size()))))
        Fail(*reason);
}
