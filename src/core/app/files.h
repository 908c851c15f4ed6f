#pragma once

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reading and atomic writing of the program's data files.

namespace listrel {

class FileOpenError : public std::runtime_error {
public:
    FileOpenError(const QString& path, bool missing);
    const QString& path() const { return path_; }
    // The file does not exist (as opposed to existing but refusing to open).
    bool missing() const { return missing_; }

private:
    QString path_;
    bool missing_;
};

class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// The whole content of the file. Raises FileOpenError when it cannot be
// opened and StreamReadError when reading fails part-way.
std::string readWholeFile(const QString& path);

// Writes a temporary file in the same folder, flushes and syncs it and
// renames it over `path`, so a failure at any point leaves the previous
// file as it was. Raises FileWriteError.
void writeFileAtomically(const QString& path, std::string_view bytes);

} // namespace listrel
