// Desktop stand-in for the host activity: the call is logged and handed to a
// listener (the runner draws ad placeholders from it).
#include "engine/core/log.h"
#include "platform/host/host_bridge.h"

namespace platform {
namespace {

class DesktopHostBridge final : public HostBridge {
 public:
  DesktopHostBridge(HostCallListener listener, void* context) : listener_(listener), context_(context) {}
  bool callStaticVoid(const std::string& className, const std::string& methodName) override {
    engine::log("host call %s", methodName.c_str());
    if (listener_) listener_(methodName, context_);
    return true;
  }

 private:
  HostCallListener listener_;
  void* context_;
};

}  // namespace

std::unique_ptr<HostBridge> makeDesktopHostBridge(HostCallListener listener, void* context) {
  return std::make_unique<DesktopHostBridge>(listener, context);
}

}  // namespace platform
