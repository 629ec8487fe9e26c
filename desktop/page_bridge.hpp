#pragma once
// The command bridge between the page and the dispatcher:
//
//   window.webkit.messageHandlers.bridge.postMessage(JSON.stringify({cmd, args}))
//
// answers a promise that resolves with the command's result as JSON text, or rejects with the
// command's error text. Bodies run on the worker pool; every answer goes back on the main thread.
// The message goes as its JSON text, which reaches this process as one string: a message sent as an
// object ({cmd, args} itself, as the test scripts send it) is taken too, but WebKit first builds the
// whole object here, at a cost of hundreds of bytes for each of its values.

#include <webkit2/webkit2.h>

#include "app/command/dispatcher.hpp"

namespace bt::desktop {

inline constexpr const char* kBridgeHandler = "bridge";

// Registers the handler on the page's content manager; `ctx` must outlive the window.
void install_page_bridge(WebKitUserContentManager* manager, Context& ctx);

}  // namespace bt::desktop
