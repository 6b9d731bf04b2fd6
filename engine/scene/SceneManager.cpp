/*
 * Runs one active scene, replaced when a load activates, beside a persistent scene that loads
 * leave alone. A request is queued in loads_ with its data prepared on a worker thread or at once;
 * either way the switch waits for ActivateReadyLoads, which tears the old scene down and builds
 * the new one. Requests that cannot be met end in Fail, which tells the failure listeners. Name
 * and tag searches cover the active scene, then the persistent one, and skip inactive objects.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Goes depth first, parent before children. found is both the result and the signal that stops the
// remaining calls, and an inactive object hides its whole subtree.
void Search(const GameObject& at, std::string_view name, GameObject*& found) {
  if (found || !at.activeInHierarchy()) return;
  if (at.name == name) {
    found = const_cast<GameObject*>(&at);
    return;
  }
  for (size_t i = 0; i < at.childCount() && !found; ++i) Search(*at.child(i), name, found);
}

void CollectTagged(const GameObject& at, std::string_view tag, bool firstOnly, std::vector<GameObject*>& out) {
  if (!at.activeInHierarchy() || (firstOnly && !out.empty())) return;
  if (at.tag == tag) out.push_back(const_cast<GameObject*>(&at));
  for (size_t i = 0; i < at.childCount(); ++i) CollectTagged(*at.child(i), tag, firstOnly, out);
}

}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
  // Destroying a std::thread that is still joinable terminates the program, so the workers are
  // joined first.
  for (auto& op : loads_)
    if (op->worker_.joinable()) op->worker_.join();
}

void SceneManager::SetBuildList(std::vector<std::string> sceneNames) { buildList_ = std::move(sceneNames); }

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Begin(std::string(name), BuildIndexOf(name), true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  // An index outside the list becomes -1, with a name such as #7 for the log, and Begin then
  // refuses it.
  bool known = buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size());
  return Begin(known ? buildList_[buildIndex] : fmt::format("#{}", buildIndex), known ? buildIndex : -1, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
  return Begin(std::string(name), BuildIndexOf(name), false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(int buildIndex) {
  bool known = buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size());
  return Begin(known ? buildList_[buildIndex] : fmt::format("#{}", buildIndex), known ? buildIndex : -1, false);
}

// A refused request comes back already failed and done, after the failure listeners have run, and
// never enters loads_.
std::shared_ptr<AsyncOperation> SceneManager::Begin(std::string name, int index, bool background) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->buildIndex_ = index;
  auto fail = [&](const std::string& why) {
    Fail(*op, why);
    return op;
  };
  if (index < 0) return fail("it is not in the build list");
  if (!source_) return fail("no scene source is set");

  // The lambda holds its own copies of op and source_, as a worker may go on after Begin has
  // returned.
  auto prepare = [op, source = source_] {
    std::string error;
    op->result_ = source->Prepare(op->sceneName_, error);
    op->error_ = error;
    // Prepared first: whoever sees the progress reach 0.9 must find the load ready to activate.
    op->prepared_ = true;
    op->progress_ = 0.9f;
  };
  if (background) op->worker_ = std::thread(prepare);
  else prepare();
  loads_.push_back(op);
  return op;
}

void SceneManager::FinishPreparing() {
  for (auto& op : loads_)
    if (op->worker_.joinable()) op->worker_.join();
}

void SceneManager::ActivateReadyLoads() {
  // Loads activate in the order they were asked for; a held one holds back those after it.
  while (!loads_.empty()) {
    auto op = loads_.front();
    if (!op->prepared_) return;
    // prepared_ is set before the worker's last statement, so the thread may still be running
    // here.
    if (op->worker_.joinable()) op->worker_.join();
    if (!op->result_) {
      // Taken off the queue before the failure listeners run, so they find only pending loads
      // there. A failed load does not wait for allowSceneActivation.
      loads_.erase(loads_.begin());
      Fail(*op, op->error_);
      continue;
    }
    if (!op->allowSceneActivation) return;
    loads_.erase(loads_.begin());
    Activate(*op);
  }
}

// The old scene is announced and torn down while active_ still refers to it, so its callbacks
// never meet a half-built successor. done_ is set only after the subsystems and listeners have
// seen the new scene.
void SceneManager::Activate(AsyncOperation& op) {
  for (auto& s : engine_.subsystems()) s->OnSceneUnloading(*active_);
  active_->TearDownAll();
  active_ = std::make_unique<Scene>(op.sceneName_, op.buildIndex_);
  op.result_->Build(*active_);
  op.result_.reset();
  log::Info("scene: {}", op.sceneName_);
  for (auto& s : engine_.subsystems()) s->OnSceneActivated(*active_);
  for (auto& listener : listeners_) listener(*active_);
  op.progress_ = 1.0f;
  op.done_ = true;
}

void SceneManager::Fail(AsyncOperation& op, const std::string& why) {
  log::Error("scene '{}' cannot be loaded: {}", op.sceneName_, why);
  op.failed_ = true;
  op.done_ = true;
  // A listener may start another load, which may fail at once and call back in here.
  const auto listeners = failureListeners_;
  for (auto& listener : listeners) listener(op.sceneName_);
}

void SceneManager::AddFailureListener(std::function<void(const std::string&)> listener) {
  failureListeners_.push_back(std::move(listener));
}

void SceneManager::AddActivationListener(std::function<void(Scene&)> listener) {
  listeners_.push_back(std::move(listener));
}

// Only a root can move; a child, an object without a scene and one already persistent are left
// alone. Ownership passes between the root lists without waking or ending anything, and Activate,
// which tears down only active_, then no longer reaches the tree.
void SceneManager::MoveToPersistent(GameObject& root) {
  if (root.parent() || root.scene() == persistent_.get() || !root.scene()) return;
  auto& roots = root.scene()->rootStorage();
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& o) { return o.get() == &root; });
  if (it == roots.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  owned->SetSceneRecursive(persistent_.get());
  persistent_->rootStorage().push_back(std::move(owned));
}

void SceneManager::UnloadEverything() {
  for (auto& op : loads_)
    if (op->worker_.joinable()) op->worker_.join();
  // Pending loads are dropped here without a call to any listener.
  loads_.clear();
  active_->TearDownAll();
  persistent_->TearDownAll();
}

GameObject* SceneManager::FindActive(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  // "Rig/Arm/Hand" splits into the root name Rig and the rest Arm/Hand for FindChild. A root
  // without an active hit does not end the search, since another root may share its name.
  if (!first.empty() && slash != std::string_view::npos) {
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (const Scene* s : {active_.get(), persistent_.get()})
      for (auto& root : s->roots()) {
        if (root->name != first || !root->activeInHierarchy()) continue;
        GameObject* hit = root->FindChild(rest);
        if (hit && hit->activeInHierarchy()) return hit;
      }
    return nullptr;
  }
  std::string_view name = slash == 0 ? nameOrPath.substr(1) : nameOrPath;
  GameObject* found = nullptr;
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (auto& root : s->roots()) Search(*root, name, found);
  return found;
}

std::vector<GameObject*> SceneManager::FindAllWithTag(std::string_view tag, bool firstOnly) const {
  std::vector<GameObject*> out;
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (auto& root : s->roots()) CollectTagged(*root, tag, firstOnly, out);
  return out;
}

}  // namespace engine
