// Shared state of the stand-in's modules (not for callers outside src/host).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvo::host::detail {

struct HostState {
    bool scriptActive = false;
    std::vector<int> answers;
    std::size_t nextAnswer = 0;
    bool fixedClock = false;
    std::int64_t fixedMs = 0;
    int applicationNumber = 0;  // 0: from the environment or 127
    std::vector<std::string> windows;
    bool messageEcho = true;
};

HostState& State();
void Log_Pixel(const std::string& call);
void Reset_Pixels();

}  // namespace kvo::host::detail
