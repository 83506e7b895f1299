#include <gmock/gmock.h>

#include "platform/this_process.h"

int main(int argument_count, char** arguments) {
  vorlane::platform::ignore_broken_pipes();
  testing::InitGoogleMock(&argument_count, arguments);
  return RUN_ALL_TESTS();
}
