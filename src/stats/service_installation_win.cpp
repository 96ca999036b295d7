#include "stats/service_installation_win.h"

namespace ServiceInstallation {

// The one instantiation the program uses, compiled once here.
template class CServiceInstallationT<zantu::CSoapWininetClient>;

}  // namespace ServiceInstallation
