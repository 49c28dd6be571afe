// Reading the channel services' payload texts safely: parsing without throwing, value kinds, masking.
#pragma once
#include <optional>
#include <string>

#include "rt/art.hpp"

/// The payload parsed as a JSON object; none when it does not parse or is not an object.
std::optional<rt::Json> parsePayloadObject(const std::string& text);
/// The payload text with the value of every "token" member replaced by "***", all else as written.
/// Works on the raw text, so an unterminated or malformed payload is masked too.
std::string maskTokens(const std::string& text);
/// A JSON number or text as the game writes it in text ("1", "2.5", "abc"); "" for anything else.
std::string valueAsText(const rt::Json& v);
