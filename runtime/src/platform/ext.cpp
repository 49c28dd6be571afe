// Extension contexts: the installed provider makes them; status callbacks wait for the next frame.
#include "rt/ext.hpp"

#include "rt/stage.hpp"

namespace rt {
namespace {

ExtensionProvider& provider() {
  static ExtensionProvider p;
  return p;
}

}  // namespace

void ExtensionContext::deliverStatus(const std::string& code, const std::string& level) {
  Stage* stage = Stage::current();
  if (!stage) return deliverStatusNow(code, level);
  // The handler is looked up at delivery, so one set in the meantime gets the callback.
  stage->post([this, life = life_.lifeToken(), code, level] {
    if (!life.expired()) deliverStatusNow(code, level);
  });
}

void ExtensionContext::deliverStatusNow(const std::string& code, const std::string& level) {
  if (handler_) handler_(code, level);
}

std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                         const std::string& contextType) {
  if (!provider()) return nullptr;
  return provider()(extensionId, contextType);
}

void installExtensionProvider(ExtensionProvider p) { provider() = std::move(p); }

}  // namespace rt
