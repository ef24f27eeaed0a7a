// The host's own dialogs: the file dialog, the character table and the
// pop-up menus.
#include "host/sheets/sheets.h"

#include <string>
#include <vector>

#include "host/interactive.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

using namespace kvo::host::sheets;

// Runs the file dialog, the special character choice and the pop-up menus. The file dialog and the
// menu ask the interactive host when there is one and no script is active; otherwise the answer is
// the next scripted event. InitKVOGetFileNameEx stores the settings that KVOGetFileNameEx later
// hands to the host, so it has to be called first. Scripted events sit in one shared queue, and an
// event of the wrong kind is consumed as well as reported, so the script moves on.
int InitKVOGetFileNameEx(int kind, const char *title, const char *folder, const char *filter, int) {
    S().fileDialogKind = kind;
    S().fileDialogTitle = title ? title : "";
    S().fileDialogFolder = folder ? folder : "";
    S().fileDialogFilter = filter ? filter : "";
    return 1;
}

int KVOGetFileNameEx(char *name, int size) {
    kvo::host::detail::Trace("KVOGetFileNameEx");
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !kvo::host::Script_Active()) {
        const auto chosen = host->Choose_File(S().fileDialogKind, S().fileDialogTitle, S().fileDialogFolder,
                                              S().fileDialogFilter);
        if (!chosen || !name || size < 1) return 0;
        // One byte is kept for the terminator: a size of 4 takes at most 3 characters.
        Copy_Bounded(name, *chosen, size - 1);
        return 1;
    }
    const SheetEvent *e = Next_Event("file dialog");
    if (!e) return 0;
    if (e->kind != EventKind::File) {
        ++Q().next;
        kvo::host::Report_Script_Failure("file dialog found an event for another call");
        return 0;
    }
    // The event is used up before its text is checked, so a scripted cancel (no text) does not
    // stay in the queue.
    ++Q().next;
    if (!e->text || !name || size < 1) return 0;
    Copy_Bounded(name, *e->text, size - 1);
    return 1;
}

namespace {

// The scripted menu event, or null (a failure is reported while a script runs).
const SheetEvent *Take_Dialog_Event(EventKind kind, const char *caller) {
    const SheetEvent *e = Next_Event(caller);
    if (!e) return nullptr;
    ++Q().next;
    if (e->kind != kind) {
        kvo::host::detail::Report_Blocking_Failure(std::string(caller) + " found an event for another call");
        return nullptr;
    }
    return e;
}

// Joins the texts for the log; a null text leaves an empty place, so Open, null, Quit gives
// "Open||Quit".
std::string Menu_Texts(const MenueEntry *entries, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += (i ? "|" : "") + std::string(entries[i].text ? entries[i].text : "");
    return s;
}

} // namespace

int Get_UserSelected_SpecialCharacter() {
    kvo::host::detail::Trace("Get_UserSelected_SpecialCharacter");
    const SheetEvent *e = Take_Dialog_Event(EventKind::SpecialCharacter, "Get_UserSelected_SpecialCharacter");
    return e ? e->key : -1;
}

// Follows a path of indexes through the submenus, runs the handler of the entry it ends on and
// returns the top-level index. With the path {2, 1}, entry 1 of the submenu of entry 2 is run and
// 2 is returned.
int Menue_Manager(MenueEntry *entries, int count) {
    if (!entries || count < 1) return -1;
    Host_Log().menus.push_back(Menu_Texts(entries, count));
    kvo::host::detail::Trace("Menue_Manager " + Host_Log().menus.back());
    std::vector<int> path;
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !kvo::host::Script_Active()) {
        path = host->Choose_Menu(entries, count);
    } else {
        const SheetEvent *e = Take_Dialog_Event(EventKind::Menu, "Menue_Manager");
        if (!e) return -1;
        path = e->path;
    }
    if (path.empty()) return -1;
    const int chosen = path[0];
    MenueEntry *level = entries;
    int levelCount = count;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const int i = path[depth];
        // The range is tested before level[i] is read. An inactive entry ends the walk at any
        // depth, before a handler has run.
        if (i < 0 || i >= levelCount || !level[i].active) {
            kvo::host::detail::Report_Blocking_Failure("Menue_Manager: scripted entry " + std::to_string(i) +
                                                       " is no active entry");
            return -1;
        }
        MenueEntry &entry = level[i];
        // Goes down only while the path has a further step; a path that stops on a submenu's
        // parent runs the parent's own handler.
        if (entry.subMenu && entry.subCount > 0 && depth + 1 < path.size()) {
            Host_Log().menus.push_back(Menu_Texts(entry.subMenu, entry.subCount));
            level = entry.subMenu;
            levelCount = entry.subCount;
            continue;
        }
        if (entry.handler) entry.handler();
        break;
    }
    return chosen;
}
