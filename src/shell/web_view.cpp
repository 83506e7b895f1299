#include "shell/web_view.h"

#include <array>

#include "core/data_folder.h"
#include "net/url.h"
#include "shell/glib.h"

namespace vorlane::shell {
namespace {

Ref<WebKitWebContext> create_context(const WindowOptions& options) {
  const platform::Environment& environment = options.launch.environment;
  const Path storage = data_folder(environment) / "webview";
  const Path cache = platform::user_cache_folder(environment) / manifest::identifier;
  const Ref<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
      "base-data-directory", storage.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  if (options.proxy) {
    const std::array<const char*, 4> direct{"localhost", "127.0.0.0/8", "::1", nullptr};
    const Handle<WebKitNetworkProxySettings, webkit_network_proxy_settings_free> proxy(
        webkit_network_proxy_settings_new(options.proxy->c_str(), direct.data()));
    webkit_website_data_manager_set_network_proxy_settings(data.get(), WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy.get());
  }
  Ref<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));
  webkit_web_context_set_sandbox_enabled(context.get(), TRUE);
  return context;
}

void allow_automation(WebKitWebContext* context, WebKitWebView* view) {
  connect(context, "automation-started", [view](WebKitWebContext*, WebKitAutomationSession* session) {
    const Handle<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
    webkit_automation_session_set_application_info(session, info.get());
    connect(session, "create-web-view", [view](WebKitAutomationSession*) { return view; });
  });
  webkit_web_context_set_automation_allowed(context, TRUE);
}

bool is_of_origin(const char* address, const std::string& origin) {
  const auto url = net::Url::try_parse(address != nullptr ? address : "");
  return url && url->origin() == origin;
}

/// Only a response tells whether it is for the top frame. Inner frames, such as the video player, go where they like.
bool leads_top_frame_away(WebKitResponsePolicyDecision* decision, const std::string& origin) {
  if (webkit_response_policy_decision_is_main_frame_main_resource(decision) == 0) return false;
  return !is_of_origin(webkit_uri_response_get_uri(webkit_response_policy_decision_get_response(decision)), origin);
}

}  // namespace

WebKitWebView* create_web_view(const WindowOptions& options) {
  const auto context = create_context(options);
  const Ref<WebKitSettings> settings(webkit_settings_new());
  webkit_settings_set_javascript_can_access_clipboard(settings.get(), TRUE);
  webkit_settings_set_enable_page_cache(settings.get(), FALSE);
  // Without a graphics device OpenGL is emulated, and compiling its shaders holds up each new view for a second.
  if (g_file_test("/dev/dri", G_FILE_TEST_IS_DIR) == 0) {
    webkit_settings_set_hardware_acceleration_policy(settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  const Ref<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  const gboolean automated = options.control == WindowOptions::Control::web_driver ? TRUE : FALSE;

  auto* const view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,                //
                                                  "web-context", context.get(),        //
                                                  "settings", settings.get(),          //
                                                  "website-policies", policies.get(),  //
                                                  "is-controlled-by-automation", automated, nullptr));
  if (automated != 0) allow_automation(context.get(), view);
  return view;
}

void show_origin(WebKitWebView* view, const std::string& origin) {
  connect(view, "decide-policy",
          [origin](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
            if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
            if (!leads_top_frame_away(WEBKIT_RESPONSE_POLICY_DECISION(decision), origin)) return FALSE;
            webkit_policy_decision_ignore(decision);
            return TRUE;
          });
  // An error page would replace ours.
  connect(view, "load-failed", [](WebKitWebView*, WebKitLoadEvent, char*, GError*) -> gboolean { return TRUE; });
  // Addresses such as about:blank have no response that could be refused.
  connect(view, "load-changed", [origin](WebKitWebView* self, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_COMMITTED && !is_of_origin(webkit_web_view_get_uri(self), origin)) {
      webkit_web_view_load_uri(self, origin.c_str());
    }
  });
  webkit_web_view_load_uri(view, origin.c_str());
}

}  // namespace vorlane::shell
