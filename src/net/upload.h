#pragma once

#include <curl/curl.h>

#include <list>

#include "base/handle.h"
#include "net/request.h"

namespace vorlane::net {

/// Feeds the body of a POST to a transfer, which must end before this does.
class Upload {
 public:
  void attach(CURL* easy, const Request& request);

 private:
  struct Cursor {
    ByteSource source;
    uint64_t position = 0;
  };

  void attach_stream(CURL* easy, const ByteSource& source);
  void attach_form(CURL* easy, const std::vector<FormField>& form);

  static size_t on_read(char* buffer, size_t, size_t room, void* cursor);
  static int on_seek(void* cursor, curl_off_t offset, int);

  std::list<Cursor> cursors_;
  Handle<curl_mime, curl_mime_free> form_;
};

}  // namespace vorlane::net
