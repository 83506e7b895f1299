#include "base/xml_tree.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>

#include <mutex>
#include <optional>
#include <unordered_set>

#include "base/error.h"
#include "base/text.h"
#include "base/utf8.h"

namespace vorlane {
namespace {

// Far beyond any real document. Past them, the parser's time grows with the square of the input, or memory runs out.
constexpr size_t most_nodes = 3'000'000;
constexpr int most_attributes = 256;
constexpr size_t longest_namespace = 1024;
constexpr size_t longest_doctype = 128 << 10;
constexpr size_t most_expanded_bytes = 8 << 20;
/// What a reference counts for beside its text, so that empty entities cannot multiply without end.
constexpr size_t cost_of_reference = 64;

/// The parser lists an attribute as its name, prefix, namespace, and the two ends of its value.
constexpr int fields_of_attribute = 5;

std::string_view view_of(const xmlChar* text) {
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void free_parser(xmlParserCtxt* parser) {
  xmlFreeDoc(parser->myDoc);  // holds only the entity declarations
  xmlFreeParserCtxt(parser);
}

/// Builds the tree from the parser's events, which is faster and far smaller than the library's own tree.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string_view text) : unread_(text) { tree_.text.reserve(text.size()); }

  XmlTree build() && {
    xmlSAXHandler events = event_handlers();
    parser_.reset(xmlCreateIOParserCtxt(&events, nullptr, read, nullptr, this, XML_CHAR_ENCODING_NONE));
    if (!parser_) throw std::bad_alloc();
    parser_->_private = this;
    xmlCtxtUseOptions(parser_.get(), XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    if (xmlParseDocument(parser_.get()) != 0) fail("the document is not well-formed");
    if (fault_) throw Error(*fault_);
    xmlDictReference(parser_->dict);
    tree_.names.reset(parser_->dict);
    return std::move(tree_);
  }

 private:
  static xmlSAXHandler event_handlers() {
    xmlSAXHandler events{};
    events.initialized = XML_SAX2_MAGIC;
    events.startDocument = xmlSAX2StartDocument;
    events.internalSubset = xmlSAX2InternalSubset;
    events.entityDecl = declare_entity;
    events.getEntity = expand<general_entity>;
    events.getParameterEntity = expand<xmlSAX2GetParameterEntity>;
    events.startElementNs = open_element;
    events.endElementNs = close_element;
    events.characters = events.ignorableWhitespace = events.cdataBlock = add_text;
    events.serror = note_error;
    return events;
  }

  /// An entity's content is read by a parser of its own, which inherits the pointer.
  static TreeBuilder& of(void* parser) {
    return *static_cast<TreeBuilder*>(static_cast<xmlParserCtxt*>(parser)->_private);
  }

  void fail(std::string_view description) {
    if (fault_) return;
    fault_ = fmt::format("{} at {}:{}", description, xmlSAX2GetLineNumber(parser_.get()),
                         xmlSAX2GetColumnNumber(parser_.get()));
  }

  /// The one moment at which the parser can be stopped inside a tag or a declaration.
  static int read(void* builder, char* buffer, int room) {
    auto& self = *static_cast<TreeBuilder*>(builder);
    const xmlParserCtxt& parser = *self.parser_;
    // Its tables grow by doubling, hence the margin.
    if (parser.maxatts > 4 * most_attributes * fields_of_attribute || parser.nsNr > 4 * most_attributes) {
      self.fail("too many attributes");
    }
    if (parser.inSubset != 0) self.doctype_bytes_ += room;
    if (self.doctype_bytes_ > longest_doctype) self.fail("the document type is too long");
    if (self.fault_) return 0;
    const size_t count = self.unread_.copy(buffer, room);
    self.unread_.remove_prefix(count);
    return static_cast<int>(count);
  }

  static void note_error(void* parser, xmlError* error) {
    if (error->level != XML_ERR_FATAL && error->code != XML_NS_ERR_UNDEFINED_NAMESPACE) return;
    of(parser).fail(trim(split(error->message != nullptr ? error->message : "", '\n').front()));
  }

  /// An external entity is declared as an empty internal one, which leaves the parser nothing to load.
  static void declare_entity(void* parser, const xmlChar* name, int type, const xmlChar*, const xmlChar*,
                             xmlChar* content) {
    const bool is_parameter = type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
    xmlChar nothing = 0;
    xmlSAX2EntityDecl(parser, name, is_parameter ? XML_INTERNAL_PARAMETER_ENTITY : XML_INTERNAL_GENERAL_ENTITY, nullptr,
                      nullptr, content != nullptr ? content : &nothing);
  }

  static xmlEntity* general_entity(void* parser, const xmlChar* name) {
    xmlEntity* const declared = xmlSAX2GetEntity(parser, name);
    return declared != nullptr ? declared : of(parser).declare_html_entity(name);
  }

  /// Feeds use HTML's named references as if the outside document type that they name declared them; it is never
  /// loaded. Only where XML lets a reference go undeclared, so that a document that is not well-formed stays refused.
  xmlEntity* declare_html_entity(const xmlChar* name) {
    const xmlParserCtxt& parser = *parser_;
    const bool may_be_declared_outside = parser.hasExternalSubset != 0 || parser.hasPErefs != 0;
    if (parser.standalone == 1 || !may_be_declared_outside || parser.myDoc == nullptr ||
        parser.myDoc->intSubset == nullptr) {
      return nullptr;
    }
    const htmlEntityDesc* const known = htmlEntityLookup(name);
    if (known == nullptr) return nullptr;
    std::string character;
    append_character(character, known->value);
    // The document owns it from now on, and finds it itself at the next reference.
    xmlEntity* const entity = xmlAddDocEntity(parser.myDoc, name, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr,
                                              reinterpret_cast<const xmlChar*>(character.c_str()));
    html_entities_.insert(entity);
    return entity;
  }

  size_t cost_of(const xmlEntity* entity) const {
    if (entity == nullptr) return cost_of_reference;
    // One of HTML's is a character, like a character reference, and refers to nothing that could multiply it.
    return html_entities_.contains(entity) ? entity->length : cost_of_reference + entity->length;
  }

  template <auto look_up>
  static xmlEntity* expand(void* parser, const xmlChar* name) {
    TreeBuilder& self = of(parser);
    xmlEntity* const entity = look_up(parser, name);
    self.expanded_bytes_ += self.cost_of(entity);
    if (self.expanded_bytes_ > most_expanded_bytes) self.fail("entities expand without bounds");
    if (!self.fault_) return entity;
    static_cast<xmlParserCtxt*>(parser)->wellFormed = 0;  // or the parser would look the entity up itself
    return nullptr;
  }

  static void open_element(void* parser, const xmlChar* name, const xmlChar*, const xmlChar* namespace_uri,
                           int namespace_count, const xmlChar** namespaces, int attribute_count, int defaulted_count,
                           const xmlChar** attributes) {
    TreeBuilder& self = of(parser);
    XmlTree& tree = self.tree_;
    if (attribute_count + namespace_count > most_attributes) self.fail("too many attributes");
    self.nodes_ += 1 + attribute_count + namespace_count;
    if (self.nodes_ > most_nodes) self.fail("too many elements");
    for (int index = 0; index < namespace_count; ++index) {
      if (view_of(namespaces[2 * index + 1]).size() > longest_namespace) self.fail("a namespace is too long");
    }
    if (self.fault_) return xmlStopParser(static_cast<xmlParserCtxt*>(parser));

    XmlTree::Element element{view_of(name), view_of(namespace_uri)};
    element.text.begin = tree.text.size();
    element.attributes.begin = tree.attributes.size();
    for (ptrdiff_t index = 0; index < attribute_count - defaulted_count; ++index) {
      const xmlChar** const fields = attributes + index * fields_of_attribute;
      if (fields[1] == nullptr) tree.attributes.push_back({view_of(fields[0]), {fields[3], fields[4]}});
    }
    element.attributes.end = tree.attributes.size();
    self.open_.push_back(tree.elements.size());
    tree.elements.push_back(element);
  }

  static void close_element(void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
    TreeBuilder& self = of(parser);
    if (self.fault_) return;
    XmlTree::Element& element = self.tree_.elements[self.open_.back()];
    element.text.end = self.tree_.text.size();
    element.end = self.tree_.elements.size();
    self.open_.pop_back();
  }

  static void add_text(void* parser, const xmlChar* text, int length) {
    of(parser).tree_.text.append(reinterpret_cast<const char*>(text), length);
  }

  std::string_view unread_;
  Handle<xmlParserCtxt, free_parser> parser_;
  XmlTree tree_;
  std::vector<size_t> open_;
  std::optional<std::string> fault_;
  size_t nodes_ = 0;
  size_t doctype_bytes_ = 0;
  size_t expanded_bytes_ = 0;
  std::unordered_set<const xmlEntity*> html_entities_;
};

}  // namespace

XmlTree build_xml_tree(std::string_view text) {
  static std::once_flag initialised;
  std::call_once(initialised, xmlInitParser);
  return TreeBuilder(text).build();
}

}  // namespace vorlane
