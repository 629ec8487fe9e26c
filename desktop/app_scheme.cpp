/*
 * Answers the web view's requests on the app scheme from the embedded files. Registration hands
 * each request to one handler, which checks the address, looks up the file and replies with its
 * bytes and headers, or with a not-found error. The address check is shared with the window's
 * navigation policy, so both agree on what belongs to the page.
 */
#include "desktop/app_scheme.hpp"

#include <libsoup/soup.h>
#include <string>

#include "desktop/assets/assets.hpp"
#include "desktop/gtk_util.hpp"

namespace bt::desktop {
namespace {

void serve(WebKitURISchemeRequest* request, gpointer) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    const std::string uri = webkit_uri_scheme_request_get_uri(request);
    // An address off the origin and an unknown path end in the same error; an absent or empty path
    // is looked up as "/".
    auto asset = is_app_address(uri) ? assets::find_asset(path != nullptr && *path != '\0' ? path : "/") : std::nullopt;
    if (!asset) {
        GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", uri.c_str());
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    // The size is read before the body is moved out.
    const gsize size = asset->body.size();
    auto body = std::make_unique<std::string>(std::move(asset->body));
    const char* data = body->data();
    // The bytes borrow the string's memory, so ownership passes to the free function, which
    // deletes the string once the last reference is gone.
    GBytes* bytes = g_bytes_new_with_free_func(
        data, size, [](gpointer p) { std::unique_ptr<std::string>(static_cast<std::string*>(p)); }, body.release());
    const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);
    const GObjectPtr<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
    webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), std::string(asset->content_type).c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy",
                                std::string(assets::kContentSecurityPolicy).c_str());
    soup_message_headers_append(headers, "Content-Type", std::string(asset->content_type).c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void register_app_scheme(WebKitWebContext* context) {
    webkit_web_context_register_uri_scheme(context, kAppScheme, serve, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, kAppScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAppScheme);
}

bool is_app_address(std::string_view uri) {
    return uri.starts_with(kAppOrigin) && (uri.size() == kAppOrigin.size() || uri[kAppOrigin.size()] == '/' ||
                                           uri[kAppOrigin.size()] == '?' || uri[kAppOrigin.size()] == '#');
}

}  // namespace bt::desktop
