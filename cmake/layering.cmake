# The layering rule: the game code includes only its own folders and the platform facades.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layering.game_includes_only_facades
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layering/check_layering.py
                 ${CMAKE_SOURCE_DIR})
add_test(NAME layering.checker_catches_planted_breaches
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/layering/check_layering.py
                 --self-test ${CMAKE_SOURCE_DIR})
