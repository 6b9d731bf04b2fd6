#pragma once
// The renderer's GLSL, written once for OpenGL 3.3 core and OpenGL ES 3.0: each source is the
// body after the #version line, which the device puts in front for the context it runs on.
namespace engine::glsl {

// The lighting functions and uniforms of the mesh programs, put before both of their stages.
extern const char* const kMeshLighting;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kFlatMeshVertex;
extern const char* const kFlatMeshFragment;
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::glsl
