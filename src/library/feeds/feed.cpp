#include "library/feeds/feed.h"

#include "library/feeds/atom.h"
#include "library/feeds/rss.h"
#include "library/feeds/xiaoyuzhou.h"

namespace vorlane::library {
namespace {

XmlDocument parse_document(std::string_view text) {
  try {
    return XmlDocument(text);
  } catch (const Error& fault) {
    throw Error("订阅源格式错误：{}", fault.what());
  }
}

}  // namespace

Feed fetch_feed(const Web& web, const std::string& address, std::string_view kind) {
  if (kind == show_kind::xiaoyuzhou) return fetch_xiaoyuzhou_podcast(web, address);
  return parse_feed_xml(web.xml(address), address);
}

Feed parse_feed_xml(std::string_view document, const std::string& feed_url, size_t item_cap) {
  const XmlDocument tree = parse_document(document);
  const auto read = tree.root().name() == "feed" ? read_atom : read_rss;
  return read(tree.root(), feed_url, item_cap);
}

}  // namespace vorlane::library
