#include "shell/bridge.h"

#include "base/json.h"
#include "base/random.h"
#include "manifest/permissions.h"
#include "shell/bridge_script.h"
#include "shell/glib.h"

namespace vorlane::shell {
namespace {

/// Hands the outcome to the page's promise. The web view's objects are only touched on the window's thread.
app::Responder responder_for(JSCValue* message, WebKitScriptMessageReply* reply) {
  auto* const context = static_cast<JSCContext*>(g_object_ref(jsc_value_get_context(message)));
  webkit_script_message_reply_ref(reply);
  return [context, reply](app::Outcome outcome) {
    post_to_window([context, reply, outcome = std::move(outcome)] {
      if (outcome.kind == app::Outcome::Kind::answer) {
        const Ref<JSCValue> text(jsc_value_new_string(context, outcome.text.c_str()));
        webkit_script_message_reply_return_value(reply, text.get());
      } else {
        webkit_script_message_reply_return_error_message(reply, outcome.text.c_str());
      }
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
    });
  };
}

}  // namespace

void Bridge::admit(const app::Application& application, const app::CommandTable& window_commands) {
  key_ = random_token();
  commands_ = &application.commands();
  window_commands_ = &window_commands;

  const Json values = {
      {"key", key_},
      {"origin", application.page_origin()},
      {"fileAddressPrefix", application.file_address_prefix()},
  };
  const std::string source =
      fmt::format("({})({});", bridge_script.substr(0, bridge_script.rfind(';')), json_text(values));
  const Handle<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));

  WebKitUserContentManager* const content = webkit_web_view_get_user_content_manager(view_);
  webkit_user_content_manager_add_script(content, script.get());
  connect(content, "script-message-with-reply-received::vorlane",
          [this](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply) -> gboolean {
            const GlibText text(jsc_value_is_string(message) != 0 ? jsc_value_to_string(message) : nullptr);
            receive(text ? text.get() : "", responder_for(message, reply));
            return TRUE;
          });
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "vorlane", nullptr);

  connect(view_, "load-changed", [this](WebKitWebView*, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_COMMITTED) listeners_.clear();
  });
}

void Bridge::receive(std::string_view message, app::Responder respond) const {
  const auto reject = [&](std::string text) { respond({app::Outcome::Kind::rejection, std::move(text)}); };
  if (!message.starts_with(key_)) return reject("The call does not carry the key of this window");

  Json call;
  try {
    call = parse_json(message.substr(key_.size()));
  } catch (const Error& malformed) {
    return reject(malformed.what());
  }
  const std::string name = text_at(call, "name").value_or("");
  if (!manifest::is_admitted(name)) return reject(fmt::format("Command {} not allowed by ACL", name));
  (window_commands_->has(name) ? window_commands_ : commands_)->invoke_handler(name, std::move(call["args"]), respond);
}

uint32_t Bridge::listen(const std::string& event, uint32_t handler) {
  listeners_[handler] = event;
  return handler;
}

void Bridge::unlisten(uint32_t id) {
  listeners_.erase(id);
}

void Bridge::emit(const std::string& event, std::string payload) {
  const auto pending = pending_events_.lock();
  if (pending->empty()) post_to_window([this] { deliver_events(); });
  pending->push_back({event, std::move(payload)});
}

void Bridge::deliver_events() {
  const std::vector<Event> events = std::exchange(*pending_events_.lock(), {});
  std::string batch;
  for (const Event& event : events) {
    for (const auto& [handler, name] : listeners_) {
      if (name == event.name) batch += fmt::format("{}[{},{}]", batch.empty() ? '[' : ',', handler, event.payload);
    }
  }
  if (batch.empty()) return;
  const std::string script = fmt::format("window.__VORLANE__?.deliver({})", json_text(batch + ']'));
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vorlane::shell
