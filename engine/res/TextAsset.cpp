/*
 * Builds a text asset from the file's stem and unaltered bytes.
 */
#include "engine/res/TextAsset.h"

namespace engine {

std::shared_ptr<const TextAsset> TextAsset::FromFile(const AssetFile& file, Resources&) {
  return std::make_shared<const TextAsset>(file.stem(), file.bytes);
}

}  // namespace engine
