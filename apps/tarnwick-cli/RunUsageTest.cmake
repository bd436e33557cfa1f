# `tarnwick-cli` with no arguments lists every command. Called by CTest with -D CLI.
execute_process(COMMAND "${CLI}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(text "${output}${errors}")
foreach(command "bake" "generate-events" "hash" "level show" "level play" "level solve-check" "replay")
  string(FIND "${text}" "  ${command} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tarnwick-cli with no arguments does not list \"${command}\":\n${text}")
  endif()
endforeach()
