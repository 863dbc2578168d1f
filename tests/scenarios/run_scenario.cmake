# Runs one scenario script and checks the exit status of dorvalet run against the one expected:
# a story that must fail fails through an expectation (1), not through a bad line (2) or a crash.
execute_process(COMMAND ${DORVALET} run ${SCRIPT} RESULT_VARIABLE status)
if(NOT status STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "dorvalet run ${SCRIPT} exited with ${status}, not ${EXPECTED_EXIT}")
endif()
