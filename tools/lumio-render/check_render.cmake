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
# Each --style draws its own sheet: the home text has no heading panels and shows an image's
# alternative text, so its picture of the sample cannot be the subject pane's.
foreach(style home subject)
  execute_process(COMMAND ${RENDER} --style ${style} --png ${OUT}/sample-${style}.png
                          ${FIXTURE}/sample.md
                  WORKING_DIRECTORY ${FIXTURE} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lumio-render --style ${style} failed (${status}): ${err}")
  endif()
  file(SHA256 ${OUT}/sample-${style}.png picture_${style})
endforeach()
if(picture_home STREQUAL picture_subject)
  message(FATAL_ERROR "--style home drew the same picture as --style subject")
endif()
execute_process(COMMAND ${RENDER} --style=home --text ${FIXTURE}/sample.md
                WORKING_DIRECTORY ${FIXTURE} RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "\na picture\n" OR out MATCHES "Image not found")
  message(FATAL_ERROR "--style=home did not render the home text:\n${out}")
endif()
