// The server's routes over one served table, and binding it to the loopback interface.
//   GET  /                 the page
//   GET  /frame?after=N    the first picture newer than version N (image/bmp, its version in
//                          X-Frame-Version), or 204 when none came within a few seconds
//   POST /mouse            a button pressed or released on the picture (see page_requests.h)
//   POST /zoom             the zoom the browser applies to the page
#pragma once

#include <chrono>

#include "served_table.h"

namespace httplib {
class Server;
}

namespace vw::table_server {

// How long a request for a new picture waits before it is answered with 204.
inline constexpr std::chrono::milliseconds kFrameWait{5000};

// Adds the routes and the server's limits. The table must outlive the server.
void AddTableRoutes(httplib::Server& server, ServedTable& table,
                    std::chrono::milliseconds frameWait = kFrameWait);

// Binds to 127.0.0.1 only, at `port` (0: any free port). The bound port, or -1 on failure,
// also when another socket already listens on the port.
int BindLoopback(httplib::Server& server, int port);

}  // namespace vw::table_server
