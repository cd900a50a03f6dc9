#pragma once

#include <QString>
#include <string>

// Reading and writing document files. Both throw DocumentError with the reason (without the
// file's name); a failed save leaves any earlier file exactly as it was.

// A document is a few dozen kilobytes; anything far larger is not one.
inline constexpr qint64 MaxDocumentBytes = 10 * 1024 * 1024;

// The whole file as one text. Refuses a missing file, a folder, a special file and a file
// larger than MaxDocumentBytes.
std::string ReadDocumentFile(const QString& path);

// Writes the text through SaveWholeFile: a target that is not a regular file is refused, and the
// old file stays as it was unless every byte was written and flushed.
void SaveDocumentFile(const QString& path, const std::string& text);
