/*
 * Sets SO_REUSEADDR, which matters only for a bind made after the call.
 */
#include "platform/socket_options.h"

#include <sys/socket.h>

namespace vw::platform {

bool ListenAlone(int socket) {
    const int yes = 1;
    return ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0;
}

}  // namespace vw::platform
