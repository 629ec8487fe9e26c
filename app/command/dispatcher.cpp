#include "app/command/dispatcher.hpp"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <fmt/format.h>
#include <stdexcept>
#include <thread>

#include "app/command/change_hooks.hpp"
#include "app/host/log.hpp"
#include "engine/json/write.hpp"

namespace bt {

// Calls every area's register_{name}_commands; the build writes it from the files app/*/*_commands.cpp.
void register_all_commands(CommandTable& table);

// A table that leaves a command without a body is a fault of the program, found when it is built:
// std::logic_error naming the first such command.
void require_every_body(const CommandTable& table) {
    for (const CommandSignature& signature : command_signatures()) {
        if (!table.has_body(signature.name)) {
            throw std::logic_error(
                fmt::format("{} has no body: its area's register function does not register it", signature.name));
        }
    }
}

namespace {

asio::thread_pool& worker_pool() {
    static asio::thread_pool pool(std::max(4u, std::thread::hardware_concurrency()));
    return pool;
}

CommandResult failed(std::string text) { return CommandResult{false, JsonText{std::move(text)}}; }

// The reply of `work`, or the error text of what it raised.
template <typename Work>
CommandResult result_of(const std::string& name, Work&& work) {
    try {
        return CommandResult{true, work()};
    } catch (const ArgError& e) {
        return failed(e.what());
    } catch (const AppErrorException& e) {
        return failed(app_error_to_string(e.error));
    } catch (const std::exception& e) {
        // An internal fault still answers its call; the session lock and any transaction guard
        // were released on the way out, so the save stays as last committed.
        std::string text = fmt::format("internal error in {}: {}", name, e.what());
        append_app_log(text);
        return failed(std::move(text));
    } catch (...) {
        std::string text = fmt::format("internal error in {}", name);
        append_app_log(text);
        return failed(std::move(text));
    }
}

}  // namespace

CommandResult run_command_result(Context& ctx, const std::string& name, const Json& args) {
    const Body* found = command_table().find(name);
    if (found == nullptr) return failed(fmt::format("Command {} not found", name));
    const Body& body = *found;
    const bool save_frame = find_command_signature(name)->frame == Frame::Save;
    std::optional<std::int64_t> changes_before;
    // Not const, so that it leaves by a move: a reply may be a large tree.
    CommandResult result = result_of(name, [&] {
        if (save_frame) changes_before = save_changes(ctx.session);
        return body(ctx, args);
    });
    // A body that stored part of its work before failing (the signing waves before their report)
    // changed the save all the same.
    if (!changes_before) return result;
    // The hooks cost the command nothing but their time: a fault of theirs is logged, and the command
    // still answers as it did.
    if (const CommandResult hooks = result_of(name,
                                              [&] {
                                                  run_change_hooks(ctx.session, name, *changes_before);
                                                  return Reply();
                                              });
        !hooks.ok) {
        append_app_log(fmt::format("after {}: {}", name, std::get<JsonText>(hooks.reply).text));
    }
    return result;
}

const Body* CommandTable::find(std::string_view name) const {
    const auto it = bodies_.find(name);
    return it == bodies_.end() ? nullptr : &it->second;
}

const CommandSignature& CommandTable::expect(std::string_view name, std::optional<Frame> frame,
                                             std::size_t arity) const {
    const CommandSignature* signature = find_command_signature(name);
    if (signature == nullptr) throw std::logic_error(fmt::format("no command named {}", name));
    if (find(name) != nullptr) throw std::logic_error(fmt::format("{} is registered twice", name));
    if (signature->keys.size() != arity)
        throw std::logic_error(fmt::format("{} takes {} arguments", name, signature->keys.size()));
    if (frame ? signature->frame != *frame : signature->frame == Frame::Save) {
        throw std::logic_error(fmt::format("{} is registered in the wrong frame", name));
    }
    return *signature;
}

const CommandTable& command_table() {
    static const CommandTable table = [] {
        CommandTable t;
        register_all_commands(t);
        require_every_body(t);
        return t;
    }();
    return table;
}

Answer answer_value(CommandResult result) {
    JsonText* text = std::get_if<JsonText>(&result.reply);
    if (!result.ok) return Answer{false, OrderedJson(std::move(text->text))};
    if (text != nullptr) return Answer{true, OrderedJson::parse(text->text)};
    return Answer{true, std::move(std::get<OrderedJson>(result.reply))};
}

AnswerText answer_text(CommandResult result, std::string_view name) {
    if (auto* text = std::get_if<JsonText>(&result.reply)) return AnswerText{result.ok, std::move(text->text)};
    try {
        return AnswerText{true, json::write_text(std::get<OrderedJson>(result.reply))};
    } catch (const std::exception& e) {
        // A text that is not UTF-8 cannot be sent; the fault is the program's.
        std::string error = fmt::format("internal error in {}: {}", name, e.what());
        append_app_log(error);
        return AnswerText{false, std::move(error)};
    }
}

Answer run_command(Context& ctx, const std::string& name, const Json& args) {
    return answer_value(run_command_result(ctx, name, args));
}

AnswerText run_command_text(Context& ctx, const std::string& name, const Json& args) {
    return answer_text(run_command_result(ctx, name, args), name);
}

bool invoke_handler(Context& ctx, Call call) {
    const CommandSignature* signature = find_command_signature(call.name);
    if (signature == nullptr) return false;
    if (signature->frame == Frame::Direct) {
        call.respond(run_command_text(ctx, call.name, call.args));
        return true;
    }
    asio::post(worker_pool(),
               [&ctx, call = std::move(call)]() { call.respond(run_command_text(ctx, call.name, call.args)); });
    return true;
}

void dispatch(Context& ctx, Call call) {
    auto respond = call.respond;
    const std::string name = call.name;
    if (!invoke_handler(ctx, std::move(call))) {
        respond(AnswerText{false, fmt::format("Command {} not found", name)});
    }
}

}  // namespace bt
