# Sources compiled outside the unity batches: their file-local helpers (in anonymous namespaces)
# share names with another source's in the same target.
set(TARNWICK_UNITY_EXCLUDED
  src/engine/geometry/Plane.cpp
  src/engine/gl/GlMeshPass.cpp
  src/engine/gl/GlUiPass.cpp
  apps/tarnwick-cli/ReplayCommand.cpp
  tests/engine/render/MaterialTest.cpp
  tests/engine/render/MeshRendererTest.cpp
  tests/engine/time/RoutineRunnerTest.cpp
  tests/engine/tween/TweenTest.cpp
  tests/framework/events/EventFieldTest.cpp
  tests/framework/input/TouchInputSystemTest.cpp
  tests/framework/progress/CoinCommandsTest.cpp
  tests/framework/progress/LevelProgressionCommandsTest.cpp
  tests/game/level/dragdrop/TileDragAndDropGestureTest.cpp
  tests/game/level/dragdrop/TileDragAndDropLifecycleTest.cpp
  tests/game/level/dragdrop/TileDragAndDropPickTest.cpp
  tests/game/tile/TileControllerTest.cpp
  tests/game/turn/MatchEvaluationEventTest.cpp
)
list(TRANSFORM TARNWICK_UNITY_EXCLUDED PREPEND "${PROJECT_SOURCE_DIR}/")
set(TARNWICK_UNITY_DIRECTORIES src/engine src/framework src/game)
if(NOT TARNWICK_FUZZ)
  list(APPEND TARNWICK_UNITY_DIRECTORIES apps/tarnwick-cli)
endif()
if(TARNWICK_BUILD_TESTS)
  list(APPEND TARNWICK_UNITY_DIRECTORIES tests)
endif()
set_source_files_properties(${TARNWICK_UNITY_EXCLUDED}
  DIRECTORY ${TARNWICK_UNITY_DIRECTORIES}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
