#pragma once
// The player's folder in the browser: /save, an IndexedDB-backed folder that the page mounts and
// fills from the browser's persistent storage before the game starts (prickly-pre.js). Files
// written there live in memory until Persist copies them back to IndexedDB.
#include <filesystem>

namespace engine::web {

// Where the page mounted the persistent folder.
std::filesystem::path PersistentFolder();

// Copies the folder back to IndexedDB when a file in it changed since the last copy. Cheap when
// nothing changed (a look at the files' sizes and times), so it runs after every frame's commit.
void PersistIfChanged();

}  // namespace engine::web
