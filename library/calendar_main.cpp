// The Windows DLL's entry routine and the one data word the DLL exports.
#include <windows.h>

#include <cstdint>

// Hosts written for the run-time this library follows look up a debugger hook
// word in the DLL (exported as ___CPPdebugHook, see Calendar.def). No debugger
// is attached through it here: it exists, is 32 bits wide and holds 0.
extern "C" {
volatile std::int32_t Calendar_CPPdebugHook = 0;
}

// Nothing to set up or tear down: the units keep no state that needs the
// loader, so every notification (process or thread, attach or detach) succeeds.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
