#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/cancel_flag.h"
#include "base/guarded.h"

namespace vorlane {

class JobRegistry;

/// A job's entry in the registry, which goes when this does.
class [[nodiscard]] Job {
 public:
  Job(Job&& other) noexcept;
  Job& operator=(Job&&) = delete;
  ~Job();

  const CancelFlag& cancel_flag() const { return flag_; }

 private:
  friend class JobRegistry;
  Job(JobRegistry& registry, std::string id) : registry_(&registry), id_(std::move(id)) {}

  JobRegistry* registry_;
  std::string id_;
  CancelFlag flag_;
};

/// The work that the page can cancel, by job id.
class JobRegistry {
 public:
  /// An earlier job of the same id goes on, but can no longer be cancelled.
  Job register_job(const std::string& id);
  /// None while a job of this id is running. One that was cancelled and is winding down does not count.
  std::optional<Job> register_unless_running(const std::string& id);

  bool is_job_running(const std::string& id);
  void cancel_job(const std::string& id);
  void cancel_all();

 private:
  friend class Job;
  void finish_job(const std::string& id, const CancelFlag& flag);

  Guarded<std::unordered_map<std::string, CancelFlag>> flags_;
};

}  // namespace vorlane
