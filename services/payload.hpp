// Reading the channel services' payload texts safely: parsing without throwing, value kinds, masking.
#pragma once
#include <optional>
#include <string>

#include "rt/art.hpp"

/// The payload parsed as a JSON object; none when it does not parse or is not an object.
std::optional<rt::Json> parsePayloadObject(const std::string& text);
/// The payload for the log with every "token" member's value replaced by "***". A payload that parses is
/// masked at any depth, whatever escapes spell the name, and written back as JSON; one that does not is
/// masked on its raw text, all else as written.
std::string maskTokens(const std::string& text);
/// `v` with the value of every member named "token", at any depth, replaced by "***".
rt::Json maskTokenMembers(rt::Json v);
/// A JSON number or text as the game writes it in text ("1", "2.5", "abc"); a Boolean, array or object
/// as its JSON text ("true", "[1]"); "" for null.
std::string valueAsText(const rt::Json& v);
