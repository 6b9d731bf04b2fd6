// On the desktop tinygltf and stb come as Debian's shared libraries; the browser build compiles
// their implementations from the same headers, once, here.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <tiny_gltf.h>
