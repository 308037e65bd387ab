#pragma once

#include <string>

/// The one way a command reaches the host. The host may open another article or close the window
/// before it returns, so the text is a copy.
void SendHostCommand(std::string sCommand);
