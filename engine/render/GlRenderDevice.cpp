/*
 * Draws meshes, quads and UI through OpenGL, keeping GL objects in maps by resource handle and
 * uploading again when a resource's version changes. BeginFrame comes first: it frees released
 * objects and may send drawing to a smaller scene target. SetLighting has to come before DrawMesh
 * and DrawQuads, which read the stored view-projection matrix. The first DrawUi, or EndFrame
 * without one, scales the scene target onto the screen, so 3D drawing belongs before it. On a
 * software renderer DrawMesh also splits its copies into runs, with a flush and a fence between
 * batches.
 */
#include "engine/render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/FlushPacer.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiMesh.h"

// Sections: shader programs · the device's state · frame and clears · meshes · quads · UI ·
// textures · read-back.

namespace engine {
namespace {

// Returns the shader even when it does not compile, so Build can link and delete on one path; the
// failure shows as the log text added to error.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error += log;
  }
  return shader;
}

struct Program {
  GLuint id = 0;
  std::map<std::string, GLint> uniforms;
  // Looks a location up once and remembers it for the program's life. A name the linked program
  // does not use gives -1, which is remembered too, and GL ignores writes to that location.
  GLint U(const char* name) {
    auto it = uniforms.find(name);
    if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name)).first;
    return it->second;
  }
  // The header goes in front of both stages because GLSL wants its #version line first. Since
  // error is shared by several programs, the result is also false when an earlier one has already
  // left text there.
  bool Build(const std::string& header, const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      error += log;
    }
    return ok && error.empty();
  }
};

// A vao of 0 marks an entry whose GL objects have not been made yet, which is how MeshFor
// recognises a new one.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

void ApplyBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return;
  }
  glEnable(GL_BLEND);
  // Blended surfaces are still tested against depth but do not write it, so they cannot hide
  // something drawn after them. The opaque branch turns writing back on.
  glDepthMask(GL_FALSE);
  // Additive keeps the target's alpha unchanged, while the other mode builds up coverage: alpha
  // 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  if (blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Measured on the garden, desert and factory levels with two rendering threads: far fewer
// hand-overs leave the threads idle for most of the frame, far more cost their own set-up.
constexpr size_t kSoftwareFlushTriangles = 15000;
// How many handed-over batches may wait for the rendering threads before this thread waits for
// the oldest. Each keeps its tile storage until it is drawn and reused, so without a bound the
// whole frame's storage is alive at once (level 1: ~15 MB); with one, only this many batches'.
// Fewer stall this thread in the parts of a frame that are heavy for the rendering threads.
constexpr size_t kSoftwareBatchesInFlight = 5;

}  // namespace

struct GlRenderDevice::State {
  Program mesh, flatMesh, flatFoggedMesh, quad, ui, upscale;
  // A core profile refuses to draw without a vertex array bound, even when the shader reads no
  // attributes, as in ResolveScene.
  GLuint emptyVao = 0;
  std::string error;
  int width = 1, height = 1;
  std::map<std::uint32_t, GpuMesh> meshes;
  std::map<std::uint32_t, GLuint> textures;
  // Shared by the vertex arrays of all meshes; DrawMesh refills it before each draw call.
  GLuint instanceBuffer = 0;
  // Shared by DrawQuads and DrawUi, whose vertex layouts differ, so both describe their attributes
  // again after each upload.
  GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
  SceneLighting lighting;
  // The reduced-size target of the 3D passes, made on first use and remade when its size changes.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  int sceneWidth = 0, sceneHeight = 0;
  bool drawingScene = false;  // the 3D passes go to sceneFbo, not yet scaled to the screen
  // Mesa's software renderer sorts the whole frame into screen tiles on this thread and only
  // starts its rendering threads on the tiles at a flush (the buffer swap, unless told sooner),
  // so the two run one after the other. Handing over every so many triangles lets them shade
  // the first part of the frame while this thread sorts the rest. A tiling GPU would instead
  // store and reload its tiles at each flush, so this is only done in software (0: never).
  FlushPacer flushes;
  std::deque<GLsync> batchesInFlight;  // a fence after each handed-over batch, oldest first
  void CountTowardsFlush(size_t triangles);
  void ForgetBatches();

  void FreeSceneTarget();
  void BindSceneTarget(int w, int h);
  void ResolveScene();

