#include "core/jobs.h"

#include "support/checks.h"

namespace vorlane::test {

TEST(Jobs, ACancelledJobMakesRoomAndItsEndLeavesItsSuccessorAlone) {
  JobRegistry jobs;
  auto first = jobs.register_unless_running("episode");
  EXPECT_FALSE(jobs.register_unless_running("episode"));
  jobs.cancel_job("dl:episode");
  EXPECT_FALSE(first->cancel_flag().is_set());
  jobs.cancel_job("episode");
  EXPECT_TRUE(first->cancel_flag().is_set());

  auto second = jobs.register_unless_running("episode");
  first.reset();
  EXPECT_TRUE(jobs.is_job_running("episode"));
  second.reset();
  EXPECT_FALSE(jobs.is_job_running("episode"));
}

}  // namespace vorlane::test
