#pragma once

class Viewport;

/// Closes the viewport's copy sink, after the copyright notice if that is wanted and no developer
/// setting forbids it. False when either step failed.
[[nodiscard]] bool FinishCopy(Viewport& sViewport, bool bWithCopyright);