  GLuint TextureFor(const Texture& t);
  void FreeReleased();
  GpuMesh& MeshFor(Mesh& m);
  void Stream(const void* vertices, size_t vertexBytes, const std::uint32_t* indices, size_t indexCount);
};

// Shader failures do not stop construction; their logs gather in error, and the caller finds out
// through ok().
GlRenderDevice::GlRenderDevice(bool isEs) : s_(std::make_unique<State>()) {
  std::string header = isEs ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  const std::string lit = header + glsl::kMeshLighting;
  s_->mesh.Build(lit, glsl::kMeshVertex, glsl::kMeshFragment, s_->error);
  s_->flatMesh.Build(lit, glsl::kFlatMeshVertex, glsl::kFlatMeshFragment, s_->error);
  // The FOG define sits between the version line and the lighting code, since nothing but comments
  // and blanks may come before #version.
  s_->flatFoggedMesh.Build(header + "#define FOG 1\n" + glsl::kMeshLighting, glsl::kFlatMeshVertex, glsl::kFlatMeshFragment, s_->error);
  s_->upscale.Build(header, glsl::kUpscaleVertex, glsl::kUpscaleFragment, s_->error);
  glGenVertexArrays(1, &s_->emptyVao);
  s_->quad.Build(header, glsl::kQuadVertex, glsl::kQuadFragment, s_->error);
  s_->ui.Build(header, glsl::kUiVertex, glsl::kUiFragment, s_->error);
  glGenBuffers(1, &s_->instanceBuffer);
  glGenVertexArrays(1, &s_->streamVao);
  glGenBuffers(1, &s_->streamVbo);
  glGenBuffers(1, &s_->streamIbo);
  // Rows are packed without padding. With GL's default alignment of 4, a one-byte-per-pixel
  // texture 5 pixels wide would be read as if each row took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Other renderers keep the default pacer, whose interval of 0 never asks for a flush or splits a
  // draw.
  if (renderer && std::strstr(renderer, "llvmpipe")) s_->flushes = FlushPacer(kSoftwareFlushTriangles);
}

GlRenderDevice::~GlRenderDevice() {
  for (auto& [h, m] : s_->meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [h, t] : s_->textures) glDeleteTextures(1, &t);
  glDeleteBuffers(1, &s_->instanceBuffer);
  glDeleteVertexArrays(1, &s_->streamVao);
  glDeleteBuffers(1, &s_->streamVbo);
  glDeleteBuffers(1, &s_->streamIbo);
  for (Program* p : {&s_->mesh, &s_->flatMesh, &s_->flatFoggedMesh, &s_->quad, &s_->ui, &s_->upscale}) glDeleteProgram(p->id);
  glDeleteVertexArrays(1, &s_->emptyVao);
  s_->FreeSceneTarget();
  s_->ForgetBatches();
}

void GlRenderDevice::State::FreeSceneTarget() {
  if (sceneFbo) glDeleteFramebuffers(1, &sceneFbo);
  if (sceneColor) glDeleteTextures(1, &sceneColor);
  if (sceneDepth) glDeleteRenderbuffers(1, &sceneDepth);
  // Zeroed names tell BindSceneTarget that there is nothing to reuse.
  sceneFbo = sceneColor = sceneDepth = 0;
  sceneWidth = sceneHeight = 0;
}

