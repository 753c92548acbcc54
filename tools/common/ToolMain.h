#pragma once

#include <functional>

// A tool's run: an error ends it with one line on the standard error, "name: message", and exit
// code 2 for a command line or settings refused before anything was tried (UsageError,
// SettingsError), 1 for anything else that stopped it.
namespace ToolMain
{

enum ExitCode { Done = 0, Failed = 1, BadArguments = 2 };

int run(const std::function<void()> &body);

} // namespace ToolMain
