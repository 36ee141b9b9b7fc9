# Runs DRIVER with INPUT on standard input and compares its output with EXPECTED.
execute_process(COMMAND ${DRIVER} INPUT_FILE ${INPUT} OUTPUT_VARIABLE out
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DRIVER} exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
endif()
