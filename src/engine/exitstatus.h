#pragma once

// How the programs end, for scripts.
namespace exit_status {
constexpr int kSuccess = 0;
constexpr int kFailed = 1; // a box failed, or none answered
constexpr int kUsage = 2; // a usage error or an unusable image, before any port
constexpr int kStopped = 130; // stopped by a signal
} // namespace exit_status
