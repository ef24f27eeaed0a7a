// Mouse, keys, timers and the message wait of the stand-in.
//
// The recorder takes every event from the test script (host/testing.h). A
// wait whose next scripted event belongs to a sheet or an editor returns at
// once with getkeymask() 1, so that the caller's loop ends and the sheet
// gets it. A wait that finds the script empty while a script runs reports a
// script failure with the last host calls (once until an event is taken) and
// returns the same way; without a script it returns so silently. A wait with
// a timeout lets the time pass on the fixed clock instead.
#pragma once

#include <cstdint>

// The mouse as the host last reported it (the program may write them too).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;   // 1 while the left button is down
extern int M_RIGHT;  // 1 while the right button is down
extern int M_SCROLL; // wheel steps since last reset: positive up, negative down

// Message kinds: GetKVOMessage's mask selects them, its result is one of them.
constexpr int KVO_MSG_LEFT_UP = 0x1;
constexpr int KVO_MSG_LEFT_DOWN = 0x2;
constexpr int KVO_MSG_RIGHT_UP = 0x4;
constexpr int KVO_MSG_RIGHT_DOWN = 0x8;
constexpr int KVO_MSG_MOVE = 0x20;
constexpr int KVO_MSG_TIMER = 0x100; // a host timer tick (KVOSetTimer on)
constexpr int KVO_MSG_CLOSE = 0x200; // the window's close button, accepted
constexpr int KVO_MSG_WHEEL = 0x4000;
constexpr int KVO_MSG_KEY = 0x10000; // the key is pending for hitkey/getkey
constexpr int KVO_MSG_LEAVE = 0x80000;
// With this bit the wait returns after the record's timeout word
// (milliseconds) even when nothing happened.
constexpr int KVO_MSG_TIMEOUT = 0x40000000;

// The message record: KVO_MESSAGE_WORDS ints; word 6 is the timeout.
constexpr int KVO_MESSAGE_WORDS = 16;
constexpr int KVO_MESSAGE_TIMEOUT_WORD = 6;
enum KVOMessageWord {
    KVO_MW_KIND = 0,
    KVO_MW_X = 1,
    KVO_MW_Y = 2,
    KVO_MW_BUTTONS = 3,
    KVO_MW_KEY = 4,
    KVO_MW_WHEEL = 5
};

// Clears a record (timeout 0: wait without limit).
void InitKVOMessage(int *record);
// Waits for a message of the masked kinds and returns its kind; the record
// (may be null) receives kind, position, buttons, key and wheel.
int GetKVOMessage(int mask, int *record);
// Waits for the next mouse message (any kind) and updates the M_ globals.
int Get_Mouse_Event();

// Keys: getkey waits for a key and takes it; hitkey gives the pending key or
// -1 and leaves it; getkeymask is 1 when the user asked to break off the
// current wait (the host's break state), else the shift state of the last key.
int getkey();
int hitkey();
int getkeymask();
// Keys with a control character: the host reports the character's code.
constexpr int KVO_KEY_CTRL_A = 1;
constexpr int KVO_KEY_CTRL_C = 3;
constexpr int KVO_KEY_BACKSPACE = 8;
constexpr int KVO_KEY_TAB = 9;
constexpr int KVO_KEY_RETURN = 13;
constexpr int KVO_KEY_CTRL_V = 22;
constexpr int KVO_KEY_CTRL_X = 24; // also Shift+Delete
constexpr int KVO_KEY_ESCAPE = 27;
// Key codes beyond ASCII as the host reports them.
constexpr int KVO_KEY_F1 = 315;
constexpr int KVO_KEY_UP = 328;
constexpr int KVO_KEY_DOWN = 336;
constexpr int KVO_KEY_LEFT = 331;
constexpr int KVO_KEY_RIGHT = 333;
constexpr int KVO_KEY_HOME = 327;
constexpr int KVO_KEY_END = 335;
constexpr int KVO_KEY_DELETE = 339;
constexpr int KVO_KEY_INSERT = 338;
constexpr int KVO_KEY_PAGE_UP = 329;
constexpr int KVO_KEY_PAGE_DOWN = 337;
constexpr int KVO_KEY_CTRL_END = 373;
constexpr int KVO_KEY_CTRL_HOME = 375;

// The mouse cursor shape (0 the arrow, 18 the hand); returns the previous one.
int setMouseCursor(int cursor);
// Puts the mouse at a screen position.
void msStCu(int x, int y);
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position();
void Restore_Mouse_Position();
// The rectangle the mouse may move in: Init sets the base, Pop confines to a
// rectangle (kept on a stack), Push releases the last confinement.
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction();

// Host timer messages on (1) or off (0); returns the previous setting.
int KVOSetTimer(int on);
// The idle function: called whenever the host waits for a message. Returns
// the previous one.
using KVOIdleFct = void (*)();
KVOIdleFct KVOSetIdleFct(KVOIdleFct function);
