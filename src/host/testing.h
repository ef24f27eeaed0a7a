// The test side of the host stand-in: the script that answers questions and
// (later) drives sheets, mouse and keys, and the logs that tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvo::host {

struct RecordedMessage {
    std::string title;
    std::vector<std::string> lines;  // CP850 bytes as the program passed them
    bool question = false;
    int answer = 0;
};

// Everything the stand-in recorded since the last Reset_Host.
struct HostLog {
    std::vector<RecordedMessage> messages;
    std::vector<std::string> pixelCalls;  // "pxLine 1 2 3 4"
    std::vector<std::string> helpTopics;
    std::vector<std::string> viewedPrintLists;
    std::vector<std::string> printedPrintLists;
};

HostLog& Host_Log();

// Starts a script: from now on every question takes the next scripted answer,
// and a question with none left calls the failure handler.
void Script_Begin();
void Script_Answer(int yes);
void Script_End();
bool Script_Active();
// Called with a description when a script runs dry; tests install a handler
// that fails the test. Without one, the default answer is taken.
void Set_Script_Failure_Handler(std::function<void(const std::string&)> handler);
void Report_Script_Failure(const std::string& what);

// Clock seam: a fixed clock makes KVOClockMs return the set time, and
// KVOSleep advance it instead of sleeping.
void Use_Fixed_Clock(std::int64_t milliseconds);
void Use_Real_Clock();

void Set_Application_Number(int number);
void Open_Window(const std::string& title);
void Close_Window(const std::string& title);

// Back to a clean stand-in: logs, script, clock, fonts, windows.
void Reset_Host();

// Stderr output of messages can be silenced for noisy tests.
void Set_Message_Echo(bool on);

}  // namespace kvo::host
