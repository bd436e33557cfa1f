# `tarnwick-cli bake --check` fails on broken content and names the file: the shared fixture
# content with an undecodable stray WAV laid over it. Called by CTest with -D CLI, FIXTURES and WORK.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURES}/content/" DESTINATION "${WORK}")
file(COPY "${FIXTURES}/contentcheck/stray/" DESTINATION "${WORK}")
execute_process(COMMAND "${CLI}" bake --check "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "bake --check passed broken content:\n${output}\n${errors}")
endif()
if(NOT errors MATCHES "error: audio/Stray.wav: does not decode")
  message(FATAL_ERROR "bake --check did not name the broken WAV file:\n${errors}")
endif()
