#include "speech/cloud/cloud.h"

#include <algorithm>
#include <future>
#include <map>

#include "base/tasks.h"
#include "base/text.h"
#include "net/network_error.h"
#include "speech/audio/chunks.h"
#include "speech/cloud/doubao.h"
#include "speech/cloud/openai.h"

namespace vorlane::speech {
namespace {

constexpr size_t requests_at_once = 3;
constexpr int most_attempts = 5;
constexpr unsigned longest_asked_wait = 60;

std::unique_ptr<Protocol> protocol_for(const CloudAsr& service, const std::string& key) {
  if (service.protocol == "doubao") return std::make_unique<DoubaoProtocol>(service, key);
  return std::make_unique<OpenAiProtocol>(service, key);
}

Duration asked_wait(const net::Response& response) {
  const auto seconds = parse_number<unsigned>(response.header("Retry-After").value_or(""));
  return std::chrono::seconds(std::min(seconds.value_or(0), longest_asked_wait));
}

class CloudRun {
 public:
  CloudRun(const net::Network& network, const Protocol& protocol, const Recognition& task, std::vector<Chunk> chunks)
      : network_(network), protocol_(protocol), task_(task), chunks_(std::move(chunks)) {}

  void run() {
    auto requests = std::async(std::launch::async, [&] {
      parallel_for(chunks_.size(), requests_at_once, [&](size_t index) { work_on(index); });
    });
    while (requests.wait_for(CancelFlag::poll_interval) != std::future_status::ready) {
      if (task_.cancel.is_set()) stop_.cancel();
    }
    task_.cancel.throw_if_set();
    requests.get();
  }

 private:
  void work_on(size_t index) {
    try {
      deliver(index, recognise(chunks_[index]));
    } catch (const Cancelled&) {
      // Whoever set the flag has the failure to tell.
    } catch (...) {
      stop_.cancel();
      throw;
    }
  }

  std::vector<Segment> recognise(Chunk chunk) const {
    for (int attempt = 1;; ++attempt) {
      stop_.throw_if_set();
      Duration wait = network_.options().retry_step * (4 * attempt * attempt + 1);
      try {
        net::Request request = protocol_.request(task_, chunk);
        request.cancel = stop_;
        net::Response response = network_.http_client().send(std::move(request));
        wait = std::max(wait, asked_wait(response));
        return protocol_.read(response, seconds_of(chunk.count));
      } catch (const PassingFailure&) {
        if (attempt == most_attempts) throw;
      } catch (const net::NetworkError& failure) {
        if (attempt == most_attempts || failure.kind() == net::NetworkError::Kind::unsendable) {
          throw Error("连接识别服务失败：{}", net::network_error_message(failure));
        }
      }
      stop_.sleep_for(wait);
    }
  }

  /// Answers arrive in any order; each waits until all before it have been passed on.
  void deliver(size_t index, std::vector<Segment> segments) {
    const std::lock_guard lock(delivering_);
    waiting_.emplace(index, std::move(segments));
    task_.on_progress(static_cast<double>(delivered_ + waiting_.size()) / static_cast<double>(chunks_.size()));
    while (const auto next = waiting_.extract(delivered_)) {
      const Chunk chunk = chunks_[delivered_++];
      const auto time_at = [&](double time) { return std::clamp(chunk.start() + time, chunk.start(), chunk.end()); };
      for (const auto& [start, end, text] : next.mapped()) {
        task_.on_segment({time_at(start), time_at(std::max(start, end)), text});
      }
    }
  }

  const net::Network& network_;
  const Protocol& protocol_;
  const Recognition& task_;
  const std::vector<Chunk> chunks_;
  /// Drops the requests under way, when the job is cancelled or one of them has failed.
  const CancelFlag stop_;

  std::mutex delivering_;
  std::map<size_t, std::vector<Segment>> waiting_;
  size_t delivered_ = 0;
};

}  // namespace

void recognise_in_cloud(const net::Network& network, const CloudAsr& service, const std::string& key,
                        const Recognition& task) {
  const auto protocol = protocol_for(service, key);
  CloudRun(network, *protocol, task, cut_into_chunks(task.audio, service.longest_chunk(), task.cancel)).run();
}

}  // namespace vorlane::speech
