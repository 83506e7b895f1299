#include "core/jobs.h"

namespace vorlane {
namespace {

bool is_running(const std::unordered_map<std::string, CancelFlag>& flags, const std::string& id) {
  const auto entry = flags.find(id);
  return entry != flags.end() && !entry->second.is_set();
}

}  // namespace

Job::Job(Job&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)), id_(std::move(other.id_)), flag_(std::move(other.flag_)) {}

Job::~Job() {
  if (registry_ != nullptr) registry_->finish_job(id_, flag_);
}

Job JobRegistry::register_job(const std::string& id) {
  Job job(*this, id);
  flags_.lock()->insert_or_assign(id, job.flag_);
  return job;
}

std::optional<Job> JobRegistry::register_unless_running(const std::string& id) {
  Job job(*this, id);
  const auto flags = flags_.lock();
  if (is_running(*flags, id)) return std::nullopt;
  flags->insert_or_assign(id, job.flag_);
  return job;
}

bool JobRegistry::is_job_running(const std::string& id) {
  return is_running(*flags_.lock(), id);
}

void JobRegistry::cancel_job(const std::string& id) {
  const auto flags = flags_.lock();
  if (const auto entry = flags->find(id); entry != flags->end()) entry->second.cancel();
}

void JobRegistry::cancel_all() {
  const auto flags = flags_.lock();
  for (const auto& [id, flag] : *flags) flag.cancel();
}

void JobRegistry::finish_job(const std::string& id, const CancelFlag& flag) {
  const auto flags = flags_.lock();
  if (const auto entry = flags->find(id); entry != flags->end() && entry->second == flag) flags->erase(entry);
}

}  // namespace vorlane
