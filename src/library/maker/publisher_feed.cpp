#include "library/maker/publisher_feed.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/attempt.h"
#include "base/utf8.h"
#include "library/directory.h"
#include "library/feeds/feed.h"
#include "library/maker/maker_feed.h"

namespace vorlane::library {
namespace {

using Candidates = std::vector<const PublisherEpisode*>;

constexpr size_t shortest_word = 3;
/// Titles that are somewhat alike match within days; within hours, a lone episode matches whatever its title.
constexpr Duration days_apart = 36h;
constexpr Duration hours_apart = 12h;
constexpr double somewhat_alike = 0.3;
constexpr double much_alike = 0.8;

bool is_letter_or_digit(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  return u_isUAlphabetic(code) != 0 || (U_GET_GC_MASK(code) & U_GC_N_MASK) != 0;
}

/// The share of the shorter title's words that the other has too.
double title_similarity(const ComparableTitle& left, const ComparableTitle& right) {
  const auto& [fewer, more] = std::ranges::minmax(left.words, right.words, {}, &std::set<std::string>::size);
  if (fewer.empty()) return 0;
  const auto shared =
      std::ranges::count_if(fewer, [&other = more](const std::string& word) { return other.contains(word); });
  return static_cast<double>(shared) / static_cast<double>(fewer.size());
}

Candidates episodes_near(Candidates candidates, std::optional<int64_t> instant, Duration window) {
  std::erase_if(candidates, [&](const PublisherEpisode* each) {
    return !instant || !each->published || *instant < *each->published - window.count() ||
           *instant > *each->published + window.count();
  });
  return candidates;
}

/// Of equally similar ones, the last.
const PublisherEpisode* most_similar(const Candidates& candidates, const ComparableTitle& title, double at_least) {
  const PublisherEpisode* best = nullptr;
  for (const PublisherEpisode* each : candidates) {
    if (const double similarity = title_similarity(each->title, title); similarity >= at_least) {
      at_least = similarity;
      best = each;
    }
  }
  return best;
}

std::vector<Episode> fetch_published_episodes(const Web& web, std::string_view source_id, std::string_view term) {
  auto address = lexivault_feed_url(source_id);
  if (!address) {
    const auto found = apple_podcast_search(web, term);
    if (found.empty()) return {};
    address = found.front().feed_url;
  }
  return parse_feed_xml(web.xml(*address), *address, SIZE_MAX).episodes;
}

}  // namespace

ComparableTitle::ComparableTitle(std::string_view title) {
  const std::string lower = to_lower(title) + ' ';  // The space ends the last word.
  std::string word;
  for (std::string_view rest = lower; !rest.empty();) {
    if (const char32_t character = take_first_character(rest); is_letter_or_digit(character)) {
      append_character(word, character);
      continue;
    }
    key += word;
    if (count_characters(word) >= shortest_word) words.insert(word);
    word.clear();
  }
}

std::vector<PublisherEpisode> fetch_publisher_feed(const Web& web, std::string_view source_id, std::string_view term) {
  const auto episodes = attempt([&] { return fetch_published_episodes(web, source_id, term); });
  if (!episodes) return {};
  std::vector<PublisherEpisode> playable;
  for (const Episode& each : *episodes) {
    if (each.audio_url)
      playable.push_back({ComparableTitle(each.title), each.published, each.duration, *each.audio_url});
  }
  return playable;
}

const PublisherEpisode* match_publisher_episode(const std::vector<PublisherEpisode>& episodes, std::string_view title,
                                                std::optional<int64_t> published) {
  const ComparableTitle wanted(title);
  Candidates all;
  for (const PublisherEpisode& each : episodes) {
    if (each.title.key == wanted.key) return &each;
    all.push_back(&each);
  }
  if (const auto* best = most_similar(episodes_near(all, published, days_apart), wanted, somewhat_alike)) return best;
  if (const Candidates near = episodes_near(all, published, hours_apart); near.size() == 1) return near.front();
  return most_similar(all, wanted, much_alike);
}

}  // namespace vorlane::library