// Keeps the target while the size stays the same. drawingScene is set only on success, so
// ResolveScene has nothing to do when the target could not be made.
void GlRenderDevice::State::BindSceneTarget(int w, int h) {
  if (!sceneFbo || w != sceneWidth || h != sceneHeight) {
    FreeSceneTarget();
    glGenTextures(1, &sceneColor);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; this texture has one level and would count as
    // incomplete with it. Linear filtering also gives the smooth upscale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    sceneWidth = w, sceneHeight = h;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::Warn("render: no reduced-size scene target; drawing at full size");
      // The full-size viewport from BeginFrame is still in place, so going back to the screen's
      // framebuffer is enough.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      FreeSceneTarget();
      return;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  glViewport(0, 0, w, h);
  drawingScene = true;
}

// Scales the 3D passes up onto the screen (bilinear) so the UI draws over them at full size. A
// drawn triangle rather than a framebuffer blit: the software renderer's scaling blit is slower
// than drawing the whole scene at full size.
void GlRenderDevice::State::ResolveScene() {
  if (!drawingScene) return;
  // Cleared at once so that a second call in the same frame, from another DrawUi or from EndFrame,
  // does not paint the scene over the UI.
  drawingScene = false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  // The triangle winds counter-clockwise on screen while BeginFrame makes clockwise the front, so
  // culling left on by DrawMesh would drop it.
  glDisable(GL_CULL_FACE);
  // The scene's alpha may be below 1 after blended draws; the copy has to replace the screen's
  // pixels, not mix with them.
  glDisable(GL_BLEND);
  glUseProgram(upscale.id);
  glUniform1i(upscale.U("uScene"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glBindVertexArray(emptyVao);
  // The vertex numbers give corners (-1,-1), (3,-1) and (-1,3) in clip space, and the part inside
  // the screen covers it exactly.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Only the depth test is put back, because DrawMesh and DrawQuads rely on it while they set
  // blending and culling themselves.
  glEnable(GL_DEPTH_TEST);
}

bool GlRenderDevice::ok(std::string* why) const {
  if (why) *why = s_->error;
  return s_->error.empty();
}

// Runs at the start of a frame and deletes the GL objects of resources that have gone since the
// last call. Erasing the entry as well keeps a deleted name from being deleted again in the
// destructor.
void GlRenderDevice::State::FreeReleased() {
  // Handles are unique for the run: those this device never drew are not in its maps.
  for (std::uint32_t handle : DeviceResource::TakeReleasedHandles()) {
    if (auto m = meshes.find(handle); m != meshes.end()) {
      glDeleteVertexArrays(1, &m->second.vao);
      glDeleteBuffers(1, &m->second.vbo);
      glDeleteBuffers(1, &m->second.ibo);
      meshes.erase(m);
    }
    if (auto t = textures.find(handle); t != textures.end()) {
      glDeleteTextures(1, &t->second);
      textures.erase(t);
    }
  }
}

void GlRenderDevice::BeginFrame(int width, int height, float sceneScale) {
  s_->FreeReleased();
  s_->width = width;
  s_->height = height;
  // Has to come before BindSceneTarget, which sets it again when this frame uses the reduced
  // target.
  s_->drawingScene = false;
  s_->flushes.Restart();
  s_->ForgetBatches();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // At 1280 x 720 a scale of 0.75 gives 960 x 540. The lower bound of 1 avoids an empty target,
  // and a scale of 1 or more draws straight to the screen.
  const int sceneWidth = std::max(1, int(std::lround(width * sceneScale)));
  const int sceneHeight = std::max(1, int(std::lround(height * sceneScale)));
  if (sceneWidth < width || sceneHeight < height) s_->BindSceneTarget(sceneWidth, sceneHeight);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets a surface drawn again at the same depth pass, where the default would
  // reject it.
  glDepthFunc(GL_LEQUAL);
  // The world is left-handed (x right, y up, z forward) while glTF winds its front faces
  // counter-clockwise in a right-handed frame: on screen, front faces come out clockwise.
  glFrontFace(GL_CW);
}

void GlRenderDevice::Clear(const glm::vec4* color, bool depth) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(color->r, color->g, color->b, color->a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    // glClear obeys the depth mask, and a blended draw leaves it off; without this line the old
    // depth would stay.
    glDepthMask(GL_TRUE);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

void GlRenderDevice::SetLighting(const SceneLighting& lighting) { s_->lighting = lighting; }

// Returns the mesh's GL objects, uploading on first use or after a version change. Testing vao as
// well catches an entry the map has just created, whatever version the mesh carries. An up-to-date
// mesh returns without binding anything, so the caller binds the vertex array itself.
GpuMesh& GlRenderDevice::State::MeshFor(Mesh& m) {
  GpuMesh& g = meshes[m.deviceHandle()];
  if (m.deviceVersion == m.version() && g.vao) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  // Bound before the buffers because the element buffer binding is stored in the vertex array. The
  // array buffer binding is not; each attribute pointer call records the buffer bound at that
  // moment.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 4), m.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, color));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Five vec4s per copy: locations 4 to 7 take the model matrix's columns and 8 the tint. The
  // divisor of 1 moves them on once per copy instead of once per vertex.
  for (int i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), (void*)(sizeof(glm::vec4) * i));
    glVertexAttribDivisor(4 + i, 1);
  }
  g.indexCount = GLsizei(m.indices.size());
  m.deviceVersion = m.version();
  return g;
}

void GlRenderDevice::DrawMesh(Mesh& mesh, const Material& material, const SurfaceEffects& effects,
                              const MeshInstance* instances, size_t count) {
  if (count == 0 || mesh.indices.empty()) return;
  const SceneLighting& l = s_->lighting;
  // The flat programs light at the vertices, so anything that varies inside a face rules them out:
  // a texture, rim light, or a normal that must turn for back faces. Blended materials also take
  // the per-pixel program.
  const bool flat = material.blend == BlendMode::Opaque && !material.doubleSided && !material.texture &&
                    effects.rimStrength == 0.0f && mesh.facesAreUniform();
  const bool fog = effects.reachesFog && l.fogEnd > l.fogStart;
  Program& p = !flat ? s_->mesh : fog ? s_->flatFoggedMesh : s_->flatMesh;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, &l.viewProjection[0][0]);
  glUniform3fv(p.U("uToLight"), 1, &l.toLight[0]);
  glUniform3fv(p.U("uLightColor"), 1, &l.lightColor[0]);
  glUniform3fv(p.U("uAmbientSky"), 1, &l.ambientSky[0]);
  glUniform3fv(p.U("uAmbientGround"), 1, &l.ambientGround[0]);
  glUniform4fv(p.U("uBaseColor"), 1, &material.baseColor[0]);
  glUniform3fv(p.U("uEmissive"), 1, &material.emissive[0]);
  if (!flat || fog) {
    glUniform3fv(p.U("uFogColor"), 1, &l.fogColor[0]);
    glUniform1f(p.U("uFogStart"), l.fogStart);
    // Without fog the end is set equal to the start, which makes the per-pixel shader's uFogEnd >
    // uFogStart test fail and skip the fog.
    glUniform1f(p.U("uFogEnd"), fog ? l.fogEnd : l.fogStart);
    glUniform3fv(p.U("uCameraPosition"), 1, &l.cameraPosition[0]);
  }
  if (!flat) {
    glUniform1f(p.U("uRimStrength"), effects.rimStrength);
    glUniform1f(p.U("uRimPower"), effects.rimPower);
    glUniform1f(p.U("uHasTexture"), material.texture ? 1.0f : 0.0f);
    glUniform1i(p.U("uTexture"), 0);
    // Unit 0 is selected before TextureFor runs, because an upload there binds its texture to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, material.texture ? s_->TextureFor(*material.texture) : 0);
  }
  ApplyBlend(material.blend);
  if (material.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  GpuMesh& g = s_->MeshFor(flat ? mesh.flatWelded() : mesh);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s_->instanceBuffer);
  const size_t trianglesPerCopy = size_t(g.indexCount / 3);
  // For 240 copies of 404 triangles and a fresh count, a run is 38 copies (15352 triangles). Six
  // runs each bring a flush, and the last 12 copies leave 4848 counted towards the next mesh's
  // flush.
  for (size_t first = 0; first < count;) {
    const size_t n = s_->flushes.CopiesToDraw(trianglesPerCopy, count - first);
    // New storage for each run leaves the data of runs still being drawn untouched, and puts the
    // run's first copy at the buffer's start, where the attribute pointers expect it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(MeshInstance)), instances + first, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(n));
    s_->CountTowardsFlush(trianglesPerCopy * n);
    first += n;
  }
}

void GlRenderDevice::State::CountTowardsFlush(size_t triangles) {
  if (!flushes.Count(triangles)) return;
  // The fence goes in before the flush so that it is sent along with the batch; the wait below
  // passes no flag that would flush it later.
  batchesInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  while (batchesInFlight.size() > kSoftwareBatchesInFlight) {
    constexpr GLuint64 kOneSecond = 1000000000;
    // With five batches allowed, the sixth makes this thread wait for the first. The timeout is in
    // nanoseconds, and after one second the fence is dropped whether or not it was reached.
    glClientWaitSync(batchesInFlight.front(), 0, kOneSecond);
    glDeleteSync(batchesInFlight.front());
    batchesInFlight.pop_front();
  }
}

// The buffer swap has drawn every batch of the frame before.
void GlRenderDevice::State::ForgetBatches() {
  for (GLsync fence : batchesInFlight) glDeleteSync(fence);
  batchesInFlight.clear();
}

// Leaves the vertex array and vertex buffer bound, so the attribute pointers the caller sets next
// refer to this data.
void GlRenderDevice::State::Stream(const void* vertices, size_t vertexBytes, const std::uint32_t* indices,
                                   size_t indexCount) {
  glBindVertexArray(streamVao);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * 4), indices, GL_STREAM_DRAW);
}

