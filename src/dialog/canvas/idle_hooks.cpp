#include "dialog/canvas/idle_hooks.h"

#include "host/events.h"

namespace {

IdleHook hooks[kIdleHookSlots] = {};
KVOIdleFct programIdle = nullptr;
bool installed = false;

void Run_Idle_Hooks() {
    for (IdleHook hook : hooks)
        if (hook) hook();
    if (programIdle) programIdle();
}

} // namespace

void Set_Idle_Hook(int slot, IdleHook hook) {
    if (slot < 0 || slot >= kIdleHookSlots) return;
    hooks[slot] = hook;
    bool any = false;
    for (IdleHook h : hooks)
        any = any || h;
    if (any && !installed) {
        programIdle = KVOSetIdleFct(Run_Idle_Hooks);
        installed = true;
    } else if (!any && installed) {
        KVOSetIdleFct(programIdle);
        programIdle = nullptr;
        installed = false;
    }
}

IdleHook Get_Idle_Hook(int slot) { return slot >= 0 && slot < kIdleHookSlots ? hooks[slot] : nullptr; }

void Reset_Idle_Hooks() {
    for (int i = 0; i < kIdleHookSlots; ++i)
        Set_Idle_Hook(i, nullptr);
}
