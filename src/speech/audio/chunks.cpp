#include "speech/audio/chunks.h"

#include <algorithm>

namespace vorlane::speech {
namespace {

constexpr size_t longest_search = size_t{10} * sample_rate;
/// Longer than the silence inside a word, shorter than a breath.
constexpr size_t moment = sample_rate / 5;
/// Services refuse audio that is next to nothing.
constexpr size_t shortest_chunk = sample_rate / 2;

/// The middle of the quietest moment; of equals the last.
size_t quietest_point(const std::vector<Sample>& samples) {
  const auto energy_at = [&](size_t index) { return int64_t{samples[index]} * samples[index]; };
  int64_t energy = 0;
  int64_t least = INT64_MAX;
  size_t point = samples.size();
  for (size_t index = 0; index < samples.size(); ++index) {
    energy += energy_at(index) - (index >= moment ? energy_at(index - moment) : 0);
    if (index + 1 >= moment && energy <= least) {
      least = energy;
      point = index + 1 - moment / 2;
    }
  }
  return point;
}

}  // namespace

std::vector<Chunk> cut_into_chunks(const WavReader& audio, std::chrono::seconds longest, const CancelFlag& cancel) {
  const size_t limit = longest.count() * sample_rate;
  const size_t search = std::min(limit / 4, longest_search);
  const size_t total = audio.sample_count();

  std::vector<Chunk> chunks;
  size_t first = 0;
  while (total - first > limit) {
    cancel.throw_if_set();
    const size_t search_start = std::min(first + limit, total - shortest_chunk) - search;
    const size_t cut = search_start + quietest_point(audio.samples({search_start, search}));
    chunks.push_back({first, cut - first});
    first = cut;
  }
  if (first < total) chunks.push_back({first, total - first});
  return chunks;
}

}  // namespace vorlane::speech