void GlRenderDevice::DrawQuads(const std::vector<QuadVertex>& vertices, const Texture* texture, BlendMode blend) {
  if (vertices.size() < 4) return;
  std::vector<std::uint32_t> indices;
  // Four corners make two triangles along the 0-2 diagonal: quad 1 gives 4,5,6 and 4,6,7. Leftover
  // vertices are ignored, so 10 vertices draw two quads.
  for (std::uint32_t q = 0; q < vertices.size() / 4; ++q)
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
  Program& p = s_->quad;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, &s_->lighting.viewProjection[0][0]);
  glUniform1i(p.U("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? s_->TextureFor(*texture) : 0);
  // Opaque is treated as alpha, so quads are depth-tested but do not write depth.
  ApplyBlend(blend == BlendMode::Opaque ? BlendMode::Alpha : blend);
  glDisable(GL_CULL_FACE);
  s_->Stream(vertices.data(), vertices.size() * sizeof(QuadVertex), indices.data(), indices.size());
  const GLsizei stride = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(QuadVertex, color));
  glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderDevice::DrawUi(const UiMesh& mesh) {
  // Comes before the empty check so the scene reaches the screen even when there is no UI to draw.
  s_->ResolveScene();
  if (mesh.indices.empty()) return;
  Program& p = s_->ui;
  glUseProgram(p.id);
  glUniform2f(p.U("uScreenSize"), float(s_->width), float(s_->height));
  glUniform1i(p.U("uTexture"), 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  ApplyBlend(BlendMode::Alpha);
  s_->Stream(mesh.vertices.data(), mesh.vertices.size() * sizeof(UiVertex), mesh.indices.data(), mesh.indices.size());
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(UiVertex, color));
  glActiveTexture(GL_TEXTURE0);
  for (const UiDrawRun& run : mesh.runs) {
    if (run.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Rounds outwards so partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21, 11 pixels
      // wide. UI positions and the scissor box both count from the bottom left, so no flip is
      // needed.
      glm::ivec2 lo = glm::ivec2(glm::floor(run.clip->min)), hi = glm::ivec2(glm::ceil(run.clip->max()));
      // A negative size is a GL error that would leave the previous box in force; zero draws
      // nothing.
      glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Runs without a texture sample a white one, so the same shader serves both kinds.
    const Texture* t = run.texture ? run.texture : WhiteTexture().get();
    glBindTexture(GL_TEXTURE_2D, s_->TextureFor(*t));
    // Alpha8 textures are uploaded as a single red channel, which the shader must read as coverage
    // instead of colour.
    glUniform1f(p.U("uCoverageOnly"), t->format() == Texture::Format::Alpha8 ? 1.0f : 0.0f);
    // The last argument is a byte offset into the index buffer: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT, (void*)(size_t(run.firstIndex) * 4));
  }
  // A scissor left on would also cut later clears and 3D draws.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
}

// Returns the GL texture for t, uploading it on first use or after a version change. Callers bind
// the result themselves, since an up-to-date texture returns without being bound.
GLuint GlRenderDevice::State::TextureFor(const Texture& t) {
  GLuint& id = textures[t.deviceHandle()];
  if (id && t.deviceVersion == t.version()) return id;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  bool alpha = t.format() == Texture::Format::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, t.width(), t.height(), 0, alpha ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, t.pixels().data());
  GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
  if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // With mipmaps, smooth affects only magnification; shrinking blends between levels either way.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  t.deviceVersion = t.version();
  return id;
}

void GlRenderDevice::EndFrame() {
  // Covers frames that drew no UI; after a DrawUi it does nothing.
  s_->ResolveScene();
  glBindVertexArray(0);
}

// Reads the framebuffer that is bound, so it belongs after EndFrame; before the scene is resolved
// that would be the reduced target.
bool GlRenderDevice::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
  width = s_->width;
  height = s_->height;
  std::vector<std::uint8_t> raw(size_t(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  // GL's rows run from the bottom; images run from the top.
  const size_t row = size_t(width) * 4;
  // In an image 3 rows high, output row 0 comes from GL's row 2 and row 2 from row 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(raw.data() + size_t(height - 1 - y) * row, row, rgba.data() + size_t(y) * row);
  // Blending can leave alpha below 1 in the framebuffer, which would make the saved picture partly
  // transparent.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

}  // namespace engine
