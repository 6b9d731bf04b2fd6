/*
 * Keeps a list of handlers for each reward kind and runs the newest one whose owner is alive. The
 * static methods forward to the running engine's registry, and every access goes through LiveOf,
 * which drops dead owners first, so no cleanup call is needed when a screen goes away.
 */
#include "game/ads/RewardHandlers.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

RewardHandlers& Current() { return engine::Engine::current().Get<RewardHandlers>(); }

}  // namespace

void RewardHandlers::Register(AdType kind, engine::Component& owner, Handler handler) {
  Current().Add(kind, owner, std::move(handler));
}

bool RewardHandlers::Pay(AdType kind) { return Current().Run(kind); }

bool RewardHandlers::HasHandler(AdType kind) { return Current().Has(kind); }

void RewardHandlers::Add(AdType kind, engine::Component& owner, Handler handler) {
  Registrations* registrations = LiveOf(kind);
  if (!registrations) {
    engine::log::Error("ad reward: {} is no reward kind; its handler is not registered", AdTypeName(kind));
    return;
  }
  // Removing the owner's old entry also moves it to the newest place: after A, B and A again the
  // list is B, A, and A answers.
  std::erase_if(*registrations, [&](const Registration& r) { return r.owner.getObject() == &owner; });
  registrations->push_back({engine::AnyRef(&owner), std::move(handler)});
}

bool RewardHandlers::Run(AdType kind) {
  Registrations* registrations = LiveOf(kind);
  if (!registrations || registrations->empty()) {
    engine::log::Error("ad reward: no screen pays {} videos here; nothing paid", AdTypeName(kind));
    return false;
  }
  // A copy, so that a handler may register or load scenes while it runs.
  Handler handler = registrations->back().handler;
  // The list may have changed once this returns, so `registrations` is not used afterwards.
  handler();
  return true;
}

bool RewardHandlers::Has(AdType kind) {
  Registrations* registrations = LiveOf(kind);
  return registrations && !registrations->empty();
}

RewardHandlers::Registrations* RewardHandlers::LiveOf(AdType kind) {
  const int index = static_cast<int>(kind);
  // Valid kinds are 0 to 5; 6 or -1 gives null before the array is indexed.
  if (index < 0 || index >= kAdTypeCount) return nullptr;
  Registrations& registrations = byKind_[static_cast<size_t>(index)];
  std::erase_if(registrations, [](const Registration& r) { return r.owner.getObject() == nullptr; });
  return &registrations;
}

}  // namespace game
