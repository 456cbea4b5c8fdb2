# Runs lumio-render over a fixture and compares its plain text with the expected one;
# an unreadable file must end with status 1.
execute_process(COMMAND ${RENDER} --style subject --text ${FIXTURE}/sample.md
                WORKING_DIRECTORY ${FIXTURE} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lumio-render failed (${status}): ${err}")
endif()
file(READ ${FIXTURE}/expected.txt expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "unexpected text:\n${out}\nexpected:\n${expected}")
endif()
execute_process(COMMAND ${RENDER} --text ${FIXTURE}/no-such-file.md RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "cannot read")
  message(FATAL_ERROR "an unreadable file gave status ${status}: ${err}")
endif()
