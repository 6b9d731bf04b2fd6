#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <filesystem>
#include <string>
#include <vector>

namespace modelgen {

// A glb file read back through tinygltf, as the game will read it, posed at a moment of a clip.
struct PreviewTriangle {
  glm::vec3 corners[3];
  glm::vec3 normal;  // world space, unit length
  glm::vec4 color;   // linear RGB (vertex colour times base colour), alpha
};

struct PreviewClip {
  std::string name;
  float duration = 0.0f;
};

class PreviewScene {
 public:
  // Throws std::runtime_error when the file cannot be read as glTF.
  explicit PreviewScene(const std::filesystem::path& file);

  const std::vector<PreviewClip>& clips() const { return clips_; }
  // World-space triangles with every node posed at `time` of `clip` (empty: the rest pose).
  std::vector<PreviewTriangle> Triangles(const std::string& clip, float time) const;

 private:
  struct LocalTriangle {
    glm::vec3 corners[3];
    glm::vec4 color;
  };
  struct Node {
    int parent = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<LocalTriangle> triangles;
  };
  struct Track {
    int node = 0;
    std::string path;
    std::vector<float> times;
    std::vector<glm::vec4> values;
  };
  struct Clip {
    PreviewClip info;
    std::vector<Track> tracks;
  };

  std::vector<Node> PosedNodes(const std::string& clip, float time) const;

  std::vector<Node> nodes_;
  std::vector<Clip> animations_;
  std::vector<PreviewClip> clips_;
};

}  // namespace modelgen
