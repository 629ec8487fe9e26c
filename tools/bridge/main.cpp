// The development bridge: serves the command dispatcher over HTTP on 127.0.0.1 for end-to-end
// tests, scripts and a browser, together with the embedded interface.
//
//   GET  /path               an embedded interface file ("/" is the page); no key needed
//   POST /invoke/<command>   body: the JSON argument object; header X-Bridge-Key: the per-run key
//   200 with the JSON result, or 400 with the error text as a JSON string.
//
// The page opened at /?key=KEY takes the key from its address.

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <string>
#include <string_view>

#include "app/command/dispatcher.hpp"
#include "app/command/request.hpp"
#include "app/host/memory.hpp"
#include "app/host/startup.hpp"
#include "app/saves/leftovers.hpp"
#include "desktop/assets/assets.hpp"
#include "engine/json/write.hpp"
#include "tools/bridge/body_encoding.hpp"
#include "tools/bridge/deadline_server.hpp"

namespace {

std::string random_key() {
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    unsigned char bytes[24] = {};
    urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    if (!urandom) {
        std::cerr << "cannot read /dev/urandom for the bridge key\n";
        std::exit(1);
    }
    std::string key;
    for (unsigned char b : bytes) key += fmt::format("{:02x}", b);
    return key;
}

struct BridgeShell : bt::HeadlessShell {
    httplib::Server* server = nullptr;
    void request_exit(int code) override {
        bt::HeadlessShell::request_exit(code);
        if (server != nullptr) server->stop();
    }
};

// How long a connection may take to send its whole request, or each part of the answer, before it is
// dropped, and how much it may send: a client that sends half a request and waits, or sends slowly or
// without end, must not hold a worker from the others for long. A body over the request limit is refused
// before it is read.
constexpr bt::bridge::ConnectionLimits kLimits{std::chrono::seconds(2), std::chrono::seconds(5),
                                               bt::kMaxRequestBytes + 64 * 1024};

void refuse_too_large(httplib::Response& res) {
    res.status = 413;
    res.set_content(bt::OrderedJson(bt::kRequestTooLarge).dump(), "application/json");
}

// Answers 413 for a request that announces a body longer than a request may be; true when it did.
bool refuse_oversized(const httplib::Request& req, httplib::Response& res) {
    if (!req.has_header("Content-Length")) return false;
    const std::string length = req.get_header_value("Content-Length");
    std::size_t bytes = 0;
    const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (ec == std::errc() && end == length.data() + length.size() && bytes <= bt::kMaxRequestBytes) return false;
    refuse_too_large(res);
    return true;
}

using Reader = httplib::ContentReader;

// A command's request body, read no further than a request may go: a body sent in chunks announces no
// length, so its size is known only as it arrives.
struct RequestBody {
    std::string text;
    bool whole = false;      // read to its end
    bool too_large = false;  // over the request limit, or over the connection's bound with its framing
};

RequestBody read_request_body(const Reader& reader) {
    RequestBody body;
    body.whole = reader([&body](const char* data, std::size_t size) {
        body.too_large = body.text.size() + size > bt::kMaxRequestBytes;
        if (!body.too_large) body.text.append(data, size);
        return !body.too_large;
    });
    body.too_large = body.too_large || bt::bridge::request_ran_over();
    return body;
}

// The client's Accept-Encoding, kept under a name of the bridge's own. The library would compress
// every body itself, at Brotli's slowest quality, for a client that sends Accept-Encoding; the bridge
// takes the header away before routing and compresses in `send` instead.
constexpr const char* kAcceptedEncodings = "X-Bridge-Accept-Encoding";

void take_accept_encoding(const httplib::Request& req) {
    // The request is the server's own mutable object, handed to the routing as const.
    auto& headers = const_cast<httplib::Headers&>(req.headers);
    std::string accepted;
    const auto [first, last] = headers.equal_range("Accept-Encoding");  // names compare without case
    for (auto it = first; it != last; ++it) accepted += (accepted.empty() ? "" : ",") + it->second;
    headers.erase(first, last);
    headers.erase(kAcceptedEncodings);
    if (!accepted.empty()) headers.emplace(kAcceptedEncodings, accepted);
}

void send(const httplib::Request& req, httplib::Response& res, std::string body, const std::string& content_type) {
    bt::bridge::EncodedBody encoded =
        bt::bridge::encode_body(std::move(body), req.get_header_value(kAcceptedEncodings));
    if (!encoded.encoding.empty()) res.set_header("Content-Encoding", std::string(encoded.encoding));
    res.set_header("Vary", "Accept-Encoding");
    res.set_content(std::move(encoded.body), content_type);
}

[[noreturn]] void usage() {
    std::cerr << "usage: brenlow-tambrel-bridge [--port N]   (N a port number, 1-65535)\n";
    std::exit(2);
}

// The port of "--port N", 0 (any free port) without one. Anything else, a value that is not a port
// number among it, is the usage text.
int parse_port(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "--port" || i + 1 >= argc || port != 0) usage();
        const std::string_view value = argv[++i];
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
        if (ec != std::errc() || end != value.data() + value.size() || port < 1 || port > 65535) usage();
    }
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    bt::share_one_heap();
    const int port = parse_port(argc, argv);

    bt::Session session;
    BridgeShell shell;
    // The data-folder steps of start-up; the bridge has no window to put into fullscreen.
    bt::run_setup_hook(shell);
    bt::remove_leftover_writes();
    bt::command_table();  // a command without a body stops the program here, before any call
    bt::Context ctx{session, shell};
    bt::bridge::DeadlineServer server(kLimits);
    shell.server = &server;
    const std::string key = random_key();

    // A body over the limit is refused before it is read, on every path and before the key is asked for.
    server.set_expect_100_continue_handler(
        [](const httplib::Request& req, httplib::Response& res) { return refuse_oversized(req, res) ? 413 : 100; });
    server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
        if (refuse_oversized(req, res)) return httplib::Server::HandlerResponse::Handled;
        take_accept_encoding(req);
        if (req.path.starts_with("/invoke/") && req.get_header_value("X-Bridge-Key") != key) {
            res.status = 403;
            res.set_content("\"wrong or missing bridge key\"", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Post(R"(/invoke/(.*))", [&](const httplib::Request& req, httplib::Response& res, const Reader& reader) {
        const RequestBody body = read_request_body(reader);
        if (body.too_large) {
            refuse_too_large(res);
            return;
        }
        if (!body.whole) return;  // answered with the library's 400
        bt::Json args = bt::Json::object();
        if (!body.text.empty()) {
            try {
                args = bt::parse_request(body.text);
            } catch (const bt::json::ReadError& e) {
                res.status = 400;
                res.set_content(bt::OrderedJson(std::string("invalid request body: ") + e.what()).dump(),
                                "application/json");
                return;
            }
        }
        std::promise<bt::AnswerText> answered;
        auto answer = answered.get_future();
        bt::dispatch(ctx, bt::Call{req.matches[1], std::move(args),
                                   [&answered](bt::AnswerText a) { answered.set_value(std::move(a)); }});
        bt::AnswerText result = answer.get();
        res.status = result.ok ? 200 : 400;
        send(req, res, result.ok ? std::move(result.text) : bt::json::write_text(bt::OrderedJson(result.text)),
             "application/json");
    });

    server.Get(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
        auto asset = bt::assets::find_asset(req.path);
        if (!asset) {
            res.status = 404;
            res.set_content("not found", "text/plain; charset=utf-8");
            return;
        }
        res.set_header("Content-Security-Policy", std::string(bt::assets::kContentSecurityPolicy));
        res.set_header("Cache-Control", "no-store");
        send(req, res, std::move(asset->body), std::string(asset->content_type));
    });

    const int bound =
        port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d key=%s\n", bound, key.c_str());
    std::fflush(stdout);
    server.listen_after_bind();
    return shell.exit_code.value_or(0);
}
