#include "document/FileSave.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> SaveTargetRefusal(const QString& path) {
    // QFileInfo follows links: a link to a pipe is a pipe here, and a dangling link is free.
    const QFileInfo info(path);
    if (info.isDir())
        return QString("a folder of that name is in the way");
    // Renaming over a pipe or a device node would replace it, and a pipe read by someone else
    // would never see the text.
    if (info.exists() && !info.isFile())
        return QString("it is not a regular file");
    return std::nullopt;
}

std::optional<QString> SaveWholeFile(const QString& path, QByteArrayView bytes) {
    if (std::optional<QString> refused = SaveTargetRefusal(path))
        return refused;
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what loses the old file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile::commit() of Qt 6.4 can report success after a failed write (a full disk then
    // leaves an empty target), so every step is checked before the rename.
    const qint64 size = bytes.size();
    const bool written =
        file.write(bytes.data(), size) == size && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}
