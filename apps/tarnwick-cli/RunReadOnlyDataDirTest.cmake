# Runs the tools that take a player's data folder (`level play --data-dir`, `replay --data-dir`)
# on a folder holding a damaged progress.json, the running game's progress.json.tmp and an
# earlier damaged copy, and fails unless the folder is byte for byte as it was afterwards.
# Called by CTest with -D CLI, CONTENT and WORK (a scratch folder, emptied first).
file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/player")
file(MAKE_DIRECTORY "${data}")
file(WRITE "${data}/progress.json" "{\"values\": {\"LEVEL\": {\"int\": 3}")
file(WRITE "${data}/progress.json.tmp" "{\"values\": {\"LEVEL\": {\"int\": 4}}, \"version\": 1}")
file(WRITE "${data}/progress.json.damaged" "an earlier damaged copy")
file(WRITE "${WORK}/recording.json"
  "{\"$type\": \"TouchSessionRecording\", \"scene\": \"Gameplay\", \"storedLevel\": 1, \"randomSeed\": 1, "
  "\"touchStates\": [{\"state\": \"UP\"}, {\"state\": \"UP\"}], \"frameSeconds\": [0.016, 0.016], "
  "\"screenSizes\": [{\"frame\": 1, \"width\": 540, \"height\": 960}]}")

# Every entry of the folder with its content's hash.
function(snapshot folder out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
  list(SORT entries)
  set(listing "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${folder}/${entry}")
      string(APPEND listing "${entry} folder\n")
    else()
      file(SHA256 "${folder}/${entry}" hash)
      string(APPEND listing "${entry} ${hash}\n")
    endif()
  endforeach()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

snapshot("${data}" before)
# One command per entry, its arguments separated by "|".
set(commands
  "level|play|--content|${CONTENT}|--data-dir|${data}|--moves|0:0:1,0"
  "replay|${WORK}/recording.json|--content|${CONTENT}|--data-dir|${data}")
foreach(command IN LISTS commands)
  string(REPLACE "|" " " shown "${command}")
  string(REPLACE "|" ";" arguments "${command}")
  execute_process(COMMAND "${CLI}" ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "tarnwick-cli ${shown} failed (${result}):\n${output}\n${errors}")
  endif()
  if(NOT errors MATCHES "progress.json")
    message(FATAL_ERROR "tarnwick-cli ${shown} did not report the damaged progress.json:\n${errors}")
  endif()
  snapshot("${data}" after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "tarnwick-cli ${shown} changed the player's folder:\nbefore:\n${before}after:\n${after}")
  endif()
endforeach()
