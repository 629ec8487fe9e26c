#pragma once
// The single entry point of every command call: name -> body, arguments decoded in declared order,
// bodies run on the worker pool (coach_effects on the caller's thread), one answer per call.

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "app/command/args.hpp"
#include "app/command/command_signatures.hpp"
#include "app/command/session.hpp"
#include "app/host/shell.hpp"

namespace bt {

using Json = json::Json;
using OrderedJson = json::OrderedJson;

// One answer: the result (ok) or the error text (a JSON string).
struct Answer {
    bool ok = false;
    OrderedJson value;
};

struct Call {
    std::string name;
    Json args;
    std::function<void(Answer)> respond;
};

// What a body may reach besides its arguments.
struct Context {
    Session& session;
    Shell& shell;
};

using Body = std::function<OrderedJson(Context&, const Json& args)>;

// Each area's register_{name}_commands fills the table with its bodies. A name that is no command, a
// second body for a name, or a body of the wrong frame or number of arguments is a fault of the
// program: std::logic_error when the table is built.
class CommandTable {
public:
    // A body that runs inside with_save: fn(OpenSave&, Args...).
    template <typename... Args, typename F>
    void on_save(std::string_view name, F fn) {
        const CommandSignature& signature = expect(name, Frame::Save, sizeof...(Args));
        bodies_[std::string(name)] = [&signature, fn](Context& ctx, const Json& args) -> OrderedJson {
            auto decoded = decode_all<Args...>(signature, args, std::index_sequence_for<Args...>{});
            return with_save(ctx.session, [&](OpenSave& save) {
                return std::apply([&](auto&&... a) { return OrderedJson(fn(save, a...)); }, decoded);
            });
        };
    }

    // A body that takes the session lock itself, or needs nothing but the context:
    // fn(Context&, Args...).
    template <typename... Args, typename F>
    void on_context(std::string_view name, F fn) {
        const CommandSignature& signature = expect(name, std::nullopt, sizeof...(Args));
        bodies_[std::string(name)] = [&signature, fn](Context& ctx, const Json& args) -> OrderedJson {
            auto decoded = decode_all<Args...>(signature, args, std::index_sequence_for<Args...>{});
            return std::apply([&](auto&&... a) { return OrderedJson(fn(ctx, a...)); }, decoded);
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

// Runs a call to its answer on the calling thread (used by invoke_handler's tasks).
Answer run_command(Context& ctx, const std::string& name, const Json& args);

}  // namespace bt
