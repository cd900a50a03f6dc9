#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "document/DocumentError.h"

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
    if (QFileInfo(path).isDir())
        Fail("a folder of that name is in the way");
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what loses the old file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file.errorString());
    // QSaveFile::commit() of Qt 6.4 can report success after a failed write (a full disk then
    // leaves an empty target), so every step is checked before the rename.
    const qint64 size = static_cast<qint64>(text.size());
    const bool written =
        file.write(text.data(), size) == size && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        QString reason = file.errorString();
        file.cancelWriting();
        Fail(reason);
    }
    if (!file.commit())
        Fail(file.errorString());
}
