#pragma once
// The build list and scene loading. A load prepares the scene in the background (reading and
// checking its file), reports progress 0 … 0.9, holds at 0.9 while activation is held back, and
// activates on the main thread at the start of a frame: the old scene's objects end, its
// resources are released, the new scene is built and woken. A scene that fails to prepare is
// reported as a developer error naming the file, and the running scene stays.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// What a scene file turns into before it is built: plain data, safe to make on another thread.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
  // Main thread: creates the scene's objects inside scene.
  virtual void Build(Scene& scene) = 0;
};

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Any thread. On failure returns nullptr and sets error (naming the file and the problem).
  virtual std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName, std::string& error) = 0;
};

class AsyncOperation {
 public:
  // 0 … 0.9 while loading, 0.9 while waiting for activation, 1 once active.
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool failed() const { return failed_.load(); }
  const std::string& sceneName() const { return sceneName_; }
  // While false, a prepared scene waits at 0.9 instead of activating.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string sceneName_;
  int buildIndex_ = -1;
  std::atomic<float> progress_{0};
  std::atomic<bool> prepared_{false};
  std::atomic<bool> failed_{false};
  std::atomic<bool> done_{false};
  std::string error_;
  std::unique_ptr<PreparedScene> result_;
  std::thread worker_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void SetBuildList(std::vector<std::string> sceneNames);
  const std::vector<std::string>& buildList() const { return buildList_; }
  // -1 when the name is not in the build list.
  int BuildIndexOf(std::string_view name) const;
  void SetSource(std::shared_ptr<SceneSource> source) { source_ = std::move(source); }

  // Background loads. An index outside the build list or a name not in it fails at once.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Waits for every background load to finish preparing (see Engine::SetVirtualClock).
  void FinishPreparing();
  // A load prepared at once, activated at the start of the next frame.
  std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadScene(int buildIndex);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  void MoveToPersistent(GameObject& root);

  // Called when a scene becomes active, after it is built (the "scene: NAME" line is logged too).
  void AddActivationListener(std::function<void(Scene&)> listener);
  // Called with the scene's name when a load fails (after the developer error is logged); the
  // running scene stays. A load that fails at once calls it inside LoadScene/LoadSceneAsync.
  void AddFailureListener(std::function<void(const std::string&)> listener);

  // Whether a load has begun and its scene is not yet active (also while its activation is held
  // back): a caller that waits for a scene to settle waits until this is false.
  bool isLoading() const { return !loads_.empty(); }

 private:
  // The engine's loop and the object finders reach these.
  friend class Engine;
  friend class GameObject;
  void ActivateReadyLoads();
  void UnloadEverything();
  GameObject* FindActive(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool firstOnly) const;
  std::shared_ptr<AsyncOperation> Begin(std::string name, int index, bool background);
  void Activate(AsyncOperation& op);
  void Fail(AsyncOperation& op, const std::string& why);

  Engine& engine_;
  std::vector<std::string> buildList_;
  std::shared_ptr<SceneSource> source_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::vector<std::function<void(Scene&)>> listeners_;
  std::vector<std::function<void(const std::string&)>> failureListeners_;
};

}  // namespace engine
