#include "desktop/page_bridge.hpp"

#include <cstring>
#include <string>
#include <variant>

#include "app/command/request.hpp"
#include "desktop/gtk_util.hpp"

namespace bt::desktop {
namespace {

// A reply waiting for its answer. WebKit objects are released on the main thread only, wherever
// the last holder lets go.
class PendingReply {
public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;
    ~PendingReply() {
        run_on_main_thread([reply = reply_, context = context_] {
            webkit_script_message_reply_unref(reply);
            g_object_unref(context);
        });
    }

    // Main thread only: the text was made on the worker that ran the command, and is only handed over.
    void answer(const AnswerText& answer) const {
        if (answer.ok) {
            const GObjectPtr<JSCValue> value(jsc_value_new_string(context_, answer.text.c_str()));
            webkit_script_message_reply_return_value(reply_, value.get());
        } else {
            webkit_script_message_reply_return_error_message(reply_, answer.text.c_str());
        }
    }

private:
    WebKitScriptMessageReply* reply_;
    JSCContext* context_;
};

constexpr const char* kNotAMessage = "a command message is {cmd, args}";

// {cmd, args} from the page's message as its JSON text, or the text that refuses it. A message over the
// request limits is refused before more of it is read.
std::variant<Call, std::string> read_message(const char* text) {
    if (text == nullptr) return std::string(kNotAMessage);
    if (std::strlen(text) > kMaxRequestBytes) return std::string(kRequestTooLarge);
    Json message;
    try {
        message = parse_request(text);
    } catch (const json::ReadError& e) {
        return std::string("invalid request: ") + e.what();
    }
    if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) {
        return std::string(kNotAMessage);
    }
    // The arguments are moved out of the message, not copied.
    Json args = message.contains("args") ? std::move(message["args"]) : Json::object();
    if (args.is_null()) args = Json::object();
    return Call{message["cmd"].get<std::string>(), std::move(args), {}};
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
    auto& ctx = *static_cast<Context*>(data);
    const GString text(jsc_value_is_string(value) ? jsc_value_to_string(value) : jsc_value_to_json(value, 0));
    auto read = read_message(text.get());
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        webkit_script_message_reply_return_error_message(reply, refusal->c_str());
        return TRUE;
    }
    auto call = std::get<Call>(std::move(read));
    auto pending = std::make_shared<const PendingReply>(reply, jsc_value_get_context(value));
    call.respond = [pending](AnswerText answer) {
        run_on_main_thread([pending, answer = std::move(answer)] { pending->answer(answer); });
    };
    dispatch(ctx, std::move(call));
    return TRUE;  // answered later
}

}  // namespace

void install_page_bridge(WebKitUserContentManager* manager, Context& ctx) {
    const std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandler;
    g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), &ctx);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeHandler, nullptr);
}

}  // namespace bt::desktop
