# Runs a table generator into the build tree and compares what it writes with
# the committed header byte for byte:
#   cmake -DGENERATOR=PROGRAM [-DINPUT=FILE] -DOUTPUT=HEADER -DCOMMITTED=HEADER
#         -DREMAKE="how to remake it" -P check_generated.cmake
execute_process(COMMAND ${GENERATOR} ${INPUT} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} differs from what the generator writes now (${OUTPUT}); "
                      "if the change is meant, ${REMAKE} and commit the header")
endif()
