#pragma once

#include <glib-object.h>

#include <functional>

#include "base/handle.h"

namespace vorlane::shell {

template <class Object>
using Ref = Handle<Object, g_object_unref>;
using GlibText = Handle<char, g_free>;

/// Connects a lambda to a signal. Its parameters must be the signal's, without the closing user data.
template <class Lambda>
void connect(void* object, const char* signal, Lambda lambda) {
  const auto call = []<class Result, class... Parameters>(Result (Lambda::*)(Parameters...) const) {
    return +[](Parameters... parameters, void* self) { return (*static_cast<Lambda*>(self))(parameters...); };
  }(&Lambda::operator());
  const auto release = [](void* self, GClosure*) { delete static_cast<Lambda*>(self); };
  g_signal_connect_data(object, signal, G_CALLBACK(call), new Lambda(std::move(lambda)), release, G_CONNECT_DEFAULT);
}

/// Has the window's thread run the action soon. Actions run in the order in which they were posted.
void post_to_window(std::function<void()> action);

}  // namespace vorlane::shell
