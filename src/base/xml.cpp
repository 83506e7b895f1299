#include "base/xml.h"

#include "base/text.h"
#include "base/xml_tree.h"

namespace vorlane {

XmlElement::XmlElement(const XmlTree* tree, uint32_t index, uint32_t siblings_end)
    : tree_(index < siblings_end ? tree : nullptr), index_(index), siblings_end_(siblings_end) {}

std::string_view XmlElement::name() const {
  return tree_ ? tree_->elements[index_].name : "";
}

std::string_view XmlElement::namespace_uri() const {
  return tree_ ? tree_->elements[index_].namespace_uri : "";
}

std::optional<std::string> XmlElement::attribute(std::string_view wanted) const {
  if (!tree_) return std::nullopt;
  const auto [begin, end] = tree_->elements[index_].attributes;
  for (uint32_t index = begin; index < end; ++index) {
    if (tree_->attributes[index].name == wanted) return tree_->attributes[index].value;
  }
  return std::nullopt;
}

std::string_view XmlElement::text() const {
  if (!tree_) return {};
  const auto [begin, end] = tree_->elements[index_].text;
  return std::string_view(tree_->text).substr(begin, end - begin);
}

std::vector<XmlElement> XmlElement::children(std::string_view wanted, size_t most) const {
  std::vector<XmlElement> found;
  for (XmlElement each = first_child(); each && found.size() < most; each = each.next_sibling()) {
    if (each.name() == wanted) found.push_back(each);
  }
  return found;
}

XmlElement XmlElement::first_child() const {
  return tree_ ? XmlElement(tree_, index_ + 1, tree_->elements[index_].end) : XmlElement();
}

XmlElement XmlElement::next_sibling() const {
  return tree_ ? XmlElement(tree_, tree_->elements[index_].end, siblings_end_) : XmlElement();
}

XmlDocument::XmlDocument(std::string_view text) {
  constexpr std::string_view byte_order_mark = "\uFEFF";
  text = trim(text);
  if (text.starts_with(byte_order_mark)) text = trim(text.substr(byte_order_mark.size()));
  tree_ = std::make_shared<XmlTree>(build_xml_tree(text));
}

XmlElement XmlDocument::root() const {
  return {tree_.get(), 0, static_cast<uint32_t>(tree_->elements.size())};
}

}  // namespace vorlane
