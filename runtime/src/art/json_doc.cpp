// Strict JSON (RFC 8259) into a flat document: values, members and elements in three arrays.
#include "json_doc.hpp"

#include "rt/json.hpp"

#include <charconv>
#include <optional>
#include <unordered_set>

namespace rt::art {

namespace {
struct Failed {};  // unwinds the parser to Doc::parse, which turns it into the message
// The parser calls itself once per nesting level, so this limit also bounds its use of the native
// stack. The outermost value is depth 0, and a value at exactly kMaxDepth is still accepted.
constexpr int kMaxDepth = kJsonMaxDepth;
}  // namespace

// Recursive descent over the text, writing straight into the document's arrays. Children of
// containers still being read wait on two shared stacks and reach the document when their
// container ends. After a failure the values added so far stay behind, so only the result of run
// says whether the document is usable.
class Doc::Parser {
 public:
  Parser(Doc& doc, std::string_view text) : doc_(doc), s_(text) {}

  bool run(std::string& error) {
    try {
      // A leading UTF-8 byte order mark is stepped over; anywhere else outside a string those
      // bytes are rejected as an unexpected character.
      if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
      value(0);
      space();
      if (p_ < s_.size()) fail("unexpected text after the value");
      return true;
    } catch (const Failed&) {
      error = message();
      return false;
    }
  }

 private:
  struct Seg {
    std::string_view key;
    long index = -1;
  };

  // The error position is wherever p_ stands now, so a caller that wants to point further back
  // must move p_ first, as escape does.
  [[noreturn]] void fail(std::string what) {
    what_ = std::move(what);
    at_ = p_;
    throw Failed{};
  }
  std::string message() const {
    std::size_t line = 1, col = 1;
    for (std::size_t i = 0; i < at_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') line++, col = 1;
      else col++;
    }
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what_;
  }
  void space() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t')) ++p_;
  }
  // Leaves p_ on the character it returns, which value, number and string rely on when they read
  // s_[p_] directly.
  char peek() {
    space();
    if (p_ >= s_.size()) fail("unexpected end of the text");
    return s_[p_];
  }
  void expect(char c, const char* what) {
    if (peek() != c) fail(std::string("expected ") + what);
    ++p_;
  }
  // Hands out an index, not a reference, because values_ may reallocate while a container's
  // children are being added.
  std::uint32_t add(Value v) {
    doc_.values_.push_back(v);
    return static_cast<std::uint32_t>(doc_.values_.size() - 1);
  }

  // A container takes its slot before its children are read, so the outermost value is at index 0
  // whatever its kind.
  std::uint32_t value(int depth) {
    if (depth > kMaxDepth) fail("nested deeper than " + std::to_string(kMaxDepth));
    char c = peek();
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return add({Node::Kind::String, false, 0, string(), 0, 0});
    if (c == '-' || (c >= '0' && c <= '9')) return add({Node::Kind::Number, false, number(), {}, 0, 0});
    // Only the word's own length is compared. In [truex] the word matches, and the x is then
    // refused by array, which wants ',' or ']'.
    for (auto [word, kind, flag] : {std::tuple{"true", Node::Kind::Bool, true}, std::tuple{"false", Node::Kind::Bool, false},
                                    std::tuple{"null", Node::Kind::Null, false}}) {
      std::string_view w(word);
      if (s_.substr(p_, w.size()) == w) {
        p_ += w.size();
        return add({kind, flag, 0, {}, 0, 0});
      }
    }
    fail(std::string("expected a value, found '") + c + "'");
  }

