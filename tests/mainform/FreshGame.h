#pragma once
// What a fresh start of the program leaves outside its windows (no save
// failed yet), and the table's animations unpaced, before each test of the
// whole main window.

#include "platform/FailedSaves.h"
#include "table/CardTable.h"

inline void FreshProgramState() {
    Platform::ForgetFailedSaves();
    TCardTable::SetAnimationPacing(false);
}
