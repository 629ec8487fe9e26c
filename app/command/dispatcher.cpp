#include "app/command/dispatcher.hpp"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <fmt/format.h>
#include <stdexcept>
#include <thread>

#include "app/host/log.hpp"

namespace bt {

// Calls every area's register_{name}_commands; the build writes it from the files app/*/*_commands.cpp.
void register_all_commands(CommandTable& table);

namespace {

asio::thread_pool& worker_pool() {
    static asio::thread_pool pool(std::max(4u, std::thread::hardware_concurrency()));
    return pool;
}

Answer error_answer(const std::string& text) { return Answer{false, OrderedJson(text)}; }

}  // namespace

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
        return t;
    }();
    return table;
}

Answer run_command(Context& ctx, const std::string& name, const Json& args) {
    const Body* body = command_table().find(name);
    if (body == nullptr) return error_answer(fmt::format("not built yet: {}", name));
    try {
        return Answer{true, (*body)(ctx, args)};
    } catch (const ArgError& e) {
        return error_answer(e.what());
    } catch (const AppErrorException& e) {
        return error_answer(app_error_to_string(e.error));
    } catch (const std::exception& e) {
        // An internal fault still answers its call; the session lock and any transaction guard
        // were released on the way out, so the save stays as last committed.
        const std::string text = fmt::format("internal error in {}: {}", name, e.what());
        append_app_log(text);
        return error_answer(text);
    } catch (...) {
        const std::string text = fmt::format("internal error in {}", name);
        append_app_log(text);
        return error_answer(text);
    }
}

bool invoke_handler(Context& ctx, Call call) {
    const CommandSignature* signature = find_command_signature(call.name);
    if (signature == nullptr) return false;
    if (signature->frame == Frame::Direct) {
        call.respond(run_command(ctx, call.name, call.args));
        return true;
    }
    asio::post(worker_pool(),
               [&ctx, call = std::move(call)]() { call.respond(run_command(ctx, call.name, call.args)); });
    return true;
}

void dispatch(Context& ctx, Call call) {
    auto respond = call.respond;
    const std::string name = call.name;
    if (!invoke_handler(ctx, std::move(call))) {
        respond(error_answer(fmt::format("Command {} not found", name)));
    }
}

}  // namespace bt
