#pragma once
// Text files in code page 437. Writing ends a line with CR LF. Reading takes CR LF or LF as
// the end of a line and Ctrl-Z as the end of the text; a line longer than 255 characters
// yields its first 255 and the rest of it is skipped.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file_replacement.h"

namespace os {

inline constexpr std::size_t kMaxTextLine = 255;

class TextFileWriter {
public:
    TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    TextFileWriter(TextFileWriter&& other) noexcept;
    TextFileWriter& operator=(TextFileWriter&& other) noexcept;
    ~TextFileWriter();

    // The file made anew: written under a temporary name, put in place by Close.
    static TextFileWriter Create(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    int Error() const { return error_; }
    bool Write(std::string_view text);
    bool WriteLine(std::string_view text);
    // Flushes to the disk, closes and puts the file in place; false when anything written
    // could not reach the file.
    bool Close();
    // Flushes to the disk and closes, but leaves the file under its temporary name:
    // `pending` puts it in place later, together with the files it belongs with.
    bool CloseAside(FileReplacement& pending);

private:
    bool FlushAndClose();
    std::FILE* file_ = nullptr;
    int error_ = 0;
    FileReplacement replacement_;
};

class TextFileReader {
public:
    TextFileReader() = default;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    TextFileReader(TextFileReader&& other) noexcept;
    TextFileReader& operator=(TextFileReader&& other) noexcept;
    ~TextFileReader();

    static TextFileReader Open(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    int Error() const { return error_; }
    // The next line, or nothing at the end of the text (or on a read error: see Error()).
    std::optional<std::string> ReadLine();
    // Whether the text has ended: the end of the file or a Ctrl-Z is next. False on a read
    // error, which the next ReadLine then reports.
    bool AtEnd();

private:
    std::FILE* file_ = nullptr;
    int error_ = 0;
    bool ended_ = false;
};

// Writes the whole text, without a line terminator, as the file anew; on failure the errno
// goes to `error` when given.
bool WriteWholeTextFile(const std::string& path, std::string_view text, int* error = nullptr);

}  // namespace os
