/*
 * Turns HTTP requests into calls on one ServedTable that all the handlers share by reference. The
 * two POST handlers only pass input on and answer 204 with no body; a changed picture reaches the
 * browser through a later /frame request. Parameters are parsed before the table is touched, and a
 * failed parse ends in Refuse.
 */
#include "table_routes.h"

#include <httplib.h>

#include <string>

#include "page_html.h"
#include "page_requests.h"
#include "platform/socket_options.h"

namespace vw::table_server {
namespace {

void Refuse(httplib::Response& res) {
    res.status = 400;
    res.set_content("bad request\n", "text/plain");
}

}  // namespace

void AddTableRoutes(httplib::Server& server, ServedTable& table,
                    std::chrono::milliseconds frameWait) {
    // Requests are a few short fields; nothing larger is read.
    server.set_payload_max_length(4096);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_default_headers(
        {{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});

    // Built once and copied into the handler, so the page keeps the picture size the table had
    // when the routes were added.
    const std::string page = PageHtml(table.PageSize());
    server.Get("/", [page](const httplib::Request&, httplib::Response& res) {
        res.set_content(page, "text/html; charset=utf-8");
    });

    server.Get("/frame", [&table, frameWait](const httplib::Request& req, httplib::Response& res) {
        const std::optional<uint64_t> after = ParseFrameRequest(req.params);
        if (!after) {
            Refuse(res);
            return;
        }
        // Blocks this request's worker thread for up to frameWait, while httplib's other workers
        // go on serving input.
        const std::optional<Frame> frame = table.WaitNewer(*after, frameWait);
        if (!frame) {
            res.status = 204;
            return;
        }
        // The client can send this number back as `after` to wait for the next picture.
        res.set_header("X-Frame-Version", std::to_string(frame->version));
        res.set_content(*frame->bmp, "image/bmp");
    });

    server.Post("/mouse", [&table](const httplib::Request& req, httplib::Response& res) {
        const std::optional<MouseRequest> mouse = ParseMouseRequest(req.params, table.PageSize());
        if (!mouse) {
            Refuse(res);
            return;
        }
        if (mouse->leave)
            table.PointerLeft();
        else
            table.Mouse(mouse->kind, mouse->at);
        res.status = 204;
    });

    server.Post("/zoom", [&table](const httplib::Request& req, httplib::Response& res) {
        const std::optional<int32_t> percent = ParseZoomRequest(req.params);
        if (!percent) {
            Refuse(res);
            return;
        }
        table.ReportZoom(*percent);
        res.status = 204;
    });
}

// The socket options are set before either bind call because httplib applies them while it creates
// the socket.
int BindLoopback(httplib::Server& server, int port) {
    // cpp-httplib's own socket options include SO_REUSEPORT, with which a second server would
    // share a port that is in use instead of being refused.
    server.set_socket_options([](socket_t sock) { platform::ListenAlone(sock); });
    // bind_to_any_port returns the port it chose, but bind_to_port only tells success, so the
    // requested number is returned for it: 8400 gives 8400 or -1.
    if (port == 0)
        return server.bind_to_any_port("127.0.0.1");
    return server.bind_to_port("127.0.0.1", port) ? port : -1;
}

}  // namespace vw::table_server
