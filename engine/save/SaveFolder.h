#pragma once
// Where the save file lives when no --save-dir is given.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/prickly-roam when XDG_DATA_HOME holds an absolute path, otherwise
// $HOME/.local/share/prickly-roam, or "prickly-roam" in the working folder when HOME is unset.
// The folder may not exist yet; SaveStore::Open creates it.
std::filesystem::path DefaultSaveFolder();

}  // namespace engine
