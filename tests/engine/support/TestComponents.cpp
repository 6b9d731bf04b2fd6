/*
 * Adds the test components to the shared registry under the names scene files use.
 */
#include "TestComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace test_support {

void RegisterTestComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.Register<Probe>("Probe");
  registry.Register<FieldKinds>("FieldKinds");
}

}  // namespace test_support
