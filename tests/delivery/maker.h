#pragma once

#include "base/base64.h"
#include "platform/run_process.h"
#include "support/temp_folder.h"

namespace vorlane::test {

/// Signs and packs as a maintainer would, with the real minisign and tar. Each one has a key of its own.
class Maker {
 public:
  Maker() { run("minisign -G -W -p key.pub -s key"); }

  std::string public_key() const { return encode_base64(read("key.pub")); }

  std::string sign(std::string_view document, const std::string& options = "") const {
    folder_.write("document", document);
    run("minisign -S -s key -m document " + options);
    return encode_base64(read("document.minisig"));
  }

  /// An archive of what the commands leave in an empty folder.
  std::string pack(const std::string& commands) const {
    run("rm -rf pages; mkdir pages; cd pages; " + commands + "; tar -czf ../archive .");
    return read("archive");
  }

 private:
  void run(const std::string& script) const {
    const auto result = platform::run_process({"/bin/sh", {"-ec", script}, folder_.environment(), folder_.path()});
    if (!result.succeeded()) throw Error(result.errors);
  }
  std::string read(const Path& file) const { return platform::read_file(folder_.path() / file).value(); }

  TempFolder folder_;
};

}  // namespace vorlane::test
