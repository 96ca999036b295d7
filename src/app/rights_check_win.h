#pragma once

namespace zantu {

// True when the group list of the calling thread's access token (or, when the
// thread has none, the process's) holds the local Administrators group.
bool IsAdministratorsMember();

}  // namespace zantu
