// The host has one idle function (called whenever it waits for a message);
// the toolkit's painter of hover images and the wait animation both need
// it. This module shares it out: each user sets its own hook, and the
// program's own idle function, when it had one, keeps running after them.
#pragma once

enum IdleHookSlot { kIdleHookPainter = 0, kIdleHookWaitAnimation = 1, kIdleHookSlots = 2 };

using IdleHook = void (*)();
// Null removes the hook; the host's idle function is put back when none is left.
void Set_Idle_Hook(int slot, IdleHook hook);
IdleHook Get_Idle_Hook(int slot);
void Reset_Idle_Hooks();
