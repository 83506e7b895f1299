#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

struct XmlTree;

/// An element of a document, valid for as long as that lives. A missing element is false and holds nothing,
/// so look-ups can be chained: `root.child("author").child("name").text()`.
class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return tree_ != nullptr; }

  /// Without its prefix.
  std::string_view name() const;
  /// Empty for none.
  std::string_view namespace_uri() const;
  /// The value of the attribute of that name that has no prefix.
  std::optional<std::string> attribute(std::string_view wanted) const;
  /// All text and CDATA inside the element and its descendants, untrimmed.
  std::string_view text() const;

  /// The children of that name, in any namespace; the first `most` of them.
  std::vector<XmlElement> children(std::string_view wanted, size_t most = SIZE_MAX) const;
  XmlElement child(std::string_view wanted) const {
    return child(wanted, [](XmlElement) { return true; });
  }
  /// The first child of that name that qualifies.
  XmlElement child(std::string_view wanted, const auto& qualifies) const {
    for (XmlElement each = first_child(); each; each = each.next_sibling()) {
      if (each.name() == wanted && qualifies(each)) return each;
    }
    return {};
  }

  XmlElement first_child() const;
  XmlElement next_sibling() const;

 private:
  friend class XmlDocument;
  XmlElement(const XmlTree* tree, uint32_t index, uint32_t siblings_end);

  const XmlTree* tree_ = nullptr;
  uint32_t index_ = 0;
  uint32_t siblings_end_ = 0;
};

/// A document from outside, with namespaces resolved and references decoded. Nothing that it points at is loaded.
class XmlDocument {
 public:
  /// Reads UTF-8, whatever the text declares, after any byte-order mark and white space.
  /// Throws a description of the fault with its line and column, also for a document made to exhaust its reader.
  explicit XmlDocument(std::string_view text);

  XmlElement root() const;

 private:
  std::shared_ptr<const XmlTree> tree_;
};

}  // namespace vorlane
