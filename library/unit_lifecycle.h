// The initialisation and finalisation functions of the library's four units.
// A Windows host's run-time calls each Initialize at load and each Finalize at
// unload; they only move their own unit's counter (Initialize -1, Finalize +1)
// and have no other effect. The Windows DLL exports them under the names its
// hosts know (see Calendar.def).
#ifndef LIBRARY_UNITLIFECYCLE_H
#define LIBRARY_UNITLIFECYCLE_H

#ifdef __cplusplus
extern "C" {
#endif

void Unitcalelem_Initialize(void);
void Unitcalelem_Finalize(void);
void Unitcalendar_Initialize(void);
void Unitcalendar_Finalize(void);
void Unitdllfunc_Initialize(void);
void Unitdllfunc_Finalize(void);
void Unithoroscope_Initialize(void);
void Unithoroscope_Finalize(void);

#ifdef __cplusplus
}
#endif

#endif  // LIBRARY_UNITLIFECYCLE_H
