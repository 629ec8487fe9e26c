/*
 * Builds the menu bar and connects each item to the window, the page or the shell. The small
 * helpers create items and submenus, and build_menu_bar assembles them from top to bottom. Window
 * and program items share one static MenuTargets, while editing items get the view directly and
 * carry their command name as object data. Quit goes through the shell and ends the main loop,
 * whereas Close Window asks the window itself to close.
 */
#include "desktop/menu.hpp"

#include "app/host/app_info.hpp"
#include "desktop/window_shell.hpp"

namespace bt::desktop {
namespace {

// Signal handlers receive a single pointer, so what the window and program items need is bundled
// here. The pointers are borrowed.
struct MenuTargets {
    GtkWindow* window;
    WebKitWebView* view;
    WindowShell* shell;
};

// Only the pointer `data` is stored in the signal connection, so what it points to must live as
// long as the item. The menu takes over the new item's floating reference, and the returned
// pointer is borrowed.
GtkWidget* add_item(GtkWidget* menu, const char* label, GCallback on_activate, gpointer data) {
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(label);
    g_signal_connect(item, "activate", on_activate, data);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    return item;
}

void add_separator(GtkWidget* menu) { gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new()); }

// Returns the inner menu that items are appended to, not the entry visible on the bar.
GtkWidget* add_menu(GtkWidget* bar, const char* label) {
    GtkWidget* top = gtk_menu_item_new_with_mnemonic(label);
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
    return menu;
}

// One handler serves all editing items: it reads the command name back from the item that was
// activated.
void add_editing_item(GtkWidget* menu, const char* label, const char* command, WebKitWebView* view) {
    GtkWidget* item = add_item(menu, label, G_CALLBACK(+[](GtkMenuItem* self, gpointer view) {
                                   const auto* name =
                                       static_cast<const char*>(g_object_get_data(G_OBJECT(self), "command"));
                                   webkit_web_view_execute_editing_command(WEBKIT_WEB_VIEW(view), name);
                               }),
                               view);
    // The string is stored without a copy or a destroy function, so `command` must outlive the
    // item; the WebKit command macros passed below are string literals and do.
    g_object_set_data(G_OBJECT(item), "command", const_cast<char*>(command));
}

}  // namespace

MenuBar build_menu_bar(GtkWindow* window, WebKitWebView* view, WindowShell& shell) {
    // Static because the handlers keep its address after this function returns. A second call
    // would repoint the items of an earlier bar as well, so this serves one window per process.
    static MenuTargets targets;
    targets = {window, view, &shell};
    GtkAccelGroup* accelerators = gtk_accel_group_new();
    gtk_window_add_accel_group(window, accelerators);
    g_object_unref(accelerators);  // the window holds it

    GtkWidget* bar = gtk_menu_bar_new();

    GtkWidget* program = add_menu(bar, "_Brenlow Tambrel");
    add_item(program, "_About Brenlow Tambrel", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                 gtk_show_about_dialog(static_cast<MenuTargets*>(data)->window, "program-name", kProductName, "version",
                                       kAppVersion, "comments", "College baseball program sim", nullptr);
             }),
             &targets);
    add_separator(program);
    GtkWidget* quit = add_item(program, "_Quit", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                                   static_cast<MenuTargets*>(data)->shell->request_exit(0);
                               }),
                               &targets);
    // The group is still valid here only through the window's reference, so it has to be added to
    // the window before the unref above.
    gtk_widget_add_accelerator(quit, "activate", accelerators, GDK_KEY_q, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);

    // The page handles the usual editing keys itself; the menu offers the same commands.
    GtkWidget* edit = add_menu(bar, "_Edit");
    add_editing_item(edit, "_Undo", WEBKIT_EDITING_COMMAND_UNDO, view);
    add_editing_item(edit, "_Redo", WEBKIT_EDITING_COMMAND_REDO, view);
    add_separator(edit);
    add_editing_item(edit, "Cu_t", WEBKIT_EDITING_COMMAND_CUT, view);
    add_editing_item(edit, "_Copy", WEBKIT_EDITING_COMMAND_COPY, view);
    add_editing_item(edit, "_Paste", WEBKIT_EDITING_COMMAND_PASTE, view);
    add_editing_item(edit, "Select _All", WEBKIT_EDITING_COMMAND_SELECT_ALL, view);

    GtkWidget* windows = add_menu(bar, "_Window");
    add_item(windows, "_Minimize", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                 gtk_window_iconify(static_cast<MenuTargets*>(data)->window);
             }),
             &targets);
    // Changes the window only: the stored fullscreen setting stays as it is.
    add_item(windows, "Toggle _Full Screen", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                 GtkWindow* window = static_cast<MenuTargets*>(data)->window;
                 // There is no GDK window until the widget is realized; that case counts as not
                 // full screen. Reading the live state instead of keeping a flag also catches
                 // changes made elsewhere, such as by WindowShell::set_fullscreen or the window
                 // manager.
                 GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window));
                 const bool full =
                     native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
                 if (full)
                     gtk_window_unfullscreen(window);
                 else
                     gtk_window_fullscreen(window);
             }),
             &targets);
    add_separator(windows);
    GtkWidget* close = add_item(windows, "_Close Window", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                                    // Takes the same route as the title bar's close button, so a
                                    // delete-event handler on the window gets its say.
                                    gtk_window_close(static_cast<MenuTargets*>(data)->window);
                                }),
                                &targets);
    gtk_widget_add_accelerator(close, "activate", accelerators, GDK_KEY_w, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE);

    return MenuBar{bar, quit};
}

}  // namespace bt::desktop
