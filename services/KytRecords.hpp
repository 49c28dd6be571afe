// The records the channel-services bridge sends and receives: data submissions and the login result.
#pragma once
#include <optional>
#include <string>

#include "rt/art.hpp"

// A data submission; encoded as JSON with one member per property.
class KytSubmitExtraData {
 public:
  int dataType() const { return dataType_; }
  void dataType(int v) { dataType_ = v; }
  int moneyNum() const { return moneyNum_; }
  void moneyNum(int v) { moneyNum_ = v; }
  int serverID() const { return serverID_; }
  void serverID(int v) { serverID_ = v; }
  const std::string& roleCreateTime() const { return roleCreateTime_; }
  void roleCreateTime(std::string v) { roleCreateTime_ = std::move(v); }
  const std::string& roleID() const { return roleID_; }
  void roleID(std::string v) { roleID_ = std::move(v); }
  const std::string& roleName() const { return roleName_; }
  void roleName(std::string v) { roleName_ = std::move(v); }
  const std::string& roleLevel() const { return roleLevel_; }
  void roleLevel(std::string v) { roleLevel_ = std::move(v); }
  const std::string& roleLevelUpTime() const { return roleLevelUpTime_; }
  void roleLevelUpTime(std::string v) { roleLevelUpTime_ = std::move(v); }
  const std::string& serverName() const { return serverName_; }
  void serverName(std::string v) { serverName_ = std::move(v); }

  rt::Json toJson() const;

 private:
  int dataType_ = 0, moneyNum_ = 0, serverID_ = 0;
  std::string roleCreateTime_, roleID_, roleName_, roleLevel_, roleLevelUpTime_, serverName_;
};

// The same nine properties, with the submission kinds as constants.
class KytExtraGameData : public KytSubmitExtraData {
 public:
  static constexpr int TYPE_SELECT_SERVER = 1;
  static constexpr int TYPE_CREATE_ROLE = 2;
  static constexpr int TYPE_ENTER_GAME = 3;
  static constexpr int TYPE_LEVEL_UP = 4;
  static constexpr int TYPE_EXIT_GAME = 5;
};

class KytLoginResult {
 public:
  bool isSuc() const { return isSuc_; }
  void isSuc(bool v) { isSuc_ = v; }
  bool isSwitchAccount() const { return isSwitchAccount_; }
  void isSwitchAccount(bool v) { isSwitchAccount_ = v; }
  const std::string& userID() const { return userID_; }
  void userID(std::string v) { userID_ = std::move(v); }
  const std::string& sdkUserID() const { return sdkUserID_; }
  void sdkUserID(std::string v) { sdkUserID_ = std::move(v); }
  const std::string& username() const { return username_; }
  void username(std::string v) { username_ = std::move(v); }
  const std::string& sdkUsername() const { return sdkUsername_; }
  void sdkUsername(std::string v) { sdkUsername_ = std::move(v); }
  const std::string& token() const { return token_; }
  void token(std::string v) { token_ = std::move(v); }

  /// Reads the seven members of a login payload; none when it is not an object or a member has the
  /// wrong kind (absent or null members keep their defaults).
  static std::optional<KytLoginResult> fromJson(const rt::Json& j);

 private:
  bool isSuc_ = false, isSwitchAccount_ = false;
  std::string userID_, sdkUserID_, username_, sdkUsername_, token_;
};
