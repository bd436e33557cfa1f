# Opens the gameplay scene at a level on a window of one size, offscreen, draws a screenshot (kept
# as the test's artifact) and writes the status of the board, the hand and the top bar, then checks
# that they lie on screen without overlapping. Called by CTest with -D GAME, CHECK, OUTPUT, STATUS,
# DATA_DIR, LEVEL, FRAMES, WIDTH, HEIGHT, OBJECTS (the paths of the objects checked) and
# CHECK_OPTIONS (the checker's options, such as --min-height Board 0.6).
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
file(WRITE "${DATA_DIR}/progress.json" "{\"version\": 1, \"values\": {\"LEVEL\": {\"int\": ${LEVEL}}}}\n")
file(REMOVE "${OUTPUT}" "${STATUS}")
set(describe)
foreach(object IN LISTS OBJECTS)
  list(APPEND describe --describe "${object}")
endforeach()
execute_process(
  COMMAND "${GAME}" --scene Gameplay --screenshot "${OUTPUT}" --frames "${FRAMES}" --size "${WIDTH}x${HEIGHT}"
          --data-dir "${DATA_DIR}" --status "${STATUS}" ${describe}
  RESULT_VARIABLE game_result)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "tarnwick --screenshot failed (${game_result})")
endif()
execute_process(COMMAND "${CHECK}" "${STATUS}" ${CHECK_OPTIONS} ${OBJECTS} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL} on ${WIDTH} x ${HEIGHT}: the layout is wrong (${OUTPUT}, ${STATUS})")
endif()
