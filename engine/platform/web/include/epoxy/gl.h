#pragma once
// In the browser the GL entry points are WebGL 2's, linked directly: no loader is needed, and
// the OpenGL ES 3.0 header declares everything the renderer calls.
#include <GLES3/gl3.h>
