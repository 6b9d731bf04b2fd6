/*
 * Parses glTF bytes already in memory with tinygltf, whose file access is redirected to an
 * AssetLocator. When a model names external parts, tinygltf calls back into the functions below,
 * and the locator travels to them as their untyped user pointer. The file's own folder is the base
 * from which those parts are resolved.
 */
#include "engine/res/GltfFile.h"

#include <tiny_gltf.h>

namespace engine {
namespace {

// Reports success without decoding, so the parse carries on and the images get no pixels.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
  return true;
}

// tinygltf joins the file's folder and the URI into a resource path; these answer it from the roots.
bool Exists(const std::string& path, void* files) { return static_cast<const AssetLocator*>(files)->Find(path).has_value(); }

std::string AsIs(const std::string& path, void*) { return path; }

bool ReadPart(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* files) {
  auto file = static_cast<const AssetLocator*>(files)->Read(path);
  if (!file) {
    if (error) *error += "cannot read '" + path + "'\n";
    return false;
  }
  out->assign(file->bytes.begin(), file->bytes.end());
  return true;
}

bool NoWriting(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
  if (error) *error += "glTF resources are read-only\n";
  return false;
}

// "Models/tree.gltf" gives "Models"; "tree.gltf", with no slash, gives an empty folder, meaning
// the root.
std::string FolderOf(const std::string& file) {
  size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

}  // namespace

bool GltfFile::Parse(const AssetFile& file, const AssetLocator& files, Images images, tinygltf::Model& out,
                     std::string& error) {
  tinygltf::TinyGLTF loader;
  // The const_cast only satisfies the void* parameter: the callbacks cast back to const and never
  // modify the locator.
  loader.SetFsCallbacks({&Exists, &AsIs, &ReadPart, &NoWriting, const_cast<AssetLocator*>(&files)});
  if (images == Images::Skip) loader.SetImageLoader(&SkipImage, nullptr);
  std::string warning;
  std::string folder = FolderOf(file.file);
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
  auto size = static_cast<unsigned int>(file.bytes.size());
  bool ok = file.extension() == ".glb" ? loader.LoadBinaryFromMemory(&out, &error, &warning, bytes, size, folder)
                                       : loader.LoadASCIIFromString(&out, &error, &warning, file.bytes.data(), size, folder);
  // A failure always reaches the caller with a reason, even when tinygltf gave none.
  if (!ok && error.empty()) error = "not a glTF file";
  return ok;
}

}  // namespace engine
