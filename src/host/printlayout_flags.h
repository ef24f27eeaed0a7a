// The bit sets the print list hands to OLI_setFlags (host/printlayout.h),
// which tell the host's viewer how the text that follows may break across
// pages, and the words of the other print-layout calls it makes.
#pragma once

// Running text: at the start of a print and after a table.
inline constexpr unsigned kOliFlagsText = 0x380;
// Before a table, or a table's title, that may break across pages.
inline constexpr unsigned kOliFlagsTable = 0x280;
// Around a remarks block: three sets before it, in this order, one after.
inline constexpr unsigned kOliFlagsBeforeRemarks[] = {0x1000000, 0x8000000, 0x200};
inline constexpr unsigned kOliFlagsAfterRemarks = 0x2000000;

// OLI_popMargins after a remarks block: the margins saved before it come back.
inline constexpr int kOliPopMarginsRemarks = 0x100000;
// OLI_setLayout of a print list's head, once per list.
inline constexpr int kOliLayoutListHead = 0x1013;
