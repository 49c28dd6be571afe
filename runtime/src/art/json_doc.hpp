// A compact read-only JSON document for the art loader: one pass, no per-value allocation, strings viewed in
// place. The general JSON library builds a tree of maps that costs several times the whole load.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rt/art.hpp"

namespace rt::art {

class Doc;

/// A value inside a Doc; a default one is "absent".
class Node {
 public:
  enum class Kind : std::uint8_t { Absent, Null, Bool, Number, String, Array, Object };
  Node() = default;
  Node(const Doc* doc, std::uint32_t index) : doc_(doc), index_(index) {}
  explicit operator bool() const { return doc_ != nullptr; }
  Kind kind() const;
  bool isObject() const { return kind() == Kind::Object; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isString() const { return kind() == Kind::String; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isBool() const { return kind() == Kind::Bool; }
  double number() const;
  bool boolean() const;
  std::string_view string() const;
  /// Elements of an array or members of an object.
  std::size_t size() const;
  Node at(std::size_t i) const;               // array element or object member value
  std::string_view keyAt(std::size_t i) const;  // object member name
  /// The member of that name, or an absent node.
  Node find(std::string_view key) const;
  /// The same value as a general JSON value (for sound recipes, read elsewhere).
  Json toJson() const;

 private:
  const Doc* doc_ = nullptr;
  std::uint32_t index_ = 0;
};

/// Parses JSON text. The text must outlive the document.
class Doc {
 public:
  /// False with a message "parse error at line L, column C: ..." when the text is not JSON.
  /// Members given twice are not an error of the text; they are listed in `duplicates`.
  bool parse(std::string_view text, std::string& error);
  Node root() const { return Node(this, 0); }
  /// "PATH: member "K" given twice" (PATH like /symbols/S/layers[0]), one entry per repeat.
  std::vector<std::pair<std::string, std::string>> duplicates;  // (path, key)

 private:
  friend class Node;
  struct Value {
    Node::Kind kind = Node::Kind::Null;
    bool flag = false;
    double number = 0;
    std::string_view text;
    std::uint32_t first = 0, count = 0;  // into members_ (objects) or elements_ (arrays)
  };
  struct Member {
    std::string_view key;
    std::uint32_t value;
  };
  class Parser;
  std::vector<Value> values_;
  std::vector<Member> members_;
  std::vector<std::uint32_t> elements_;
  std::deque<std::string> decoded_;  // strings that held escapes
};

}  // namespace rt::art
