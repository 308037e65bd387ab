#pragma once

#include <string_view>

/// The one way a command reaches the host. The host gets a copy, since it may open another article
/// or close the window before it returns.
void SendHostCommand(std::string_view sCommand);
