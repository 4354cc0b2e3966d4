// The user's interrupt (Ctrl+C in the terminal or console) as a flag a console program polls,
// so it can stop what it is doing cleanly instead of being ended on the spot.
#pragma once

namespace vw::platform {

// From now on the first interrupt only sets the flag; a second one ends the process as usual,
// so a program that stopped answering can still be ended. False when the handler cannot be
// installed.
bool CatchInterrupt();

// An interrupt has arrived since CatchInterrupt.
bool Interrupted();

}  // namespace vw::platform
