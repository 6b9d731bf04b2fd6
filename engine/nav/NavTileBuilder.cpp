#include "engine/nav/NavTileBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include "engine/nav/SolidBoxRasterizer.h"

namespace engine {
namespace {

// Detour tells tiles apart by a few bits of a polygon reference; a grid with more tiles than this
// is laid out in larger tiles instead.
constexpr int kMaxTiles = 1 << 12;
// A grid of up to this many tiles' area is baked whole, as one tile of its own size. Its
// heightfield then costs at most about 20 MB (at 128-cell tiles), a few times what the tiles in
// flight on eight threads cost, and its mesh has no seams: no polygons cut at tile edges, whose
// extra corners bend a search's corridor. Every level of the game is of this size.
constexpr int kWholeGridTiles = 32;
// Recast needs the agent's radius and a few cells more around a tile for its edges to match the
// neighbours'.
constexpr int kBorderBeyondRadius = 3;

struct RecastWork {
  rcContext context{false};
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastWork() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const NavBakeParams& p, const float* bmin, const float* bmax) {
  rcConfig cfg{};
  cfg.cs = p.cellSize;
  cfg.ch = p.cellHeight;
  cfg.walkableSlopeAngle = p.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / p.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(p.agentMaxClimb / p.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / p.cellSize));
  cfg.maxEdgeLen = static_cast<int>(p.edgeMaxLength / p.cellSize);
  cfg.maxSimplificationError = p.edgeMaxError;
  cfg.minRegionArea = static_cast<int>(p.regionMinSize * p.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(p.regionMergeSize * p.regionMergeSize);
  cfg.maxVertsPerPoly = std::clamp(p.vertsPerPoly, 3, DT_VERTS_PER_POLYGON);
  cfg.detailSampleDist = p.detailSampleDistance < 0.9f ? 0 : p.cellSize * p.detailSampleDistance;
  cfg.detailSampleMaxError = p.cellHeight * p.detailSampleMaxError;
  cfg.borderSize = cfg.walkableRadius + kBorderBeyondRadius;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool Overlaps(const NavSolidBox& box, const rcConfig& tile) {
  glm::vec3 half = box.worldHalfExtents();
  return box.center.x + half.x >= tile.bmin[0] && box.center.x - half.x <= tile.bmax[0] &&
         box.center.z + half.z >= tile.bmin[2] && box.center.z - half.z <= tile.bmax[2];
}

bool Rasterize(RecastWork& w, const rcConfig& cfg, const NavBakeInput& input, const std::vector<unsigned char>& areas) {
  for (const NavSolidBox& box : input.boxes)
    if (Overlaps(box, cfg) && !RasterizeSolidBox(w.context, *w.solid, box, cfg.walkableSlopeAngle, cfg.walkableClimb))
      return false;
  const std::vector<float>& v = input.vertices;
  const std::vector<int>& t = input.indices;
  if (t.empty()) return true;
  // Recast skips the triangles that miss the tile.
  return rcRasterizeTriangles(&w.context, v.data(), static_cast<int>(v.size() / 3), t.data(), areas.data(),
                              static_cast<int>(t.size() / 3), *w.solid, cfg.walkableClimb);
}

// Runs Recast from solids and triangles to a detailed polygon mesh; false with a reason on failure.
bool BuildPolyMesh(RecastWork& w, const rcConfig& cfg, const NavBakeInput& input,
                   const std::vector<unsigned char>& areas, std::string& why) {
  w.solid = rcAllocHeightfield();
  if (!rcCreateHeightfield(&w.context, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return why = "the heightfield is too large", false;
  if (!Rasterize(w, cfg, input, areas)) return why = "rasterizing failed", false;
  rcFilterLowHangingWalkableObstacles(&w.context, cfg.walkableClimb, *w.solid);
  rcFilterLedgeSpans(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
  rcFilterWalkableLowHeightSpans(&w.context, cfg.walkableHeight, *w.solid);
  w.compact = rcAllocCompactHeightfield();
  if (!rcBuildCompactHeightfield(&w.context, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
    return why = "compacting failed", false;
  rcFreeHeightField(w.solid);
  w.solid = nullptr;
  if (!rcErodeWalkableArea(&w.context, cfg.walkableRadius, *w.compact)) return why = "eroding failed", false;
  if (!rcBuildDistanceField(&w.context, *w.compact)) return why = "distance field failed", false;
  if (!rcBuildRegions(&w.context, *w.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return why = "regions failed", false;
  w.contours = rcAllocContourSet();
  if (!rcBuildContours(&w.context, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
    return why = "contours failed", false;
  w.polys = rcAllocPolyMesh();
  if (!rcBuildPolyMesh(&w.context, *w.contours, cfg.maxVertsPerPoly, *w.polys)) return why = "polygons failed", false;
  rcFreeContourSet(w.contours);
  w.contours = nullptr;
  w.detail = rcAllocPolyMeshDetail();
  if (!rcBuildPolyMeshDetail(&w.context, *w.polys, *w.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *w.detail))
    return why = "detail mesh failed", false;
  return true;
}

}  // namespace

void NavTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

NavTileBuilder::NavTileBuilder(const NavBakeInput& input, const NavBakeParams& params, const float* bmin,
                               const float* bmax)
    : input_(input), params_(params), config_(MakeConfig(params, bmin, bmax)) {
  tileCells_ = std::max(params.tileCells, 8);
  whole_ = std::int64_t(config_.width) * config_.height <= std::int64_t(kWholeGridTiles) * tileCells_ * tileCells_;
  if (whole_) {
    tileCells_ = std::max(config_.width, config_.height) + 1;  // covers the bounds whatever the rounding
    columns_ = rows_ = 1;
  } else {
    auto tilesAcross = [&](int cells) { return (cells + tileCells_ - 1) / tileCells_; };
    while (tilesAcross(config_.width) * tilesAcross(config_.height) > kMaxTiles) tileCells_ *= 2;
    columns_ = tilesAcross(config_.width);
    rows_ = tilesAcross(config_.height);
  }
  int ntris = static_cast<int>(input.indices.size() / 3);
  triangleAreas_.assign(ntris, 0);
  if (ntris > 0) {
    rcContext context(false);
    rcMarkWalkableTriangles(&context, config_.walkableSlopeAngle, input.vertices.data(),
                            static_cast<int>(input.vertices.size() / 3), input.indices.data(), ntris,
                            triangleAreas_.data());
  }
}

rcConfig NavTileBuilder::TileConfig(int x, int z) const {
  rcConfig cfg = config_;
  if (whole_) {
    cfg.borderSize = 0;  // no neighbours to meet
    return cfg;
  }
  const float width = tileWidth(), border = cfg.borderSize * cfg.cs;
  cfg.width = cfg.height = tileCells_ + 2 * cfg.borderSize;
  cfg.bmin[0] = config_.bmin[0] + x * width - border;
  cfg.bmin[2] = config_.bmin[2] + z * width - border;
  cfg.bmax[0] = config_.bmin[0] + (x + 1) * width + border;
  cfg.bmax[2] = config_.bmin[2] + (z + 1) * width + border;
  return cfg;
}

bool NavTileBuilder::Build(int x, int z, NavTileData& out, std::string& why) const {
  out = NavTileData{};
  const rcConfig cfg = TileConfig(x, z);
  RecastWork work;
  if (!BuildPolyMesh(work, cfg, input_, triangleAreas_, why)) return false;
  rcPolyMesh& polys = *work.polys;
  if (polys.npolys == 0) return true;
  for (int i = 0; i < polys.npolys; ++i)
    if (polys.areas[i] == RC_WALKABLE_AREA) polys.flags[i] = 1;

  dtNavMeshCreateParams create{};
  create.verts = polys.verts;
  create.vertCount = polys.nverts;
  create.polys = polys.polys;
  create.polyAreas = polys.areas;
  create.polyFlags = polys.flags;
  create.polyCount = polys.npolys;
  create.nvp = polys.nvp;
  create.detailMeshes = work.detail->meshes;
  create.detailVerts = work.detail->verts;
  create.detailVertsCount = work.detail->nverts;
  create.detailTris = work.detail->tris;
  create.detailTriCount = work.detail->ntris;
  create.walkableHeight = params_.agentHeight;
  create.walkableRadius = params_.agentRadius;
  create.walkableClimb = params_.agentMaxClimb;
  create.tileX = x;
  create.tileY = z;
  // The polygon mesh's bounds are the tile's own, without the border.
  rcVcopy(create.bmin, polys.bmin);
  rcVcopy(create.bmax, polys.bmax);
  create.cs = cfg.cs;
  create.ch = cfg.ch;
  create.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&create, &data, &out.size)) return why = "the tile's polygons do not fit Detour", false;
  out.data.reset(data);
  out.polygons = polys.npolys;
  return true;
}

}  // namespace engine
