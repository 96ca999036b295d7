#pragma once
// The network bounds of this run: the built-in ones, shortened where the
// environment asks for it (system tests only ever shorten them).
#include "config/network_bounds.h"

namespace zantu {

NetworkBounds CurrentNetworkBounds();

}  // namespace zantu
