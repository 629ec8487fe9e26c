// quit_app through the page's bridge ends the program; its answer may never arrive.
await window.webkit.messageHandlers.bridge.postMessage({ cmd: "quit_app", args: {} });
await new Promise((resolve) => setTimeout(resolve, 30000));
return ["still running"];
