// Second start under the same HOME: local storage persisted; the page cannot leave its origin or
// open another window.
const checks = [`stored=${localStorage.getItem("window-test")}`];
checks.push(`popup=${window.open("https://example.com/") === null ? "blocked" : "opened"}`);
location.href = "https://example.com/";
await new Promise((resolve) => setTimeout(resolve, 500));
checks.push(`origin=${location.origin}`);
return checks;
