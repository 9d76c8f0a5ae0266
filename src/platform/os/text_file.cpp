#include "platform/os/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/regular_file.h"

namespace os {
namespace {
constexpr int kTextEnd = 0x1A;  // Ctrl-Z

// The regular file as a stream for reading, or null with the errno in `error`.
std::FILE* OpenStream(const std::string& path, int& error) {
    int fd = OpenRegularFile(path, error);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    // The stream owns the descriptor once fdopen succeeds; after a failure it is still this
    // function's to close, with errno saved first.
    if (!file) {
        error = errno;
        ::close(fd);
    }
    return file;
}

}  // namespace

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      error_(other.error_),
      replacement_(std::move(other.replacement_)) {}

TextFileWriter& TextFileWriter::operator=(TextFileWriter&& other) noexcept {
    if (this != &other) {
        // The stream held so far is closed first, or it would leak; its file is not put in place.
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
        error_ = other.error_;
        replacement_ = std::move(other.replacement_);
    }
    return *this;
}

TextFileWriter::~TextFileWriter() {
    if (file_) std::fclose(file_);
}

TextFileWriter TextFileWriter::Create(const std::string& path) {
    TextFileWriter writer;
    int fd = -1;
    FileReplacement replacement = FileReplacement::Begin(path, fd, writer.error_);
    if (fd < 0) return writer;
    writer.file_ = ::fdopen(fd, "wb");
    if (!writer.file_) {
        writer.error_ = errno;
        ::close(fd);
        return writer;
    }
    // The writer takes the replacement only once it has a stream; on the early returns the local
    // one is destroyed here.
    writer.replacement_ = std::move(replacement);
    return writer;
}

bool TextFileWriter::Write(std::string_view text) {
    // The comma expression stores the error and returns false.
    if (!file_) return error_ = EBADF, false;
    // Success may mean no more than that the text is in the stream's buffer; a full disk can first
    // show in FlushAndClose.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        return error_ = errno ? errno : EIO, false;
    return true;
}

bool TextFileWriter::WriteLine(std::string_view text) {
    return Write(text) && Write("\r\n");
}

bool TextFileWriter::FlushAndClose() {
    if (!file_) return error_ = EBADF, false;
    // Cleared so that a failure which sets no errno is stored as EIO and not as a stale value.
    errno = 0;
    // The order matters: fsync knows nothing of the stdio buffer, so fflush has to hand its bytes
    // to the system first.
    bool ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    if (!ok) error_ = errno ? errno : EIO;
    // The stream is closed even after a failed flush, and file_ becomes null so that the
    // destructor does not close it again. An error from the flush is kept over one from the close.
    if (std::fclose(std::exchange(file_, nullptr)) != 0 && ok) {
        error_ = errno ? errno : EIO;
        ok = false;
    }
    return ok;
}

bool TextFileWriter::Close() {
    if (!FlushAndClose()) return false;
    // Reached only after the data was flushed and the stream closed, so a failure there leaves the
    // replacement unplaced.
    error_ = replacement_.PutInPlace();
    return error_ == 0;
}

bool TextFileWriter::CloseAside(FileReplacement& pending) {
    if (!FlushAndClose()) return false;
    pending = std::move(replacement_);
    return true;
}

TextFileReader::TextFileReader(TextFileReader&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), error_(other.error_), ended_(other.ended_) {}

TextFileReader& TextFileReader::operator=(TextFileReader&& other) noexcept {
    if (this != &other) {
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
        error_ = other.error_;
        ended_ = other.ended_;
    }
    return *this;
}

TextFileReader::~TextFileReader() {
    if (file_) std::fclose(file_);
}

TextFileReader TextFileReader::Open(const std::string& path) {
    TextFileReader reader;
    reader.file_ = OpenStream(path, reader.error_);
    return reader;
}

std::optional<std::string> TextFileReader::ReadLine() {
    if (!file_ || ended_) return std::nullopt;
    std::string line;
    bool any = false;
    for (;;) {
        int c = std::getc(file_);
        if (c == EOF) {
            if (std::ferror(file_)) error_ = errno ? errno : EIO;
            ended_ = true;
            break;
        }
        // Tells an empty line from no line: a lone LF yields "", an immediate end of file yields
        // nothing.
        any = true;
        if (c == kTextEnd) {
            ended_ = true;
            // Ctrl-Z after "ab" still yields "ab"; right after a line end it adds no empty line.
            if (line.empty()) return std::nullopt;
            break;
        }
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::getc(file_);
            if (next == '\n') break;
            // A CR without LF is an ordinary character: the byte after it goes back to the stream
            // and the CR is stored below.
            if (next != EOF) std::ungetc(next, file_);
        }
        // Further bytes are read but dropped, so the next call starts at the next line: of 300
        // characters, 45 are lost.
        if (line.size() < kMaxTextLine) line.push_back(static_cast<char>(c));
    }
    // Bytes read before a read error are still returned as a line; Error() then tells of the
    // failure.
    if (!any || (ended_ && line.empty() && error_ != 0)) return std::nullopt;
    return line;
}

bool TextFileReader::AtEnd() {
    if (!file_ || ended_) return true;
    int c = std::getc(file_);
    if (c == EOF) {
        if (std::ferror(file_)) {
            error_ = errno ? errno : EIO;
            return false;
        }
        ended_ = true;
        return true;
    }
    if (c == kTextEnd) {
        ended_ = true;
        return true;
    }
    // The byte was only peeked at and goes back for ReadLine; one byte of pushback is what the C
    // library guarantees.
    std::ungetc(c, file_);
    return false;
}

bool WriteWholeTextFile(const std::string& path, std::string_view text, int* error) {
    TextFileWriter writer = TextFileWriter::Create(path);
    const bool written = writer.IsOpen() && writer.Write(text) && writer.Close();
    if (!written && error) *error = writer.Error();
    return written;
}

}  // namespace os
