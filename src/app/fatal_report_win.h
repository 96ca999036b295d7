#pragma once

namespace zantu {

// Installs a terminate handler that reports an exception nobody caught
// (AException, AList_Exception or any other) in a message box naming its code
// and place, then ends the process with a non-zero exit code.
void InstallFatalReport();

}  // namespace zantu
