#include "net/upload.h"

#include <algorithm>

namespace vorlane::net {

void Upload::attach(CURL* easy, const Request& request) {
  if (!request.form.empty()) return attach_form(easy, request.form);
  if (request.streamed_body) return attach_stream(easy, *request.streamed_body);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
}

void Upload::attach_stream(CURL* easy, const ByteSource& source) {
  Cursor* const cursor = &cursors_.emplace_back(Cursor{source});
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(source.size));
  curl_easy_setopt(easy, CURLOPT_READFUNCTION, on_read);
  curl_easy_setopt(easy, CURLOPT_READDATA, cursor);
  curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, on_seek);
  curl_easy_setopt(easy, CURLOPT_SEEKDATA, cursor);
}

void Upload::attach_form(CURL* easy, const std::vector<FormField>& form) {
  form_.reset(curl_mime_init(easy));
  for (const FormField& field : form) {
    curl_mimepart* const part = curl_mime_addpart(form_.get());
    curl_mime_name(part, field.name.c_str());
    if (const auto* text = std::get_if<std::string>(&field.value)) {
      curl_mime_data(part, text->data(), text->size());
    } else {
      const auto& file = std::get<FormFile>(field.value);
      curl_mime_filename(part, file.name.c_str());
      curl_mime_type(part, file.type.c_str());
      curl_mime_data_cb(part, static_cast<curl_off_t>(file.content.size), on_read, on_seek, nullptr,
                        &cursors_.emplace_back(Cursor{file.content}));
    }
  }
  curl_easy_setopt(easy, CURLOPT_MIMEPOST, form_.get());
}

size_t Upload::on_read(char* buffer, size_t, size_t room, void* cursor) {
  auto& [source, position] = *static_cast<Cursor*>(cursor);
  try {
    const size_t count = source.read(position, std::min<uint64_t>(room, source.size - position)).copy(buffer, room);
    position += count;
    return count;
  } catch (const std::exception&) {
    return CURL_READFUNC_ABORT;
  }
}

/// libcurl goes back to the start when a kept connection turns out to be dead.
int Upload::on_seek(void* cursor, curl_off_t offset, int) {
  static_cast<Cursor*>(cursor)->position = offset;
  return CURL_SEEKFUNC_OK;
}

}  // namespace vorlane::net
