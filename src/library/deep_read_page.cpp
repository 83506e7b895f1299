#include "library/deep_read_page.h"

#include "base/html_text.h"
#include "base/optional.h"
#include "base/pattern.h"
#include "net/retrying_get.h"

namespace vorlane::library {
namespace {

constexpr size_t shortest_transcript = 201;

/// The inner HTML of the first element that carries the class; none when that element is never closed.
std::optional<std::string_view> extract_class_blocks(std::string_view html, std::string_view class_name) {
  const Pattern opening(
      fmt::format(R"(<(div|article|section|pre)[^>]*class="[^"]*\b{}\b[^"]*"[^>]*>)", Pattern::literal(class_name)));
  const auto opened = opening.find(html);
  if (!opened) return std::nullopt;

  const std::string_view inside(opened->front().end(), html.end());
  const Pattern same_element(fmt::format(R"((?i)<(/?){}\b[^>]*>)", (*opened)[1]));
  size_t depth = 1;
  size_t from = 0;
  while (const auto tag = same_element.find(inside, from)) {
    from = tag->front().end() - inside.begin();
    depth += (*tag)[1].empty() ? 1 : -1;
    if (depth == 0) return std::string_view(inside.begin(), tag->front().begin());
  }
  return std::nullopt;
}

std::optional<std::string> find_audio(std::string_view html) {
  static const Pattern player(R"re(<audio[^>]+src="([^"]+)")re");
  static const Pattern file_link(R"re((?:src|href)="(https://[^"]+\.(?:mp3|m4a)[^"]*)")re");
  const auto address = first_of(player.capture(html), file_link.capture(html));
  return address ? std::optional(unescape_html_text(*address)) : std::nullopt;
}

std::optional<std::string> find_article(std::string_view html) {
  // A pass for each: as alternatives of one pattern, an unclosed script would have every search run to the end.
  static const Pattern unwanted[] = {
      Pattern("(?is)<script.*?</script>"),
      Pattern("(?is)<style.*?</style>"),
      Pattern(R"((?is)<p[^>]*class="zh-note"[^>]*>.*?</p>)"),
  };
  std::string article(extract_class_blocks(html, "zh-article").value_or(""));
  for (const Pattern& pattern : unwanted) article = pattern.replace_all(article, "");
  article = std::string(trim(article));
  return article.size() >= shortest_article ? std::optional(article) : std::nullopt;
}

std::optional<std::string> find_transcript(std::string_view html) {
  const std::string text =
      unescape_html_text(trim(replace_tags(extract_class_blocks(html, "transcript-text").value_or(""), "")));
  return text.size() >= shortest_transcript ? std::optional(text) : std::nullopt;
}

}  // namespace

DeepReadPage fetch_deep_read_page(const net::Network& network, const std::string& address, const CancelFlag& cancel) {
  return parse_deep_read_page(net::http_get_text(network, address, cancel));
}

DeepReadPage parse_deep_read_page(std::string_view html) {
  return {find_audio(html), find_article(html), find_transcript(html)};
}

}  // namespace vorlane::library
