#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace {

constexpr const char* kFolder = "/save";

// Each file's size and change time in milliseconds (the resolution IndexedDB's copy compares
// too); true when any differs from the last look (the first look counts as a change, so
// a save created at start-up is stored too).
EM_JS(bool, prickly_folder_changed, (const char* folder), {
  var path = UTF8ToString(folder);
  var state = "";
  try {
    FS.readdir(path).forEach(function(name) {
      if (name === "." || name === "..") return;
      var stat = FS.stat(path + "/" + name);
      state += name + ":" + stat.size + ":" + stat.mtime.getTime() + ";";
    });
  } catch (e) {
    return false;
  }
  var changed = Module.pricklyFolderState !== state;
  Module.pricklyFolderState = state;
  return changed;
});

// The copy runs in the background; one asked for while another runs follows it, so the last
// state always reaches IndexedDB and copies never overlap.
EM_JS(void, prickly_sync_to_indexeddb, (), {
  if (Module.pricklySyncing) {
    Module.pricklySyncAgain = true;
    return;
  }
  Module.pricklySyncing = true;
  function done(error) {
    if (error) console.warn("web: the save could not be stored in the browser: " + error);
    if (Module.pricklySyncAgain) {
      Module.pricklySyncAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.pricklySyncing = false;
    if (!error) console.info("web: save stored");
  }
  FS.syncfs(false, done);
});

}  // namespace

namespace engine::web {

std::filesystem::path PersistentFolder() { return kFolder; }

void PersistIfChanged() {
  if (prickly_folder_changed(kFolder)) prickly_sync_to_indexeddb();
}

}  // namespace engine::web