  std::uint32_t object(int depth) {
    ++p_;
    std::uint32_t self = add({Node::Kind::Object, false, 0, {}, 0, 0});
    // Members of enclosing objects lie below start. Nested objects push above it and shrink the
    // stack back when they close, so everything from start on belongs to this object.
    std::size_t start = openMembers_.size();
    while (peek() != '}') {
      if (peek() != '"') fail("expected a member name in double quotes");
      std::string_view key = string();
      expect(':', "':' after a member name");
      // The segment is pushed before the value is read so that a repeated name found deeper inside
      // is reported with its full path.
      path_.push_back({key, -1});
      openMembers_.push_back({key, value(depth + 1)});
      path_.pop_back();
      if (peek() != ',') break;
      ++p_;
      // Without this test {"a":1,} would pass, since the loop would simply end at the brace.
      if (peek() == '}') fail("expected a member name in double quotes");
    }
    expect('}', "',' or '}'");
    // Has to run before close, which copies and counts whatever is left on the open stack.
    keepFirstOfEachName(start);
    close(self, openMembers_, start, doc_.members_);
    return self;
  }

  // Moves a finished container's children from the open stack to their final, contiguous place.
  template <class T>
  void close(std::uint32_t self, std::vector<T>& open, std::size_t start, std::vector<T>& done) {
    // Inner containers finish first, so their children come first in done. For [1,[2,3],4] the
    // inner array gets first 0, count 2, and the outer one first 2, count 3. Each run is
    // contiguous, which is what Node::at depends on.
    Value& v = doc_.values_[self];
    v.first = static_cast<std::uint32_t>(done.size());
    v.count = static_cast<std::uint32_t>(open.size() - start);
    done.insert(done.end(), open.begin() + static_cast<long>(start), open.end());
    open.resize(start);
  }

  // A member given twice is reported and dropped, so the rest of the loader sees each name once.
  void keepFirstOfEachName(std::size_t start) {
    std::size_t n = openMembers_.size() - start;
    if (n < 2) return;
    std::unordered_set<std::string_view> seen;  // only for large objects; small ones compare pairwise
    std::size_t out = start;
    for (std::size_t i = start; i < openMembers_.size(); ++i) {
      std::string_view key = openMembers_[i].key;
      bool repeat = false;
      if (n > 16) repeat = !seen.insert(key).second;
      for (std::size_t j = start; n <= 16 && j < out && !repeat; ++j) repeat = openMembers_[j].key == key;
      if (repeat) doc_.duplicates.emplace_back(pathText(), std::string(key));
      else openMembers_[out++] = openMembers_[i];
    }
    openMembers_.resize(out);
  }

  // Names the container now being read, such as /rooms[2] for the third element of the member
  // rooms; for the outermost value it is empty.
  std::string pathText() const {
    std::string out;
    for (const auto& seg : path_) {
      if (seg.index < 0) out.append("/").append(seg.key);
      else out.append("[").append(std::to_string(seg.index)).append("]");
    }
    return out;
  }

  std::uint32_t array(int depth) {
    ++p_;
    std::uint32_t self = add({Node::Kind::Array, false, 0, {}, 0, 0});
    std::size_t start = openElements_.size();
    for (long i = 0; peek() != ']'; ++i) {
      path_.push_back({{}, i});
      openElements_.push_back(value(depth + 1));
      path_.pop_back();
      if (peek() != ',') break;
      ++p_;
      if (peek() == ']') fail("expected a value after ','");
    }
    expect(']', "',' or ']'");
    close(self, openElements_, start, doc_.elements_);
    return self;
  }

  // The grammar is checked by hand because from_chars is laxer than JSON: it would take 01 or 1.
  // without complaint. It then converts exactly the checked range.
  double number() {
    std::size_t begin = p_;
    auto digits = [&] {
      std::size_t from = p_;
      while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
      return p_ - from;
    };
    if (s_[p_] == '-') ++p_;
    std::size_t lead = p_;
    // lead is past any minus sign, so 0 and -0.5 pass with one leading digit while 01 and -01 have
    // two and fail.
    if (digits() == 0 || (s_[lead] == '0' && p_ - lead > 1)) fail("invalid number");
    if (p_ < s_.size() && s_[p_] == '.' && (++p_, digits() == 0)) fail("invalid number");
    if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
      ++p_;
      if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
      if (digits() == 0) fail("invalid number");
    }
    double d = 0;
    auto r = std::from_chars(s_.data() + begin, s_.data() + p_, d);
    // Reached by well-formed numbers that a double cannot hold, such as 1e999.
    if (r.ec != std::errc()) fail("number out of range");
    return d;
  }

  std::string_view string();
  void utf8();
  void escape(std::string& out);
  static void put(std::string& out, unsigned codePoint);
  std::optional<unsigned> hex4();

  Doc& doc_;
  std::string_view s_;
  std::size_t p_ = 0, at_ = 0;
  std::string what_;
  std::vector<Member> openMembers_;          // members of the objects being read, innermost last
  std::vector<std::uint32_t> openElements_;  // likewise for arrays
  std::vector<Seg> path_;
};

