# Reads Calendar.dll with objdump and fails on any difference from what hosts
# rely on: the PE format, the module name, the eleven exports at ordinals 1..11
# and nothing else, and imports from system DLLs only.
#   cmake -DDLL=Calendar.dll -DOBJDUMP=i686-w64-mingw32-objdump -DFORMAT=pei-i386 -P check_dll.cmake
cmake_minimum_required(VERSION 3.25)
foreach(input DLL OBJDUMP FORMAT)
  if(NOT ${input})
    message(FATAL_ERROR "check_dll.cmake needs -D${input}=...")
  endif()
endforeach()

# The exports in ordinal order, starting at 1.
set(expectedExports
  @@Unitcalelem@Initialize @@Unitcalelem@Finalize
  @@Unitcalendar@Initialize @@Unitcalendar@Finalize
  _QuorCalendar _QuorHoroscope
  @@Unitdllfunc@Initialize @@Unitdllfunc@Finalize
  @@Unithoroscope@Initialize @@Unithoroscope@Finalize
  ___CPPdebugHook
)
set(expectedImports KERNEL32.dll msvcrt.dll)
if(FORMAT STREQUAL "pei-i386")
  set(expectedMagic "(PE32)")
else()
  set(expectedMagic "(PE32+)")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed (${status})")
endif()

set(problems "")
macro(problem text)
  string(APPEND problems "  ${text}\n")
endmacro()

string(REGEX MATCH "file format ([^\n]+)" _ "${dump}")
if(NOT ("${CMAKE_MATCH_1}" STREQUAL "${FORMAT}"))
  problem("file format ${CMAKE_MATCH_1}, want ${FORMAT}")
endif()
string(REGEX MATCH "\nMagic[ \t]+[0-9a-f]+[ \t]+([^\n]+)" _ "${dump}")
if(NOT ("${CMAKE_MATCH_1}" STREQUAL "${expectedMagic}"))
  problem("magic ${CMAKE_MATCH_1}, want ${expectedMagic}")
endif()
string(REGEX MATCH "\nCharacteristics[^\n]*\n(\t[^\n]*\n)*" characteristics "${dump}")
if(NOT ("${characteristics}" MATCHES "\tDLL\n"))
  problem("not marked as a DLL")
endif()

# The export directory.
string(REGEX MATCH "\nName[ \t]+[0-9a-f]+ ([^\n]+)" _ "${dump}")
if(NOT ("${CMAKE_MATCH_1}" STREQUAL "Calendar.dll"))
  problem("module name '${CMAKE_MATCH_1}', want Calendar.dll")
endif()
string(REGEX MATCH "\nOrdinal Base[ \t]+([0-9]+)" _ "${dump}")
if(NOT ("${CMAKE_MATCH_1}" STREQUAL "1"))
  problem("ordinal base '${CMAKE_MATCH_1}', want 1")
endif()
list(LENGTH expectedExports expectedCount)
string(REGEX MATCH "\tExport Address Table[ \t]+([0-9a-f]+)" _ "${dump}")
math(EXPR addressCount "0x0${CMAKE_MATCH_1}")
if(NOT (${addressCount} EQUAL ${expectedCount}))
  problem("${addressCount} export addresses, want ${expectedCount}")
endif()

# "[Ordinal/Name Pointer] Table" lists "[index] name", index = ordinal - base.
set(exports "")
if(dump MATCHES "\\[Ordinal/Name Pointer\\] Table\n(([^\n]+\n)*)")
  string(REGEX REPLACE "[ \t]*\\[ *([0-9]+)\\] ([^\n]*)\n" "\\1=\\2;" exports "${CMAKE_MATCH_1}")
  string(REGEX REPLACE ";$" "" exports "${exports}")
endif()
list(LENGTH exports exportCount)
if(NOT (${exportCount} EQUAL ${expectedCount}))
  problem("${exportCount} exported names, want ${expectedCount}: ${exports}")
endif()
set(index 0)
foreach(name IN LISTS expectedExports)
  math(EXPR ordinal "${index} + 1")
  list(FIND exports "${index}=${name}" found)
  if(NOT (${found} GREATER -1))
    problem("${name} not exported at ordinal ${ordinal}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

# The imports: system DLLs only.
string(REGEX MATCHALL "DLL Name: [^\n]+" importLines "${dump}")
list(TRANSFORM importLines REPLACE "DLL Name: " "")
list(SORT importLines)
if(NOT ("${importLines}" STREQUAL "${expectedImports}"))
  problem("imports ${importLines}, want ${expectedImports}")
endif()

if(problems)
  message(FATAL_ERROR "${DLL} is not what hosts expect:\n${problems}")
endif()
message(STATUS "${DLL}: ${FORMAT}, Calendar.dll, ${expectedCount} exports at ordinals 1..${expectedCount}, "
               "imports ${importLines}")
