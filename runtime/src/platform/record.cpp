// The local record: the data folder, opening (a damaged file is set aside), the atomic flush, seeding.
#include "rt/record.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "files.hpp"
#include "rt/json.hpp"

namespace rt {
namespace {

std::string& dataDirOverride() {
  static std::string dir;
  return dir;
}

bool& flushFault() {
  static bool on = false;
  return on;
}

// One instance per file while anyone holds it, so the game and its services never write over
// each other's changes.
std::map<std::string, std::weak_ptr<LocalRecord>>& liveRecords() {
  static std::map<std::string, std::weak_ptr<LocalRecord>> live;
  return live;
}

std::string homeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = ::getpwuid(::getuid());
  return pw && pw->pw_dir ? pw->pw_dir : ".";
}

// Only [A-Za-z0-9._-] survive, so no name can reach outside the data folder.
std::string sanitise(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '_' || c == '-';
    if (!keep) c = '_';
  }
  return out;
}

void notice(const std::string& line) { std::cerr << "eighteen-rooms: " << line << std::endl; }

}  // namespace

std::string dataDir() {
  if (!dataDirOverride().empty()) return dataDirOverride();
  // An empty or relative value is not a valid base folder, so it falls back like an unset one.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/eighteen-rooms";
  return homeDir() + "/.local/share/eighteen-rooms";
}

void setDataDir(const std::string& dir) { dataDirOverride() = dir; }

bool ensureDataDir() {
  std::string why;
  return files::makeDirs(dataDir(), why);
}

std::shared_ptr<LocalRecord> LocalRecord::open(const std::string& name) {
  const std::string path = dataDir() + "/" + sanitise(name) + ".json";
  std::weak_ptr<LocalRecord>& slot = liveRecords()[path];
  if (auto held = slot.lock()) return held;
  auto record = std::make_shared<LocalRecord>();
  record->name_ = name;
  record->path_ = path;
  record->load();
  slot = record;
  return record;
}

Json LocalRecord::storedValue(const std::string& key) const {
  Json stored;
  std::string why;
  if (readJsonFile(path_, stored, why) != JsonFile::Ok || !stored.is_object() || !stored.contains(key)) return nullptr;
  return stored[key];
}

// Missing starts empty; damaged is set aside; unreadable stays where it is and is never written over,
// since nothing is known about what it holds.
void LocalRecord::load() {
  Json parsed;
  std::string why;
  JsonFile got = readJsonFile(path_, parsed, why);
  if (got == JsonFile::Missing) return;
  if (got == JsonFile::Unreadable) return lockAsItIs("cannot be read (" + why + ")");
  if (got == JsonFile::Ok && parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }
  keepAside(got == JsonFile::Ok ? "not a JSON object" : why);
}

void LocalRecord::lockAsItIs(const std::string& state) {
  locked_ = "the record on disk " + state;
  notice("the record " + path_ + " " + state +
         "; it stays as it is, the game starts with an empty record and will not save over it");
}

void LocalRecord::keepAside(const std::string& why) {
  std::string moveWhy;
  aside_ = files::moveAside(path_, moveWhy);
  if (aside_.empty()) return lockAsItIs("is damaged (" + why + ") and " + moveWhy);
  notice("the record " + path_ + " is damaged (" + why + "); kept it as " + aside_ +
         " and started an empty record");
}

void LocalRecord::setFlushFault(bool on) { flushFault() = on; }

const Json* LocalRecord::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &*it;
}

void LocalRecord::set(const std::string& key, Json v) { data_[key] = std::move(v); }

void LocalRecord::erase(const std::string& key) { data_.erase(key); }

bool LocalRecord::flush() {
  std::string why;
  if (write(why)) return true;
  notice("could not save the record " + path_ + ": " + why);
  return false;
}

bool LocalRecord::write(std::string& why) {
  if (!locked_.empty()) return why = locked_, false;
  if (!files::makeDirs(std::filesystem::path(path_).parent_path().string(), why)) return false;
  // Strings that are not UTF-8 are written with replacement characters rather than lost.
  std::string bytes;
  if (!dumpJsonText(data_, bytes, 2))
    return why = "a value is nested deeper than " + std::to_string(kJsonMaxDepth), false;
  return files::replaceAtomically(path_, bytes + "\n", flushFault(), why);
}

bool LocalRecord::seed(const std::string& name, const Json& keys) {
  if (!keys.is_object()) {
    notice("the record seed for " + name + " is not a JSON object; nothing was written");
    return false;
  }
  auto record = open(name);
  for (const auto& [key, value] : keys.items()) record->set(key, value);
  return record->flush();
}

}  // namespace rt
