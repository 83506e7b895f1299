#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"

namespace vorlane {

/// The inside of an `XmlDocument`. Everything is kept in document order, so whatever an element holds is one range.
struct XmlTree {
  struct Range {
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  struct Element {
    std::string_view name;
    std::string_view namespace_uri;
    Range attributes;
    Range text;
    /// The index of the first element that is not a descendant.
    uint32_t end = 0;
  };
  struct Attribute {
    std::string_view name;
    std::string value;
  };

  /// Owns the names and the namespace URIs.
  Handle<xmlDict, xmlDictFree> names;
  std::vector<Element> elements;
  std::vector<Attribute> attributes;
  std::string text;
};

XmlTree build_xml_tree(std::string_view text);

}  // namespace vorlane
