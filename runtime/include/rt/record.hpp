// The local record: a named key-value store of JSON values with an atomic flush to the data folder.
#pragma once
#include <memory>
#include <string>

#include "rt/art.hpp"

namespace rt {

/// The folder where records and logs live ($XDG_DATA_HOME/eighteen-rooms by default).
std::string dataDir();
void setDataDir(const std::string& dir);
/// Creates the folder if needed; false when it cannot be made.
bool ensureDataDir();

class LocalRecord {
 public:
  /// Opens (or creates in memory) the record of that name. A damaged file is moved aside under a new
  /// name, reported once on standard error, and the record starts empty. A file that exists but cannot be
  /// read is reported, left where it is and never written over (every flush fails).
  static std::shared_ptr<LocalRecord> open(const std::string& name);
  /// Writes keys into the stored record before the game starts (the driver's --record-seed).
  static bool seed(const std::string& name, const Json& keys);
  /// Makes every later flush fail (the driver's `fault flush on`), or work again.
  static void setFlushFault(bool on);

  const Json* get(const std::string& key) const;
  bool has(const std::string& key) const { return get(key) != nullptr; }
  void set(const std::string& key, Json v);
  void erase(const std::string& key);
  const Json& data() const { return data_; }
  /// The value of `key` as the file on disk holds it now (null when absent or unreadable): what a
  /// later start would read, unlike get(), which answers from memory.
  Json storedValue(const std::string& key) const;
  /// Writes the whole record atomically (temporary file, fsync, rename); false on any failure.
  bool flush();
  const std::string& path() const { return path_; }
  /// Where a damaged file was moved, or "".
  const std::string& setAside() const { return aside_; }

 private:
  void load();
  void keepAside(const std::string& why);
  void lockAsItIs(const std::string& state);
  bool write(std::string& why);

  std::string name_, path_, aside_;
  Json data_ = Json::object();
  std::string locked_;  // why the file on disk must not be written over, or "" when it may be
};

}  // namespace rt
