#include "base/attempt.h"
#include "base/html_text.h"
#include "base/text.h"
#include "base/utf8.h"
#include "fuzz/targets.h"
#include "library/deep_read_page.h"
#include "library/feeds/xiaoyuzhou.h"
#include "library/maker/deep_read_site.h"
#include "library/markdown.h"
#include "library/resolve.h"
#include "library/youtube_links.h"

namespace vorlane::fuzz {

void web_pages(std::string_view input) {
  const std::string page = to_valid_utf8(std::string(input));
  attempt([&] { library::read_xiaoyuzhou_podcast(page); });
  attempt([&] { library::read_xiaoyuzhou_episode(page); });
  attempt([&] { library::channel_of_page(page); });
  attempt([&] { library::announced_feed(page, "https://pod.example/about/"); });

  const library::DeepReadPage deep_read = library::parse_deep_read_page(page);
  const std::string article = library::markdown_to_html(page);
  for (const std::string& text : {deep_read.article.value_or(""), deep_read.transcript.value_or(""), article,
                                  library::read_front_page(page, "talks").show.title, unescape_html_text(page)}) {
    require(is_valid_utf8(text), "texts are UTF-8");
  }
  require(!contains(article, "<script") && !contains(article, "<a href=\"javascript:"), "Markdown brings no script");
}

}  // namespace vorlane::fuzz
