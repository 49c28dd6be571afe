// Encoding of the data submission and decoding of the login result.
#include "services/KytRecords.hpp"

// Writes a submission as a JSON object and reads a login payload back into a KytLoginResult.
// Writing emits all nine members even when they hold their defaults, while reading accepts absent
// or null members and rejects the whole payload for one of the wrong kind.
rt::Json KytSubmitExtraData::toJson() const {
  return rt::Json{{"dataType", dataType_},         {"moneyNum", moneyNum_},
                  {"serverID", serverID_},         {"roleCreateTime", roleCreateTime_},
                  {"roleID", roleID_},             {"roleName", roleName_},
                  {"roleLevel", roleLevel_},       {"roleLevelUpTime", roleLevelUpTime_},
                  {"serverName", serverName_}};
}

namespace {

// Reads member `key` into out when present; false when it is there with the wrong kind.
bool readText(const rt::Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Same contract as readText: out stays untouched unless a boolean is found, and a number such as 1
// counts as the wrong kind.
bool readBool(const rt::Json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace

std::optional<KytLoginResult> KytLoginResult::fromJson(const rt::Json& j) {
  if (!j.is_object()) return std::nullopt;
  KytLoginResult r;
  bool ok = readBool(j, "isSuc", r.isSuc_) && readBool(j, "isSwitchAccount", r.isSwitchAccount_) &&
            readText(j, "userID", r.userID_) && readText(j, "sdkUserID", r.sdkUserID_) &&
            readText(j, "username", r.username_) && readText(j, "sdkUsername", r.sdkUsername_) &&
            readText(j, "token", r.token_);
  // The chain above stops at the first wrong kind, so r may be half filled and is dropped.
  if (!ok) return std::nullopt;
  return r;
}
