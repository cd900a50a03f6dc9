#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Saving a whole file safely, for documents, exports and the preferences file alike.

// Why `path` must not be written: something that exists there, or at the end of its links, is not
// a regular file (a folder, a pipe, a device node). Nothing when the way is clear.
std::optional<QString> SaveTargetRefusal(const QString& path);

// Writes `bytes` to a temporary file of a random name beside the target (beside a link's target,
// so the link stays) and renames it over the target only when every byte was written and flushed.
// Returns the reason when it fails; the old file is then exactly as it was.
std::optional<QString> SaveWholeFile(const QString& path, QByteArrayView bytes);

// Whether both paths name one existing file, through any path, link or hard link.
bool SameFile(const QString& a, const QString& b);
