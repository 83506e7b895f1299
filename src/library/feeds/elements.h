#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/utf8.h"
#include "base/xml.h"

// Feeds spell the URIs of their namespaces in many ways, so a namespace is known by a marker inside its URI.
namespace vorlane::library {

inline XmlElement child_in(XmlElement parent, std::string_view marker, std::string_view name) {
  return parent.child(name, [&](XmlElement child) { return contains(child.namespace_uri(), marker); });
}

/// Trimmed, and cut after `longest` characters. None when there is none.
inline std::optional<std::string> text_of(XmlElement element, size_t longest = SIZE_MAX) {
  const std::string_view text = trim(element.text());
  if (text.empty()) return std::nullopt;
  return std::string(text.size() <= longest ? text : first_characters(text, longest));
}

}  // namespace vorlane::library
