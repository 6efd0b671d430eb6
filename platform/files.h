// Reading the files the game is given, and writing the ones it is asked for.
//
// Every file is opened without blocking and read only when it is a regular file: a FIFO, a
// device or a folder where a file should be is refused, never waited on. A failure comes
// with its reason, in words for a message.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

struct FileRead {
    enum Status { Ok, Missing, Refused } status = Missing;
    std::string text;
    std::string why;   // what went wrong: "missing", "a folder", "empty", "not a regular file"...
    bool cut = false;  // the file held more than the limit; `text` has the first part
    bool ok() const { return status == Ok; }
};

// The whole file, or its first `maxBytes` (`cut` set). Missing: there is nothing under the
// name (or a dangling link). Refused: it is there but cannot be read, or is not a file.
FileRead readFile(const std::string& path, std::size_t maxBytes);

// The name holds a regular file (through links), without opening it.
bool isRegularFile(const std::string& path);
// Why `path` cannot be a content file ("missing", "a folder", "a link that loops", "empty",
// "not a regular file"...), or "" when it is a non-empty regular file.
std::string fileProblem(const std::string& path);

// Writes `text` as the file `path`: a regular file (or a new one) is replaced in one step
// through a temporary file beside it, so a failed write leaves nothing under the name; a
// device or a pipe (/dev/stdout) is written to directly. Returns "" or the reason.
std::string writeFile(const std::string& path, const std::string& text);

// Says on stderr that a file of the game's content cannot be used, once per file (a file
// missing with its whole folder is left to the start-up check of the content).
void reportBadContent(const std::string& path, const std::string& why);

}  // namespace eng
