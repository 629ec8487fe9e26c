#pragma once
// The single entry point of every command call: name -> body, arguments decoded in declared order,
// bodies run on the worker pool (coach_effects on the caller's thread), one answer per call.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/command/args.hpp"
#include "app/command/command_signatures.hpp"
#include "app/command/session.hpp"
#include "app/host/shell.hpp"

namespace bt {

using Json = json::Json;
using OrderedJson = json::OrderedJson;

// The JSON text of a result, written by its body straight from its rows where a value tree would cost
// most; it reads back as the tree the body would otherwise have answered.
struct JsonText {
    std::string text;
};

// What a body answers: a value, or its text.
using Reply = std::variant<OrderedJson, JsonText>;

// One answer as a value: the result (ok) or the error text (a JSON string). What the tests and the
// benchmarks read.
struct Answer {
    bool ok = false;
    OrderedJson value;
};

// One answer as the window and the bridge send it: the result's JSON text (ok), or the error's own text.
// It is made on the worker that ran the command, so that a large answer holds up no caller's thread.
struct AnswerText {
    bool ok = false;
    std::string text;
};

struct Call {
    std::string name;
    Json args;
    std::function<void(AnswerText)> respond;
};

// What a body may reach besides its arguments.
struct Context {
    Session& session;
    Shell& shell;
};

using Body = std::function<Reply(Context&, const Json& args)>;

// A body's result as its reply: JSON text as it is, anything else as a value.
template <typename Result>
Reply to_reply(Result&& result) {
    if constexpr (std::is_same_v<std::decay_t<Result>, JsonText>) {
        return Reply(std::forward<Result>(result));
    } else {
        return Reply(OrderedJson(std::forward<Result>(result)));
    }
}

// Each area's register_{name}_commands fills the table with its bodies. A name that is no command, a
// second body for a name, or a body of the wrong frame or number of arguments is a fault of the
// program: std::logic_error when the table is built.
class CommandTable {
public:
    // A body that runs inside with_save: fn(OpenSave&, Args...).
    template <typename... Args, typename F>
    void on_save(std::string_view name, F fn) {
        const CommandSignature& signature = expect(name, Frame::Save, sizeof...(Args));
        bodies_[std::string(name)] = [&signature, fn](Context& ctx, const Json& args) -> Reply {
            auto decoded = decode_all<Args...>(signature, args, std::index_sequence_for<Args...>{});
            return with_save(ctx.session, [&](OpenSave& save) {
                return std::apply([&](auto&&... a) { return to_reply(fn(save, a...)); }, decoded);
            });
        };
    }

    // A body that takes the session lock itself, or needs nothing but the context:
    // fn(Context&, Args...).
    template <typename... Args, typename F>
    void on_context(std::string_view name, F fn) {
        const CommandSignature& signature = expect(name, std::nullopt, sizeof...(Args));
        bodies_[std::string(name)] = [&signature, fn](Context& ctx, const Json& args) -> Reply {
            auto decoded = decode_all<Args...>(signature, args, std::index_sequence_for<Args...>{});
            return std::apply([&](auto&&... a) { return to_reply(fn(ctx, a...)); }, decoded);
        };
    }

    const Body* find(std::string_view name) const;
    bool has_body(std::string_view name) const { return find(name) != nullptr; }

private:
    template <typename... Args, std::size_t... I>
    static std::tuple<Args...> decode_all(const CommandSignature& signature, const Json& args,
                                          std::index_sequence<I...>) {
        // A key the command does not take is refused first; braced initialisation then decodes the keys
        // strictly in declared order.
        check_arg_keys(args, signature.keys, signature.name);
        return std::tuple<Args...>{decode_arg<Args>(args, signature.keys[I], signature.name)...};
    }

    const CommandSignature& expect(std::string_view name, std::optional<Frame> frame, std::size_t arity) const;

    std::map<std::string, Body, std::less<>> bodies_;
};

// Every command's body, built on first use (start-up): a command without one is a logic_error.
const CommandTable& command_table();

// Takes one call. Returns false, doing nothing, when the name is no command; otherwise the call is
// answered exactly once, later, from a worker (coach_effects: before returning).
bool invoke_handler(Context& ctx, Call call);

// What the framework does around invoke_handler: a name that is no command is answered with
// "Command {} not found".
void dispatch(Context& ctx, Call call);

// What running a command came to: its body's reply (ok), or the error's own text (as JsonText).
struct CommandResult {
    bool ok = false;
    Reply reply;
};

// Runs a call on the calling thread to its body's reply: the command's body, then the hooks that follow a
// change of the save.
CommandResult run_command_result(Context& ctx, const std::string& name, const Json& args);

// The result as a value (a reply written as text is read back), and as the text sent for it (a value is
// written out; a value that cannot be is the command's internal error).
Answer answer_value(CommandResult result);
AnswerText answer_text(CommandResult result, std::string_view name);

// Runs a call to its answer on the calling thread, as a value.
Answer run_command(Context& ctx, const std::string& name, const Json& args);

// Runs a call to its answer's text on the calling thread, as invoke_handler's tasks do.
AnswerText run_command_text(Context& ctx, const std::string& name, const Json& args);

}  // namespace bt
