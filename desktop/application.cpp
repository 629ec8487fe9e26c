/*
 * Builds the main window with its menu bar and web view, runs the main loop until something quits
 * it, and returns the shell's exit code. The page reaches the commands through a bridge that is
 * installed on the view's content manager before the start page loads. Signal handlers on the view
 * decide where it may navigate, refuse its permission requests and cut down its context menu. The
 * shell is told of the window when it is made and again when it is destroyed.
 */
#include "desktop/application.hpp"

#include "app/command/dispatcher.hpp"
#include "app/host/app_info.hpp"
#include "app/host/paths.hpp"
#include "app/host/startup.hpp"
#include "app/saves/leftovers.hpp"
#include "desktop/app_scheme.hpp"
#include "desktop/gtk_util.hpp"
#include "desktop/menu.hpp"
#include "desktop/page_bridge.hpp"
#include "desktop/window_shell.hpp"

namespace bt::desktop {
namespace {

// Sizes of the page itself; the menu bar's height is added on top when the window is sized.
constexpr int kWidth = 1400, kHeight = 900;
constexpr int kMinWidth = 1024, kMinHeight = 680;

// The page stays on its own origin: no navigation elsewhere, no new windows, no downloads.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    // Returning TRUE tells WebKit the decision has been made here; FALSE leaves it to the default
    // handling.
    switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        // A request without an address is refused like a foreign one.
        if (uri != nullptr && is_app_address(uri))
            webkit_policy_decision_use(decision);
        else
            webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: webkit_policy_decision_ignore(decision); return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
        // Content the view cannot display would otherwise be a candidate for download, so it is
        // dropped; displayable content goes the default way.
        if (!webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

// The page asks for no device, location or notification access; every request is refused.
gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    // TRUE marks the request as handled, so the default handler does not run after the refusal.
    return TRUE;
}

// The page's context menu keeps its editing entries only (no links, downloads or reloads).
gboolean trim_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
    // Removing an entry changes the menu's own list, so the loop walks a copy. The copy is
    // shallow: only its nodes are freed afterwards, not the items.
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    for (GList* node = items; node != nullptr; node = node->next) {
        auto* item = static_cast<WebKitContextMenuItem*>(node->data);
        switch (webkit_context_menu_item_get_stock_action(item)) {
        case WEBKIT_CONTEXT_MENU_ACTION_COPY:
        case WEBKIT_CONTEXT_MENU_ACTION_CUT:
        case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
        case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
        case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
        case WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS:
        case WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND:
        case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING:
        case WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING:
        case WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS:
        case WEBKIT_CONTEXT_MENU_ACTION_UNICODE:
        case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT:
        case WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI: break;
        // The cases above are the full list of what stays, so an entry of any other kind is
        // removed until it is added there.
        default: webkit_context_menu_remove(menu, item);
        }
    }
    g_list_free(items);
    // A menu with nothing but separators is not shown.
    for (GList* node = webkit_context_menu_get_items(menu); node != nullptr; node = node->next) {
        // FALSE lets WebKit show the menu. A menu left empty falls through to TRUE, which
        // suppresses it just like one of separators.
        if (!webkit_context_menu_item_is_separator(static_cast<WebKitContextMenuItem*>(node->data))) return FALSE;
    }
    return TRUE;
}

// Web storage (the interface's preferences) lives in the data folder; without one it lasts a run.
GObjectPtr<WebKitWebsiteDataManager> website_data() {
    const auto folder = data_folder();
    if (!folder) return GObjectPtr<WebKitWebsiteDataManager>(webkit_website_data_manager_new_ephemeral());
    // The paths are kept in named strings because the constructor call below takes bare pointers,
    // which must stay valid until it returns.
    const std::string data = (*folder / "webview").string();
    const std::string cache = (*folder / "webview" / "cache").string();
    return GObjectPtr<WebKitWebsiteDataManager>(webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
}

// Sets up everything the page depends on before the view exists: storage, the app scheme on the
// context and the bridge on the content manager. The view holds its own references to both, so the
// local pointers may release theirs on return. The new view has a floating reference, which the
// window's box takes when it is packed.
WebKitWebView* make_web_view(Context& ctx) {
    const auto data = website_data();
    const GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));
    // The model with the least caching; the page's files are already in memory.
    webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    register_app_scheme(context.get());
    const GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    install_page_bridge(content.get(), ctx);
    // Context and content manager can only be given at construction, hence g_object_new with
    // properties.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                              "user-content-manager", content.get(), nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(trim_context_menu), nullptr);
    return view;
}

}  // namespace

int run_application(const TestRun& test_run) {
    // The shared state lives for the whole process, so no worker task outlives what it uses.
    static GMainLoop* const loop = g_main_loop_new(nullptr, FALSE);
    // Being static, the shell and the loop can be used in the destroy handler below without a
    // capture, which its conversion to a plain function pointer requires.
    static WindowShell shell(loop);
    static Session session;
    static Context ctx{session, shell};

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), kProductName);
    gtk_window_set_role(GTK_WINDOW(window), "main");
    shell.set_window(GTK_WINDOW(window));
    // Records whether the window is already gone when the loop ends. The handler holds a pointer
    // to this local, which is valid because the window is destroyed before the function returns.
    bool window_open = true;
    g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer open) {
                         *static_cast<bool*>(open) = false;
                         // The shell drops its pointer before the loop stops, so it keeps no
                         // reference to a destroyed window.
                         shell.set_window(nullptr);
                         g_main_loop_quit(loop);
                     }),
                     &window_open);

    // The window exists; the start-up hook fixes the data folder before the page can call anything.
    run_setup_hook(shell);
    // Comes after the hook has settled the data folder and before the page can open a save.
    remove_leftover_writes();
    command_table();  // a command without a body stops the program here, before any call

    WebKitWebView* view = make_web_view(ctx);
    const MenuBar menu = build_menu_bar(GTK_WINDOW(window), view, shell);
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(column), menu.bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), GTK_WIDGET(view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), column);
    // The page gets 1400 × 900 and can never be made smaller than 1024 × 680.
    gtk_widget_set_size_request(GTK_WIDGET(view), kMinWidth, kMinHeight);
    int menu_height = 0;
    // A hidden widget reports no height, so the bar is shown before it is measured. A bar of 30
    // pixels makes the default window 1400 × 930.
    gtk_widget_show_all(menu.bar);
    gtk_widget_get_preferred_height(menu.bar, nullptr, &menu_height);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight + menu_height);

    // Any one of the three settings makes this a test run, which is set up before the page starts
    // loading.
    if (test_run.script_file || test_run.snapshot_file || !test_run.end.empty()) {
        start_test_run(view, GTK_WINDOW(window), menu.quit, test_run);
    }
    webkit_web_view_load_uri(view, kStartPage);
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(GTK_WIDGET(view));

    g_main_loop_run(loop);
    // The loop can also be quit with the window still open. Destroying it then runs the handler
    // above, whose second quit does nothing; a window the user closed must not be destroyed again.
    if (window_open) gtk_widget_destroy(window);
    return shell.exit_code();
}

}  // namespace bt::desktop
