#pragma once
// The window's menu bar: the program (About, Quit), the page's editing commands, and the window
// (Minimize, Toggle Full Screen, Close Window).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace bt::desktop {

class WindowShell;

struct MenuBar {
    GtkWidget* bar;
    GtkWidget* quit;  // the Quit item
};

MenuBar build_menu_bar(GtkWindow* window, WebKitWebView* view, WindowShell& shell);

}  // namespace bt::desktop
