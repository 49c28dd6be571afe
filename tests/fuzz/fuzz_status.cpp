// libFuzzer target: the status payload parser. The first line of the input is the status code, the rest
// its payload, as the bridge receives them; no payload may crash it.
#include <cstdint>
#include <string>

#include "quiet.hpp"
#include "services/KytSDKInterface.hpp"
#include "services/payload.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceNotices();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t end = text.find('\n');
  const std::string code = text.substr(0, end);
  const std::string payload = end == std::string::npos ? "" : text.substr(end + 1);
  KytSDKInterface::getInstance()->onStatus(code, payload);
  parsePayloadObject(payload);
  maskTokens(payload);
  return 0;
}
