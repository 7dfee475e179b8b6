#pragma once

#include <iosfwd>
#include <string_view>

#include "base/Result.h"

namespace vask {

class Driver;

/// Runs one line of a script, such as "tap ok". Empty lines and those that start with '#' do nothing.
Status RunScriptLine(Driver& driver, std::string_view line, std::ostream& output);

/// Runs each line as soon as it is read, so that another program can play through a pipe. Stops at the first failure.
Status RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace vask
