#pragma once

#include <QString>

namespace norv::shell {

// The app's version ("0.1.0"), as the entry point sets it. Asking before it is set is
// a programming error that stops the process.
QString appVersion();

}  // namespace norv::shell
