/*
 * Points the stderr descriptor itself at a temporary file, so that text written by C libraries is
 * caught too. Warnings may be asked repeatedly, each time from the first byte. Without a temporary
 * file nothing is redirected and Warnings finds none.
 */
#include "support/ToolkitDiagnostics.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

namespace {

std::string ReadFrom(int fd)
{
    std::string text;
    char buffer[4096];
    // After dup2 both descriptors share one file position; pread leaves it alone, so later output
    // still lands at the end.
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, at);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        at += got;
    }
    return text;
}

}  // namespace

ToolkitDiagnostics::ToolkitDiagnostics()
{
    char name[] = "/tmp/quenvar-stderr-XXXXXX";
    capture_ = mkstemp(name);
    if (capture_ < 0)
        return;
    unlink(name);
    // Text buffered earlier must reach the real stderr before the switch.
    std::fflush(stderr);
    savedStderr_ = dup(STDERR_FILENO);
    dup2(capture_, STDERR_FILENO);
}

ToolkitDiagnostics::~ToolkitDiagnostics()
{
    if (capture_ < 0)
        return;
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    const std::string text = ReadFrom(capture_);
    close(capture_);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::vector<std::string> ToolkitDiagnostics::Warnings() const
{
    std::fflush(stderr);
    std::vector<std::string> found;
    std::istringstream lines(capture_ < 0 ? std::string() : ReadFrom(capture_));
    for (std::string line; std::getline(lines, line);)
        if (line.find("-WARNING **") != std::string::npos || line.find("-CRITICAL **") != std::string::npos)
            found.push_back(line);
    return found;
}
