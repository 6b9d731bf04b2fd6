#pragma once
// Model parts are often built of overlapping solids: a row of balls half sunk into a hedge's
// top, blossoms pressed into its side. The halves inside another solid can never be seen from
// outside it, yet a software renderer sets up and depth-tests every one of them each frame.
#include <memory>

namespace engine {

class Mesh;

// A copy of mesh without the triangles that lie wholly inside a closed convex piece of the same
// mesh (a piece: triangles joined through shared corner positions). Only valid for opaque,
// one-sided drawing, where such a triangle never shows. Returns a plain copy when none is hidden.
std::shared_ptr<Mesh> WithoutHiddenFaces(const Mesh& mesh);

}  // namespace engine