// Views the text in place unless it holds escapes; then the decoded copy lives in the document.
std::string_view Doc::Parser::string() {
  std::size_t begin = ++p_;
  std::string* decoded = nullptr;
  while (true) {
    if (p_ >= s_.size()) fail("unexpected end of the text in a string");
    unsigned char c = static_cast<unsigned char>(s_[p_]);
    if (c == '"') break;
    if (c < 0x20) fail("control character in a string");
    if (c == '\\') {
      // The first backslash copies the plain text before it, and later pieces are appended to that
      // copy. Views of earlier decoded strings are already held by values and members, so decoded_
      // must not move its strings as it grows.
      if (!decoded) decoded = &doc_.decoded_.emplace_back(s_.substr(begin, p_ - begin));
      escape(*decoded);
      continue;
    }
    std::size_t from = p_;
    if (c >= 0x80) utf8();
    else ++p_;
    if (decoded) decoded->append(s_.substr(from, p_ - from));
  }
  ++p_;
  return decoded ? std::string_view(*decoded) : s_.substr(begin, p_ - 1 - begin);
}

// One multi-byte UTF-8 sequence, checked for overlong forms, surrogates and the Unicode range.
void Doc::Parser::utf8() {
  unsigned char c = static_cast<unsigned char>(s_[p_]);
  // C0 and C1 could only start overlong forms and F5 upwards lies beyond Unicode, so they get -1,
  // as does a continuation byte with no lead.
  int more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
  if (more < 0 || p_ + static_cast<std::size_t>(more) >= s_.size()) fail("invalid UTF-8 in a string");
  unsigned char lo = 0x80, hi = 0xBF;
  // Only the second byte has a narrower range. After E0 or F0 a lower one would be overlong, after
  // ED a higher one would be a surrogate, and after F4 a higher one would pass U+10FFFF.
  if (c == 0xE0) lo = 0xA0;
  if (c == 0xED) hi = 0x9F;
  if (c == 0xF0) lo = 0x90;
  if (c == 0xF4) hi = 0x8F;
  for (int i = 1; i <= more; ++i) {
    unsigned char b = static_cast<unsigned char>(s_[p_ + static_cast<std::size_t>(i)]);
    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) fail("invalid UTF-8 in a string");
  }
  p_ += static_cast<std::size_t>(more) + 1;
}

// May stop with p_ partway through the digits; escape moves it back to the backslash before
// reporting.
std::optional<unsigned> Doc::Parser::hex4() {
  if (p_ + 4 > s_.size()) return std::nullopt;
  unsigned v = 0;
  for (int i = 0; i < 4; ++i) {
    char h = s_[p_++];
    int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<unsigned>(d);
  }
  return v;
}

// Decodes one escape; a bad one is reported at its backslash.
void Doc::Parser::escape(std::string& out) {
  std::size_t start = p_++;
  auto bad = [&](const std::string& what) {
    p_ = start;
    fail(what);
  };
  if (p_ >= s_.size()) fail("unexpected end of the text in a string");
  char e = s_[p_++];
  // The two strings pair up by position: n is at index 5 in from, and index 5 in to is the
  // newline.
  static const std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
  if (auto i = from.find(e); i != std::string_view::npos) return out.push_back(to[i]);
  if (e != 'u') bad(std::string("bad escape \\") + e);
  auto cp = hex4();
  if (!cp) bad("bad \\u escape");
  // A high surrogate must be followed at once by a low one. D83D then DE00 gives 0x10000 + (0x3D
  // << 10) + 0x200, which is 0x1F600.
  if (*cp >= 0xD800 && *cp <= 0xDBFF) {
    auto low = s_.substr(p_, 2) == "\\u" ? (p_ += 2, hex4()) : std::nullopt;
    if (!low || *low < 0xDC00 || *low > 0xDFFF) bad("bad \\u escape: a lone surrogate");
    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
  } else if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
    bad("bad \\u escape: a lone surrogate");
  }
  put(out, *cp);
}

