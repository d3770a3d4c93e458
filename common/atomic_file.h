#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

// Replaces the file at `path` with `bytes` so that a crash, a kill or a full disk at any moment
// leaves either the old file or the new one, never a mix: the bytes go to a temporary file in
// the same folder, are flushed to disk, and the temporary file is renamed over the target.
// Returns false (and leaves the old file untouched) when any step fails. Temporary files that
// an earlier write of the same target left when it was killed are removed first.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace zm
