#include "preferences/ProfileFile.h"

#include <SimpleIni.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "document/FileSave.h"
#include "preferences/PreferencesWriteError.h"

struct ProfileFile::Data {
    CSimpleIniA ini{false, false, false};  // case-insensitive, one value per key
};

namespace {

// The file's text, or nothing when there is no file. A pipe would block start-up for ever and a
// device could never end, so anything but a regular file (here or at the end of a link) is
// refused; opening without blocking lets fstat judge the very file that was opened.
std::optional<std::string> ReadRegularFile(const std::string& path, bool& refused) {
    refused = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refused = errno != ENOENT && errno != ENOTDIR;
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refused = true;
        std::fprintf(stderr, "quillmere: %s is not a regular file; it is ignored and the defaults are used\n",
                     path.c_str());
    } else {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0)
                text.append(buffer, static_cast<size_t>(n));
        }
        refused = n < 0;
    }
    ::close(fd);
    if (refused)
        return std::nullopt;
    return text;
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)), data_(std::make_unique<Data>()) {
    data_->ini.SetSpaces(false);  // "key=value"
    if (path_.empty())
        return;
    bool refused = false;
    const std::optional<std::string> text = ReadRegularFile(path_, refused);
    if (refused || (text && data_->ini.LoadData(*text) < 0))
        unreadable_ = true;
}

ProfileFile::~ProfileFile() = default;

std::string ProfileFile::readString(const char* section, const char* key, const std::string& fallback) const {
    const char* value = data_->ini.GetValue(section, key, nullptr);
    return value ? std::string(value) : fallback;
}

void ProfileFile::writeString(const char* section, const char* key, const std::string& value) {
    data_->ini.SetValue(section, key, value.c_str());
}

void ProfileFile::flush() {
    if (path_.empty())
        throw PreferencesWriteError("a preferences file: there is no home folder");
    if (unreadable_)
        throw PreferencesWriteError(path_);
    std::string text;
    if (data_->ini.Save(text) < 0)
        throw PreferencesWriteError(path_);

    const QString target = QFile::decodeName(QByteArray::fromStdString(path_));
    const QFileInfo existing(target);
    if (existing.exists()) {
        // A file the user made read-only stays untouched, whoever runs the program: replacing it
        // would get round the write protection.
        if (!(existing.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
            throw PreferencesWriteError(path_);
    } else if (!existing.dir().exists() && !QDir().mkpath(existing.absolutePath())) {
        throw PreferencesWriteError(path_);
    }
    // The same save as the documents': a temporary file of a random name replaces the old file
    // only when the whole text reached the disk, and nothing but a regular file is replaced.
    if (SaveWholeFile(target, QByteArrayView(text.data(), qsizetype(text.size()))))
        throw PreferencesWriteError(path_);
}
