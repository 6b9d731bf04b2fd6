#pragma once
// Navigation internals: a large navigation mesh is baked in square tiles of cells, each through
// Recast's whole pipeline on its own. A heightfield, compact heightfield and column grid at once
// cost tens of bytes a cell, so a 600 m field at 0.3 m cells would need well over 100 MB; one tile
// at a time needs a small, fixed share of that, and tiles can be baked on several threads. Each
// tile is rasterized with a border of cells around it, so that its edges come out where its
// neighbours' do and Detour can join them into one mesh. A grid small enough to bake at once is
// baked whole, as a single tile.
#include <memory>
#include <string>
#include <vector>

#include <Recast.h>

#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

// One baked tile in Detour's format (dtCreateNavMeshData), or no data where it has no floor.
struct NavTileData {
  struct Free {
    void operator()(unsigned char* data) const;
  };
  std::unique_ptr<unsigned char, Free> data;
  int size = 0;
  int polygons = 0;
};

class NavTileBuilder {
 public:
  // The tile grid over [bmin, bmax], the bounds of the whole input.
  NavTileBuilder(const NavBakeInput& input, const NavBakeParams& params, const float* bmin, const float* bmax);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float tileWidth() const { return tileCells_ * config_.cs; }
  const float* origin() const { return config_.bmin; }

  // Bakes tile (x, z). False with a reason when Recast fails; a tile without floor succeeds with
  // no data. Safe to call for different tiles on several threads at once.
  bool Build(int x, int z, NavTileData& out, std::string& why) const;

 private:
  rcConfig TileConfig(int x, int z) const;

  const NavBakeInput& input_;
  const NavBakeParams& params_;
  rcConfig config_{};   // the whole grid's; a tile's differs in its bounds and size
  bool whole_ = false;  // one tile: the whole grid, without a border
  int tileCells_ = 0, columns_ = 0, rows_ = 0;
  std::vector<unsigned char> triangleAreas_;
};

}  // namespace engine
