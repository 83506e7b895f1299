#include "library/markdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::library {
namespace {

using Lines = std::vector<std::string_view>;

constexpr std::pair<std::string_view, std::string_view> headings[] = {{"### ", "h3"}, {"## ", "h2"}, {"# ", "h2"}};

std::string element(std::string_view name, std::string_view html) {
  return fmt::format("<{0}>{1}</{0}>", name, html);
}

std::string markdown_inline_to_html(std::string_view line) {
  static const Pattern image(R"(!\[[^\]]*\]\([^)]*\))");
  static const Pattern bold(R"(\*\*(.+?)\*\*)");
  static const Pattern link(R"(\[([^\]]+)\]\((https?://[^)\s\pZ]+)\))");
  static const Pattern code("`([^`]+)`");
  std::string html = image.replace_all(line, "");
  html = replace_all(replace_all(replace_all(html, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
  html = bold.replace_all(html, [](const Pattern::Match& match) { return element("strong", match[1]); });
  html = link.replace_all(html, [](const Pattern::Match& match) {
    return fmt::format(R"(<a href="{}">{}</a>)", replace_all(match[2], "\"", "&quot;"), match[1]);
  });
  return code.replace_all(html, [](const Pattern::Match& match) { return element("code", match[1]); });
}

std::string paragraph(const Lines& lines) {
  std::string html;
  for (const std::string_view& line : lines) {
    if (&line != &lines.front()) html += "<br>";
    html += markdown_inline_to_html(line);
  }
  return element("p", html);
}

/// What follows the marker; none for a line that is no list item.
std::optional<std::string_view> list_item(std::string_view line) {
  const std::string_view text(trim(line).begin(), line.end());
  if (!text.starts_with("- ") && !text.starts_with("* ")) return std::nullopt;
  return trim(text.substr(2));
}

std::string block_to_html(std::string_view block, Lines lines) {
  for (const auto& [marker, name] : headings) {
    if (block.starts_with(marker)) return element(name, markdown_inline_to_html(block.substr(marker.size())));
  }
  if (!block.starts_with('>')) return paragraph(lines);
  for (std::string_view& line : lines) line = trim(line.substr(std::min(line.find_first_not_of('>'), line.size())));
  return element("blockquote", paragraph(lines));
}

}  // namespace

std::string markdown_to_html(std::string_view markdown) {
  std::string html;
  std::string items;  // of the open list, which goes on across blank lines
  const auto close_list = [&] {
    if (!items.empty()) html += element("ul", items);
    items.clear();
  };
  while (!markdown.empty()) {
    const size_t length = std::min(markdown.find("\n\n"), markdown.size());
    const std::string_view block = trim(markdown.substr(0, length));
    markdown.remove_prefix(std::min(length + 2, markdown.size()));
    if (block.empty()) continue;

    const Lines lines = split(block, '\n');
    if (std::ranges::all_of(lines, [](std::string_view line) { return list_item(line).has_value(); })) {
      for (const std::string_view line : lines) items += element("li", markdown_inline_to_html(*list_item(line)));
    } else {
      close_list();
      html += block_to_html(block, lines);
    }
  }
  close_list();
  return html;
}

}  // namespace vorlane::library
