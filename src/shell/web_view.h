#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "shell/window_options.h"

namespace vorlane::shell {

/// A sandboxed web view that keeps its storage in the data folder.
WebKitWebView* create_web_view(const WindowOptions& options);

/// Shows the page of this origin, and keeps the top frame from ever leaving it.
void show_origin(WebKitWebView* view, const std::string& origin);

}  // namespace vorlane::shell
