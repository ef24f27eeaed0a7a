/*
 * The first hook set puts Run_Idle_Hooks into the host and keeps the function it displaced;
 * clearing the last hook puts that function back.
 */
#include "dialog/canvas/idle_hooks.h"

#include "dialog/toolkit_state.h"
#include "host/events.h"

namespace {

toolkit::IdleHooks &idle = toolkit::state.idle;

void Run_Idle_Hooks() {
    for (IdleHook hook : idle.hooks)
        if (hook) hook();
    if (idle.programIdle) idle.programIdle();
}

} // namespace

void Set_Idle_Hook(int slot, IdleHook hook) {
    if (slot < 0 || slot >= kIdleHookSlots) return;
    idle.hooks[slot] = hook;
    bool any = false;
    for (IdleHook h : idle.hooks)
        any = any || h;
    if (any && !idle.installed) {
        // The installed flag lets this run once: a second call would keep Run_Idle_Hooks itself as
        // programIdle, and it would then call itself without end.
        idle.programIdle = KVOSetIdleFct(Run_Idle_Hooks);
        idle.installed = true;
    } else if (!any && idle.installed) {
        KVOSetIdleFct(idle.programIdle);
        idle.programIdle = nullptr;
        idle.installed = false;
    }
}

IdleHook Get_Idle_Hook(int slot) { return slot >= 0 && slot < kIdleHookSlots ? idle.hooks[slot] : nullptr; }

void Reset_Idle_Hooks() {
    for (int i = 0; i < kIdleHookSlots; ++i)
        Set_Idle_Hook(i, nullptr);
}
