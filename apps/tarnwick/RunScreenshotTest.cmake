# Runs the game to a screenshot, then checks the picture. Called by CTest with -D GAME, CHECK,
# OUTPUT, DATA_DIR, SCENE, FRAMES, WIDTH, HEIGHT and MIN_COLOURS.
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND "${GAME}" --scene "${SCENE}" --screenshot "${OUTPUT}" --frames "${FRAMES}" --size "${WIDTH}x${HEIGHT}"
          --data-dir "${DATA_DIR}"
  RESULT_VARIABLE game_result)
if(NOT game_result EQUAL 0)
  message(FATAL_ERROR "tarnwick --screenshot failed (${game_result})")
endif()
execute_process(COMMAND "${CHECK}" "${OUTPUT}" "${WIDTH}" "${HEIGHT}" "${MIN_COLOURS}" RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUTPUT} is not what the scene draws")
endif()
