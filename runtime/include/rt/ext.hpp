// The extension context of a native extension: named calls and status callbacks between frames.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/event.hpp"

namespace rt {

class ExtensionContext {
 public:
  using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
  virtual ~ExtensionContext() = default;
  /// Calls a native function; the result is whatever the component returns (null for none).
  virtual Json call(const std::string& name, const std::vector<Json>& args) = 0;
  void setStatusHandler(StatusHandler h) { handler_ = std::move(h); }
  /// Queues a status callback; it is delivered on the runtime thread between frames.
  void deliverStatus(const std::string& code, const std::string& level);
  /// Delivers a status callback now (the driver's `status` command).
  void deliverStatusNow(const std::string& code, const std::string& level);

 private:
  StatusHandler handler_;
  Owner life_;  // a queued callback whose context died before its turn is dropped
};

/// Creates the context for an extension id through the installed provider; null when none answers.
std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                         const std::string& contextType);
using ExtensionProvider = std::function<std::shared_ptr<ExtensionContext>(const std::string& id,
                                                                          const std::string& type)>;
void installExtensionProvider(ExtensionProvider p);

}  // namespace rt
