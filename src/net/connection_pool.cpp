#include "net/connection_pool.h"

#include <algorithm>

namespace vorlane::net {

constexpr size_t most_idle = 16;

Connection ConnectionPool::take(const std::string& origin) {
  const auto idle = idle_.lock();
  const auto found = std::ranges::find(*idle, origin, &Idle::origin);
  if (found == idle->end()) return Connection(curl_multi_init());
  Connection connection = std::move(found->connection);
  idle->erase(found);
  return connection;
}

void ConnectionPool::give_back(std::string origin, Connection connection) {
  const auto now = Clock::now();
  const auto idle = idle_.lock();
  idle->push_front({std::move(origin), now, std::move(connection)});
  while (idle->size() > most_idle || now - idle->back().since > idle_limit) idle->pop_back();
}

}  // namespace vorlane::net
