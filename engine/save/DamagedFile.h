#pragma once
// Keeping a damaged save file for the player (or a developer) to look at, out of the game's way.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `file` to "<file>.damaged-<UTC date>-<time>" (plus "-2", "-3", ... when that name is
// taken), and its "-wal" and "-shm" companions to that name plus "-wal" and "-shm", so SQLite
// still pairs them. Never replaces an existing file and never deletes one. Returns the new name of
// `file`, or nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          std::string& error);

}  // namespace engine
