# Runs one scenario script and checks the exit status of dorvalet run against the one expected:
# a story that must fail fails through an expectation (1 and its message), not through a step
# that could not be done, a bad line (2) or a crash.
execute_process(COMMAND ${DORVALET} run ${SCRIPT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "dorvalet run ${SCRIPT} exited with ${status}, not ${EXPECTED_EXIT}:\n${errors}")
endif()
if(EXPECTED_EXIT STREQUAL "1" AND NOT errors MATCHES "expectation failed")
  message(FATAL_ERROR "dorvalet run ${SCRIPT} failed, but not through an expectation:\n${errors}")
endif()
