# Feeds make_festival_table one bad line at a time: each must stop it with the
# line's number and a message naming what is wrong, and leave no header.
#   cmake -DGENERATOR=PROGRAM -DWORK=DIR -P check_festival_lines.cmake
set(good "new_year | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | yes | a source")
# A bad line and a word its message must hold, separated by @@.
set(cases
  "new_year | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | yes@@10 fields"
  "New_Year | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | yes | s@@identifier"
  "x | 元旦节 | 元旦 | date 02-30 | 1950 | - | cn | statutory | yes | s@@the day"
  "x | 元旦节 | 元旦 | date 13-01 | 1950 | - | cn | statutory | yes | s@@the month"
  "a_very_long_identifier_x | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | yes | s@@23 bytes"
  "x | 元旦节 | 元旦 | weekday 05 5 sun | 1950 | - | cn | statutory | yes | s@@the week"
  "x | 元旦节 | 元旦 | weekday 05 2 sunday | 1950 | - | cn | statutory | yes | s@@weekday"
  "x | 元旦节 | 元旦 | lunar 01-31 | 1950 | - | cn | statutory | yes | s@@the day"
  "x | 元旦节 | 元旦 | term 春天 | 1950 | - | cn | statutory | yes | s@@solar term"
  "x | 元旦节 | 元旦 | term 清明 -3 | 1950 | - | cn | statutory | yes | s@@the offset"
  "x | 元旦节 | 元旦 | easter | 1950 | - | cn | statutory | yes | s@@none of"
  "x | 元旦节 | 元旦 | date 01-01 | 1950 | 1949 | cn | statutory | yes | s@@before the first"
  "x | 元旦节 | 元旦 | date 01-01 | 1950 | - | mars | statutory | yes | s@@region"
  "x | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | festive | yes | s@@kind"
  "x | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | maybe | s@@major"
  "x | 元旦节 | 元旦 | date 01-01 | 1950 | - | cn | statutory | yes | @@source"
  "x | 国际儿童节 | - | date 06-01 | 1950 | - | cn | statutory | yes | s@@4 characters"
  "x | 世界艾滋病日 | 世界艾滋病 | date 12-01 | 1988 | - | intl | observance | no | s@@4 characters"
  "new_year | 元旦 | - | date 01-01 | 1960 | - | cn | statutory | yes | s@@another festival"
  "new_year | 元旦节 | 元旦 | date 01-01 | 1960 | - | cn | statutory | yes | s@@overlap"
)
foreach(case IN LISTS cases)
  string(REPLACE "@@" ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 expected)
  file(WRITE ${WORK}/festivals.txt "# a comment\n${good}\n${line}\n")
  file(REMOVE ${WORK}/festival_table.h)
  execute_process(COMMAND ${GENERATOR} ${WORK}/festivals.txt ${WORK}/festival_table.h
                  RESULT_VARIABLE status ERROR_VARIABLE message)
  if(status EQUAL 0 OR EXISTS ${WORK}/festival_table.h)
    message(FATAL_ERROR "make_festival_table accepted: ${line}")
  endif()
  string(FIND "${message}" "festivals.txt:3: " at)
  string(FIND "${message}" "${expected}" named)
  if(at EQUAL -1 OR named EQUAL -1)
    message(FATAL_ERROR "for '${line}' the message should give line 3 and '${expected}': ${message}")
  endif()
endforeach()
