# Runs the notices' table generator into the build tree and compares its
# output with the committed header byte for byte.
execute_process(COMMAND ${GENERATOR} ${INPUT} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_notice_tables failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} differs from what make_notice_tables writes from ${INPUT} now (${OUTPUT}); "
                      "after a change of notices.txt, run make_notice_tables and commit the header")
endif()
