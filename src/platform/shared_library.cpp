#include "platform/shared_library.h"

#include <dlfcn.h>

#include "base/error.h"

namespace vorlane::platform {

SharedLibrary::SharedLibrary(const std::string& name) : handle_(dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
  if (handle_ == nullptr) throw Error(dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
  void* const address = dlsym(handle_, name);
  if (address == nullptr) throw Error(dlerror());
  return address;
}

}  // namespace vorlane::platform
