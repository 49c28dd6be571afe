// Settings of the channel services: the extension id and the fixed values of every data submission.
#pragma once
#include <string>

struct ServicesSettings {
  std::string extensionId = "com.kyt.sdk.ane";
  int moneyNum = 100;
  int serverID = 10;
  std::string roleID = "role_100";
  std::string roleName = "test_112";
  std::string roleLevel = "10";
  std::string serverName = "server_10";

  /// The process's settings (defaults above until changed).
  static ServicesSettings& current();
};
