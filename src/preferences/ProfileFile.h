#pragma once

#include <memory>
#include <string>

// An INI file read and written key by key: "[Section]" lines followed by "key=value" lines.
// Section and key names compare without regard to case, and writing keys leaves every other
// section and key as it was. A missing file reads as empty; flush() creates it. Only a regular
// file is read: anything else (a pipe, a device) reads as empty, with a message on stderr.
class ProfileFile {
public:
    explicit ProfileFile(std::string path);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    const std::string& path() const { return path_; }

    // The key's text, or `fallback` when the section or the key is missing.
    std::string readString(const char* section, const char* key, const std::string& fallback) const;
    void writeString(const char* section, const char* key, const std::string& value);

    // Writes every change to the file at once: the old file stays as it was unless the whole new
    // text was written. Throws PreferencesWriteError when the file or its folder refuses writing,
    // when an existing file could not be read (writing would lose what it holds), when it is not
    // a regular file, and for an empty path (there is no folder to keep it in).
    void flush();

private:
    struct Data;
    std::string path_;
    std::unique_ptr<Data> data_;
    bool unreadable_ = false;
};