// A code point as UTF-8.
void Doc::Parser::put(std::string& out, unsigned cp) {
  // U+00E9, for example, takes the two-byte branch and becomes C3 A9.
  auto byte = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) return byte(cp);
  if (cp < 0x800) return byte(0xC0 | (cp >> 6)), byte(0x80 | (cp & 0x3F));
  if (cp < 0x10000) return byte(0xE0 | (cp >> 12)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F));
  byte(0xF0 | (cp >> 18)), byte(0x80 | ((cp >> 12) & 0x3F)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F));
}

// Strings without escapes are views into text, so the caller must keep it alive and unchanged as
// long as the document is read. Parsing again invalidates Nodes and strings taken earlier.
bool Doc::parse(std::string_view text, std::string& error) {
  values_.clear();
  members_.clear();
  elements_.clear();
  decoded_.clear();
  duplicates.clear();
  values_.reserve(text.size() / 8 + 16);  // about one value per 8 bytes of typical art
  Parser p(*this, text);
  return p.run(error);
}

// A Node without a document is Absent, and the accessors then give 0, false or empty. Values of
// another kind hold the same defaults, so reading the wrong kind is harmless but cannot be told
// from a real zero.
Node::Kind Node::kind() const { return doc_ ? doc_->values_[index_].kind : Kind::Absent; }
double Node::number() const { return doc_ ? doc_->values_[index_].number : 0; }
bool Node::boolean() const { return doc_ && doc_->values_[index_].flag; }
std::string_view Node::string() const { return doc_ ? doc_->values_[index_].text : std::string_view(); }

std::size_t Node::size() const {
  Kind k = kind();
  return k == Kind::Array || k == Kind::Object ? doc_->values_[index_].count : 0;
}

Node Node::at(std::size_t i) const {
  if (i >= size()) return {};
  const auto& v = doc_->values_[index_];
  return Node(doc_, v.kind == Kind::Array ? doc_->elements_[v.first + i] : doc_->members_[v.first + i].value);
}

std::string_view Node::keyAt(std::size_t i) const {
  return isObject() && i < size() ? doc_->members_[doc_->values_[index_].first + i].key : std::string_view();
}

// A missing name gives Absent, while a member written as null gives Null. Repeated names were
// dropped in parsing, so there is at most one match.
Node Node::find(std::string_view key) const {
  if (!isObject()) return {};
  const auto& v = doc_->values_[index_];
  for (std::uint32_t i = 0; i < v.count; ++i)
    if (doc_->members_[v.first + i].key == key) return Node(doc_, doc_->members_[v.first + i].value);
  return {};
}

Json Node::toJson() const {
  switch (kind()) {
    case Kind::Bool: return boolean();
    case Kind::Number: {
      double d = number();
      if (d == static_cast<double>(static_cast<long long>(d)) && d > -9e15 && d < 9e15) return static_cast<long long>(d);
      return d;
    }
    case Kind::String: return std::string(string());
    case Kind::Array: {
      Json out = Json::array();
      for (std::size_t i = 0; i < size(); ++i) out.push_back(at(i).toJson());
      return out;
    }
    case Kind::Object: {
      Json out = Json::object();
      for (std::size_t i = 0; i < size(); ++i) out[std::string(keyAt(i))] = at(i).toJson();
      return out;
    }
    // Null and Absent both come out as null here.
    default: return nullptr;
  }
}

}  // namespace rt::art
