#include "preferences/ProfileFile.h"

#include <SimpleIni.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "preferences/PreferencesWriteError.h"

namespace fs = std::filesystem;

struct ProfileFile::Data {
    CSimpleIniA ini{false, false, false};  // case-insensitive, one value per key
};

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)), data_(std::make_unique<Data>()) {
    data_->ini.SetSpaces(false);  // "key=value"
    std::error_code ec;
    if (fs::exists(path_, ec) && data_->ini.LoadFile(path_.c_str()) < 0)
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

namespace {

// Writes all of `text` to a new file; false when any part of it did not reach the file.
bool WriteWhole(const fs::path& file, const std::string& text) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

void ProfileFile::flush() {
    if (unreadable_)
        throw PreferencesWriteError(path_);
    std::string text;
    if (data_->ini.Save(text) < 0)
        throw PreferencesWriteError(path_);

    std::error_code ec;
    fs::path target(path_);
    if (fs::exists(target, ec)) {
        // A file the user made read-only stays untouched, whoever runs the program: replacing it
        // would get round the write protection.
        constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if ((fs::status(target, ec).permissions() & anyWrite) == fs::perms::none)
            throw PreferencesWriteError(path_);
        std::FILE* probe = std::fopen(target.c_str(), "r+b");
        if (!probe)
            throw PreferencesWriteError(path_);
        std::fclose(probe);
        target = fs::canonical(target, ec);  // write through a link, not over it
        if (ec)
            throw PreferencesWriteError(path_);
    } else if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
    }

    // The new text goes to a file beside the old one and replaces it in one step, so a full disk
    // or a crash never leaves a half-written preferences file.
    fs::path temporary = target;
    temporary += ".new";
    if (!WriteWhole(temporary, text)) {
        fs::remove(temporary, ec);
        throw PreferencesWriteError(path_);
    }
    if (fs::exists(target, ec))
        fs::permissions(temporary, fs::status(target, ec).permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw PreferencesWriteError(path_);
    }
}
