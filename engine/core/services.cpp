/*
 * Holds a plain, unowned pointer to the installed services; one accessor asserts that it is set,
 * the other may return null.
 */
#include "engine/core/services.h"

#include <cassert>

namespace engine {
namespace {
Services* g_services = nullptr;
}

Services& services() {
  assert(g_services && "no engine session");
  return *g_services;
}
Services* servicesOrNull() { return g_services; }
void installServices(Services* services) { g_services = services; }

}  // namespace engine
