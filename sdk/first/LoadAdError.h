#pragma once
// Why a load ended without an advertisement: a code and a developer message.
#include "sdk/sim/KitSettings.h"

namespace sdk::first {

using LoadAdError = sim::LoadError;

}  // namespace sdk::first
