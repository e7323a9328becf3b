/*
 * Replaces whole files so that a crash leaves either the old or the new content: the text goes to
 * a hidden temporary file in the target's folder, which is synced and then renamed over the
 * target. The clean-up scan finds what a killed write left behind by the same name pattern, so the
 * two must change together. The remaining calls read a whole file or rename a damaged one to a
 * free name. The only state kept between calls is the write gate.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {

// Writes all of `text`, retrying short writes; false with errno set on failure.
bool WriteFully(int descriptor, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the text: if 4 of 10 bytes went out, the next call starts at
        // offset 4 with 6 left.
        written += static_cast<std::size_t>(result);
    }
    return true;
}

AtomicFile::WriteGate& Gate() {
    static AtomicFile::WriteGate gate;
    return gate;
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";
// mkstemp's random part.
constexpr std::size_t TEMPORARY_RANDOM = 6;

// A name WriteAtomically gives its temporary files: ".<name>.tmp-XXXXXX".
bool IsTemporaryName(const std::string& name) {
    // The shortest match has 13 characters: the dot, a name of one, the mark of 5 and the random
    // 6. The check also keeps the subtraction below from wrapping around.
    if (name.size() < 1 + 1 + TEMPORARY_MARK.size() + TEMPORARY_RANDOM || name[0] != '.') return false;
    const std::size_t mark = name.size() - TEMPORARY_RANDOM - TEMPORARY_MARK.size();
    return std::string_view(name).substr(mark, TEMPORARY_MARK.size()) == TEMPORARY_MARK;
}

// Makes the rename itself durable; a failure here is not worth failing the write for.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

bool AtomicFile::WriteAtomically(const std::filesystem::path& path, std::string_view text) {
    if (Gate() && !Gate()(path)) {
        Log::Error("[AtomicFile] cannot write {}: stopped before the write", path.string());
        return false;
    }
    // The temporary file must share the target's folder, because rename cannot move a file across
    // file systems.
    const std::filesystem::path folder = path.parent_path();
    std::string hidden = ".";
    hidden += path.filename().string();
    hidden += TEMPORARY_MARK;
    hidden += "XXXXXX";
    std::string pattern = (folder / hidden).string();
    // mkstemp replaces the X characters inside pattern with the name it chose, so pattern holds
    // the real path only after this call.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        Log::Error("[AtomicFile] cannot write {}: cannot create a temporary file: {}", path.string(), std::strerror(errno));
        return false;
    }
    const std::string temporary = pattern;
    const char* step = nullptr;
    int error = 0;
    // The sync has to come before the rename; otherwise a power loss could leave the new name
    // pointing at data that never reached the disk.
    if (!WriteFully(descriptor, text)) step = "write";
    else if (::fsync(descriptor) != 0) step = "sync";
    // errno is saved here because the close below may overwrite it.
    if (step) error = errno;
    // The descriptor is closed even after a failed step, but a close error is reported only when
    // nothing failed earlier.
    if (::close(descriptor) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (step) {
        ::unlink(temporary.c_str());
        Log::Error("[AtomicFile] cannot write {}: {} failed: {}; the old file is kept", path.string(), step,
                   std::strerror(error));
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Log::Error("[AtomicFile] cannot read {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    // On Linux a folder can be opened for reading, so it is checked for here and answered with
    // none instead of an empty string.
    if (stream.bad() || std::filesystem::is_directory(path, error)) {
        Log::Error("[AtomicFile] cannot read {}: not a readable file", path.string());
        return std::nullopt;
    }
    return content.str();
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view reason) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string base = path.filename().string() + ".corrupt-" + std::to_string(seconds);
    std::filesystem::path target = path.parent_path() / base;
    std::error_code error;
    // rename would replace an existing file, so a free name is sought first: a second damaged copy
    // within the same second gets "-2", the next "-3".
    for (int suffix = 2; std::filesystem::exists(target, error); ++suffix) {
        target = path.parent_path() / (base + "-" + std::to_string(suffix));
    }
    std::filesystem::rename(path, target, error);
    if (error) {
        Log::Error("[AtomicFile] {} is damaged ({}) but cannot be moved aside: {}", path.string(), reason,
                   error.message());
        return std::nullopt;
    }
    Log::Warning("[AtomicFile] {} is damaged ({}); moved it to {}", path.string(), reason, target.string());
    return target;
}

int AtomicFile::RemoveInterruptedWrites(const std::filesystem::path& folder) {
    std::error_code error;
    int removed = 0;
    // A folder that cannot be opened sets error, which ends the loop at once with 0 removed;
    // nothing is thrown.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name alone cannot tell an abandoned file from one being written at this moment,
        // which is why this must run before any write to the folder.
        if (!IsTemporaryName(name) || !it->is_regular_file(error)) continue;
        std::error_code removal;
        if (std::filesystem::remove(it->path(), removal)) {
            ++removed;
            Log::Warning("[AtomicFile] removed {}, left by a write that was stopped midway", it->path().string());
        }
    }
    return removed;
}

void AtomicFile::SetWriteGate(WriteGate gate) { Gate() = std::move(gate); }

} // namespace engine
