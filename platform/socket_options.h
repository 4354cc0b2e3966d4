// Options for the listening sockets of the programs that serve something.
#pragma once

namespace vw::platform {

// Lets a server bind its port again while connections of an earlier run still linger, but
// never share a port another socket already listens on (no SO_REUSEPORT). False when the
// option could not be set.
bool ListenAlone(int socket);

}  // namespace vw::platform
